/*
 * Drives the run screen: handles are read in Deserialize, Init wires buttons, planes and events,
 * and from then on events and clicks trigger the redraws. Show and a run reset both go through
 * RegisterUI, which redraws the bars and rows and then picks the plane from the state stored in
 * BattleManager. The plane methods write that state back (battlePlaneType, isPackPlane), so a
 * later Show returns to the same place. Work that runs later holds engine handles instead of raw
 * pointers, since the panel or a widget may be gone by then.
 */
#include "screens/run/battle/UIBattlePanel.h"

#include <algorithm>
#include <vector>

#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "config/DataManager.h"
#include "content/bosses/BossCollect.h"
#include "content/families/TableCardEvents.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroTalkCache.h"
#include "content/shop/EItemType.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventMgr.h"
#include "core/timer/Timer.h"
#include "engine/Random.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/cards/HeroCardUI.h"
#include "screens/run/cards/RecommendPanel.h"
#include "screens/run/cards/SoldierCardDes.h"
#include "screens/run/cards/SoldierCardUI.h"
#include "screens/run/common/EventArgs.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/fight/BeginBattleUI.h"
#include "screens/run/guide/GuideManager.h"
#include "screens/run/levelselect/LevelSelectPlane.h"
#include "screens/run/pack/PackagePlane.h"
#include "screens/run/popups/UIBagItem.h"
#include "screens/run/shop/ShopPlane.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

using RunWidgets::SetActive;
using RunWidgets::SetText;

namespace {

constexpr const char* EndlessMusic = "Audio/beijingyinyue_wujing";
constexpr const char* LevelMusic = "Audio/beijingyinyue_wanfa";

// Asks first, so Close is not called for a panel that is not open.
void CloseIfOpen(int id)
{
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpening(id)) ui.Close(id);
}

// Collects the direct children that are active and carry a C; a null container gives an empty
// list. The skip matters because rows keep surplus widgets as hidden children, which may still
// hold old data. The pointers are raw, so use the list at once and don't store it.
template <class C>
std::vector<C*> ShownWidgets(engine::SceneObject* container)
{
    std::vector<C*> shown;
    for (int i = 0; container && i < container->ChildCount(); ++i) {
        engine::SceneObject* child = container->GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (C* widget = child->GetComponent<C>()) shown.push_back(widget);
    }
    return shown;
}

}  // namespace

// The strings must match the template's property names, odd spellings included. cardDesTf is
// absent because it is set at run time, when a description bubble is created. The score pop-ups
// read their own part through ReadScoreShow.
void UIBattlePanel::Deserialize(const engine::Properties& p)
{
    p.Read("shopBg1", shopBg1);
    p.Read("shopBg2", shopBg2);
    p.Read("coinNum", coinNum);
    p.Read("awardTxt", awardTxt);
    p.Read("levelText", levelText);
    p.Read("roundsTxt", roundsTxt);
    p.Read("playFoldCountObj", playFoldCountObj);
    p.Read("rewadShowObj", rewadShowObj);
    p.Read("playCardNum", playCardNum);
    p.Read("foldCardNum", foldCardNum);
    p.Read("optionBtn", optionBtn);
    p.Read("battleInfoBtn", battleInfoBtn);
    p.Read("infoBtn", infoBtn);
    p.Read("heroCards", heroCards);
    p.Read("heroCountTxt", heroCountTxt);
    p.Read("otherCard", otherCard);
    p.Read("otherCardCountTxt", otherCardCountTxt);
    p.Read("bgBtn", bgBtn);
    p.Read("levelSelectUI", levelSelectUI);
    p.Read("levelSelectPlane", levelSelectPlane);
    p.Read("shopUI", shopUI);
    p.Read("shopPlane", shopPlane);
    p.Read("battleUI", battleUI);
    p.Read("battlePlane", battlePlane);
    p.Read("packagePlaneUI", packagePlaneUI);
    p.Read("packagePlane", packagePlane);
    p.Read("heroTalkAssets", heroTalkAssets);
    p.Read("heroTalkS", heroTalkS);
    p.Read("SoldierCardDesObj", SoldierCardDesObj);
    p.Read("btnRecommend", btnRecommend);
    p.Read("recommendPanelUI", recommendPanelUI);
    p.Read("recommendPanel", recommendPanel);
    p.Read("battleMask", battleMask);
    p.Read("heroCardAsset", heroCardAsset);
    ReadScoreShow(p);
}

