#pragma once
// Panel 54: the heroes of the last draw revealed one by one, 0.3 s apart, each with its opening
// effect and, for six stars, a high-star background. Arguments: [list of hero ids]. A single hero
// stands in the middle; several fill the slots from the first.
// Template properties: "bgBtn" (Button), "goldText", "diamondText", "lanXingFuText" (Texts),
// "highStarBg", "remainHeroS", "boxEffectS" (parents of one child per slot: background, tile with a
// UIBookHeroItem, effect with a UIFrameAnim).
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

class UILuckyDrawShow : public UIBase {
public:
    static constexpr engine::Vector2 SinglePosition{540.f, -570.f};
    static constexpr engine::Vector2 FirstOfManyPosition{150.f, -185.95f};
    static constexpr double RevealSeconds = 0.3;

    engine::Handle<engine::Button> bgBtn;
    engine::Handle<engine::Text> goldText, diamondText, lanXingFuText;
    engine::Handle<engine::SceneObject> highStarBg, remainHeroS, boxEffectS;
    std::vector<int32_t> heroIds;
    bool openAni = false;
    engine::TweenHandle tweener;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;
    void CloseBtn() { CloseUI(true); }
    engine::Routine OpenPanelAni();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    engine::RoutineHandle reveal;
};
