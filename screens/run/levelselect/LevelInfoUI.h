#pragma once
// One round entry of the level select: the defender with its picture, the city defence, the gold
// reward and the tribute of an ordinary round, or the level boss with its refresh; the fight and skip
// buttons work only on the entry of the current round, the others are dimmed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class UIFrameAnim;

class LevelInfoUI : public engine::Component {
public:
    engine::Handle<engine::Image> bossImg;
    engine::Handle<engine::SceneObject> heroInfo;
    engine::Handle<engine::Image> heroImg;
    engine::Handle<engine::Text> bossLeable, bossName, haemalText, haemalNumber;
    engine::Handle<engine::SceneObject> jumpShow, battleShow;
    engine::Handle<engine::Image> gongPinImg;
    engine::Handle<engine::SceneObject> awardRectTar;
    engine::Handle<engine::Text> awardTxt;
    engine::Handle<engine::Button> jumpBtn, battleBtn, battleBtn2, refreshBtn, bgBtn;
    engine::Handle<engine::SceneObject> btnBg1, btnBg2, mask;
    engine::Handle<UIFrameAnim> knifePkImg;
    std::vector<std::string> bossImageS;
    std::string knifePkSprite;
    engine::Handle<engine::Image> bgImg;
    int32_t leavleId = 0;
    int32_t bossId = 0;

    void Init();
    void RefreshUI(int32_t level, int32_t rounds);
    void JumpBtn();
    void BattleBtn();
    void OnRefresh();
    void GongPinBtn();
    void BossBtn();
    void OnClickBg();
    int32_t Rounds() const { return shownRound; }

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    engine::Routine JumpGongPinHeroSkill(int32_t gongPinId);
    engine::Routine PlayKnifePkImg();
    void Bind(const engine::Handle<engine::Button>& button, void (LevelInfoUI::*handler)());
    bool RefreshAllowed() const;

    int32_t shownRound = 0;
    bool knifeRunning = false;
};
