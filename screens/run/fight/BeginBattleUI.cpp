/*
 * Drives the fight screen: it draws the hand, the play and fold counters and the row of played
 * cards, and turns button presses and battle events into calls on the current GameControl. Card
 * data lives in GameControl's playerCardList and selectedCardList, while the widgets under
 * soldierS mirror them, so a change to the lists needs RefreshSoldierShow before it is seen. Init
 * binds buttons and events, RefreshUI starts or resumes a round, and play, fold and sort then run
 * as tweens or routines. Those raise the battle mask first so that input cannot change the hand
 * midway, and they look the plane or the fight up again after a delay, because either may be gone
 * by then.
 */
#include "screens/run/fight/BeginBattleUI.h"

#include <algorithm>
#include <exception>

#include "battle/deck/DeckStorage.h"
#include "battle/fight/BattleEvents.h"
#include "battle/fight/FightEffects.h"
#include "battle/fight/GameControl.h"
#include "battle/fight/RoundData.h"
#include "battle/hands/GameCore.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "battle/run/RecordManager.h"
#include "content/bosses/BossCollect.h"
#include "content/heroes/HeroCollect.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "core/timer/Timer.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "net/AdManager.h"
#include "net/GameConfiguredMgr.h"
#include "net/NetManager.h"
#include "screens/run/cards/SoldierCardUI.h"
#include "screens/run/common/EventArgs.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/guide/GuideManager.h"
#include "ui/dialogs/EConfirmType.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

using RunWidgets::SetActive;
using RunWidgets::SetText;

namespace {

constexpr const char* DealSound = "Audio/fapai";
constexpr const char* PlaySound = "Audio/chupai";
constexpr int TutorialFlushStep = 13;

// Without an audio manager the sound is skipped, so callers need no check of their own.
void Sound(const char* path)
{
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect(path);
}

void CloseTips()
{
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpening(UIID::UIItemTipsPanel)) ui.Close(UIID::UIItemTipsPanel);
}

void Push(EventEnum event, const engine::Args& args = {})
{
    EventMgr::Instance().PushEvent(event, args);
}

// For 2 the player reads 剩2次, with the size tag wrapped around the number only.
std::string LeftText(int32_t left)
{
    return "剩<size=50>" + std::to_string(left) + "</size>次";
}

// The soldier widgets under a row that are shown, in child order.
std::vector<SoldierCardUI*> ShownCards(engine::SceneObject* row)
{
    std::vector<SoldierCardUI*> shown;
    for (int i = 0; row && i < row->ChildCount(); ++i) {
        engine::SceneObject* child = row->GetChild(i);
        // The child's own flag is tested, not its inherited state, so hiding the whole row with
        // SetSoldierSActive does not empty this list; only slots switched off one by one drop out.
        if (!child->ActiveSelf()) continue;
        if (SoldierCardUI* card = child->GetComponent<SoldierCardUI>()) shown.push_back(card);
    }
    return shown;
}

// Matches by CardValue, so two widgets whose cards carry the same value both match. Holds, in
// contrast, compares the CardPtr itself. A widget without a card matches nothing.
bool HasCardValue(const std::vector<int32_t>& values, const SoldierCardUI& widget)
{
    return widget.GetCard() && std::find(values.begin(), values.end(), widget.GetCard()->CardValue) != values.end();
}

bool Holds(const std::vector<CardPtr>& cards, const CardPtr& card)
{
    return card && std::find(cards.begin(), cards.end(), card) != cards.end();
}

}  // namespace

// The keys are the names under which the scene data stores each reference, so renaming a member
// must leave its key as it is or the scene data must change with it.
void BeginBattleUI::Deserialize(const engine::Properties& p)
{
    p.Read("cityName", cityName);
    p.Read("haemalImg", haemalImg);
    p.Read("haemalYellowImg", haemalYellowImg);
    p.Read("haemalNumberTxt", haemalNumberTxt);
    p.Read("bossHeroImg", bossHeroImg);
    p.Read("levelImage", levelImage);
    p.Read("baoZhaImg", baoZhaImg);
    p.Read("cityFireImg", cityFireImg);
    p.Read("HitHarmImg", HitHarmImg);
    p.Read("HitHarmTxt", HitHarmTxt);
    p.Read("knifeLightAin", knifeLightAin);
    p.Read("knifeLightImg", knifeLightImg);
    p.Read("outCord", outCord);
    p.Read("soldierS", soldierS);
    p.Read("moveSoldierCard", moveSoldierCard);
    p.Read("down", down);
    p.Read("foldCardBtn", foldCardBtn);
    p.Read("adFoldCardObj", adFoldCardObj);
    p.Read("adImageObj", adImageObj);
    p.Read("adFreeImageObj", adFreeImageObj);
    p.Read("foldCardNumTxt", foldCardNumTxt);
    p.Read("sortBtn", sortBtn);
    p.Read("sortTxt", sortTxt);
    p.Read("playCardBtn", playCardBtn);
    p.Read("playCardNumTxt", playCardNumTxt);
    p.Read("soldierBtn", soldierBtn);
    p.Read("startSoldierS", startSoldierS);
    p.Read("endSoldierS", endSoldierS);
    p.Read("startDown", startDown);
    p.Read("endDown", endDown);
    p.Read("soldierTxt", soldierTxt);
    p.Read("soldierCardAsset", soldierCardAsset);
    p.Read("bossTalk", bossTalk);
    p.Read("bossTalkText", bossTalkText);
    p.Read("sprites", sprites);
}