// Event registration comes last, after the buttons and planes are set up, so a handler called
// through it finds planes that have had their Init.
void UIBattlePanel::Init()
{
    // Ties a button to a member function and skips a button the template does not supply. The
    // lambda captures this directly; the panel is also passed as the listener's owner.
    auto bind = [this](const engine::Handle<engine::Button>& button, void (UIBattlePanel::*handler)()) {
        if (engine::Button* b = button.Get()) b->onClick.AddListener(this, [this, handler] { (this->*handler)(); });
    };
    bind(optionBtn, &UIBattlePanel::OptionBtn);
    bind(battleInfoBtn, &UIBattlePanel::BattleInfoBtn);
    bind(bgBtn, &UIBattlePanel::OnBgBtn);
    bind(infoBtn, &UIBattlePanel::OnClickInfo);
    bind(btnRecommend, &UIBattlePanel::RecommendShow);

    if (BeginBattleUI* fight = battlePlane.Get()) fight->Init();
    if (ShopPlane* shop = shopPlane.Get()) shop->Init();
    if (LevelSelectPlane* level = levelSelectPlane.Get()) level->Init();
    // The pack plane keeps this callback for later, so it captures a handle. If the panel has gone
    // by then, Get gives null and the call does nothing.
    if (PackagePlane* pack = packagePlane.Get())
        pack->Init([self = engine::Handle<UIBattlePanel>(this)](bool live) {
            if (UIBattlePanel* screen = self.Get()) screen->ReturnToBattlePlane(live);
        });
    if (RecommendPanel* recommend = recommendPanel.Get()) recommend->Init();

    SetActive(btnRecommend, !GuideManager::Instance().BStartGuide());
    SetActive(battleMask, false);
    // Parks the shop at y -2000, the starting point for the slide to y 600 in RefreshShopPlane.
    if (engine::SceneObject* shop = shopUI.Get()) shop->Rect().SetAnchoredPosition({0, -2000});
    InitScoreShow();
    Register(true);
}

// The child planes are disposed through their handles, each tested for null because the template
// may lack one. Register(false) then takes back the event bindings that Init added.
void UIBattlePanel::Dispose()
{
    if (engine::Button* b = bgBtn.Get()) b->onClick.RemoveAllListeners();
    if (engine::Button* b = infoBtn.Get()) b->onClick.RemoveAllListeners();
    if (BeginBattleUI* fight = battlePlane.Get()) fight->Dispose();
    if (ShopPlane* shop = shopPlane.Get()) shop->Dispose();
    if (LevelSelectPlane* level = levelSelectPlane.Get()) level->Dispose();
    if (PackagePlane* pack = packagePlane.Get()) pack->Dispose();
    if (RecommendPanel* recommend = recommendPanel.Get()) recommend->Dispose();
    Register(false);
    RegisterScoreShow(false);
}

