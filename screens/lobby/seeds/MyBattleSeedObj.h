#pragma once
// One challenge the player created (panel 60): what its open places still bring in, challengers so
// far and allowed, days left, difficulty, progress and camp; create again, challenger list, detail.
// Template properties: "awardImg", "awardCountTxt", "flagIcon", "campIcon", "levelNameTxt",
// "roundNumTxt", "peopleNumTxt", "allPeopleNumTxt", "remainTimeTxt", "againCreateBtn", "battleListBtn",
// "seedInfoBtn", "sprites" (icon names; 1 the amount's).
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

class MyBattleSeedObj : public engine::Component {
public:
    PkListSeedInfo pkListSeedInfo;
    int id = 0;
    engine::Handle<engine::Image> awardImg, flagIcon, campIcon;
    engine::Handle<engine::Text> awardCountTxt, levelNameTxt, roundNumTxt, peopleNumTxt, allPeopleNumTxt, remainTimeTxt;
    engine::Handle<engine::Button> againCreateBtn, battleListBtn, seedInfoBtn;
    std::vector<std::string> sprites;

    void RefreshMyBattleSeedObj(const PkListSeedInfo& entry);
    void AgainCreateBtn();
    // Asks for the detail and opens the panel with it (61 the detail, 62 the challengers).
    void OpenDetail(int panel);

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;

private:
    bool bound = false;
};