// A button absent from the scene is skipped instead of failing. The portrait has no button field
// of its own; its Button component is looked up on the object that carries the image.
void BeginBattleUI::Init()
{
    auto bind = [this](engine::Button* button, void (BeginBattleUI::*handler)()) {
        if (button) button->onClick.AddListener(this, [this, handler] { (this->*handler)(); });
    };
    bind(foldCardBtn.Get(), &BeginBattleUI::FoldCardBtn);
    bind(sortBtn.Get(), &BeginBattleUI::SortBtn);
    bind(playCardBtn.Get(), &BeginBattleUI::PlayCardBtn);
    bind(soldierBtn.Get(), &BeginBattleUI::SoldierBtn);
    if (engine::Image* portrait = bossHeroImg.Get())
        bind(portrait->Object().GetComponent<engine::Button>(), &BeginBattleUI::BossHeroBtn);
    SetActive(bossTalk, false);
    Register(true);
}

void BeginBattleUI::Dispose()
{
    Register(false);
}

// One table serves both directions, so an event added here is both registered and removed. Removal
// passes a binding built from the same handle and handler as registration did, and the two must
// stay alike.
void BeginBattleUI::Register(bool add)
{
    struct Entry {
        EventEnum event;
        Handler handler;
    };
    static const Entry entries[] = {
        {EventEnum::RefreshSoldierShow, &BeginBattleUI::RefreshSoldierShow},
        {EventEnum::SetSoldierOutCord, &BeginBattleUI::SetSoldierOutCord},
        {EventEnum::PlayerCardMoveHide, &BeginBattleUI::PlayerCardMoveHide},
        {EventEnum::RefreshZhenFa, &BeginBattleUI::RefreshZhenFa},
        {EventEnum::RefreshHaemal, &BeginBattleUI::RefreshHaemal},
        {EventEnum::BossDieCityShow, &BeginBattleUI::BossDieCityShow},
        {EventEnum::SettlementWin, &BeginBattleUI::SettlementWin},
        {EventEnum::FoldOneCard, &BeginBattleUI::FoldOneCard},
        {EventEnum::RefreshFoldCardNum, &BeginBattleUI::RefreshFoldCardNum},
        {EventEnum::RefreshPlayCardNum, &BeginBattleUI::RefreshPlayCardNum},
        {EventEnum::AlwaysClickOneCard, &BeginBattleUI::AlwaysClickOneCard},
        {EventEnum::RefreshCardPileBtnNum, &BeginBattleUI::RefreshSoldierTxt},
        {EventEnum::IDDestroySolider, &BeginBattleUI::IDDestroySolider},
        {EventEnum::InvertSoldierRefreshShow, &BeginBattleUI::InvertSoldierRefreshShow},
        {EventEnum::BossSkillTalk, &BeginBattleUI::BossSkillTalk},
        {EventEnum::BackAllPlayerSoldierCard, &BeginBattleUI::BackAllPlayerSoldierCard},
        {EventEnum::SetSoldierSActive, &BeginBattleUI::SetSoldierSActive},
    };
    // Repeated calls in the same direction do nothing, which keeps a second Init from binding each
    // handler twice and a Dispose without Init from removing bindings that were not made.
    if (add == registered) return;
    registered = add;
    EventMgr& events = EventMgr::Instance();
    engine::Handle<BeginBattleUI> self(this);
    for (const Entry& entry : entries) {
        if (add)
            events.RegistEvent(entry.event, EventBinding(self, entry.handler));
        else
            events.RemoveEvent(entry.event, EventBinding(self, entry.handler));
    }
}

// The guide events wait GuideDelayMs after the plane is enabled and then go out in a fixed order,
// 3 before 20.
void BeginBattleUI::OnEnable()
{
    Timer::Instance().AddOnce(
        GuideDelayMs,
        [] {
            Push(EventEnum::OnStartGuide, engine::Args::Of(3));
            Push(EventEnum::OnStartGuide, engine::Args::Of(20));
        },
        engine::Handle<BeginBattleUI>(this));
}

// Gives the x of a hand slot. Fewer than five cards keep the fixed HandStep and are shifted right
// by 105.5 for each missing card: three cards start at HandLeft + 211. From five cards on,
// HandWidth is split evenly, so with nine cards the step is HandWidth / 8 and the last one lands
// exactly on HandLeft + HandWidth, however many there are.
float BeginBattleUI::SlotX(int index, int count)
{
    if (count < 5) return static_cast<float>(5 - count) * 105.5f + HandLeft + HandStep * static_cast<float>(index);
    const float step = count > 1 ? HandWidth / static_cast<float>(count - 1) : 0.f;
    return HandLeft + step * static_cast<float>(index);
}

// The rest of the redraw waits for RefreshCity to report back. The callback holds a handle, not
// this, because the plane may have been destroyed in the meantime.
void BeginBattleUI::RefreshUI()
{
    engine::Handle<BeginBattleUI> self(this);
    RefreshCity([self] {
        if (BeginBattleUI* plane = self.Get()) plane->FinishRefreshUI();
    });
}

