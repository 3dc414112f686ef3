#pragma once
// One challenge the player played (panel 64): the creator (name as plain text), the date, the outcome
// with the diamonds won or lost, and both results side by side. Template properties: "headFrane",
// "playerNameTxt", "endTimeTxt", "levelNameTxt", "flagIcon", "campIcon", "winTxt", "awardCountTxt",
// "levelTxt", "scoreTxt", "myLevelTxt", "myScoreTxt".
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "protocol/records/PkRecords.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SeedRecordsObj : public engine::Component {
public:
    engine::Handle<engine::Image> headFrane, flagIcon, campIcon;
    engine::Handle<engine::Text> playerNameTxt, endTimeTxt, levelNameTxt, winTxt, awardCountTxt, levelTxt, scoreTxt,
        myLevelTxt, myScoreTxt;

    void RefreshMyBattleSeedObj(const PkHistory& record);

protected:
    void Deserialize(const engine::Properties& properties) override;
};
