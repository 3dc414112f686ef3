#pragma once
// The seed-challenge rules (panel 65): the rules text of the text table and a "do not show again"
// toggle kept in the preference "seedBattleHint" (1: the seed tab no longer opens it by itself).
// Template properties: "desTxt", "seedBattleHintToggle", "confirmButton", "closeBtn", "bgBtn".
#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

class UISeedBattleHint : public UIBase {
public:
    static constexpr const char* PrefKey = "seedBattleHint";
    static constexpr int RulesTextId = 44;

    engine::Handle<engine::Text> desTxt;
    engine::Handle<engine::Toggle> seedBattleHintToggle;
    engine::Handle<engine::Button> confirmButton, closeBtn, bgBtn;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override {}
    void ConfirmButton();

protected:
    void Deserialize(const engine::Properties& properties) override;
};