void BeginBattleUI::FinishRefreshUI()
{
    BattleManager& run = BattleManager::Instance();
    SetHaemal(run.CurrentTotalScore, run.bossDefense, true);
    SetActive(outCord, false);
    // The label names the order the next press will switch to, not the current one; SortBtn writes
    // it by the same rule.
    SetText(sortTxt, run.ESortType != ESortType::DianShu ? "点数" : "兵种");
    Push(EventEnum::RefreshZhenFa, engine::Args::Of(PlayCardTypeEnum::Null));
    RefreshPlayCardNum();
    RefreshFoldCardNum();
    RefreshSoldierTxt();
    // Reaching the defense exactly counts as won: a score of 300 against 300 settles the win, and
    // 299 goes on to deal cards.
    if (run.CurrentTotalScore >= run.bossDefense) {
        // A resumed fight whose won round the fight controller is ending opens its win panel itself.
        const GameControl* fight = GameControl::Current();
        if (!fight || !fight->FinishingWonFight()) SettleWinOnRedraw();
    } else {
        if (run.Round == 3) UIManager::Instance().Show(UIID::UIBossEnterPanel, engine::Args::Of(true, bossId));
        // The deal takes no input; the fight button masks a new fight, this also a resumed one.
        Push(EventEnum::SetBattleMask, engine::Args::Of(true));
        if (GameControl* fight = GameControl::Current()) StartRoutine(fight->PlayStart(), "PlayStart");
    }
    HideCityEffects();
}

// Ends a round that is already won when the screen is redrawn. The hand, selection and per-round
// flags are cleared in memory and their stored copies are reset with them, so both sides agree
// before the win gold is counted and the level win is reported.
void BeginBattleUI::SettleWinOnRedraw()
{
    GameControl* fight = GameControl::Current();
    if (!fight) return;
    if (fight->reversalHeroCard) {
        fight->reversalHeroCard = false;
        Push(EventEnum::RefreshHeroCardArrange);
    }
    fight->playerCardList.clear();
    fight->selectedCardList.clear();
    fight->hideCardList.clear();
    fight->weakenCardList.clear();
    fight->disabledHeroList.clear();
    GameCore::Instance().ClearCardTempData();
    fight->saleHeroReplyCard = fight->weakenCardTypeCard = fight->weakenPickedCard = fight->alwaysClickOneCard = false;
    DeckStorage::Instance().SetString("handCards", "");
    engine::Preferences::SetInt("saleHeroReplyCard", 0);
    fight->GetWinCionCount();
    const BattleManager& run = BattleManager::Instance();
    const auto levels = static_cast<int32_t>(LevelConfig::LevelWinScoreArr().size());
    // Two cases count as the last level: Level has reached the length of the win score table (with
    // 8 entries, level 8 or above), or the run stands at round 1 of the level after
    // BeginEndlessLevel. Both report SmallLevelWin(false) and show the last-level panel; anything
    // else reports true.
    if (run.Level >= levels || (run.Level == run.BeginEndlessLevel + 1 && run.Round == 1)) {
        fight->SmallLevelWin(false);
        UIManager::Instance().Show(UIID::UILastLevelWin, {}, nullptr, false);
    } else {
        fight->SmallLevelWin(true);
    }
}

// Makes the slots match playerCardList: existing slots are reused, surplus ones hidden and missing
// ones created. With 8 slots and 6 cards, slots 6 and 7 are switched off; with 8 slots and 10
// cards, two are added. An optional first argument of true also plays the deal flight for the last
// card. Nothing is drawn while the plane is inactive, so a caller cannot count on a redraw then.
void BeginBattleUI::RefreshSoldierShow(const engine::Args& args)
{
    if (!Object().ActiveInHierarchy()) return;
    GameControl* fight = GameControl::Current();
    engine::SceneObject* hand = soldierS.Get();
    if (!fight || !hand) return;
    const bool deal = args.Size() > 0 && args.Get<bool>(0);
    // A copy, so that the layout works on one fixed list and count even if a widget call changes
    // the fight's hand.
    const std::vector<CardPtr> cards = fight->playerCardList;
    const int n = static_cast<int>(cards.size());
    soldierStartPoint = SlotX(0, n);
    auto place = [&](engine::SceneObject& child, int i) {
        SoldierCardUI* widget = child.GetComponent<SoldierCardUI>();
        if (i >= n) {
            child.SetActive(false);
            // A hidden slot is lowered as well, so it does not come back raised when a later,
            // larger hand reuses it.
            if (widget) widget->Back(false, false);
            return;
        }
        child.Rect().SetAnchoredPosition({SlotX(i, n), 0});
        child.SetActive(true);
        if (!widget) return;
        const CardPtr& card = cards[static_cast<std::size_t>(i)];
        widget->SetCard(card, false, false);
        if (Holds(fight->selectedCardList, card))
            widget->CardUpMove();
        else
            widget->Back(false, false);
        if (deal && i == n - 1) DealFlight(child, card);
    };
    // The count is read once, before any slot is created, so the second loop starts at the first
    // missing index and new slots are not placed twice.
    const int existing = hand->ChildCount();
    for (int i = 0; i < existing; ++i) place(*hand->GetChild(i), i);
    const engine::SceneObject* asset = soldierCardAsset.Get();
    for (int i = existing; asset && i < n; ++i) {
        // Slots are named by their place, so each has its own path.
        engine::SceneObject* slot = engine::Instantiate(*asset, hand);
        slot->SetName("Card" + std::to_string(i));
        place(*slot, i);
    }
    // The selection is rebuilt from the raised widgets, in hand order. This has to follow the
    // layout, because placing the cards reads the old selection to decide which ones to raise.
    // Selected cards that are no longer in the hand fall out here.
    fight->selectedCardList.clear();
    for (SoldierCardUI* widget : ShownCards(hand))
        if (widget->clickState && widget->GetCard()) fight->selectedCardList.push_back(widget->GetCard());
}

