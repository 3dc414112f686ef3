/*
 * Draws the card of one round of a level and carries out what its buttons ask for. RefreshUI
 * records the round, tribute id and boss id that the button handlers later rely on, so it has to
 * run before they are of use. BattleBtn starts the fight, JumpBtn moves on to the next round and
 * lets a routine grant the tribute, and OnRefresh pays for another boss and redraws. The round
 * kept here counts from 0 while BattleManager's Round counts from 1, hence the repeated comparison
 * with shownRound + 1.
 */
#include "screens/run/levelselect/LevelInfoUI.h"

#include "battle/fight/BattleEvents.h"
#include "battle/fight/GameControl.h"
#include "battle/fight/RoundData.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "battle/run/DrawSite.h"
#include "config/TableLookup.h"
#include "content/bosses/BossCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/ShopItem.h"
#include "content/shop/ShopManager.h"
#include "content/tributes/GongPinCollect.h"
#include "core/assets/AaMgr.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventMgr.h"
#include "core/settings/Global.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/common/RunWidgets.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/UIFrameAnim.h"

using RunWidgets::SetActive;

namespace {

// Positions in bossImageS. The same list is indexed by the round for the boss picture, so rounds 0
// to 2 take its first three sprites and the backgrounds follow.
constexpr int OrdinaryBackground = 3;
constexpr int BossBackground = 4;
// Both ends belong to the range: after a skip, ids 10 to 13 do not push RefreshLevelSelectPlane,
// while 9 and 14 do.
constexpr int32_t FirstPackTribute = 10;
constexpr int32_t LastPackTribute = 13;

void CloseTips()
{
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpening(UIID::UIItemTipsPanel)) ui.Close(UIID::UIItemTipsPanel);
}

// Level counts from 1 and column from 0, so level 2 with column 1 reads gongPinArr[1][1]. Anything
// outside the grid gives 0, which GongPinBtn takes as no tribute.
int32_t GridTribute(int32_t level, int32_t column)
{
    if (level < 1 || level > LevelConfig::GongPinRowCount || column < 0 || column > 2) return 0;
    return LevelConfig::gongPinArr[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(column)];
}

void SetInteractable(const engine::Handle<engine::Button>& button, bool on)
{
    if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

}  // namespace

void LevelInfoUI::Deserialize(const engine::Properties& properties)
{
    properties.Read("bossImg", bossImg);
    properties.Read("heroInfo", heroInfo);
    properties.Read("heroImg", heroImg);
    properties.Read("bossLeable", bossLeable);
    properties.Read("bossName", bossName);
    properties.Read("haemalText", haemalText);
    properties.Read("haemalNumber", haemalNumber);
    properties.Read("jumpShow", jumpShow);
    properties.Read("battleShow", battleShow);
    properties.Read("gongPinImg", gongPinImg);
    properties.Read("awardRectTar", awardRectTar);
    properties.Read("awardTxt", awardTxt);
    properties.Read("jumpBtn", jumpBtn);
    properties.Read("battleBtn", battleBtn);
    properties.Read("battleBtn2", battleBtn2);
    properties.Read("refreshBtn", refreshBtn);
    properties.Read("bgBtn", bgBtn);
    properties.Read("btnBg1", btnBg1);
    properties.Read("btnBg2", btnBg2);
    properties.Read("mask", mask);
    properties.Read("knifePkImg", knifePkImg);
    properties.Read("bossImageS", bossImageS);
    properties.Read("knifePkSprite", knifePkSprite);
    properties.Read("bgImg", bgImg);
}

// Wraps the handler so that an open tip panel closes before the handler runs, which might open a
// panel of its own. A missing button is passed over.
void LevelInfoUI::Bind(const engine::Handle<engine::Button>& button, void (LevelInfoUI::*handler)())
{
    engine::Button* b = button.Get();
    if (!b) return;
    b->onClick.AddListener(this, [this, handler] {
        CloseTips();
        (this->*handler)();
    });
    // The tribute icon doubles as a button.
}

