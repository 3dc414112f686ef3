/*
 * Runs one fight from set-up through dealing, playing and folding to its win or loss. Init sets
 * the rules of a new or resumed fight and PlayStart deals the hand; PlayCard and FoldCard then
 * start routines that lead to Dealt for the refill. GameOverWin either refills or ends the won
 * round, and GameOver clears the fight's state and starts the closing display. The hand, the
 * selection and the weakened list are shared by all of these, so much of the order here exists to
 * read or store them before they are cleared.
 */
#include "battle/fight/GameControl.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "battle/cards/WaxSealBase.h"
#include "battle/deck/DeckStorage.h"
#include "battle/fight/BattleEvents.h"
#include "battle/fight/FightEffects.h"
#include "battle/hands/GameCore.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "battle/run/RecordManager.h"
#include "config/TableLookup.h"
#include "content/bosses/BossCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/tributes/GongPinCollect.h"
#include "core/audio/AudioConst.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "engine/Preferences.h"
#include "net/NetManager.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

using FightEffects::HasMoment;
using FightEffects::Push;
using FightEffects::Sound;

namespace {
constexpr const char* kHandCards = "handCards";
constexpr const char* kWonPlay = "wonPlay";
constexpr const char* kSaleHeroReplyCard = "saleHeroReplyCard";
constexpr int32_t kBossKeepsStartRule = 13;

GameControl::WaitHook& Hook()
{
    static GameControl::WaitHook hook;
    return hook;
}

GameControl::GuideStep& Guide()
{
    static GameControl::GuideStep step;
    return step;
}

// The running fight, set by Awake and cleared by OnDestroy, which lets static callers find it
// through Current.
engine::Handle<GameControl>& Live()
{
    static engine::Handle<GameControl> live;
    return live;
}

// Rank order, or suit order and rank within a suit.
void SortCards(std::vector<CardPtr>& cards, ESortType mode)
{
    // Both sorts are stable, so cards that compare equal keep their places and do not jump about
    // when the hand is sorted after each dealt card.
    if (mode == ESortType::DianShu) {
        std::stable_sort(cards.begin(), cards.end(),
                         [](const CardPtr& a, const CardPtr& b) { return a->CardNum < b->CardNum; });
        return;
    }
    std::stable_sort(cards.begin(), cards.end(), [](const CardPtr& a, const CardPtr& b) {
        const int32_t suitA = GameCore::GetColorNum(a->CardColor);
        const int32_t suitB = GameCore::GetColorNum(b->CardColor);
        return suitA != suitB ? suitA < suitB : a->CardNum < b->CardNum;
    });
}

PlayCardTypeEnum Judge(const std::vector<CardPtr>& selection)
{
    if (selection.empty()) return PlayCardTypeEnum::Null;
    // Judging sorts a copy, because the selection's own order is what PlayCard later hands to the
    // settlement.
    std::vector<CardPtr> sorted = selection;
    GameCore::SortByNum(sorted);
    return GameCore::Instance().CalculateAndIsScoring(sorted, false);
}

bool Contains(const std::vector<PlayCardTypeEnum>& types, PlayCardTypeEnum type)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

void RemoveCard(std::vector<CardPtr>& cards, const CardPtr& card)
{
    const auto it = std::find(cards.begin(), cards.end(), card);
    if (it != cards.end()) cards.erase(it);
}
}  // namespace

void GameControl::SetWaitHook(WaitHook hook)
{
    Hook() = std::move(hook);
}

void GameControl::SetGuideStep(GuideStep step)
{
    Guide() = std::move(step);
}

GameControl* GameControl::Current()
{
    return Live().Get();
}

void GameControl::Awake()
{
    Live() = this;
}

void GameControl::OnDestroy()
{
    // The handle is cleared when it still points to this object, so a fight that awoke later is
    // not forgotten when an older one is destroyed.
    if (Live().Get() == this) Live() = nullptr;
    SceneSingleton<GameControl>::OnDestroy();
}

engine::Routine GameControl::Wait(double seconds)
{
    // A hook that returns false skips the pause, and the routine then runs on without giving up
    // the frame. Callers must therefore have their state ready before starting a routine that
    // waits here.
    if (Hook() && !Hook()(seconds)) co_return;
    co_await engine::WaitSeconds(seconds);
}