// One shared flying card is moved over the target slot, then shrunk to nothing and put back at its
// origin for the next deal. The completion goes through a handle because the object may be
// destroyed during the flight.
void BeginBattleUI::DealFlight(engine::SceneObject& slot, const CardPtr& card)
{
    engine::SceneObject* flying = moveSoldierCard.Get();
    if (!flying) return;
    Sound(DealSound);
    if (SoldierCardUI* widget = flying->GetComponent<SoldierCardUI>()) widget->SetCard(card, false, false);
    engine::Handle<engine::SceneObject> handle(flying);
    engine::Tween::Scale(handle, 1.f, 0.025f);
    engine::Tween::Move(handle, engine::WorldPosition(slot), 0.08f).OnComplete([handle] {
        if (engine::SceneObject* o = handle.Get()) {
            o->Rect().SetLocalScale({0, 0, 0});
            o->Rect().SetAnchoredPosition({0, 0});
        }
    });
}

// Switches only the grid component of the played row; the row itself and its cards stay as they
// are.
void BeginBattleUI::SetSoldierOutCord(const engine::Args& args)
{
    if (!HasEventArgs(args, 1, "BeginBattleUI.SetSoldierOutCord")) return;
    if (engine::SceneObject* row = outCord.Get())
        if (auto* grid = row->GetComponent<engine::GridLayoutGroup>()) grid->SetEnabled(args.Get<bool>(0));
}

void BeginBattleUI::PlayerCardMoveHide(const engine::Args&)
{
    for (SoldierCardUI* widget : ShownCards(soldierS.Get())) widget->MoveHideCardObj();
}

// Keeps the formation type of the current selection. PlayCardBtn reads it for the tutorial check,
// so it is reset to Null whenever a selection is used up.
void BeginBattleUI::RefreshZhenFa(const engine::Args& args)
{
    if (!HasEventArgs(args, 1, "BeginBattleUI.RefreshZhenFa")) return;
    cardType = args.Get<PlayCardTypeEnum>(0);
}

// Only animates the matching widgets away; the fight's card lists are not touched here.
void BeginBattleUI::FoldOneCard(const engine::Args& args)
{
    if (!HasEventArgs(args, 1, "BeginBattleUI.FoldOneCard")) return;
    const std::vector<int32_t> value{args.Get<int32_t>(0)};
    for (SoldierCardUI* widget : ShownCards(soldierS.Get()))
        if (HasCardValue(value, *widget)) widget->MoveHideCardObj();
}

// With 4 plays allowed and 3 used, 1 is left and the button stays active; at 0 it is disabled.
void BeginBattleUI::RefreshPlayCardNum(const engine::Args&)
{
    const BattleManager& run = BattleManager::Instance();
    const int32_t left = run.CurrentCanPlayCount() - run.CurrentPlayCount;
    if (engine::Button* b = playCardBtn.Get()) b->SetInteractable(left > 0);
    SetText(playCardNumTxt, LeftText(left));
}

// Chooses between the normal fold button and the ad offer. The offer appears only when the free
// folds are used up and isAdFlodCard is still set; otherwise the button stays enabled even at
// zero, and FoldCardBtn decides what a press does.
void BeginBattleUI::RefreshFoldCardNum(const engine::Args&)
{
    const BattleManager& run = BattleManager::Instance();
    const int32_t left = run.CurrentCanFoldCount() - run.CurrentFoldCount;
    engine::Button* button = foldCardBtn.Get();
    // The button's first two children are its normal content and give way to the ad widgets. The
    // order of children in the scene therefore matters.
    auto showFirstChildren = [button](bool on) {
        for (int i = 0; button && i < 2 && i < button->Object().ChildCount(); ++i)
            button->Object().GetChild(i)->SetActive(on);
    };
    if (left <= 0 && run.isAdFlodCard) {
        const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
        // The offer needs either an ad credit or a CoinBar strictly above freeAdIngot: with a
        // price of 10, a balance of 10 is refused and 11 is enough. A missing save counts as no
        // balance.
        const bool offer =
            Global::advideoNum > 0 || (wallet && wallet->CoinBar > GameConfiguredMgr::Instance().freeAdIngot);
        SetActive(adFoldCardObj, offer);
        if (button) button->SetInteractable(offer);
        SetActive(adImageObj, !run.adFreeBattle);
        SetActive(adFreeImageObj, run.adFreeBattle);
        showFirstChildren(false);
    } else {
        if (button) button->SetInteractable(true);
        SetActive(adFoldCardObj, false);
        showFirstChildren(true);
    }
    // A granted but unused fold adds one to the counter. Overspent folds are clamped first, so
    // left = -1 with a paid fold still shows 1.
    SetText(foldCardNumTxt, LeftText(std::max(0, left) + (paidFold ? 1 : 0)));
}

