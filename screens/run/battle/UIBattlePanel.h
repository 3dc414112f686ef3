#pragma once
// The run screen (panel 6). It hosts the four planes of a run and shows exactly one, and carries what
// stays on screen across them: the top bar (gold, level and round, the city's reward, plays and
// folds left), the hero row, the bag row, the options, run-info and recommend buttons, the fight's
// input mask, the soldier-card description bubble and the heroes' talk bubbles. It owns no run
// state: it reads the run, calls the planes and redraws on events.
//
// The panel is kept when closed, so every Show rebuilds what it shows from the run; rows reuse their
// widgets and the gold count replaces a running count instead of adding one.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/hands/PlayCardTypeEnum.h"
#include "engine/Args.h"
#include "engine/Math.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class UIFrameAnim;
class BeginBattleUI;
class RoundData;
class LevelSelectPlane;
class PackagePlane;
class RecommendPanel;
class ShopPlane;

class UIBattlePanel : public UIBase {
public:
    static constexpr float HeroRowLeft = -300.f;
    static constexpr float HeroRowWidth = 600.f;
    static constexpr float HeroSpacing = 150.f;
    static constexpr uint32_t TalkSeconds = 2000;

    engine::Handle<engine::SceneObject> shopBg1, shopBg2;
    engine::Handle<engine::Text> coinNum, awardTxt, levelText, roundsTxt;
    engine::Handle<engine::SceneObject> playFoldCountObj, rewadShowObj;
    engine::Handle<engine::Text> playCardNum, foldCardNum;
    engine::Handle<engine::Button> optionBtn, battleInfoBtn, infoBtn;
    engine::Handle<engine::SceneObject> heroCards;
    engine::Handle<engine::Text> heroCountTxt;
    engine::Handle<engine::SceneObject> otherCard;
    engine::Handle<engine::Text> otherCardCountTxt;
    engine::Handle<engine::Button> bgBtn;
    engine::Handle<engine::SceneObject> levelSelectUI;
    engine::Handle<LevelSelectPlane> levelSelectPlane;
    engine::Handle<engine::SceneObject> shopUI;
    engine::Handle<ShopPlane> shopPlane;
    engine::Handle<engine::SceneObject> battleUI;
    engine::Handle<BeginBattleUI> battlePlane;
    engine::Handle<engine::SceneObject> packagePlaneUI;
    engine::Handle<PackagePlane> packagePlane;
    engine::Handle<engine::SceneObject> heroTalkAssets, heroTalkS, SoldierCardDesObj, cardDesTf;
    engine::Handle<engine::Button> btnRecommend;
    engine::Handle<engine::SceneObject> recommendPanelUI;
    engine::Handle<RecommendPanel> recommendPanel;
    engine::Handle<engine::SceneObject> battleMask, heroCardAsset;

    // The score pop-ups and the hand-type panel (UIBattlePanelScore.cpp).
    struct ZhenFaUpClass {
        PlayCardTypeEnum cardType = PlayCardTypeEnum::Null;  // Count: every hand type at once
        int32_t oldLevel = 0;
        int32_t newLevel = 0;
    };
    static constexpr float PlayedCardOffset = 380.f, HeldCardOffset = 300.f, HeroOffset = -250.f;
    engine::Handle<engine::SceneObject> cardScoreShowUI;
    std::vector<engine::Handle<engine::Image>> cardScoreImgs;
    std::vector<engine::Handle<engine::Text>> scoreTxts;
    std::vector<std::string> scoreSprite;  // 0 chips, 1 multiplier, 2 gold
    int showTxtCount = 0;
    engine::Handle<engine::SceneObject> againShow;
    engine::Handle<engine::SceneObject> outOneCardTar;
    engine::Vector2 outCardBeginPos;
    engine::Handle<engine::SceneObject> zhenFa;
    engine::Handle<engine::Text> zhenFaName, zhenFaBaseNumTxt, zhenFaRateTxt;
    engine::Handle<engine::Button> zhenFaBtn;
    engine::Handle<UIFrameAnim> zhenFaBlueFire, zhenFaBlueFire2, zhenFaRedFire, zhenFaRedFire2;
    engine::Handle<engine::SceneObject> zhenFaParent1, zhenFaParent2, zhenFaBg;
    engine::Handle<engine::Button> zhenFaClose;
    std::deque<ZhenFaUpClass> zhenFaUps;
    bool zhenFaUpOpen = false;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;