// Adds or removes the same list of bindings depending on the flag. Using one table for both
// directions keeps them in step: a new event needs one entry here and is then also removed in
// Dispose.
void UIBattlePanel::Register(bool add)
{
    struct Entry {
        EventEnum event;
        Handler handler;
    };
    // Built once and shared by all panels, which works because it holds member pointers and no
    // instance. Three events lead to RefreshHeroCardArrange and two to RefreshJinNang, so adding
    // or removing a hero or an item redraws the whole row.
    static const Entry entries[] = {
        {EventEnum::RefreshLevelSelectPlane, &UIBattlePanel::RefreshLevelSelectPlane},
        {EventEnum::RefreshShopPlane, &UIBattlePanel::RefreshShopPlane},
        {EventEnum::RefreshBattlePlane, &UIBattlePanel::RefreshBattlePlane},
        {EventEnum::RefreshHeroCardArrange, &UIBattlePanel::RefreshHeroCardArrange},
        {EventEnum::RefreshBattleCion, &UIBattlePanel::RefreshCion},
        {EventEnum::RefreshLevelShow, &UIBattlePanel::RefreshLevelShow},
        {EventEnum::AddHero, &UIBattlePanel::RefreshHeroCardArrange},
        {EventEnum::RemoveHero, &UIBattlePanel::RefreshHeroCardArrange},
        {EventEnum::RefreshPackagePlane, &UIBattlePanel::RefreshPackagePlane},
        {EventEnum::OnAddItemToBag, &UIBattlePanel::RefreshJinNang},
        {EventEnum::OnRemoveItemFromBag, &UIBattlePanel::RefreshJinNang},
        {EventEnum::OnHeroSlotAdd, &UIBattlePanel::AddHeroCardSlot},
        {EventEnum::RefreshPlayCardNum, &UIBattlePanel::RefreshPlayCardNum},
        {EventEnum::RefreshFoldCardNum, &UIBattlePanel::RefreshFoldCardNum},
        {EventEnum::ShowCardInfoInBattle, &UIBattlePanel::ShowCardInfoInBattle},
        {EventEnum::ClearCardInfoInBattle, &UIBattlePanel::ClearCardInfoInBattle},
        {EventEnum::ResetGame, &UIBattlePanel::OnResetGame},
        {EventEnum::InvertHeroRefreshShow, &UIBattlePanel::InvertHeroRefreshShow},
        {EventEnum::OnAddSoldiers, &UIBattlePanel::ShowAddedSoldiers},
        {EventEnum::HeroSkillTalk, &UIBattlePanel::HeroSkillTalk},
        {EventEnum::SetBattleMask, &UIBattlePanel::SetBattleMask},
        {EventEnum::OnGuideComplete, &UIBattlePanel::OnGuideComplete},
    };
    EventMgr& events = EventMgr::Instance();
    engine::Handle<UIBattlePanel> self(this);
    // Removal passes a binding built afresh from the same handle and handler as the one
    // registered, so both branches must go on building it the same way.
    for (const Entry& entry : entries) {
        if (add)
            events.RegistEvent(entry.event, EventBinding(self, entry.handler));
        else
            events.RemoveEvent(entry.event, EventBinding(self, entry.handler));
    }
}

void UIBattlePanel::Show(const engine::Args&)
{
    CloseScoreShow();
    RegisterUI();
}

void UIBattlePanel::OnResetGame(const engine::Args&)
{
    CloseScoreShow();
    RegisterUI();
}

// Redraws everything from the run without relying on what was shown before. The bars and rows come
// first, then the pack plane is reset, and last one plane is chosen; a cached pack takes
// precedence over battlePlaneType.
void UIBattlePanel::RegisterUI()
{
    // A gold count still running would write over the total set on the next line.
    coinTween.Kill();
    SetText(coinNum, std::to_string(BattleManager::Instance().CurrentTotalGold));
    RefreshLevelShow();
    RefreshHeroCardArrange();
    RefreshJinNang();
    RefreshPlayCardNum();
    RefreshFoldCardNum();
    // A run reset or a new run never inherits a pack left open in the one before.
    if (PackagePlane* pack = packagePlane.Get()) pack->ResetState();
    BattleManager& run = BattleManager::Instance();
    // isPackPlane alone is not enough to resume a pack: at least one cached list must hold
    // something. With the flag set and all five lists empty, the switch below chooses the plane
    // instead.
    const bool packCached = !run.heroListStr.empty() || !run.zhentuListStr.empty() || !run.jinNangListStr.empty() ||
                            !run.fashuListStr.empty() || !run.soldierCardListStr.empty();
    if (run.isPackPlane && packCached) {
        // Pack id 0 means resume, so RefreshPackagePlane leaves the cached lists alone. All three
        // values are plain ints, which is why it also accepts a non-enum source.
        RefreshPackagePlane(engine::Args::Of(0, 0, 0));
        return;
    }
    switch (run.battlePlaneType) {
        case BattlePlaneType::Shop:
            RefreshShopPlane();
            break;
        case BattlePlaneType::Battle:
            ResumeFight();
            break;
        default:
            RefreshLevelSelectPlane();
            break;
    }
}

// Switches the planes and the parts that go with them in one place. With (false, true, false) the
// fight plane and the reward display show, while both backgrounds and the play and fold counts are
// hidden. With the shop both backgrounds show, with the level plane just shopBg2. The pack plane
// is turned off in every case, so it cannot be opened through here.
void UIBattlePanel::ShowPlanes(bool level, bool fight, bool shop)
{
    SetActive(levelSelectUI, level);
    SetActive(battleUI, fight);
    SetActive(shopUI, shop);
    SetActive(packagePlaneUI, false);
    SetActive(shopBg1, shop);
    SetActive(shopBg2, level || shop);
    SetActive(playFoldCountObj, !fight);
    SetActive(rewadShowObj, fight);
    // The fight's input mask belongs to the fight plane; it covers every plane, so it never outlives it.
    if (!fight) SetActive(battleMask, false);
}

