#pragma once
// A sprite-frame animation on the image of its object: at most one step a frame, once more than
// 1 / FPS seconds have gathered since the last (the remainder is dropped). Past the last frame (or
// below 0 backwards) it wraps when looping, else stops and calls the end action with its caller.
// Template properties: "SpriteFrames" (sprite names), "FPS", "Foward", "AutoPlay", "Loop",
// "SetNativeSize".
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
}

class UIFrameAnim : public engine::Component {
public:
    engine::Handle<engine::Image> ImageSource;
    int mCurFrame = 0;
    float mDelta = 0;
    float FPS = 20;
    std::vector<engine::SpritePtr> SpriteFrames;
    bool IsPlaying = false;
    bool Foward = true;
    bool AutoPlay = false;
    bool Loop = false;
    bool SetNativeSize = true;
    std::function<void(const std::any&)> animPlayEndAction;
    std::any caller;

    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
    void Play();
    void FramePlay(int _mCurFrame);
    void PlayReverse();
    void Pause();
    void Resume();
    void Stop();
    void Rewind();
    void SetSprite(int idx);
    void AddAnimPlayEndListener(std::function<void(const std::any&)> aciton, std::any callerObject);
    // The frame-time step, as the per-frame update runs it.
    void Step(float deltaTime);

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void End();
};
