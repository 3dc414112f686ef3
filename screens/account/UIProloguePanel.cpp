#include "screens/account/UIProloguePanel.h"

#include "core/timer/Timer.h"
#include "engine/Time.h"
#include "engine/scene/Properties.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

struct Slide {
    float wait;   // the pair stands still while its clock is below this
    float end;    // and stops once its clock has passed this
    float speed;  // units per second
};
constexpr std::array<Slide, 3> Slides = {Slide{0, 1, 620}, Slide{1, 2, 600}, Slide{2, 3, 420}};

void Move(engine::SceneObject* object, float dx)
{
    if (!object) return;
    engine::Vector2 at = object->Rect().AnchoredPosition();
    at.x += dx;
    object->Rect().SetAnchoredPosition(at);
}

}  // namespace

void UIProloguePanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("rtf1", rtf1);
    properties.Read("rtf2", rtf2);
    properties.Read("rtf3", rtf3);
    properties.Read("txtRtf1", txtRtf1);
    properties.Read("txtRtf2", txtRtf2);
    properties.Read("txtRtf3", txtRtf3);
}

void UIProloguePanel::Show(const engine::Args&)
{
    // Not tied to the panel: the first-game screen follows even when the prologue closed earlier.
    Timer::Instance().AddOnce(FirstGameDelayMs, [] {
        UIManager::Instance().Show(UIID::UIFirstGamePanel, {}, nullptr, true);
        UIManager::Instance().Close(UIID::UIProloguePanel);
    });
}

void UIProloguePanel::Update()
{
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    float* clocks[] = {&time1, &time2, &time3};
    engine::SceneObject* pictures[] = {rtf1.Get(), rtf2.Get(), rtf3.Get()};
    engine::SceneObject* captions[] = {txtRtf1.Get(), txtRtf2.Get(), txtRtf3.Get()};
    for (size_t i = 0; i < Slides.size(); ++i) {
        float& clock = *clocks[i];
        if (clock >= Slides[i].end) continue;
        clock += dt;
        if (clock < Slides[i].wait) continue;
        // A waiting pair stands half off the screen: it shows once it moves.
        for (engine::SceneObject* shown : {pictures[i], captions[i]})
            if (shown && !shown->ActiveSelf()) shown->SetActive(true);
        const float dx = Slides[i].speed * dt;
        Move(pictures[i], dx);
        Move(captions[i], -dx);
    }
}