void GameControl::SetPlayScoreTotal(engine::BigInteger value)
{
    // The value is stored before the event goes out, so a listener that reads the total during the
    // push sees the new one.
    playScoreTotal = std::move(value);
    Push(EventEnum::RefreshBaseNumText);
}

void GameControl::SetPlayRateTotal(engine::BigInteger value)
{
    playRateTotal = std::move(value);
    Push(EventEnum::RefreshRateNumText);
}

bool GameControl::Weakens(const Card& card)
{
    // Without a running fight nothing is weakened, so cards can be asked about outside a battle
    // too.
    const GameControl* fight = Current();
    return fight && fight->IsWeakened(card.CardValue);
}

bool GameControl::IsWeakened(int32_t cardId) const
{
    return std::find(weakenCardList.begin(), weakenCardList.end(), cardId) != weakenCardList.end();
}

bool GameControl::IsHeroDisabled(const HeroInfoPtr& hero) const
{
    // Heroes are compared by pointer, so two heroes from the same table row are told apart.
    return std::find(disabledHeroList.begin(), disabledHeroList.end(), hero) != disabledHeroList.end();
}

int32_t GameControl::RefillCount() const
{
    if (alwaysDealtThreeCard) return 3;
    // With a hand size of 8 and 5 cards held this gives 3. A hand above its size gives a negative
    // number, which is why callers test for more than 0.
    return BattleManager::Instance().PlayerCardNumber() - static_cast<int32_t>(playerCardList.size());
}

void GameControl::SaveHand() const
{
    GameCore::Instance().SaveHandCards(playerCardList);
}

void GameControl::FireTributes(int32_t eventType)
{
    GongPinCollect& tributes = GongPinCollect::Instance();
    size_t position = 0;
    // A tribute may remove itself while it acts. With three tributes, if the first goes, the size
    // falls from 3 to 2 and the second slides into position 0, so the position must stay put or
    // that one would be passed over.
    while (position < tributes.gongPinList.size()) {
        const int32_t id = tributes.gongPinList[position];
        const Table::GongPinCfg* row = tributes.GetGongPinCard(id);
        if (!row || static_cast<int32_t>(row->EventType) != eventType) {
            ++position;
            continue;
        }
        const size_t before = tributes.gongPinList.size();
        tributes.GongPinSkill(id);
        const bool left = tributes.gongPinList.size() < before;
        if (!left) ++position;
    }
}

void GameControl::Init()
{
    // All rule flags go back to false first; the boss and tribute skills called further down may
    // switch on those of this fight, so the reset cannot move below them.
    hideFirstCard = probHideCard = isPlayCardDealt = playCardBackHideCard = false;
    mustPlayFiveCard = unablePlayRepeatCardType = mustPlayOneCardType = alwaysDealtThreeCard = false;
    surplusOnePlayCard = playCardLoseCoin = cardTypeBaseRate = reversalHeroCard = false;
    saleHeroReplyCard = weakenCardTypeCard = weakenPickedCard = alwaysClickOneCard = false;
    randomHeroDisabled = disabledBoss = bossFoldCountZero = false;
    BattleManager& run = BattleManager::Instance();
    // A resumed fight keeps the temporary hand-size changes of its start (a tribute's, Liaokao's): the
    // run record holds them with the changed hand size, and the fight's end takes them back.
    if (initIsRefreshBattleUI) {
        run.gongPinAddCardNumber = 0;
        run.bossCutCardNum = false;
        DeckStorage::Instance().DeleteKey(kWonPlay);
    }

    // These are emptied before the early return for a won fight, since RestoreWonPlay appends to
    // weakenCardList and sets curCardId afterwards.
    hideCardList.clear();
    weakenCardList.clear();
    disabledHeroList.clear();
    playCardType.clear();
    playerCardList.clear();
    selectedCardList.clear();
    roundWinDes.Clear();
    winRuondAllCoin = 0;
    curCardId = PlayCardTypeEnum::Null;
    finishingWonFight = false;

    // A fight in progress has its round marked begun; a stored fight whose round moved on was won.
    const auto at = static_cast<size_t>(std::clamp(run.Round, 1, 3) - 1);
    // The first round of the first level is excluded, as no earlier fight can have been won there.
    // At level 2, round 1, a round state other than 2 means that round 3 of level 1 was won and
    // its end may still be due.
    const bool wonBeforeStored = !initIsRefreshBattleUI && at < run.roundState.size() && run.roundState[at] != 2 &&
                                 (run.Round > 1 || run.Level > 1);
    if (wonBeforeStored) {
        FinishWonFightOnResume();
        return;
    }

    const int32_t boss = LevelConfig::BossId(run.Level, run.Round);
    BossCollect& bosses = BossCollect::Instance();
    // A resumed fight runs the boss's start skill again, because the flags were reset above. The
    // exception is a run whose CurEffectBossId equals kBossKeepsStartRule, where the skill is not
    // repeated.
    if (HasMoment(bosses.BossEventEnum(boss), MagicEventEnum::GameBegin) &&
        run.CurEffectBossId != kBossKeepsStartRule) {
        bosses.BossSkill(boss);
        run.SetEffectBossId(boss);
    }
    FireTributes(static_cast<int32_t>(GongPinEnum::BattleBegin));
    run.bossDefense = bosses.BossAddDefense(LevelConfig::WinScore(run.Level), boss, run.Level);
    GameCore::Instance().Shuffle(initIsRefreshBattleUI);
    if (initIsRefreshBattleUI) Push(EventEnum::RefreshBattlePlane);
}

