/*
 * Steps an image through a list of sprites. Deserialize sizes the list and fills it as names
 * resolve, Awake finds the image, Start applies AutoPlay, and Update passes the frame time to
 * Step. The play and pause calls mostly just set IsPlaying and the direction that Step reads, so
 * the picture changes at a later step; Stop and Rewind draw frame 0 at once.
 */
#include "ui/widgets/UIFrameAnim.h"

#include "core/log/RyxDebug.h"
#include "engine/Time.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSource.h"

void UIFrameAnim::Deserialize(const engine::Properties& properties)
{
    std::vector<std::string> names;
    if (properties.Read("SpriteFrames", names)) {
        // Sizing the list up front lets sprites arrive in any order, each into its own slot.
        // FrameCount therefore includes frames still null.
        SpriteFrames.assign(names.size(), nullptr);
        engine::Handle<UIFrameAnim> self(this);
        for (std::size_t i = 0; i < names.size(); ++i) {
            engine::SpriteSource::Resolve(names[i], [self, i](engine::SpritePtr sprite) {
                if (UIFrameAnim* anim = self.Get(); anim && i < anim->SpriteFrames.size())
                    anim->SpriteFrames[i] = sprite;
            });
        }
    }
    properties.Read("FPS", FPS);
    properties.Read("Foward", Foward);
    properties.Read("AutoPlay", AutoPlay);
    properties.Read("Loop", Loop);
    properties.Read("SetNativeSize", SetNativeSize);
}

void UIFrameAnim::Awake()
{
    ImageSource = Object().GetComponent<engine::Image>();
}

void UIFrameAnim::Start()
{
    if (AutoPlay) {
        Play();
    } else {
        IsPlaying = false;
    }
}

void UIFrameAnim::Update()
{
    Step(static_cast<float>(engine::Time::DeltaTime()));
}

void UIFrameAnim::Step(float deltaTime)
{
    if (!IsPlaying || FrameCount() == 0) return;
    mDelta += deltaTime;
    // At 20 FPS the limit is 0.05 s: two updates of 0.03 s gather 0.06, make one step and drop the
    // extra 0.01.
    if (!(mDelta > 1.f / FPS)) return;
    mDelta = 0;
    mCurFrame += Foward ? 1 : -1;
    // With 4 frames, looping goes from 3 to 0, or from 0 to 3 backwards. Without looping mCurFrame
    // stays just outside the range, at 4 or -1, so replaying forwards from the start takes Rewind,
    // as Play keeps the frame.
    if (mCurFrame >= FrameCount()) {
        if (!Loop) return End();
        mCurFrame = 0;
    } else if (mCurFrame < 0) {
        if (!Loop) return End();
        mCurFrame = FrameCount() - 1;
    }
    SetSprite(mCurFrame);
}

void UIFrameAnim::End()
{
    // Cleared before the call, so the end action can start the animation again.
    IsPlaying = false;
    if (animPlayEndAction) animPlayEndAction(caller);
}

void UIFrameAnim::Play()
{
    IsPlaying = true;
    Foward = true;
}

void UIFrameAnim::FramePlay(int _mCurFrame)
{
    mCurFrame = _mCurFrame;
    Play();
}

void UIFrameAnim::PlayReverse()
{
    IsPlaying = true;
    Foward = false;
}

void UIFrameAnim::Pause()
{
    IsPlaying = false;
}

// Keeps the current direction, whereas Play always turns it forwards.
void UIFrameAnim::Resume()
{
    IsPlaying = true;
}

void UIFrameAnim::Stop()
{
    mCurFrame = 0;
    SetSprite(0);
    IsPlaying = false;
}

void UIFrameAnim::Rewind()
{
    mCurFrame = 0;
    SetSprite(0);
    Play();
}

void UIFrameAnim::SetSprite(int idx)
{
    if (idx < 0 || idx >= FrameCount()) {
        // An empty list is passed over silently, since Stop and Rewind ask for frame 0 even when
        // there are no frames.
        if (FrameCount() > 0)
            RyxDebug::LogError("UIFrameAnim: no frame " + std::to_string(idx) + " on " + Object().Path());
        return;
    }
    engine::Image* image = ImageSource.Get();
    if (!image) return;
    image->SetSprite(SpriteFrames[idx]);
    if (SetNativeSize) image->SetNativeSize();
}

// Holds a single listener: a second call replaces the first action and its caller.
void UIFrameAnim::AddAnimPlayEndListener(std::function<void(const std::any&)> aciton, std::any callerObject)
{
    animPlayEndAction = std::move(aciton);
    caller = std::move(callerObject);
}
