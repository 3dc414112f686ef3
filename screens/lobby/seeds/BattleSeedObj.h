#pragma once
// One open challenge of the seed tab: creator (name as plain text), reward, camp, difficulty, the
// creator's progress, places taken, days left, cost, and the player's own attempt; join, continue and
// detail. Template properties: "headFrane", "playerNameTxt", "awardImg", "awardCountTxt", "flagIcon",
// "campIcon", "levelNameTxt", "roundNumTxt", "peopleNumTxt", "remainTimeTxt", "expendImg", "expendTxt",
// "remainBattleTimeTxt", "beginBattleBtn", "goOnBattleBtn", "seedInfoBtn", "sprites" (icon names; 1 the
// cost, 4 the reward).
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "protocol/records/PkRecords.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class BattleSeedObj : public engine::Component {
public:
    static constexpr int CostIcon = 1;
    static constexpr int RewardIcon = 4;

    PkListSeedInfo pkListSeedInfo;
    std::string expendStr;
    engine::Handle<engine::Image> headFrane, awardImg, flagIcon, campIcon, expendImg;
    engine::Handle<engine::Text> playerNameTxt, awardCountTxt, levelNameTxt, roundNumTxt, peopleNumTxt, remainTimeTxt,
        expendTxt, remainBattleTimeTxt;
    engine::Handle<engine::Button> beginBattleBtn, goOnBattleBtn, seedInfoBtn;
    std::vector<std::string> sprites;

    // The confirmation text of a join; with a saved challenge run it begins with the notice of it.
    static std::string ExpendText(int32_t pkCost, bool savedChallengeRun);

    bool RefreshBattleSeedObj(const PkListSeedInfo& entry);
    void BeginBattleBtn();
    void GoOnBattleBtn();
    void SeedInfoBtn();

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;

private:
    void SetIcon(engine::Handle<engine::Image> image, int index);
    bool bound = false;
};