// The won fight was stored before its end ran: the scoring had already moved the round on. Its
// defence is computed again for the screen, and its end runs now unless it already ran (which
// deletes "handCards").
void GameControl::FinishWonFightOnResume()
{
    BattleManager& run = BattleManager::Instance();
    int32_t level = run.Level;
    int32_t round = run.Round - 1;
    // The stored round is one past the won one. Level 2, round 1 steps back to round 0, which
    // becomes level 1, round 3.
    if (round < 1) {
        level -= 1;
        round = 3;
    }
    // GameOverWin compares the run's score with this defence, so it has to be the won round's
    // value before that routine starts.
    run.bossDefense =
        BossCollect::Instance().BossAddDefense(LevelConfig::WinScore(level), LevelConfig::BossId(level, round), level);
    if (!DeckStorage::Instance().HasKey(kHandCards)) return;
    RyxDebug::Log("恢复已胜利的战斗");
    // The end of the round needs the held cards, the hand type for blue seals and the weakened
    // ids, so all three are restored before GameOverWin runs.
    if (auto hand = GameCore::Instance().LoadHandCards()) playerCardList = *hand;
    RestoreWonPlay();
    // Set before the routine starts, because the routine may run to its end inside StartRoutine
    // and clear the flag itself.
    finishingWonFight = true;
    StartRoutine(GameOverWin(false));
}

// Stores what the end of a won fight needs beyond the hand itself. Only weakened cards still in
// the hand are listed, as HeldCardsAtWin looks at no others. The score is kept as text, so a large
// total loses no digits. Type 3 with cards 12 and 40 weakened and a score of 1500 gives
// {"cardType":3,"score":"1500","weakened":[12,40]}.
void GameControl::StoreWonPlay(PlayCardTypeEnum type, const engine::BigInteger& score) const
{
    nlohmann::json weakened = nlohmann::json::array();
    for (const CardPtr& card : playerCardList)
        if (card && IsWeakened(card->CardValue)) weakened.push_back(card->CardValue);
    nlohmann::json play;
    play["cardType"] = static_cast<int32_t>(type);
    play["weakened"] = std::move(weakened);
    play["score"] = score.ToString();
    DeckStorage::Instance().SetString(kWonPlay, play.dump());
}