void LevelInfoUI::Init()
{
    Bind(jumpBtn, &LevelInfoUI::JumpBtn);
    Bind(battleBtn, &LevelInfoUI::BattleBtn);
    Bind(battleBtn2, &LevelInfoUI::BattleBtn);
    Bind(refreshBtn, &LevelInfoUI::OnRefresh);
    Bind(bgBtn, &LevelInfoUI::OnClickBg);
    // The tribute and boss pictures are clickable through a Button on the image's own object.
    if (engine::Image* icon = gongPinImg.Get())
        Bind(icon->Object().GetComponent<engine::Button>(), &LevelInfoUI::GongPinBtn);
    if (engine::Image* boss = heroImg.Get()) Bind(boss->Object().GetComponent<engine::Button>(), &LevelInfoUI::BossBtn);
}

// A negative RefreshBossCnt forbids the refresh, 0 allows it without a count limit, and a positive
// one allows it while CurLevelBossRefreshCnt is still 0. With 1 and 0 the answer is true, with 1
// and 1 it is false.
bool LevelInfoUI::RefreshAllowed() const
{
    const ShopManager& shop = ShopManager::Instance();
    if (shop.RefreshBossCnt < 0) return false;
    return shop.RefreshBossCnt == 0 || shop.CurLevelBossRefreshCnt == 0;
}

void LevelInfoUI::RefreshUI(int32_t level, int32_t rounds)
{
    shownRound = rounds;
    // Cleared first because the card is reused: a tribute or boss id from the round shown before
    // would otherwise stay open to GongPinBtn or BossBtn.
    leavleId = 0;
    bossId = 0;
    const BattleManager& run = BattleManager::Instance();
    const int32_t defenderId = LevelConfig::BossId(level, rounds + 1);
    const Table::BossCardCfg* defender = BossCollect::Instance().GetBossCard(defenderId);

    SetActive(jumpShow, false);
    SetActive(battleShow, false);
    // JumpBtn writes 1 and BattleBtn writes 2, which shows neither mark; 3 shows the battle mark.
    // A round beyond the list counts as 0.
    const int32_t state =
        rounds < static_cast<int32_t>(run.roundState.size()) ? run.roundState[static_cast<std::size_t>(rounds)] : 0;
    SetActive(jumpShow, state == 1);
    SetActive(battleShow, state == 3);
    RunWidgets::SetSpriteAt(bossImg, bossImageS, rounds, "LevelInfoUI.bossImageS");

    // The first two rounds offer a tribute; the last one shows the boss with its own background,
    // button set and reward position. Both branches set the same objects, so nothing remains from
    // the other layout.
    if (rounds < 2) {
        RunWidgets::SetSpriteAt(bgImg, bossImageS, OrdinaryBackground, "LevelInfoUI.bossImageS");
        SetActive(btnBg1, true);
        SetActive(btnBg2, false);
        SetActive(heroInfo, false);
        SetActive(refreshBtn, false);
        if (engine::SceneObject* award = awardRectTar.Get()) award->Rect().SetAnchoredPosition({273.9f, -22.5f});
        // Despite its name, leavleId holds the id of the tribute.
        leavleId = GridTribute(run.Level, rounds);
        const Table::GongPinCfg* tribute = GongPinCollect::Instance().GetGongPinCard(leavleId);
        SetActive(gongPinImg, tribute != nullptr);
        if (tribute) {
            // The callback holds just a handle to the image, so a sprite that arrives after the
            // image is gone is dropped.
            engine::Handle<engine::Image> icon = gongPinImg;
            AaMgr::Instance().LoadSpriteAtlasAsync(AtlasName::GongPin, tribute->LabelImage,
                                                   [icon](engine::SpritePtr sprite) {
                                                       if (engine::Image* image = icon.Get()) image->SetSprite(sprite);
                                                   });
        }
    } else {
        RunWidgets::SetSpriteAt(bgImg, bossImageS, BossBackground, "LevelInfoUI.bossImageS");
        if (engine::SceneObject* award = awardRectTar.Get()) award->Rect().SetAnchoredPosition({44.5f, -17.213f});
        SetActive(btnBg1, false);
        SetActive(btnBg2, true);
        SetActive(heroInfo, true);
        SetActive(gongPinImg, false);
        bossId = defenderId;
        if (defender) {
            engine::Handle<engine::Image> picture = heroImg;
            AaMgr::Instance()
                .LoadHeroSpriteAsync(ModelNameEnum::Battle, defender->BossImage)
                .OnComplete(this, [picture](const engine::Async<engine::SpritePtr>& op) {
                    // A load without a result leaves the present picture in place.
                    if (engine::Image* image = picture.Get(); image && op.Result()) image->SetSprite(op.Result());
                });
        }
        SetActive(refreshBtn, RefreshAllowed());
        // RefreshUI runs again after a boss refresh, and a second loop would play and stop the
        // same animation out of step with the first.
        if (!knifeRunning) StartRoutine(PlayKnifePkImg(), "PlayKnifePkImg");
    }

    // For round 0 this holds when Round is 1. Cards of other rounds are masked and their buttons
    // disabled.
    const bool current = run.Round == rounds + 1;
    SetInteractable(jumpBtn, current);
    SetInteractable(battleBtn, current);
    SetInteractable(battleBtn2, current);
    SetActive(mask, !current);

    RunWidgets::SetText(bossName, defender ? defender->BossName : std::string());
    RunWidgets::SetText(
        haemalNumber,
        BossCollect::Instance().BossAddDefense(LevelConfig::WinScore(level), defenderId, level).ToString());
    // NoRewardCoin affects the first round alone. A missing defender also shows 0, as there is no
    // reward to read.
    const bool noReward = rounds == 0 && run.NoRewardCoin;
    RunWidgets::SetText(awardTxt, noReward || !defender ? "0" : std::to_string(defender->BossRewardGold));
    SetActive(awardRectTar, true);
}

