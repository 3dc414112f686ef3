/*
 * Carries out the steps that hero handlers share, by changing the RoundData passed in or by
 * reading the run's singletons. The multiplier helpers add to CardTypeBaseRateGain and leave
 * RateTotal as it is, so several calls on one context add up rather than compound. No function
 * defined here sets IsTakeEffect; the handler does that itself.
 */
#include "content/heroes/effects/HeroEffectKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "config/TableLookup.h"
#include "content/heroes/HeroData.h"
#include "core/events/EventMgr.h"

namespace HeroEffectKit {

namespace {

// Stops at the int32 limits instead of wrapping: 2147483647 plus a gain of 1 stays 2147483647
// rather than turning negative.
int32_t Saturated(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

bool IsScoringCard(const CardPtr& card)
{
    // The null test has to stay first, because the other tests dereference the card.
    return card && card->CardValue != 0 && card->IsScoring && card->GetScore(GameControl::Weakens(*card)) > 0;
}

std::vector<CardPtr> ScoringCards(const RoundData& data)
{
    std::vector<CardPtr> cards;
    for (const CardPtr& card : data.CardArrOrigin)
        if (IsScoringCard(card)) cards.push_back(card);
    return cards;
}

bool IsElite(const CardPtr& card)
{
    return card && HeroCollect::isElite(card->CardNum);
}

void Times(RoundData& data, int32_t k)
{
    // With RateTotal 10 and k 3 this adds 20, which makes 30 together with the running 10; k 1
    // adds nothing. The factor shown is overwritten, so the last call decides it.
    data.CardTypeBaseRateGain += data.RateTotal * engine::BigInteger(k - 1);
    data.multipliRate = k;
}

void AddRateShare(RoundData& data, const engine::BigInteger& numerator, int32_t denominator)
{
    // Multiplying first keeps the fraction: 5 × 3 ÷ 2 gives 7, while 3 ÷ 2 taken first would give
    // 1 and so 5. The denominator must not be 0.
    data.CardTypeBaseRateGain += data.RateTotal * numerator / engine::BigInteger(denominator);
}

void AddRate(RoundData& data, int64_t gain)
{
    data.CardTypeBaseRateGain += engine::BigInteger(gain);
}

void AddChips(RoundData& data, int64_t gain)
{
    data.CardTypeBaseScoreGain = Saturated(static_cast<int64_t>(data.CardTypeBaseScoreGain) + gain);
}

bool Contains(const RoundData& data, PlayCardTypeEnum type)
{
    if (data.CardArrOrigin.empty()) return false;
    // The hand test gets a copy without the null entries; a play of nothing but nulls contains no
    // type.
    std::vector<CardPtr> cards;
    for (const CardPtr& card : data.CardArrOrigin)
        if (card) cards.push_back(card);
    return !cards.empty() && GameCore::Instance().CalculateAndIsScoring(cards, type);
}

void RemoveSelf(const RoundData& data)
{
    if (!data.heroInfo || data.heroInfo->HeroType == static_cast<int32_t>(EHeroType::Forever)) return;
    HeroData::Instance().HeroRemoveList.push_back(data.heroInfo);
}

engine::Random RoundDraw()
{
    return engine::Random(
        SeedCollect::Instance().getRandomSeed(BattleManager::Instance().LevelSum(), DrawSite::Battle, 1));
}

bool LuckyChance()
{
    // The upper bound is exclusive: normally the draw is 1 or 2 and only 2 wins, while Lucky
    // raises the lower bound to 2, the one value left.
    return engine::UnseededRandom::Range(HeroData::Instance().Lucky ? 2 : 1, 3) > 1;
}

int32_t PlaysLeft()
{
    const BattleManager& run = BattleManager::Instance();
    return run.CurrentCanPlayCount() - run.CurrentPlayCount;
}

int32_t FoldsLeft()
{
    const BattleManager& run = BattleManager::Instance();
    return run.CurrentCanFoldCount() - run.CurrentFoldCount;
}

void Talk(const RoundData& data)
{
    EventMgr::Instance().PushEvent(EventEnum::HeroSkillTalk, engine::Args::Of(data.heroInfo, HeroTalkType::UseSkill));
}

bool At(const RoundData& data, MagicEventEnum moment)
{
    return data.EvenType == moment;
}

std::string SkillOf(const HeroInfoPtr& hero)
{
    const Table::HeroCfg* row = hero ? Table::Find<Table::TbHero>(hero->tableId) : nullptr;
    return row ? row->Skill : std::string();
}

int32_t HeroCount()
{
    const auto& heroes = HeroCollect::Instance().heroCardList;
    // Null entries in the roster are not counted, so this can be less than the list's size.
    return static_cast<int32_t>(std::count_if(heroes.begin(), heroes.end(), [](const HeroInfoPtr& h) { return h; }));
}

bool LastOfKind(const char* skill)
{
    return HeroCollect::Instance().hasTwoSameHero(skill) <= 1;
}

std::string ShowNumber(int64_t value)
{
    return std::to_string(value);
}

std::string ShowNumber(double value)
{
    if (value == 0) return "0";  // also for -0
    char text[32];
    // Fifteen digits hide binary rounding, so 0.1 + 0.2 shows as 0.3; the longest text, with sign
    // and exponent, has 22 characters and fits the buffer.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

}  // namespace HeroEffectKit
