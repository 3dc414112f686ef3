#pragma once
// The fight plane of the run screen: the hand of soldier cards, the played row, the play, fold,
// sort and deck buttons with their counters, and the city under attack (name, picture, defence bar,
// boss portrait, hit animation, collapse, boss talk). It owns no fight state: the hand, the
// selection, the counters and the scoring are the fight controller's and the run's; the plane reads
// them, calls them and redraws on their events. The city half lives in BeginBattleUICity.cpp.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/cards/Card.h"
#include "battle/hands/PlayCardTypeEnum.h"
#include "engine/Args.h"
#include "engine/BigInteger.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace engine {
class Button;
class GridLayoutGroup;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class UIFrameAnim;

class BeginBattleUI : public engine::Component {
public:
    static constexpr float HandLeft = -420.f;
    static constexpr float HandWidth = 840.f;
    static constexpr float HandStep = 210.f;
    static constexpr uint32_t GuideDelayMs = 200;
    static constexpr uint32_t BossTalkMs = 2000;

    engine::Handle<engine::Text> cityName;
    engine::Handle<engine::Image> haemalImg, haemalYellowImg;
    engine::Handle<engine::Text> haemalNumberTxt;
    engine::Handle<engine::Image> bossHeroImg, levelImage;
    engine::Handle<engine::SceneObject> baoZhaImg, cityFireImg, HitHarmImg;
    engine::Handle<engine::Text> HitHarmTxt;
    engine::Handle<engine::SceneObject> knifeLightAin, knifeLightImg;
    engine::Handle<engine::SceneObject> outCord, soldierS, moveSoldierCard, down;
    engine::Handle<engine::Button> foldCardBtn;
    engine::Handle<engine::SceneObject> adFoldCardObj, adImageObj, adFreeImageObj;
    engine::Handle<engine::Text> foldCardNumTxt;
    engine::Handle<engine::Button> sortBtn;
    engine::Handle<engine::Text> sortTxt;
    engine::Handle<engine::Button> playCardBtn;
    engine::Handle<engine::Text> playCardNumTxt;
    engine::Handle<engine::Button> soldierBtn;
    engine::Handle<engine::SceneObject> startSoldierS, endSoldierS, startDown, endDown;
    engine::Handle<engine::Text> soldierTxt;
    engine::Handle<engine::SceneObject> soldierCardAsset;
    engine::Handle<engine::SceneObject> bossTalk;
    engine::Handle<engine::Text> bossTalkText;
    std::vector<std::string> sprites;
    float soldierStartPoint = HandLeft;
    int32_t bossId = 0;
    PlayCardTypeEnum cardType = PlayCardTypeEnum::Null;

    void Init();
    void Dispose();
    // In round 3 the redraw goes on once the boss portrait has loaded.
    void RefreshUI();

    // Hand slot i of n: its x and the slot spacing.
    static float SlotX(int index, int count);

    void PlayCardBtn();
    void FoldCardBtn();
    void SortBtn();
    void SoldierBtn();
    void BossHeroBtn();

    void RefreshSoldierShow(const engine::Args& args = {});
    void SetSoldierOutCord(const engine::Args& args);
    void PlayerCardMoveHide(const engine::Args& args = {});
    void RefreshZhenFa(const engine::Args& args);
    void RefreshHaemal(const engine::Args& args);
    void BossDieCityShow(const engine::Args& args = {});
    void SettlementWin(const engine::Args& args = {});
    void FoldOneCard(const engine::Args& args);
    void RefreshFoldCardNum(const engine::Args& args = {});
    void RefreshPlayCardNum(const engine::Args& args = {});
    void AlwaysClickOneCard(const engine::Args& args = {});
    void RefreshSoldierTxt(const engine::Args& args = {});
    void IDDestroySolider(const engine::Args& args);
    void InvertSoldierRefreshShow(const engine::Args& args);
    void BossSkillTalk(const engine::Args& args = {});
    void BackAllPlayerSoldierCard(const engine::Args& args = {});
    void SetSoldierSActive(const engine::Args& args);

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;

private:
    using Handler = void (BeginBattleUI::*)(const engine::Args&);
    void Register(bool add);
    // The city steps of the redraw (BeginBattleUICity.cpp); `then` runs once the city is drawn.
    void RefreshCity(std::function<void()> then);
    void FinishRefreshUI();
    void SetHaemal(const engine::BigInteger& score, const engine::BigInteger& defence, bool bars);
    void HideCityEffects();
    void SettleWinOnRedraw();

    void DealFlight(engine::SceneObject& slot, const CardPtr& card);
    void MoveHand(bool playing, float seconds, std::function<void()> done);
    void PlaySelected();
    void RunFold();
    // The paid extra fold: folds the raised cards, or, with none raised or the hand masked (a grant
    // answered late), waits for the next fold press.
    void GrantAdFold();
    bool HandMasked() const;
    // Plays the destroy of every lost card in the row (with its RemoveSoldier heroes); returns how
    // many cards stay and whether any went.
    std::pair<int, bool> DestroyLostCards(engine::SceneObject* row);
    void SoldierRemovedHeroes(const CardPtr& card);

    engine::Routine PlayCardDestroyAni();
    engine::Routine FoldCard();
    engine::Routine SelectedCardSort();
    engine::Routine WaiteTimeRefreshSoldierShow();
    engine::Routine HitBossAni(engine::BigInteger score, engine::BigInteger defence);

    bool registered = false;
    // A paid extra fold not yet used: the next fold press takes it.
    bool paidFold = false;
};