    void RegisterUI();

    // The hero row's position of hero i of n.
    static float HeroX(int index, int count);

    void OptionBtn();
    void BattleInfoBtn();
    void OnBgBtn();
    void OnClickInfo();
    void RecommendShow();

    void RefreshLevelSelectPlane(const engine::Args& args = {});
    void RefreshShopPlane(const engine::Args& args = {});
    void RefreshBattlePlane(const engine::Args& args = {});
    void RefreshPackagePlane(const engine::Args& args);
    // The pack plane's way back to the fight it was shown over: with the fight still in progress
    // (live) its plane and hand show again as they were, else the saved fight resumes as at a resume.
    void ReturnToBattlePlane(bool live);
    void RefreshHeroCardArrange(const engine::Args& args = {});
    void RefreshCion(const engine::Args& args = {});
    void RefreshLevelShow(const engine::Args& args = {});
    void RefreshJinNang(const engine::Args& args = {});
    void AddHeroCardSlot(const engine::Args& args = {});
    void RefreshPlayCardNum(const engine::Args& args = {});
    void RefreshFoldCardNum(const engine::Args& args = {});
    void ShowCardInfoInBattle(const engine::Args& args);
    void ClearCardInfoInBattle(const engine::Args& args = {});
    void OnResetGame(const engine::Args& args = {});
    void InvertHeroRefreshShow(const engine::Args& args);
    // Opens the panel of new soldiers on the cards a spell added.
    void ShowAddedSoldiers(const engine::Args& args);
    void HeroSkillTalk(const engine::Args& args);
    void SetBattleMask(const engine::Args& args);
    void OnGuideComplete(const engine::Args& args = {});

    void SoldierCardScoreShow(const engine::Args& args);
    void RefreshOutSoldierCard(const engine::Args& args = {});
    void SoldierCardScoreClose(const engine::Args& args = {});
    void StrengSoldierScoreShow(const engine::Args& args);
    void HeroCardScoreShow(const engine::Args& args);
    void OnZhengLingEffect(const engine::Args& args);
    void OnAgainShow(const engine::Args& args = {});
    void RefreshZhenFa(const engine::Args& args);
    void SetZhanFaFire(const engine::Args& args);
    void RefreshBaseNumText(const engine::Args& args = {});
    void RefreshRateNumText(const engine::Args& args = {});
    void ZhenFaUpLevel(const engine::Args& args);
    void CloseScoreShow();
    void ZhenFaClose();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    using Handler = void (UIBattlePanel::*)(const engine::Args&);
    void Register(bool add);
    void ShowPlanes(bool level, bool fight, bool shop);
    void RefreshAdditions();
    void ShowOptionButtons(bool recommendToo);
    void ResumeFight();

    void ReadScoreShow(const engine::Properties& properties);
    void InitScoreShow();
    void RegisterScoreShow(bool add);
    void SetCardScorePoint(const engine::SceneObject& target, float offset);
    void SetLine(int index, const std::string& text, int icon);
    void RefreshCardScoreShowUI(const RoundData& data);
    void HideLines();
    void RevealLines();
    void RunHeroSequence(engine::SceneObject& widget);
    void CloseZhenFaUpLevel();
    engine::Routine ScoreReveal();
    engine::Routine HeroScoreSequence(engine::Handle<engine::SceneObject> widget);
    engine::Routine AgainSequence();
    engine::Routine ZhenFaUpLevelAni(ZhenFaUpClass entry);

    engine::TweenHandle coinTween;
    bool shopSlid = false;
};
