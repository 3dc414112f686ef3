#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// The boss banner (panel 26), Show [bool animate, int boss id]: it shows the boss's picture, name and
// rule text at once in its final pose, and its full-screen button closes it, pushing the tutorial's
// group 14 first, and at the tutorial's step 29 in level 1, round 3 it opens the banter. The entrance
// animation and the turning ring are the real banner's; the fight plane's boss round waits only for
// this one to close.
#include <cstdint>

#include "engine/Args.h"
#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIBossEnterPanel : public UIBase {
public:
    static constexpr int32_t GuideGroup = 14;
    static constexpr int32_t BanterStep = 29;

    engine::Handle<engine::Button> bgBtn;
    engine::Handle<engine::Image> bossImg;
    engine::Handle<engine::Text> bossNameTxt, bossDesTxt;
    int32_t bossId = 0;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override {}

    void CloseBossEnterPanel();

protected:
    void Deserialize(const engine::Properties& properties) override;
};