// Plays the animation for half a second, then rests on a still picture for two, so a cycle takes
// 2.5 seconds. The loop has no exit of its own, which is why knifeRunning is never reset here. The
// handle is resolved anew after each wait because the object may have gone meanwhile.
engine::Routine LevelInfoUI::PlayKnifePkImg()
{
    knifeRunning = true;
    while (true) {
        if (UIFrameAnim* anim = knifePkImg.Get()) anim->Play();
        co_await engine::WaitSeconds(0.5);
        if (UIFrameAnim* anim = knifePkImg.Get()) anim->Stop();
        if (engine::Image* still = knifePkImg ? knifePkImg->Object().GetComponent<engine::Image>() : nullptr)
            RunWidgets::SetSprite(engine::Handle<engine::Image>(still), knifePkSprite);
        co_await engine::WaitSeconds(2.0);
    }
}

void LevelInfoUI::BattleBtn()
{
    BattleManager& run = BattleManager::Instance();
    if (run.Round != shownRound + 1) return;
    EventMgr::Instance().PushEvent(EventEnum::SetBattleMask, engine::Args::Of(true));
    run.AddBattleRoundCount(1);
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect("Audio/guanqia_xuanzhe");
    // The list counts from 0: round 1 marks roundState[0] as being fought.
    const auto index = static_cast<std::size_t>(run.Round - 1);
    if (index < run.roundState.size()) run.roundState[index] = 2;
    // Play count, fold count and score are zeroed before GameControl::Init, so the new fight does
    // not begin with the values of the last one.
    run.SetCurPlayCount(0);
    run.SetCurFoldCount(0);
    run.SetCurrentTotalScore(engine::BigInteger(0));
    run.SetRound(run.Round);
    if (GameControl* fight = GameControl::Current()) {
        fight->initIsRefreshBattleUI = true;
        fight->Init();
    }
}

void LevelInfoUI::JumpBtn()
{
    BattleManager& run = BattleManager::Instance();
    // The third round cannot be skipped. Once SetRound has moved on, the first test also fails for
    // this card, so a quick second tap does not skip again.
    if (run.Round != shownRound + 1 || shownRound >= 2) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect("Audio/guanqia_tiaoguo");
    // The old round is kept because SetRound changes run.Round. With r = 1 the round becomes 2,
    // the tribute comes from column 0 and roundState[0] is set to 1.
    const int32_t r = run.Round;
    run.AddJumpRoundCount(1);
    run.SetRound(r + 1);
    const int32_t tribute = GridTribute(run.Level, r - 1);
    if (static_cast<std::size_t>(r - 1) < run.roundState.size()) run.roundState[static_cast<std::size_t>(r - 1)] = 1;
    StartRoutine(JumpGongPinHeroSkill(tribute), "JumpGongPinHeroSkill");
}