// Hides the buttons while the tutorial runs. With recommendToo false the recommend button is left
// as it was, not hidden.
void UIBattlePanel::ShowOptionButtons(bool recommendToo)
{
    const bool guide = GuideManager::Instance().BStartGuide();
    SetActive(optionBtn, !guide);
    if (recommendToo) SetActive(btnRecommend, !guide);
}

void UIBattlePanel::RefreshAdditions()
{
    for (HeroCardUI* card : ShownWidgets<HeroCardUI>(heroCards.Get())) card->ShowAddition();
}

// Clears isPackPlane and records the level plane, so the next RegisterUI comes back here and not
// to a pack.
void UIBattlePanel::RefreshLevelSelectPlane(const engine::Args&)
{
    BattleManager& run = BattleManager::Instance();
    run.isPackPlane = false;
    // Done in the first round alone and before the plane's RefreshUI, so the plane draws with the
    // new hand type; later rounds keep the stored one.
    if (run.Round == 1) run.playCardTypeEnum = run.MaxCardType();
    ShowPlanes(true, false, false);
    ShowOptionButtons(false);
    run.battlePlaneType = BattlePlaneType::Level;
    // The comparison is strict. With BeginEndlessLevel at 8, level 8 still plays the level music
    // and level 9 is the first with the endless one.
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayBackground(run.BeginEndlessLevel < run.Level ? EndlessMusic : LevelMusic);
    if (LevelSelectPlane* plane = levelSelectPlane.Get()) plane->RefreshUI();
    RefreshAdditions();
}

// The soldiers are told to go inactive before the planes switch, and the fight plane is refreshed
// after battlePlaneType is set, so code it calls already sees the run in its fight.
void UIBattlePanel::RefreshBattlePlane(const engine::Args&)
{
    EventMgr::Instance().PushEvent(EventEnum::SetSoldierSActive, engine::Args::Of(false));
    BattleManager& run = BattleManager::Instance();
    run.isPackPlane = false;
    ShowPlanes(false, true, false);
    ShowOptionButtons(true);
    run.battlePlaneType = BattlePlaneType::Battle;
    if (BeginBattleUI* fight = battlePlane.Get()) fight->RefreshUI();
}

// Closes the soldier and item pop-ups first, since they are separate panels that a plane switch
// here would leave open.
void UIBattlePanel::RefreshShopPlane(const engine::Args&)
{
    CloseIfOpen(UIID::SoldierInfoShow);
    CloseIfOpen(UIID::UIItemTipsPanel);
    BattleManager& run = BattleManager::Instance();
    run.isPackPlane = false;
    ShowPlanes(false, false, true);
    ShowOptionButtons(false);
    run.battlePlaneType = BattlePlaneType::Shop;
    // The slide belongs to the first opening. Later ones find the flag set and leave the shop's
    // position alone.
    if (!shopSlid) {
        shopSlid = true;
        engine::Tween::AnchorPosY(shopUI, 600.f, 0.2f);
    }
    if (ShopPlane* shop = shopPlane.Get()) {
        shop->StartGuide();
        shop->RefreshUI();
    }
    RefreshAdditions();
}