// A fight stored without the key (by an earlier version) ends its win as before: no hand type, nothing
// weakened, no score to report.
void GameControl::RestoreWonPlay()
{
    const std::string text = DeckStorage::Instance().GetString(kWonPlay);
    if (text.empty()) return;
    // With exceptions turned off, broken text gives a discarded value that is not an object, so
    // the lookups below fall through to the error branch.
    const nlohmann::json play = nlohmann::json::parse(text, nullptr, false);
    const auto type = play.is_object() ? play.find("cardType") : play.end();
    const auto weakened = play.is_object() ? play.find("weakened") : play.end();
    const auto score = play.is_object() ? play.find("score") : play.end();
    const bool readable = type != play.end() && type->is_number_integer() && weakened != play.end() &&
                          weakened->is_array() && score != play.end() && score->is_string();
    const std::optional<engine::BigInteger> points =
        readable ? engine::BigInteger::TryParse(score->get<std::string>()) : std::nullopt;
    // Unreadable text gives -1, which fails the range check; a number reaches the cast to the enum
    // only from 0 up to one below Count.
    const int64_t typeNumber = readable ? type->get<int64_t>() : -1;
    if (!points || typeNumber < 0 || typeNumber >= static_cast<int64_t>(PlayCardTypeEnum::Count)) {
        RyxDebug::LogError("\"wonPlay\" cannot be read: " + text);
        return;
    }
    curCardId = static_cast<PlayCardTypeEnum>(typeNumber);
    // Ids that are not whole numbers from 1 to the 32-bit maximum are passed over one by one,
    // without rejecting the rest of the record.
    for (const nlohmann::json& id : *weakened)
        if (id.is_number_integer() && id.get<int64_t>() > 0 && id.get<int64_t>() <= std::numeric_limits<int32_t>::max())
            weakenCardList.push_back(static_cast<int32_t>(id.get<int64_t>()));
    RecordManager::Instance().AddStepScore(*points);
}

engine::Routine GameControl::PlayStart()
{
    // Round-start heroes act when the fight is new; a resumed fight already had their effects, so
    // running them again would grant them twice.
    if (initIsRefreshBattleUI) co_await RoundStartHeroSkill();
    RyxDebug::Log("游戏开局");
    playerCardList.clear();
    BattleManager& run = BattleManager::Instance();
    GameCore& deck = GameCore::Instance();
    // PlayCardTotal counts played and folded cards together. Once it reaches the deck's card count
    // there is nothing left to deal, and the fight is lost.
    if (run.PlayCardTotal >= deck.SoldierCardNum()) {
        RecordManager::Instance().RecordData(false);
        GameOver(false);
        co_return;
    }
    std::vector<int32_t> ids;
    std::optional<std::vector<CardPtr>> stored = deck.LoadHandCards();
    if (stored && !stored->empty()) {
        for (const CardPtr& card : *stored) ids.push_back(card->CardValue);
    } else {
        ids = deck.Dealt(run.PlayerCardNumber(), playerCardList);
        // The full hand is saved before the paced dealing below, while playerCardList still grows
        // card by card; leaving midway then resumes with these same cards.
        deck.SaveHandCards([&] {
            std::vector<CardPtr> cards;
            for (const int32_t id : ids) cards.push_back(deck.GetCard(id));
            return cards;
        }());
    }
    if (hideFirstCard) hideCardList.insert(hideCardList.end(), ids.begin(), ids.end());
    Push(EventEnum::SetSoldierSActive, engine::Args::Of(true));
    for (const int32_t id : ids) {
        const CardPtr card = deck.GetCard(id);
        // An id without a card, or one that repeats, is skipped, so a card cannot stand in the
        // hand twice.
        if (!card || std::find(playerCardList.begin(), playerCardList.end(), card) != playerCardList.end()) continue;
        playerCardList.push_back(card);
        Sort();
        Push(EventEnum::RefreshSoldierShow, engine::Args::Of(true));
        Push(EventEnum::RefreshCardPileBtnNum);
        co_await Wait(0.08);
    }
    // A fight stored after its last play was counted, the city standing, is lost as its refill would
    // have found it.
    if (stored && !stored->empty() && run.CurrentPlayCount >= run.CurrentCanPlayCount() &&
        run.CurrentTotalScore < run.bossDefense) {
        RecordManager::Instance().RecordData(false);
        GameOver(false);
        co_return;
    }
    // A hand stored after a play or fold was counted lacks the cards of that play.
    if (stored && !stored->empty()) {
        // A stored hand of 5 with a hand size of 8 leaves 3 to deal. The cards already held are
        // passed to Dealt along with the number.
        const int32_t missing = run.PlayerCardNumber() - static_cast<int32_t>(playerCardList.size());
        if (missing > 0) {
            std::vector<int32_t> refill = deck.Dealt(missing, playerCardList);
            co_await DealInto(refill);
        }
    }
    if (alwaysClickOneCard) Push(EventEnum::AlwaysClickOneCard);
    co_await Wait(0.2);
    Push(EventEnum::SetBattleMask, engine::Args::Of(false));
}