// Shows cards left in the deck over the total, for example 44/52.
void BeginBattleUI::RefreshSoldierTxt(const engine::Args&)
{
    const GameCore& deck = GameCore::Instance();
    SetText(soldierTxt, std::to_string(deck.CardGroupRemain()) + "/" + std::to_string(deck.SoldierCardNum()));
}

// The checks run before the mask goes up, so a refused press leaves the hand usable. Once they
// pass, the mask is raised, the hand slides away, and PlaySelected runs when that movement ends.
void BeginBattleUI::PlayCardBtn()
{
    CloseTips();
    Sound(PlaySound);
    GameControl* fight = GameControl::Current();
    if (!fight) return;
    const GuideManager& guide = GuideManager::Instance();
    // During this guide step only five or more selected cards forming TongHua may be played. A
    // smaller hand or another type gets the message and nothing moves.
    if (guide.BStartGuide() && guide.CurGuideID == TutorialFlushStep &&
        (fight->selectedCardList.size() < 5 || cardType != PlayCardTypeEnum::TongHua)) {
        UIManager::Instance().ShowMessage("请选择5个同类型士兵!");
        return;
    }
    if (fight->selectedCardList.empty()) {
        UIManager::Instance().ShowMessage("出战士兵数量少于1");
        return;
    }
    const BattleManager& run = BattleManager::Instance();
    if (run.CurrentPlayCount >= run.CurrentCanPlayCount()) {
        RyxDebug::Log("没有出战次数");
        return;
    }
    Push(EventEnum::SetBattleMask, engine::Args::Of(true));
    engine::Handle<BeginBattleUI> self(this);
    MoveHand(true, 0.2f, [self] {
        if (BeginBattleUI* plane = self.Get()) plane->PlaySelected();
    });
}

// Moves the hand and the lower bar together, towards the end positions when playing and back to
// the start positions otherwise. The completion hangs on the bar's tween alone. If the bar or its
// target is missing, done runs at once, so the play still goes through without the animation.
void BeginBattleUI::MoveHand(bool playing, float seconds, std::function<void()> done)
{
    engine::SceneObject* handTo = (playing ? endSoldierS : startSoldierS).Get();
    engine::SceneObject* downTo = (playing ? endDown : startDown).Get();
    if (handTo && soldierS)
        engine::Tween::Move(soldierS, engine::WorldPosition(*handTo), seconds).SetEase(engine::Ease::InOutSine);
    if (downTo && down) {
        engine::Tween::Move(down, engine::WorldPosition(*downTo), seconds)
            .SetEase(engine::Ease::InOutSine)
            .OnComplete(std::move(done));
    } else if (done) {
        done();
    }
}

// Moves the raised cards from the hand to the played row, left to right. The selection is replaced
// by exactly the cards collected here, so the fight scores them in the order shown. Cards beyond
// the row's slots are still played, only not displayed.
void BeginBattleUI::PlaySelected()
{
    GameControl* fight = GameControl::Current();
    engine::SceneObject* row = outCord.Get();
    if (!fight || !row) return;
    std::vector<CardPtr> played;
    int k = 0;
    for (SoldierCardUI* widget : ShownCards(soldierS.Get())) {
        if (!widget->clickState || !widget->GetCard()) continue;
        const CardPtr card = widget->GetCard();
        std::erase(fight->hideCardList, card->CardValue);
        played.push_back(card);
        widget->HideCardObj();
        if (k < row->ChildCount()) {
            engine::SceneObject* slot = row->GetChild(k);
            slot->SetActive(true);
            if (SoldierCardUI* shown = slot->GetComponent<SoldierCardUI>()) shown->SetCard(card, false, false);
        }
        ++k;
    }
    fight->selectedCardList = played;
    // Leftover slots from a bigger earlier play are hidden: after three cards in a row of five,
    // slots 3 and 4 go off.
    for (int i = k; i < row->ChildCount(); ++i) row->GetChild(i)->SetActive(false);
    row->SetActive(true);
    if (auto* grid = row->GetComponent<engine::GridLayoutGroup>()) grid->SetEnabled(true);
    fight->PlayCard();
}

void BeginBattleUI::SettlementWin(const engine::Args&)
{
    Push(EventEnum::RefreshZhenFa, engine::Args::Of(PlayCardTypeEnum::Null));
    StartRoutine(PlayCardDestroyAni(), "PlayCardDestroyAni");
}