// Takes pack id, index and source. A non-zero id opens a new pack at once and hides the planes
// behind it 100 ms later; id 0 resumes the cached pack, waiting 100 ms before the refresh and
// passing the hiding along as its callback. battlePlaneType is not touched, so the run still knows
// which plane lies behind the pack.
void UIBattlePanel::RefreshPackagePlane(const engine::Args& args)
{
    if (!HasEventArgs(args, 3, "UIBattlePanel.RefreshPackagePlane")) return;
    const int32_t packId = args.Get<int32_t>(0);
    const int32_t index = args.Get<int32_t>(1);
    // The shop and the tributes push the source as its enum, the resume as a plain number.
    const int32_t source =
        args.Is<ESourceType>(2) ? static_cast<int32_t>(args.Get<ESourceType>(2)) : args.Get<int32_t>(2);
    BattleManager& run = BattleManager::Instance();
    run.isPackPlane = true;
    // A save before the new pack has filled itself must not resume the pack before it.
    if (packId != 0) {
        run.heroListStr.clear();
        run.jinNangListStr.clear();
        run.fashuListStr.clear();
        run.zhentuListStr.clear();
        run.soldierCardListStr.clear();
    }
    SetActive(packagePlaneUI, true);
    SetActive(playFoldCountObj, true);
    RefreshAdditions();
    engine::Handle<UIBattlePanel> self(this);
    // Does not use ShowPlanes, because that would switch off the pack plane as well. It runs later
    // from a timer or callback, hence the handle and the early return.
    const auto hidePlanes = [self] {
        UIBattlePanel* shown = self.Get();
        if (!shown) return;
        SetActive(shown->levelSelectUI, false);
        SetActive(shown->battleUI, false);
        SetActive(shown->shopUI, false);
        SetActive(shown->shopBg1, false);
        SetActive(shown->shopBg2, false);
        SetActive(shown->rewadShowObj, false);
    };
    PackagePlane* pack = packagePlane.Get();
    if (packId != 0 && pack) {
        // A new pack draws its offers and fills the run's pack cache at once, so a save in the moment
        // after the purchase resumes it; the planes behind it go 100 ms later, as before.
        pack->RefreshUI(packId, index, source,
                        [self, hidePlanes] { Timer::Instance().AddOnce(100, hidePlanes, self); });
        return;
    }
    // Looks up the panel and its pack plane again when the timer fires instead of keeping the
    // pointer from above. A new pack whose plane is missing also ends up here, and then nothing is
    // drawn.
    Timer::Instance().AddOnce(
        100,
        [self, packId, index, source, hidePlanes] {
            UIBattlePanel* panel = self.Get();
            PackagePlane* plane = panel ? panel->packagePlane.Get() : nullptr;
            if (plane) plane->RefreshUI(packId, index, source, hidePlanes);
        },
        self);
}

// Sets the fight up again through Init and then shows its plane. The flag is cleared ahead of Init
// because the redraw is made here, once, and also happens when there is no current fight.
void UIBattlePanel::ResumeFight()
{
    if (GameControl* fight = GameControl::Current()) {
        fight->initIsRefreshBattleUI = false;
        fight->Init();
    }
    RefreshBattlePlane();
}

// The live path calls neither the fight's Init nor the plane's RefreshUI, so the fight in progress
// is not rebuilt; it switches the planes back and asks for the soldiers to be redrawn. isPackPlane
// must be cleared on this path too, or a later Show could try to resume the pack.
void UIBattlePanel::ReturnToBattlePlane(bool live)
{
    if (!live) {
        ResumeFight();
        return;
    }
    BattleManager::Instance().isPackPlane = false;
    ShowPlanes(false, true, false);
    ShowOptionButtons(true);
    EventMgr::Instance().PushEvent(EventEnum::RefreshSoldierShow);
}

// Up to five heroes stand 150 apart from x -300, so hero 4 of 5 is at 150 * 4 - 300 = 300. From
// six on the row keeps its width of 600 and the gaps shrink: 7 heroes get 600 / 6 = 100, and the
// last is again at 300. The fixed spacing for small counts also avoids dividing by zero for a
// single hero.
float UIBattlePanel::HeroX(int index, int count)
{
    const float spacing = count < 6 ? HeroSpacing : HeroRowWidth / static_cast<float>(count - 1);
    return spacing * static_cast<float>(index) + HeroRowLeft;
}

// Writes owned and maximum heroes, such as 3/5. It is called by the row's redraw as well as by the
// slot event.
void UIBattlePanel::AddHeroCardSlot(const engine::Args&)
{
    const HeroCollect& roster = HeroCollect::Instance();
    SetText(heroCountTxt, std::to_string(roster.heroCardList.size()) + "/" + std::to_string(roster.HeroCardMaxNum));
}