engine::Routine GameControl::RoundStartHeroSkill()
{
    RyxDebug::Log("游戏开始触发英雄效果");
    // The list of acting heroes is taken before the first one acts, so a skill that changes the
    // line-up does not disturb this loop.
    const auto acting = FightEffects::HeroesWith(MagicEventEnum::RoundStart);
    for (const auto& [index, hero] : acting) {
        auto data = std::make_shared<RoundData>();
        data->EvenType = MagicEventEnum::RoundStart;
        data->heroInfo = hero;
        data = HeroCollect::Instance().HeroSkill(data);
        // A skill that returns nothing, or did not take effect, is neither shown nor waited for.
        if (!data || !data->IsTakeEffect) continue;
        BattleEvents::HeroCardScoreShow(hero, data);
        co_await Wait(0.3 / Global::playCaedSpeed);
    }
    RemoveLeavingHeroes();
}

void GameControl::RemoveLeavingHeroes()
{
    HeroData& heroData = HeroData::Instance();
    if (heroData.HeroRemoveList.empty()) return;
    // The shared list is emptied before the removals start, so a hero added to it during a removal
    // waits for the next call and cannot disturb this loop.
    const std::vector<HeroInfoPtr> leaving = std::exchange(heroData.HeroRemoveList, {});
    for (const HeroInfoPtr& hero : leaving) HeroCollect::Instance().RemoveHeroListId(hero);
}

void GameControl::Sort()
{
    SortCards(playerCardList, BattleManager::Instance().ESortType);
}

void GameControl::RefreshSelectedCardShow()
{
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpening(UIID::UIItemTipsPanel)) ui.Close(UIID::UIItemTipsPanel);
    // A selection of more than five cards is not judged, and currentCardType keeps its last value.
    if (selectedCardList.size() > 5) return;
    Sound(AudioConst::Button_Select);
    currentCardType = Judge(selectedCardList);
    Push(EventEnum::RefreshZhenFa, engine::Args::Of(currentCardType));
    if (!selectedCardList.empty() && Guide() && Guide()() == 8) Push(EventEnum::OnStartGuide, engine::Args::Of(4));
}

void GameControl::RemoveSelectedCard(const CardPtr& card, bool playAudio)
{
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpening(UIID::UIItemTipsPanel)) ui.Close(UIID::UIItemTipsPanel);
    if (std::find(selectedCardList.begin(), selectedCardList.end(), card) == selectedCardList.end()) return;
    if (playAudio) Sound(AudioConst::Button_UnSelect);
    RemoveCard(selectedCardList, card);
    // PlayCard reads currentCardType without judging again, so it must follow each change of the
    // selection.
    currentCardType = Judge(selectedCardList);
    Push(EventEnum::RefreshZhenFa, engine::Args::Of(currentCardType));
}

void GameControl::PlayCard()
{
    RyxDebug::Log("记录牌型");
    Global::playCaedSpeed = 1;
    BattleManager& run = BattleManager::Instance();
    // Taken now because the selection is cleared below, while the gold loss and the five-card rule
    // still need the count. Three cards under playCardLoseCoin cost 3 gold.
    const auto n = static_cast<int32_t>(selectedCardList.size());
    run.SetPlayCardTotal(WrappingAdd(run.PlayCardTotal, n));
    run.SetAllBattlePlayCardTotal(n);
    Sound(AudioConst::Show_Card);
    if (playCardLoseCoin) {
        Push(EventEnum::BossSkillTalk);
        run.AddCurrentTotalGold(-n, false);
    }
    isPlayCardDealt = true;
    GameCore& deck = GameCore::Instance();
    // Mark 1 stands for played cards; folding uses 2.
    for (const CardPtr& card : selectedCardList) deck.SetCardPlayOut(card->CardValue, 1);

    // Both lists are copied before selectedCardList is cleared, as the settlement works on them
    // afterwards.
    std::vector<CardPtr> cardArr = selectedCardList;
    std::vector<CardPtr> originalArr = selectedCardList;
    // The boss asked for is the one of the level's third round, whichever round is being fought.
    // Cards played under ZhiZhu therefore gather in weakenPlayCardList from round to round, until
    // GameOver empties it.
    const Table::BossCardCfg* levelBoss = BossCollect::Instance().GetBossCard(LevelConfig::BossId(run.Level, 3));
    const bool weakensPlayed = levelBoss && levelBoss->BossSkill == "ZhiZhu";
    for (const CardPtr& card : originalArr) {
        run.SetPlayCardTypeCount(card->TableId);
        RemoveCard(playerCardList, card);
        if (weakensPlayed) BossCollect::Instance().weakenPlayCardList.push_back(card->CardValue);
    }
    selectedCardList.clear();
    Push(EventEnum::RefreshSoldierShow);

    // Recorded before the settlement starts: a settlement without waits ends the round, and writes its
    // report, before StartRoutine returns.
    RecordManager::Instance().AddPlayCardArr(originalArr);
    // Each active rule can refuse the score. A hand type already in playCardType fails the
    // no-repeat rule; a type missing from a list that is not empty fails the one-type rule, so the
    // first play passes; and four cards fail the five-card rule.
    const bool scores = !(unablePlayRepeatCardType && Contains(playCardType, currentCardType)) &&
                        !(mustPlayOneCardType && !playCardType.empty() && !Contains(playCardType, currentCardType)) &&
                        !(mustPlayFiveCard && n != 5);
    if (!scores) {
        Push(EventEnum::BossSkillTalk);
        StartRoutine(NotSettlement());
    } else {
        StartRoutine(Settlement(cardArr, originalArr));
    }
}

