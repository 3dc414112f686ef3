#pragma once
// The challenge creation (panel 59): the player's last finished runs, one OldBattleInfo row each of the
// rows the template holds. Template properties: "oldBattleInfoS", "nullHintObj".
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/UIBase.h"

class UICreateSeedBattle : public UIBase {
public:
    static constexpr int RunsAsked = 10;

    engine::Handle<engine::SceneObject> oldBattleInfoS, nullHintObj;

    void Init() override {}
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override {}

protected:
    void Deserialize(const engine::Properties& properties) override;
};