// Clears the played row after scoring: lost cards are destroyed first and get half a second to
// show it, then the kept ones move away and the hand slides back.
engine::Routine BeginBattleUI::PlayCardDestroyAni()
{
    const auto [kept, destroyed] = DestroyLostCards(outCord.Get());
    if (destroyed) co_await engine::WaitSeconds(0.5);
    if (kept > 0) {
        for (SoldierCardUI* widget : ShownCards(outCord.Get())) widget->MoveHideCardObj();
        SetActive(outCord, false);
    }
    MoveHand(false, 0.1f, nullptr);
    co_await engine::WaitSeconds(0.1);
    // A taken city ends the fight: until the win panel nothing may fold or play into the won round.
    // The mask goes when the run screen leaves the fight plane.
    const BattleManager& run = BattleManager::Instance();
    // The comparison is strict, as the win test in FinishRefreshUI is its exact opposite: at 300
    // of 300 the mask stays up, at 299 the next play is allowed.
    if (run.CurrentTotalScore < run.bossDefense) Push(EventEnum::SetBattleMask, engine::Args::Of(false));
}

// Destroys the shown cards whose IsLost is 1 and returns how many stayed and whether any went. A
// widget without a card counts as kept. Three cards with one lost give {2, true}. Callers use the
// flag to wait for the destroy animation and the count to skip moving an empty row.
std::pair<int, bool> BeginBattleUI::DestroyLostCards(engine::SceneObject* row)
{
    int kept = 0;
    bool destroyed = false;
    for (SoldierCardUI* widget : ShownCards(row)) {
        const CardPtr card = widget->GetCard();
        if (!card || card->IsLost != 1) {
            ++kept;
            continue;
        }
        SoldierRemovedHeroes(card);
        widget->BattlePlayDestroy();
        destroyed = true;
    }
    return {kept, destroyed};
}

// Lets each hero that reacts to RemoveSoldier respond to one removed card, so it must be called
// once per card. The hero list is copied because a skill may change the collection while the loop
// runs. HeroSkill's result replaces the data passed in and may be null, hence the check before
// showing a score.
void BeginBattleUI::SoldierRemovedHeroes(const CardPtr& card)
{
    const std::vector<HeroInfoPtr> heroes = HeroCollect::Instance().heroCardList;
    for (const HeroInfoPtr& hero : heroes) {
        if (!hero) continue;
        const Table::HeroCfg* row = HeroCollect::Instance().GetHero(hero->tableId);
        if (!row || !FightEffects::HasMoment(row->EventType, MagicEventEnum::RemoveSoldier)) continue;
        auto data = std::make_shared<RoundData>();
        data->heroInfo = hero;
        data->EvenType = MagicEventEnum::RemoveSoldier;
        data->currentCard = card;
        data = HeroCollect::Instance().HeroSkill(data);
        if (data && data->IsTakeEffect) BattleEvents::HeroCardScoreShow(hero, data);
    }
}

// Tries the ways to pay for a fold in order: the free count, then a fold already granted, then the
// ad offer. The first that applies ends the method, so a granted fold is kept while free ones
// remain.
void BeginBattleUI::FoldCardBtn()
{
    CloseTips();
    GameControl* fight = GameControl::Current();
    if (!fight) return;
    // An empty selection is refused only when there are cards to pick from. An empty hand gets
    // past this check and may fold as long as the deck still has cards.
    if (fight->selectedCardList.empty() && !fight->playerCardList.empty()) {
        UIManager::Instance().ShowMessage("更换士兵数量少于1");
        return;
    }
    // With nothing in hand and nothing left to draw the fight is lost and its end is on its way: a fold
    // would only count, and lose it a second time.
    if (fight->playerCardList.empty() && GameCore::Instance().CardGroupRemain() <= 0) return;
    BattleManager& run = BattleManager::Instance();
    if (run.CurrentFoldCount < run.CurrentCanFoldCount()) {
        RunFold();
        return;
    }
    if (paidFold) {
        // The granted fold is cleared before the counter is redrawn and the fold starts, so the
        // counter drops at once and the fold cannot be used twice.
        paidFold = false;
        RefreshFoldCardNum();
        RunFold();
        return;
    }
    if (!run.isAdFlodCard) return;
    engine::Handle<BeginBattleUI> self(this);
    // Confirming leads to one of three sources: a free battle grants directly, an ad credit opens
    // an ad and is deducted only in its callback, and with no credit the net manager is asked
    // instead. Each callback resolves the handle again, because the player may have left the fight
    // while the dialog, ad or request was open.
    UIManager::ShowConfirmPanel(EConfirmType::DoubleBtnAd, "提示", "免费更换", nullptr, [self] {
        BeginBattleUI* plane = self.Get();
        if (!plane) return;
        if (BattleManager::Instance().adFreeBattle) {
            plane->GrantAdFold();
        } else if (Global::advideoNum > 0) {
            AdManager::Instance().OpenAd(DifferentModelAd::FlodCard, [self] {
                BeginBattleUI* shown = self.Get();
                if (!shown) return;
                Global::advideoNum -= 1;
                shown->GrantAdFold();
                if (NetManager* net = NetManager::Instance()) net->AdInstage();
            });
        } else if (NetManager* net = NetManager::Instance()) {
            net->AdAssetInstage([self] {
                if (BeginBattleUI* shown = self.Get()) shown->GrantAdFold();
            });
        }
    });
}

// Uses up the offer and either folds immediately or saves the fold for later. It is saved when
// there is no fight, nothing is selected or the hand is masked, since folding then would do
// nothing useful or collide with a running animation.
void BeginBattleUI::GrantAdFold()
{
    BattleManager::Instance().isAdFlodCard = false;
    const GameControl* fight = GameControl::Current();
    paidFold = !fight || fight->selectedCardList.empty() || HandMasked();
    // Both flags must be set before this redraw: with isAdFlodCard cleared the normal button
    // returns, and a saved fold shows as 1 when no free folds are left.
    RefreshFoldCardNum();
    if (!paidFold) RunFold();
}