engine::Routine GameControl::NotSettlement()
{
    // A play that scores nothing still counts as a play, so Dealt can find the plays used up and
    // end the fight.
    BattleManager::Instance().OnPlayCard();
    SaveHand();
    co_await Wait(0.3 / Global::playCaedSpeed);
    // The number is read before Dealt starts, since Dealt may fill the hand before StartRoutine
    // returns and the answer would then be 0. Three missing cards mean a wait of 0.24 seconds,
    // then 0.2 more.
    const int32_t k = RefillCount();
    StartRoutine(Dealt());
    Push(EventEnum::SettlementWin);
    if (k > 0) co_await Wait(k * 0.08);
    co_await Wait(0.2);
    Push(EventEnum::SetBattleMask, engine::Args::Of(false));
    RyxDebug::Log("不计算得分");
}

void GameControl::FoldCard(std::vector<CardPtr> originalArr)
{
    StartRoutine(FoldCardHeroSkill(std::move(originalArr)));
}

// The list is taken by value because the routine outlives the call that started it and goes on
// using the cards across its waits.
engine::Routine GameControl::FoldCardHeroSkill(std::vector<CardPtr> originalArr)
{
    BattleManager& run = BattleManager::Instance();
    const auto n = static_cast<int32_t>(originalArr.size());
    run.SetAllBattleFoldCardTotal(n);
    run.SetPlayCardTotal(WrappingAdd(run.PlayCardTotal, n));
    isPlayCardDealt = false;
    run.OnFoldCard();
    GameCore& deck = GameCore::Instance();
    for (const CardPtr& card : originalArr) {
        if (!card) continue;
        // The purple seal acts while its card is still in the hand, before the card is marked as
        // folded, and a weakened card's seal stays silent.
        if (card->CurWaxSeal && card->CurWaxSeal->CurWaxSealType() == EWaxSealType::Purple &&
            !IsWeakened(card->CardValue)) {
            card->CurWaxSeal->Execute({});
        }
        deck.SetCardPlayOut(card->CardValue, 2);
        // The folded cards leave the hand here, whether or not the screen took them out already.
        RemoveCard(playerCardList, card);
    }
    // Saved without the folded cards and before the refill; if the fight is left in between,
    // PlayStart deals the missing ones on resume.
    SaveHand();
    const int32_t k = RefillCount();
    StartRoutine(Dealt());
    if (k > 0) co_await Wait(k * 0.08);
    selectedCardList.clear();
    co_await Wait(0.2);
    Push(EventEnum::SetBattleMask, engine::Args::Of(false));
}

