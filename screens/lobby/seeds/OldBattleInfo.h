#pragma once
// One finished run of the player in the challenge creation (panel 59): difficulty, date, camp, best
// score, most played hand type, progress and heroes; its button leads to the stake choice. Template
// properties: "LevelName", "timerTxt", "zhenYingTxt", "maxScoreTxt", "zhenXingTxt", "levelTxt",
// "heroRoot", "tipsPanel" (the hero tooltip), "dragView", "btn", "createBtn".
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "protocol/records/PkRecords.h"
#include "screens/lobby/seeds/HeroStrip.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class UIIntroductionDragView;

class OldBattleInfo : public engine::Component {
public:
    MyOldBattleInfo myOldBattleInfo;
    engine::Handle<engine::Text> LevelName, timerTxt, zhenYingTxt, maxScoreTxt, zhenXingTxt, levelTxt;
    HeroStrip strip;
    engine::Handle<UIIntroductionDragView> dragView;
    engine::Handle<engine::Button> btn, createBtn;

    void RefreshOldBattleInfo(const MyOldBattleInfo& run);
    void CreateBtn();

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;
    void OnDestroy() override;
};