// The mask is looked up through this plane's parent. If it is not found, the hand counts as
// unmasked.
bool BeginBattleUI::HandMasked() const
{
    const engine::SceneObject* panel = Object().Parent();
    const engine::SceneObject* mask = panel ? panel->Find("BattleMask") : nullptr;
    return mask && mask->ActiveSelf();
}

void BeginBattleUI::RunFold()
{
    StartRoutine(FoldCard(), "FoldCard");
}

// Order matters here: heroes react first and may mark cards as lost, lost cards are destroyed, the
// remaining selected ones fly off one by one, and only then is the fight told to fold. This
// routine raises the mask but does not lower it.
engine::Routine BeginBattleUI::FoldCard()
{
    Push(EventEnum::SetBattleMask, engine::Args::Of(true));
    Push(EventEnum::RefreshZhenFa, engine::Args::Of(PlayCardTypeEnum::Null));
    GameControl* fight = GameControl::Current();
    if (!fight) co_return;
    // Kept as a copy because the live selection is rebuilt by RefreshSoldierShow below, while the
    // fight still needs the cards chosen at the start.
    const std::vector<CardPtr> folded = fight->selectedCardList;

    const std::vector<HeroInfoPtr> heroes = HeroCollect::Instance().heroCardList;
    for (const HeroInfoPtr& hero : heroes) {
        const Table::HeroCfg* row = hero ? HeroCollect::Instance().GetHero(hero->tableId) : nullptr;
        if (!row || !FightEffects::HasMoment(row->EventType, MagicEventEnum::FoldCard)) continue;
        auto data = std::make_shared<RoundData>();
        data->EvenType = MagicEventEnum::FoldCard;
        data->CardArrOrigin = folded;
        data->heroInfo = hero;
        data = HeroCollect::Instance().HeroSkill(data);
        if (!data || !data->IsTakeEffect) continue;
        if (data->GoldGain > 0) BattleManager::Instance().AddCurrentTotalGold(data->GoldGain, true);
        BattleEvents::HeroCardScoreShow(hero, data);
        // The pause shrinks with the play speed: 0.3 s at speed 1, 0.15 s at speed 2.
        co_await engine::WaitSeconds(0.3 / Global::playCaedSpeed);
    }

    const auto [kept, destroyed] = DestroyLostCards(soldierS.Get());
    if (destroyed) co_await engine::WaitSeconds(0.5);
    if (kept > 0) {
        for (SoldierCardUI* widget : ShownCards(soldierS.Get())) {
            // Lost cards are skipped because DestroyLostCards has already animated them.
            if (!widget->clickState || !widget->GetCard() || widget->GetCard()->IsLost == 1) continue;
            widget->MoveHideCardObj();
            Sound(DealSound);
            co_await engine::WaitSeconds(0.05);
        }
        co_await engine::WaitSeconds(0.2);
    }
    // The fight is looked up again after the waits, since the earlier pointer may no longer be
    // valid.
    fight = GameControl::Current();
    if (!fight) co_return;
    // The draw record is written before the redraw, which clears and rebuilds selectedCardList.
    RecordManager::Instance().AddDrawCardArr(fight->selectedCardList);
    RefreshSoldierShow();
    co_await engine::WaitSeconds(0.5);
    SetActive(outCord, false);
    if (GameControl* still = GameControl::Current()) still->FoldCard(folded);
}

void BeginBattleUI::SortBtn()
{
    CloseTips();
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect();
    BattleManager& run = BattleManager::Instance();
    std::string label;
    if (run.ESortType != ESortType::DianShu) {
        run.SetESortType(ESortType::DianShu);
        label = "兵种";
    } else {
        run.SetESortType(ESortType::BingZhong);
        label = "点数";
    }
    // The hand list is reordered before the routine starts, because the routine deals the cards
    // back out from that list.
    if (GameControl* fight = GameControl::Current()) fight->Sort();
    SetText(sortTxt, label);
    StartRoutine(SelectedCardSort(), "SelectedCardSort");
}

// Gathers the widgets at x = 0, gives them their new cards while they overlap, and spreads them
// out again. Widgets return to their own old places; only the cards on them change, so the second
// widget goes back to noted[1] carrying playerCardList[1].
engine::Routine BeginBattleUI::SelectedCardSort()
{
    Push(EventEnum::SetBattleMask, engine::Args::Of(true));
    std::vector<float> noted;
    for (SoldierCardUI* widget : ShownCards(soldierS.Get())) {
        engine::Handle<engine::SceneObject> child(&widget->Object());
        noted.push_back(widget->Object().Rect().AnchoredPosition().x);
        engine::Tween::LocalMoveX(child, 0.f, 0.2f);
    }
    co_await engine::WaitSeconds(0.2);
    bool broken = false;
    GameControl* fight = GameControl::Current();
    std::size_t k = 0;
    std::size_t c = 0;
    for (SoldierCardUI* widget : ShownCards(soldierS.Get())) {
        // The hand may have changed during the wait. If five widgets were gathered and the list
        // now holds four cards, the fifth stops the loop, and a full RefreshSoldierShow repairs
        // the layout at the end.
        if (!fight || c >= noted.size() || k >= fight->playerCardList.size() || !fight->playerCardList[k]) {
            broken = true;
            break;
        }
        engine::Handle<engine::SceneObject> child(&widget->Object());
        engine::Tween::AnchorPosX(child, noted[c], 0.2f);
        const CardPtr card = fight->playerCardList[k];
        widget->SetCard(card, false, false);
        if (Holds(fight->selectedCardList, card))
            widget->CardClickMove();
        else
            widget->ReturnPos();
        ++k;
        ++c;
    }
    co_await engine::WaitSeconds(0.2);
    if (broken) RefreshSoldierShow();
    Push(EventEnum::SetBattleMask, engine::Args::Of(false));
}

