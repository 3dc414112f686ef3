/*
 * Plays a short banner on a fixed timeline and then closes itself. Show puts the parts in their
 * starting state and starts Play, which launches tweens without waiting for them and keeps time
 * with its own pauses.
 */
#include "screens/run/result/UIPerfectHitCity.h"

#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "ui/widgets/UIFrameAnim.h"

namespace {

// Each half keeps its height and moves only sideways, from 1000 units off centre to its resting
// place.
constexpr engine::Vector2 LeftFrom{-1000, 112};
constexpr engine::Vector2 LeftTo{-103, 112};
constexpr engine::Vector2 RightFrom{1000, -116};
constexpr engine::Vector2 RightTo{105, -116};

void Place(const engine::Handle<engine::SceneObject>& object, engine::Vector2 at)
{
    if (engine::SceneObject* o = object.Get()) {
        o->Rect().SetAnchoredPosition(at);
        o->SetActive(true);
    }
}

void Transparent(const engine::Handle<engine::Image>& image)
{
    if (engine::Image* i = image.Get()) i->SetAlpha(0);
}

}  // namespace

void UIPerfectHitCity::Deserialize(const engine::Properties& properties)
{
    properties.Read("bg", bg);
    properties.Read("quan_Img", quan_Img);
    properties.Read("k_Img", k_Img);
    properties.Read("o_Img", o_Img);
    properties.Read("bao_Img", bao_Img);
}

void UIPerfectHitCity::Show(const engine::Args&)
{
    // The starting state is set before the routine runs, because the fades and slides in Play name
    // only their end values.
    Place(k_Img, LeftFrom);
    Place(o_Img, RightFrom);
    Transparent(quan_Img);
    Transparent(bg);
    if (UIFrameAnim* burst = bao_Img.Get()) burst->Object().SetActive(false);
    StartRoutine(Play(), "Play");
}

// The burst and slide start at 0.1 s, the sound comes at 0.15 s, the halves meet at 0.6 s and the
// panel closes at 1.55 s. A slide longer than 1.45 s would be cut off by the close.
engine::Routine UIPerfectHitCity::Play()
{
    const auto fade = static_cast<float>(FadeSeconds);
    if (quan_Img) engine::Tween::Fade(engine::Handle<engine::Graphic>(quan_Img), 1.f, fade);
    if (bg) engine::Tween::Fade(engine::Handle<engine::Graphic>(bg), 1.f, fade);
    co_await engine::WaitSeconds(FadeSeconds);
    // Handles are looked up again after the pause, since a part may have gone in the meantime.
    if (UIFrameAnim* burst = bao_Img.Get()) {
        burst->Object().SetActive(true);
        burst->Play();
    }
    const auto slide = static_cast<float>(SlideSeconds);
    if (k_Img) engine::Tween::AnchorPos(k_Img, LeftTo, slide).SetEase(engine::Ease::InOutQuart);
    if (o_Img) engine::Tween::AnchorPos(o_Img, RightTo, slide).SetEase(engine::Ease::InOutQuart);
    co_await engine::WaitSeconds(SoundAfter);
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect(AudioConst::Jue_Sha);
    co_await engine::WaitSeconds(CloseAfter);
    CloseUI(true);
}
