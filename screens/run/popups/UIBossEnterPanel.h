#pragma once
// The boss banner (panel 26), Show [bool animate, int boss id]: the boss's picture on its turning ring,
// its name and its rule text on a band across the screen. Animated, the band fills from the left, the
// ring and the picture slide in, the decorations fade in and the rule block grows (the entrance sound
// plays once); otherwise the final pose shows at once. The ring turns for as long as the banner shows;
// a hide stops it, so a kept banner opened again turns at the same speed. The full-screen button
// closes the banner at any time, pushing the tutorial's group 14 first.
#include <cstdint>

#include "engine/Args.h"
#include "engine/Math.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

class UIBossEnterPanel : public UIBase {
public:
    static constexpr int32_t GuideGroup = 14;
    static constexpr int32_t GuideDialogStep = 29;
    // The ring turns by this many degrees (clockwise) every RingStepSeconds.
    static constexpr float RingStepDegrees = -5.f;
    static constexpr float RingStepSeconds = 0.1f;

    // Final pose; the entrance starts the ring, the frame and the decorations from their From places.
    static constexpr engine::Vector2 RingAt{-325.3f, -42.4f}, RingFrom{928.f, -42.4f};
    static constexpr engine::Vector2 FrameAt{-332.f, -35.37f}, FrameFrom{910.1f, -35.37f};
    static constexpr engine::Vector2 FrameSlideTo{-332.4f, -35.37f};
    static constexpr engine::Vector2 LeftAt{27.7f, 149.3f}, LeftFrom{-300.f, 149.3f};
    static constexpr engine::Vector2 RightAt{184.f, 39.f}, RightFrom{500.f, 39.f};
    static constexpr engine::Vector2 RuleAt{160.f, -65.f};

    engine::Handle<engine::Button> bgBtn;
    engine::Handle<engine::Image> bg;
    engine::Handle<engine::SceneObject> bossQuan;
    engine::Handle<engine::Image> bossImg;
    engine::Handle<engine::Image> leftImg, rightImg;
    engine::Handle<engine::SceneObject> bossDese;
    engine::Handle<engine::Text> bossDesTxt;
    engine::Handle<engine::Text> bossNameTxt;
    engine::TweenHandle quanTween;
    engine::Sequence aniSequence;
    bool isPlayPanelAni = false;
    int32_t bossId = 0;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override;

    void CloseBossEnterPanel();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void OpenPanelAni();
    void StartPose();
    void NoMoveOpen();
    void TurnRing();
    void StopRing();
    engine::SceneObject* Frame() const;
};