void BeginBattleUI::SoldierBtn()
{
    CloseTips();
    UIManager::Instance().Show(UIID::CardPileInfo);
}

// Picks one hand card at random and selects it by force. The index is drawn from 0 to n - 1, which
// is why an empty hand returns first. Its value is stored before the selection so that
// BackAllPlayerSoldierCard can recognise the card later.
void BeginBattleUI::AlwaysClickOneCard(const engine::Args&)
{
    GameControl* fight = GameControl::Current();
    if (!fight || fight->playerCardList.empty()) return;
    const int n = static_cast<int>(fight->playerCardList.size());
    const CardPtr forced = fight->playerCardList[static_cast<std::size_t>(engine::UnseededRandom::Range(0, n))];
    if (!forced) return;
    for (SoldierCardUI* widget : ShownCards(soldierS.Get())) {
        if (!widget->GetCard() || widget->GetCard()->CardValue != forced->CardValue) continue;
        BossCollect::Instance().clickCardValue = forced->CardValue;
        widget->SelectedCard();
    }
}

// Lowers the hand and empties the selection, except for the forced card while alwaysClickOneCard
// is set; that one stays raised and selected.
void BeginBattleUI::BackAllPlayerSoldierCard(const engine::Args&)
{
    GameControl* fight = GameControl::Current();
    if (!fight) return;
    for (SoldierCardUI* widget : ShownCards(soldierS.Get())) {
        const CardPtr card = widget->GetCard();
        if (!card) continue;
        if (fight->alwaysClickOneCard && card->CardValue == BossCollect::Instance().clickCardValue) continue;
        widget->ReturnPos();
        fight->RemoveSelectedCard(card, false);
    }
}

// Removes the cards with the given values from the fight's lists at once, while the widgets still
// play their destruction. The card is held in a local because the heroes react to it after it has
// left the lists. The row closes its gaps only when the delayed refresh runs.
void BeginBattleUI::IDDestroySolider(const engine::Args& args)
{
    if (!Object().ActiveInHierarchy()) return;
    if (!HasEventArgs(args, 1, "BeginBattleUI.IDDestroySolider")) return;
    const auto values = args.Get<std::vector<int32_t>>(0);
    GameControl* fight = GameControl::Current();
    for (SoldierCardUI* widget : ShownCards(soldierS.Get())) {
        if (!HasCardValue(values, *widget)) continue;
        const CardPtr card = widget->GetCard();
        if (fight) {
            std::erase(fight->playerCardList, card);
            std::erase(fight->selectedCardList, card);
        }
        widget->PlayDestroy();
        SoldierRemovedHeroes(card);
    }
    StartRoutine(WaiteTimeRefreshSoldierShow(), "WaiteTimeRefreshSoldierShow");
}

// Keeps the hand masked for two seconds while the destroyed cards finish, then lays out what is
// left.
engine::Routine BeginBattleUI::WaiteTimeRefreshSoldierShow()
{
    Push(EventEnum::SetBattleMask, engine::Args::Of(true));
    co_await engine::WaitSeconds(2);
    Push(EventEnum::SetBattleMask, engine::Args::Of(false));
    RefreshSoldierShow();
}

void BeginBattleUI::InvertSoldierRefreshShow(const engine::Args& args)
{
    if (!Object().ActiveInHierarchy()) return;
    if (!HasEventArgs(args, 1, "BeginBattleUI.InvertSoldierRefreshShow")) return;
    const auto values = args.Get<std::vector<int32_t>>(0);
    // Only the number of arguments counts: a second argument, whatever its value, turns the redraw
    // off.
    const bool redraw = args.Size() == 1;
    UIManager::Instance().ShowMask(EMaskType::Game);
    for (SoldierCardUI* widget : ShownCards(soldierS.Get()))
        if (HasCardValue(values, *widget)) widget->ChangeSoldierInfo(redraw);
    // The game mask covers the change for 600 ms and is lifted by the timer, not by the widgets
    // reporting that they are done.
    Timer::Instance().AddOnce(
        600, [] { UIManager::Instance().HideMask(EMaskType::Game); }, engine::Handle<BeginBattleUI>(this));
}

void BeginBattleUI::SetSoldierSActive(const engine::Args& args)
{
    if (!HasEventArgs(args, 1, "BeginBattleUI.SetSoldierSActive")) return;
    SetActive(soldierS, args.Get<bool>(0));
}
