#pragma once
// Panel 53: the heroes of one star still to be drawn, as collected tiles without a new mark; a tap
// shows a hero's tips. Arguments: [list of hero ids]. Tiles made for a longer list stay for later.
// Template properties: "closeBtn", "bgBtn" (Buttons), "goldText", "diamondText", "lanXingFuText"
// (Texts), "remainHeroS" (the tiles' parent), "remainHeroAssets" (the tile template object).
#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

class UILuckyDrawLock : public UIBase {
public:
    engine::Handle<engine::Button> closeBtn, bgBtn;
    engine::Handle<engine::Text> goldText, diamondText, lanXingFuText;
    engine::Handle<engine::SceneObject> remainHeroS, remainHeroAssets;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override {}
    void CloseBtn() { CloseUI(true); }

protected:
    void Deserialize(const engine::Properties& properties) override;
};