// Fits the row to the roster by reusing children in order. With 5 children and 3 heroes the last
// two are hidden; with 3 children and 5 heroes, heroes 3 and 4 get new widgets. The counter is
// updated even if the row itself is missing.
void UIBattlePanel::RefreshHeroCardArrange(const engine::Args&)
{
    AddHeroCardSlot();
    engine::SceneObject* row = heroCards.Get();
    if (!row) return;
    // A copy of the list, so the count and the indexes below hold even if the roster changes while
    // cards are being set.
    const std::vector<HeroInfoPtr> heroes = HeroCollect::Instance().heroCardList;
    const int n = static_cast<int>(heroes.size());
    const int existing = row->ChildCount();
    for (int i = 0; i < existing; ++i) {
        engine::SceneObject* child = row->GetChild(i);
        if (i >= n) {
            child->SetActive(false);
            continue;
        }
        child->Rect().SetAnchoredPosition({HeroX(i, n), 0});
        if (HeroCardUI* card = child->GetComponent<HeroCardUI>()) card->SetCard(heroes[static_cast<std::size_t>(i)]);
        child->SetActive(true);
    }
    const engine::SceneObject* asset = heroCardAsset.Get();
    for (int i = existing; asset && i < n; ++i) {
        engine::SceneObject* child = engine::Instantiate(*asset, row);
        child->SetActive(false);
        child->Rect().SetAnchoredPosition({HeroX(i, n), 0});
        if (HeroCardUI* card = child->GetComponent<HeroCardUI>()) card->SetCard(heroes[static_cast<std::size_t>(i)]);
    }
}

// Counts from the number on the label, not from a stored total. If a count from 100 to 200 has
// reached 130 when the total becomes 250, the new one runs from 130 to 250 without a jump.
void UIBattlePanel::RefreshCion(const engine::Args&)
{
    std::int64_t shown = 0;
    // stoll throws on empty, non-numeric or too large text; the count then starts at 0.
    try {
        shown = std::stoll(RunWidgets::TextOf(coinNum));
    } catch (...) {
        shown = 0;
    }
    coinTween.Kill();
    engine::Handle<engine::Text> label = coinNum;
    coinTween = engine::Tween::Int(this, shown, BattleManager::Instance().CurrentTotalGold, 0.5f,
                                   [label](std::int64_t value) { SetText(label, std::to_string(value)); });
}

// The reward reads 0 if the level and round have no boss row, or in round 1 when the run has
// NoRewardCoin set; other rounds ignore that flag. The level total is the score array's size less
// one, so 9 entries at level 3 show 3/8.
void UIBattlePanel::RefreshLevelShow(const engine::Args&)
{
    const BattleManager& run = BattleManager::Instance();
    const Table::BossCardCfg* boss = BossCollect::Instance().GetBossCard(LevelConfig::BossId(run.Level, run.Round));
    const bool noReward = run.Round == 1 && run.NoRewardCoin;
    SetText(awardTxt, noReward || !boss ? "0" : std::to_string(boss->BossRewardGold));
    SetText(levelText, std::to_string(run.Level) + "/" + std::to_string(LevelConfig::LevelWinScoreArr().size() - 1));
    SetText(roundsTxt, std::to_string(run.Round));
}

// Hides every slot and then shows one for each bag item, which also clears slots of items that
// were removed. No slots are created: items beyond the last one are not drawn, though the count
// below still includes them.
void UIBattlePanel::RefreshJinNang(const engine::Args&)
{
    engine::SceneObject* row = otherCard.Get();
    const BattleManager& run = BattleManager::Instance();
    for (int i = 0; row && i < row->ChildCount(); ++i) row->GetChild(i)->SetActive(false);
    for (std::size_t i = 0; row && i < run.LtBag.size(); ++i) {
        if (static_cast<int>(i) >= row->ChildCount()) break;
        engine::SceneObject* slot = row->GetChild(static_cast<int>(i));
        slot->SetActive(true);
        if (UIBagItem* item = slot->GetComponent<UIBagItem>()) item->SetData(run.LtBag[i]);
    }
    const Table::GameCfg* cfg = Table::DataManager::Instance().GameConfig();
    // A missing configuration counts as 0 here, leaving just the run's extra slots. With a
    // BagMaxCount of 2 and 1 added slot, two items read 2/3.
    const int capacity = (cfg ? cfg->BagMaxCount : 0) + run.bagAddCount;
    SetText(otherCardCountTxt, std::to_string(run.LtBag.size()) + "/" + std::to_string(capacity));
}

void UIBattlePanel::RefreshPlayCardNum(const engine::Args&)
{
    SetText(playCardNum, "出战：" + std::to_string(BattleManager::Instance().CurrentCanPlayCount()));
}

