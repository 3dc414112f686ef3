/*
 * Defines the boss abilities as argument-free functions and enters each in a handler table under a
 * text key. An ability takes its input from singletons: the current fight, the run, the boss
 * collection, the deck and the hero line-up. Many only raise a flag on the fight, while the others
 * edit the hand, the deck's weaken and hide lists, the run or the heroes. Changes to a fight are
 * skipped when none is in progress, but changes to the run, the heroes or the boss collection
 * still happen.
 */
#include "content/bosses/BossSkills.h"

#include <algorithm>
#include <utility>

#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "content/heroes/HeroCollect.h"
#include "core/events/EventMgr.h"
#include "engine/Preferences.h"
#include "engine/Random.h"

namespace BossSkills {

namespace {

// Stored outside the fight, so that CuiLvZhiYe can tell after a restore whether its rule still
// holds.
constexpr const char* SaleHeroReplyCardKey = "saleHeroReplyCard";

void Talk()
{
    EventMgr::Instance().PushEvent(EventEnum::BossSkillTalk);
}

// Keeps the id lists free of duplicates and in order of first insertion, since several abilities
// can name the same card.
void AddOnce(std::vector<int32_t>& ids, int32_t id)
{
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// Passes 1 and everything from 11 up; 2 to 10 fail.
bool IsCourtOrAce(const Card& card)
{
    return card.CardNum == 1 || card.CardNum >= 11;
}

bool IsStone(const Card& card)
{
    return card.statusEnum == StrengCardTypeEnum::ShiTou;
}

// Weakens every deck card that the test lets through.
template <class Test>
void WeakenDeck(GameControl& fight, Test test)
{
    for (const CardPtr& card : GameCore::Instance().allCardDic)
        if (card && test(*card)) AddOnce(fight.weakenCardList, card->CardValue);
}

// Sets one rule flag of the fight in progress.
BossCollect::BossSkilllHandle Flag(bool GameControl::*flag)
{
    // The fight is looked up when the ability runs, not when it is registered, so one table entry
    // serves every later fight. Only the member pointer is captured.
    return [flag] {
        if (GameControl* fight = GameControl::Current()) fight->*flag = true;
    };
}

// Takes up to two random cards out of the hand, counting and announcing each one. The talk event
// follows even when no card was removed.
void QiPaiTwo()
{
    if (GameControl* fight = GameControl::Current()) {
        for (int i = 0; i < 2; ++i) {
            std::vector<CardPtr>& hand = fight->playerCardList;
            if (hand.empty()) break;
            // The bound is read again on each pass because the hand has shrunk: a hand of 5 draws
            // against 5, then against 4.
            const auto at = static_cast<size_t>(engine::UnseededRandom::Range(0, static_cast<int32_t>(hand.size())));
            // Copied out before the erase, because the event below still needs the card's value.
            const CardPtr card = hand[at];
            hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(at));
            BattleManager::Instance().SetAllBattleFoldCardTotal(1);
            EventMgr::Instance().PushEvent(EventEnum::FoldOneCard, engine::Args::Of(card ? card->CardValue : 0));
        }
    }
    Talk();
}

// Folds three special types into their plain form, then compares the result with the run's type.
// TongHuaHuLu becomes HuLu, for example, and so matches a run type of HuLu. The folded type is
// written back to the shared field, so later readers of cardType see it too.
void GongNiu()
{
    BossCollect& bosses = BossCollect::Instance();
    switch (bosses.cardType) {
        case PlayCardTypeEnum::TongHuaHuLu:
            bosses.cardType = PlayCardTypeEnum::HuLu;
            break;
        case PlayCardTypeEnum::WuTiao:
            bosses.cardType = PlayCardTypeEnum::ShunZi;
            break;
        case PlayCardTypeEnum::TongHuaWuTiao:
            bosses.cardType = PlayCardTypeEnum::TongHuaShun;
            break;
        default:
            break;
    }
    BattleManager& run = BattleManager::Instance();
    // On a mismatch the gold stays as it is and no talk event is sent.
    if (bosses.cardType != run.playCardTypeEnum) return;
    run.SetCurrentTotalGold(0);
    Talk();
}

void ChengQiang()
{}

// Works on cardType as it stands, so that field must be set before the ability runs.
void ShouBi()
{
    BattleManager::Instance().ReducePlayCardTypeLevel(BossCollect::Instance().cardType);
    Talk();
}

void HeiTao()
{
    static constexpr const char* letters[] = {"s", "h", "c", "d"};
    const auto troop = static_cast<int32_t>(BattleManager::Instance().GetPlayCardTypeMax());
    BossCollect& bosses = BossCollect::Instance();
    // The clamp keeps the index within the four letters: 3 gives "c", 0 falls back to "s" and 9 to
    // "d". The letter is stored even when there is no fight.
    bosses.weakenCardColor = letters[std::clamp(troop, 1, 4) - 1];
    GameControl* fight = GameControl::Current();
    if (!fight) return;
    const std::string color = bosses.weakenCardColor;
    WeakenDeck(*fight, [&color](const Card& card) { return card.CardColor == color && !IsStone(card); });
    fight->weakenCardTypeCard = true;
}

// Both changes go to the run and not to the fight, so no current fight is needed.
void Liaokao()
{
    BattleManager& run = BattleManager::Instance();
    run.bossCutCardNum = true;
    run.SetPlayerCardNumber(-1);
}

void ZhiWu()
{
    GameControl* fight = GameControl::Current();
    if (!fight) return;
    WeakenDeck(*fight, [](const Card& card) { return IsCourtOrAce(card) && !IsStone(card); });
    fight->weakenPickedCard = true;
}

// Moves the ids gathered in the boss collection to the fight's weaken list; 5, 9, 5 adds 5 and 9
// once each.
void ZhiZhu()
{
    BossCollect& bosses = BossCollect::Instance();
    if (GameControl* fight = GameControl::Current())
        for (int32_t id : bosses.weakenPlayCardList) AddOnce(fight->weakenCardList, id);
    // Cleared even without a fight, so ids gathered earlier can't reach a later one.
    bosses.weakenPlayCardList.clear();
}

// Fills the hide list, not the weaken list, and makes no exception for stone cards.
void BiaoJi()
{
    GameControl* fight = GameControl::Current();
    if (!fight) return;
    for (const CardPtr& card : GameCore::Instance().allCardDic)
        if (card && IsCourtOrAce(*card)) AddOnce(fight->hideCardList, card->CardValue);
}

void HuPoZhiShi()
{
    if (GameControl* fight = GameControl::Current()) fight->reversalHeroCard = true;
    std::vector<HeroInfoPtr> lineUp = HeroCollect::Instance().heroCardList;
    const auto count = static_cast<int32_t>(lineUp.size());
    // Does as many random swaps as there are heroes. Both positions may be the same, which leaves
    // that pass without effect. The draws are unseeded, so the run seed does not reproduce the
    // order.
    for (int32_t i = 0; i < count; ++i) {
        const auto a = static_cast<size_t>(engine::UnseededRandom::Range(0, count));
        const auto b = static_cast<size_t>(engine::UnseededRandom::Range(0, count));
        std::swap(lineUp[a], lineUp[b]);
    }
    // The new order must be in place before the event, so that its listeners read the shuffled
    // line-up.
    HeroCollect::Instance().heroCardList = std::move(lineUp);
    EventMgr::Instance().PushEvent(EventEnum::RefreshHeroCardArrange);
}

void CuiLvZhiYe()
{
    GameControl* fight = GameControl::Current();
    if (!fight) return;
    // A restored fight keeps the rule only while no hero was sold since it began.
    if (!fight->initIsRefreshBattleUI && engine::Preferences::GetInt(SaleHeroReplyCardKey) == 0) return;
    // Takes the whole deck, including the stone cards that HeiTao and ZhiWu leave out.
    WeakenDeck(*fight, [](const Card&) { return true; });
    fight->saleHeroReplyCard = true;
    // Written only for a fresh fight. The stored 1 lets a restored fight pass the check above,
    // while a 0 there ends the ability before it touches the deck.
    if (fight->initIsRefreshBattleUI) engine::Preferences::SetInt(SaleHeroReplyCardKey, 1);
}

void FeiHongZhiXin()
{
    if (GameControl* fight = GameControl::Current()) fight->randomHeroDisabled = true;
    BossCollect::Instance().RandomHeroDisabled();
}

}  // namespace

// Nothing runs here. The keys are the names that boss rows give, so renaming one without its rows
// leaves those bosses with no matching entry.
void Register(HandlerTable<BossCollect::BossSkilllHandle>& table)
{
    table.Add("QiPaiTwo", QiPaiTwo);
    table.Add("GongNiu", GongNiu);
    table.Add("FangWu", Flag(&GameControl::hideFirstCard));
    table.Add("ChengQiang", ChengQiang);
    table.Add("CheLun", Flag(&GameControl::probHideCard));
    table.Add("ShouBi", ShouBi);
    table.Add("Fish", Flag(&GameControl::playCardBackHideCard));
    table.Add("LingMei", Flag(&GameControl::mustPlayFiveCard));
    table.Add("HeiTao", HeiTao);
    table.Add("Water", Flag(&GameControl::bossFoldCountZero));
    table.Add("Liaokao", Liaokao);
    table.Add("YanJing", Flag(&GameControl::unablePlayRepeatCardType));
    table.Add("ZuiBa", Flag(&GameControl::mustPlayOneCardType));
    table.Add("ZhiWu", ZhiWu);
    table.Add("JuMang", Flag(&GameControl::alwaysDealtThreeCard));
    table.Add("ZhiZhu", ZhiZhu);
    table.Add("Zhen", Flag(&GameControl::surplusOnePlayCard));
    table.Add("YaChi", Flag(&GameControl::playCardLoseCoin));
    table.Add("SuiShi", Flag(&GameControl::cardTypeBaseRate));
    table.Add("BiaoJi", BiaoJi);
    table.Add("HuPoZhiShi", HuPoZhiShi);
    table.Add("CuiLvZhiYe", CuiLvZhiYe);
    table.Add("FeiHongZhiXin", FeiHongZhiXin);
    table.Add("WeiLanZhiLing", Flag(&GameControl::alwaysClickOneCard));
}

}  // namespace BossSkills
