#pragma once
// The player detail (panel 44), argument: one S2CRankItem. The player's name (plain text) with
// "的成就", difficulty, camp, best score, most-played hand type with its level, the entry's heroes
// (a tap shows a hero's tooltip) and up to four worn achievements. Hero ids, camps and difficulties
// the tables lack are skipped or shown as the first. Template properties: "campLb", "difficultyLb",
// "maxScoreLb", "commonFormationLb", "playerName", "heroRoot", "tipsPanel" (the hero
// tooltip), "btn", "dragView", "passiveTexts", "uIRankAcheveivementItems".
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "protocol/records/RankRecords.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class UICollocationHeroPanel;
class UICommonHeroCardItem;
class UIIntroductionDragView;
class UIRankAcheveivementItem;

class UIRankDetailPanel : public UIBase {
public:
    static constexpr int MaxAchievements = 4;

    engine::Handle<engine::Text> campLb, difficultyLb, maxScoreLb, commonFormationLb, playerName;
    engine::Handle<engine::SceneObject> heroRoot;
    engine::Handle<UICollocationHeroPanel> tipsPanel;
    engine::Handle<engine::Button> btn;
    engine::Handle<UIIntroductionDragView> dragView;
    std::vector<engine::Handle<engine::Text>> passiveTexts;
    std::vector<engine::Handle<UIRankAcheveivementItem>> uIRankAcheveivementItems;
    std::vector<engine::Handle<UICommonHeroCardItem>> ltItems;

    struct HandType {
        int32_t type = 0, level = 0;
    };
    // The most-played hand type of "type:level:count" texts: the greatest count above 0, the earliest
    // on a tie; 0 and 0 without one.
    static HandType MostPlayed(const std::vector<std::string>& levelInfos);

    void Init() override {}
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override;
    void ShowCollocationHeroInfo(int32_t heroId, engine::SceneObject& card);
    void OnClickClose();
    void OnBeginDrag();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void DestroyCards();
    int closeListener = 0, dragListener = 0;
};