void UIBattlePanel::RefreshFoldCardNum(const engine::Args&)
{
    SetText(foldCardNum, "更换：" + std::to_string(BattleManager::Instance().CurrentCanFoldCount()));
}

// Removes the previous bubble before anything else, so at most one exists, and it is gone even if
// the new card cannot be described. The new one is made as a child of the card widget, so its
// position is relative to that card.
void UIBattlePanel::ShowCardInfoInBattle(const engine::Args& args)
{
    if (!HasEventArgs(args, 1, "UIBattlePanel.ShowCardInfoInBattle")) return;
    ClearCardInfoInBattle();
    engine::SceneObject* widget = args.Get<engine::Handle<engine::SceneObject>>(0).Get();
    const SoldierCardUI* soldier = widget ? widget->GetComponent<SoldierCardUI>() : nullptr;
    const engine::SceneObject* asset = SoldierCardDesObj.Get();
    if (!soldier || !soldier->GetCard() || !asset) return;
    engine::SceneObject* bubble = engine::Instantiate(*asset, widget);
    bubble->SetActive(true);
    cardDesTf = engine::Handle<engine::SceneObject>(bubble);
    bubble->Rect().SetLocalScale({0.7f, 0.7f, 0.7f});
    const float x = widget->Rect().AnchoredPosition().x;
    // Cards near the edges move their bubble 50 towards the middle: a card at x -450 gets (50,
    // 300), one at 450 gets (-50, 300). The bubble's first child is shifted the opposite way.
    engine::Vector2 at{0, 300}, child{-40, -10};
    if (x <= -419) {
        at = {50, 300};
        child = {-90, -10};
    } else if (x >= 419) {
        at = {-50, 300};
        child = {50, -10};
    }
    bubble->Rect().SetAnchoredPosition(at);
    if (bubble->ChildCount() > 0) bubble->GetChild(0)->Rect().SetAnchoredPosition(child);
    if (SoldierCardDes* des = bubble->GetComponent<SoldierCardDes>()) des->Init(*soldier->GetCard());
}

// The widget may have been destroyed already, in which case Get gives null; the handle is reset
// either way.
void UIBattlePanel::ClearCardInfoInBattle(const engine::Args&)
{
    if (engine::SceneObject* bubble = cardDesTf.Get()) engine::Destroy(bubble);
    cardDesTf = {};
}

// Raises the game mask, starts the animation on the shown cards whose hero is in the list, and
// lowers the mask after 600 ms. The mask goes up even if no card matches, and the time is fixed,
// so a longer card animation needs a longer timer.
void UIBattlePanel::InvertHeroRefreshShow(const engine::Args& args)
{
    if (!HasEventArgs(args, 1, "UIBattlePanel.InvertHeroRefreshShow")) return;
    const auto heroes = args.Get<std::vector<HeroInfoPtr>>(0);
    UIManager::Instance().ShowMask(EMaskType::Game);
    for (HeroCardUI* card : ShownWidgets<HeroCardUI>(heroCards.Get())) {
        if (std::find(heroes.begin(), heroes.end(), card->GetHero()) != heroes.end()) card->InvertHeroRefreshShow();
    }
    Timer::Instance().AddOnce(
        600, [] { UIManager::Instance().HideMask(EMaskType::Game); }, engine::Handle<UIBattlePanel>(this));
}

// Opens nothing when the payload is missing or its card list is empty.
void UIBattlePanel::ShowAddedSoldiers(const engine::Args& args)
{
    const SoldiersAdded* added = PayloadOf<EventEnum::OnAddSoldiers>(args);
    if (added && !added->cards.empty())
        UIManager::Instance().Show(UIID::UIAddSoldierCard, engine::Args::Of(added->cards), nullptr, true);
}