// Lets the heroes that react to a skip act one after another, then grants the tribute, so it is
// added after their effects.
engine::Routine LevelInfoUI::JumpGongPinHeroSkill(int32_t gongPinId)
{
    // Works on a copy, since the hero list may change while the routine waits between two heroes.
    const std::vector<HeroInfoPtr> heroes = HeroCollect::Instance().heroCardList;
    for (const HeroInfoPtr& hero : heroes) {
        const Table::HeroCfg* row = hero ? HeroCollect::Instance().GetHero(hero->tableId) : nullptr;
        // EventType is a set of bits, so a hero that reacts to several events still matches here.
        if (!row || (static_cast<int>(row->EventType) & static_cast<int>(MagicEventEnum::SkipGongPin)) == 0) continue;
        auto data = std::make_shared<RoundData>();
        data->EvenType = MagicEventEnum::SkipGongPin;
        data->heroInfo = hero;
        data = HeroCollect::Instance().HeroSkill(data);
        if (!data || !data->IsTakeEffect) continue;
        BattleEvents::HeroCardScoreShow(hero, data);
        // A hero without effect costs no time. At speed 1 an effective one takes 0.2 seconds, at
        // speed 2 it takes 0.1.
        co_await engine::WaitSeconds(0.2 / Global::playCaedSpeed);
    }
    GongPinCollect::Instance().AddGongPin(gongPinId);
    if (gongPinId < FirstPackTribute || gongPinId > LastPackTribute)
        EventMgr::Instance().PushEvent(EventEnum::RefreshLevelSelectPlane);
}

void LevelInfoUI::OnRefresh()
{
    ShopManager& shop = ShopManager::Instance();
    // The same rule as RefreshAllowed, tested again at the moment of the tap. Gold equal to the
    // price is enough to go on.
    if (shop.RefreshBossCnt < 0 || (shop.RefreshBossCnt > 0 && shop.CurLevelBossRefreshCnt > 0)) return;
    BattleManager& run = BattleManager::Instance();
    if (run.CurrentTotalGold < shop.RefreshBossPrice) {
        UIManager::Instance().ShowMessage("金币不足");
        return;
    }
    run.AddCurrentTotalGold(-shop.RefreshBossPrice, true);
    // Counted before ResetBoss, which receives the count as an argument, and before RefreshUI,
    // which reads it to decide on the button.
    shop.AddBossRefreshCnt();
    if (shop.RefreshBossCnt > 0) SetActive(refreshBtn, false);
    BossCollect::Instance().ResetBoss(run.Level, Site(DrawSite::BossRefresh), shop.CurLevelBossRefreshCnt);
    RefreshUI(run.Level, 2);
    // With RefreshBossCnt at 0 the button stays for another paid refresh; with a positive value it
    // shows only if CurLevelBossRefreshCnt is 0.
    SetActive(refreshBtn, (shop.RefreshBossCnt > 0 ? shop.CurLevelBossRefreshCnt : shop.RefreshBossCnt) == 0);
}

void LevelInfoUI::GongPinBtn()
{
    if (leavleId == 0) return;
    auto item = std::make_shared<ShopItem>(leavleId, EItemType::GongPin);
    UIManager::Instance().Show(UIID::UIConfirmBuyItemPanel,
                               engine::Args::Of(item, ESourceType::Null, std::any(), std::any(), std::any(), false));
}

// bossId is 0 on the cards of the first two rounds, so the boss panel opens from the third alone.
void LevelInfoUI::BossBtn()
{
    if (bossId == 0) return;
    UIManager::Instance().Show(UIID::UIBossEnterPanel, engine::Args::Of(false, bossId));
}

// Empty on purpose of effect: the wrapper from Bind has already closed the tips, which is all a
// tap on the background does.
void LevelInfoUI::OnClickBg()
{}