engine::Routine GameControl::Dealt()
{
    BattleManager& run = BattleManager::Instance();
    // Callers come here with the city still standing, as the score is not looked at. With all
    // plays used, the refill becomes a loss, even if cards remain.
    if (run.CurrentPlayCount >= run.CurrentCanPlayCount()) {
        RecordManager::Instance().RecordData(false);
        GameOver(false);
        co_return;
    }
    co_await Wait(0.1);
    const int32_t k = RefillCount();
    if (k > 0) {
        std::vector<int32_t> dealt = GameCore::Instance().Dealt(k, playerCardList);
        co_await DealInto(dealt);
        Push(EventEnum::OnStartGuide, engine::Args::Of(5));
    }
    // The refill brought nothing and no card is held, so no further play is possible.
    if (playerCardList.empty()) {
        co_await Wait(1);
        RecordManager::Instance().RecordData(false);
        GameOver(false);
    } else if (alwaysClickOneCard) {
        Push(EventEnum::AlwaysClickOneCard);
    }
}

engine::Routine GameControl::DealInto(std::vector<int32_t> ids)
{
    GameCore& deck = GameCore::Instance();
    for (const int32_t id : ids) {
        // An unknown id adds no card but still takes its 0.08 second pause, which keeps the length
        // equal to the one callers work out from the count.
        if (const CardPtr card = deck.GetCard(id)) playerCardList.push_back(card);
        Sort();
        Push(EventEnum::RefreshSoldierShow, engine::Args::Of(true));
        Push(EventEnum::RefreshCardPileBtnNum);
        co_await Wait(0.08);
    }
    // The hand is saved once, after the last card. Until then storage may hold the shorter hand,
    // which PlayStart tops up.
    SaveHand();
}

engine::Routine GameControl::GameOverWin(bool isStopAni)
{
    Push(EventEnum::SettlementWin);
    if (isStopAni) co_await Wait(0.6);
    BattleManager& run = BattleManager::Instance();
    // Despite the method's name, a play that did not bring the city down comes here too: the hand
    // is refilled and the fight goes on.
    if (run.CurrentTotalScore < run.bossDefense) {
        const int32_t k = RefillCount();
        StartRoutine(Dealt());
        if (k > 0) co_await Wait(k * 0.08);
        co_await Wait(0.2);
        // Under this rule the disabled heroes are chosen again after each play that leaves the
        // city standing.
        if (randomHeroDisabled) BossCollect::Instance().RandomHeroDisabled();
        finishingWonFight = false;
        co_return;
    }
    Sound(AudioConst::City_Destroy);
    // The won round ends whole here, before any of it is shown: a run stored from now on holds the
    // round ended, never a part of its end that a resume would run again.
    RecordManager::Instance().RecordData(true);
    run.SetBattleRound(run.BattleRound + 1);
    run.SetPlayCardTotal(0);
    {
        // The held cards act now, because GameOver clears the hand and the weakened list. Their
        // pauses are recorded as steps instead of being waited out, and ShowCityDestroy plays them
        // from heldCardsShown.
        ScoreRecorder shown(playScoreTotal, playRateTotal);
        HeldCardsAtWin(shown);
        heldCardsShown = shown.Take();
    }
    GetWinCionCount();
    GameOver(true);
    co_await Wait(0.2);
}

void GameControl::HeldCardsAtWin(ScoreRecorder& steps)
{
    bool goldPaused = false;
    // A copy is walked, so an effect that changes the hand cannot break the loop.
    const std::vector<CardPtr> held = playerCardList;
    for (const CardPtr& card : held) {
        if (!card || card->CardValue < 1 || IsWeakened(card->CardValue)) continue;
        if (card->statusEnum == StrengCardTypeEnum::HuangJin) {
            // One opening pause comes before the first HuangJin card, however many are held.
            if (!goldPaused) {
                goldPaused = true;
                steps.Wait(0.3);
            }
            card->RoundEnd(card);
            Push(EventEnum::StrengSoldierScoreShow, engine::Args::Of(card));
            steps.Wait(0.3);
            // A red seal repeats the round-end effect. The HuangJin handler adds 3 gold, so such a
            // card brings 6.
            if (card->CurWaxSeal && card->CurWaxSeal->CurWaxSealType() == EWaxSealType::Red) {
                Push(EventEnum::AgainShow);
                steps.Wait(0.1 / Global::playCaedSpeed);
                card->RoundEnd(card);
                Push(EventEnum::StrengSoldierScoreShow, engine::Args::Of(card));
                steps.Wait(0.3);
            }
        }
        // Blue seals act on cards of any status. They receive curCardId as a PlayCardTypeEnum, the
        // exact type their Execute looks for.
        if (card->CurWaxSeal && card->CurWaxSeal->CurWaxSealType() == EWaxSealType::Blue)
            card->CurWaxSeal->Execute(curCardId);
    }
}