// Shows a hero's line above its card when the event's talk type equals the one in the hero's row
// and the hero has text. Any missing piece ends the call quietly.
void UIBattlePanel::HeroSkillTalk(const engine::Args& args)
{
    if (!HasEventArgs(args, 2, "UIBattlePanel.HeroSkillTalk")) return;
    const auto hero = args.Get<HeroInfoPtr>(0);
    if (!hero) return;
    const Table::HeroCfg* row = HeroCollect::Instance().GetHero(hero->tableId);
    if (!row || args.Get<HeroTalkType>(1) != row->HeroTalkType || row->HeroText.empty()) return;
    const std::string line = HeroTalkCache::Instance().GetHeroTalkText(*row);
    if (line.empty()) return;
    HeroCardUI* speaker = nullptr;
    // Compares the hero itself and not its table id, so a line goes to the card of that very hero.
    for (int i = 0; heroCards && i < heroCards->ChildCount(); ++i) {
        HeroCardUI* card = heroCards->GetChild(i)->GetComponent<HeroCardUI>();
        if (card && card->GetHero() == hero) speaker = card;
    }
    // A hero with a card speaks only when the draw gives 0; other results drop the line, which has
    // already been fetched by then.
    if (!speaker || engine::UnseededRandom::Range(0, 3) != 0) return;
    engine::SceneObject* holder = heroTalkS.Get();
    const engine::SceneObject* asset = heroTalkAssets.Get();
    if (!holder || !asset) return;
    engine::SceneObject* bubble = nullptr;
    // A bubble that is inactive is free for reuse. When all are in use another is created, so
    // several heroes can talk at once and the holder grows to the largest number shown together.
    for (int i = 0; i < holder->ChildCount() && !bubble; ++i)
        if (!holder->GetChild(i)->ActiveSelf()) bubble = holder->GetChild(i);
    if (!bubble) bubble = engine::Instantiate(*asset, holder);
    // Copies the hero's position and adds 160 to y; hero 1 of 3 at x -150 gets its bubble at x
    // -150. This lines up as long as the holder and the hero row share the same origin.
    const engine::Vector2 at = speaker->Object().Rect().AnchoredPosition();
    bubble->Rect().SetAnchoredPosition({at.x, at.y + 160});
    if (bubble->ChildCount() > 0) {
        if (engine::Text* text = bubble->GetChild(0)->GetComponent<engine::Text>())
            text->SetText(row->Name + "：" + line);
    }
    bubble->SetActive(true);
    engine::Handle<engine::SceneObject> shown(bubble);
    // TalkSeconds is in milliseconds despite its name, so 2000 is two seconds. The bubble is
    // hidden and not destroyed, which returns it to the free ones above.
    Timer::Instance().AddOnce(
        TalkSeconds,
        [shown] {
            if (engine::SceneObject* b = shown.Get()) b->SetActive(false);
        },
        shown);
}

void UIBattlePanel::SetBattleMask(const engine::Args& args)
{
    if (!HasEventArgs(args, 1, "UIBattlePanel.SetBattleMask")) return;
    SetActive(battleMask, args.Get<bool>(0));
}

// ShowOptionButtons reads the tutorial flag, so the flag must be off before this event is pushed
// or both buttons stay hidden.
void UIBattlePanel::OnGuideComplete(const engine::Args&)
{
    // The tutorial's last step stands in a fight, whose recommend button would otherwise stay hidden.
    ShowOptionButtons(true);
}

// Closes the two pop-ups before the options open, so they are not left standing beside them.
void UIBattlePanel::OptionBtn()
{
    CloseIfOpen(UIID::UIItemTipsPanel);
    CloseIfOpen(UIID::SoldierInfoShow);
    UIManager::Instance().Show(UIID::UIOptions, {}, nullptr, true);
}

void UIBattlePanel::BattleInfoBtn()
{
    CloseIfOpen(UIID::UIItemTipsPanel);
    CloseIfOpen(UIID::SoldierInfoShow);
    UIManager::Instance().Show(UIID::BattleInfo, {}, nullptr, true);
}

void UIBattlePanel::OnBgBtn()
{
    CloseIfOpen(UIID::UIItemTipsPanel);
}

void UIBattlePanel::OnClickInfo()
{
    CloseIfOpen(UIID::UIItemTipsPanel);
}

// Without a current fight the button does nothing. Otherwise the recommended cards replace the
// player's selection; nothing is played.
void UIBattlePanel::RecommendShow()
{
    GameControl* fight = GameControl::Current();
    if (!fight) return;
    std::vector<CardPtr> picked;
    const PlayCardTypeEnum type = GameCore::Instance().Recommend(fight->playerCardList, picked);
    // Selection and hand type are stored before the events go out, so listeners that read the
    // fight see the new values.
    fight->selectedCardList = picked;
    fight->currentCardType = type;
    EventMgr::Instance().PushEvent(EventEnum::RefreshSoldierShow);
    EventMgr::Instance().PushEvent(EventEnum::RefreshZhenFa, engine::Args::Of(type));
}
