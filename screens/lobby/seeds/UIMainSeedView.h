#pragma once
// The lobby's seed tab: the open challenges (the player's own among them) filtered by difficulty,
// one BattleSeedObj row each, reused by index; the buttons of the rules, the records, a new challenge
// and the own challenges. It asks the server again at every showing and whenever a challenge was made.
// Template properties: "stageTypeDropdown", "seedBattleTxt", "nullHintObj", "battleSeedObjS",
// "BattleSeedAssets", "hintBtn", "nowBattleBtn", "createBattleBtn", "myBattleBtn".
#include <map>
#include <optional>
#include <vector>

#include "core/events/EventBinding.h"
#include "engine/Args.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "protocol/records/PkRecords.h"
#include "screens/lobby/main/IUIView.h"

namespace engine {
class Button;
class Dropdown;
class Text;
}  // namespace engine

class UIMainSeedView : public engine::Component, public IUIView {
public:
    static constexpr int ShownAtMost = 50;

    std::vector<PkListSeedInfo> pkListSeedInfos;
    std::map<int, std::vector<PkListSeedInfo>> pkListSeedInfosDic;
    engine::Handle<engine::Dropdown> stageTypeDropdown;
    engine::Handle<engine::Text> seedBattleTxt;
    engine::Handle<engine::SceneObject> nullHintObj, battleSeedObjS, BattleSeedAssets;
    engine::Handle<engine::Button> hintBtn, nowBattleBtn, createBattleBtn, myBattleBtn;

    void Init() override {}
    void ShowUI(bool show) override;
    void RefreshSeedBattlePlan(const engine::Args& args);
    void RefreshPkListSeedInfo(int stageType);
    void StageTypeDropdown(int option);
    void BattleSeedObjType(const PkListSeedInfo& entry);

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<EventBinding> refreshBinding;
};