void GameControl::GameOver(bool isWin)
{
    playerCardList.clear();
    selectedCardList.clear();
    hideCardList.clear();
    weakenCardList.clear();
    disabledHeroList.clear();
    GameCore& deck = GameCore::Instance();
    deck.ClearCardTempData();
    saleHeroReplyCard = weakenCardTypeCard = weakenPickedCard = alwaysClickOneCard = false;
    DeckStorage::Instance().SetString(kHandCards, "");
    engine::Preferences::SetInt(kSaleHeroReplyCard, 0);

    BattleManager& run = BattleManager::Instance();
    // After a win the round number has already moved on, so round 1 here means a level was
    // finished, and its gathered played cards no longer count.
    if (run.Round == 1) BossCollect::Instance().weakenPlayCardList.clear();
    if (reversalHeroCard) {
        reversalHeroCard = false;
        Push(EventEnum::RefreshHeroCardArrange);
    }
    if (randomHeroDisabled) {
        randomHeroDisabled = false;
        Push(EventEnum::RefreshHeroCardArrange);
    }
    // With the id back at 0, the next fight's boss is not kept from its start skill by this one.
    run.SetEffectBossId(0);

    if (!isWin) {
        // The report is built before ClearGameData, which would otherwise wipe the run it
        // describes.
        if (NetManager* net = NetManager::Instance()) net->BhReport(RecordManager::Instance().ReportDataToJson());
        PlayerDataManager::Instance().ClearGameData();
        deck.ClearData();
        ClearData();
        RyxDebug::Log("游戏结束：失败");
        UIManager::Instance().Show(UIID::UIGameDefeatedUI);
        return;
    }
    if (run.gongPinAddCardNumber > 0) {
        // The temporary hand size is taken back at 3 cards per count: a count of 2 passes -6.
        // Zeroing the count afterwards keeps a later fight's end from taking it back again.
        run.SetPlayerCardNumber(-3 * run.gongPinAddCardNumber);
        run.gongPinAddCardNumber = 0;
    }
    RyxDebug::Log("游戏结束：胜利" + std::to_string(LevelConfig::LevelWinScoreArr().size()));
    if (NetManager* net = NetManager::Instance()) net->BhReport(RecordManager::Instance().ReportDataToJson());
    deck.ClearData();
    ClearData();
    run.SetAllRemainFoldCount(run.CurrentCanPlayCount() - run.CurrentPlayCount);
    // Started last, so the display begins when the round's end is complete and the fight's stored
    // keys are queued for deletion.
    StartRoutine(ShowCityDestroy());
}

engine::Routine GameControl::ShowCityDestroy()
{
    // The steps are moved out and the member left empty, so a later win cannot show them again.
    std::vector<ScoreStep> held = std::exchange(heldCardsShown, {});
    co_await PlayScoreSteps(std::move(held));
    co_await Wait(0.4);
    Push(EventEnum::PlayerCardMoveHide);
    co_await Wait(0.2);
    BattleManager& run = BattleManager::Instance();
    // One play was enough to take the city.
    if (run.CurrentPlayCount == 1) {
        UIManager::Instance().Show(UIID::UIPerfectHitCityPanel);
        co_await Wait(1.5);
    }
    const auto levels = static_cast<int32_t>(LevelConfig::LevelWinScoreArr().size());
    // The round has already advanced, so the level after BeginEndlessLevel at round 1 means the
    // last regular level was just won. With BeginEndlessLevel 8, level 9 at round 1 shows the
    // final win screen, while level 9 at round 2 goes on as usual if the table has more levels.
    if (run.Level < levels && !(run.Level == run.BeginEndlessLevel + 1 && run.Round == 1)) {
        SmallLevelWin(true);
    } else {
        SmallLevelWin(false);
        UIManager::Instance().Show(UIID::UILastLevelWin);
    }
    finishingWonFight = false;
}

void GameControl::ClearData()
{
    // A missing "handCards" key is how FinishWonFightOnResume knows that the end already ran;
    // leaving the key in place would pay the held cards' gold again on resume.
    DeckStorage::Instance().DeleteKey(kHandCards);
    DeckStorage::Instance().DeleteKey(kWonPlay);
}
