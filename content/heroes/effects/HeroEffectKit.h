#pragma once
// The shared moves of hero effect handlers: which played cards score, the multiplier steps, the
// hand-type test, a hero removing itself, the round's seeded draw, the hero's speech and the text of
// a number on the hero card.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/fight/RoundData.h"
#include "content/families/HandlerTable.h"
#include "content/heroes/HeroCollect.h"
#include "engine/Random.h"

namespace HeroEffectKit {

using SkillTable = HandlerTable<HeroCollect::SkillHandle>;
using ShowTable = HandlerTable<HeroCollect::ShowSkillHandle>;

// A handler from a body that changes the context in place; none comes back as none.
template <class Body>
HeroCollect::SkillHandle Handler(Body body)
{
    return [body](RoundDataPtr data) {
        if (data) body(*data);
        return data;
    };
}
// A display handler from a body that reads the hero; "" for none.
template <class Body>
HeroCollect::ShowSkillHandle Shown(Body body)
{
    return [body](const HeroInfoPtr& hero) { return hero ? body(*hero) : std::string(); };
}

// A played card that counts: it has a deck id, is marked scoring and would give chips.
bool IsScoringCard(const CardPtr& card);
std::vector<CardPtr> ScoringCards(const RoundData& data);
// Runs the gain once per scoring card that passes the test; takes effect when at least one did.
template <class Test, class Gain>
int32_t PerScoringCard(RoundData& data, Test test, Gain gain)
{
    int32_t count = 0;
    for (const CardPtr& card : ScoringCards(data)) {
        if (!test(*card)) continue;
        gain(data);
        ++count;
    }
    if (count > 0) data.IsTakeEffect = true;
    return count;
}
bool IsElite(const CardPtr& card);

// ×k: the multiplier gains (k − 1) × the running multiplier and the pop-up shows the factor k.
void Times(RoundData& data, int32_t k);
// The multiplier gains running × numerator ÷ denominator (whole-number division, in that order).
void AddRateShare(RoundData& data, const engine::BigInteger& numerator, int32_t denominator);
void AddRate(RoundData& data, int64_t gain);
void AddChips(RoundData& data, int64_t gain);

// The play makes or contains the hand type.
bool Contains(const RoundData& data, PlayCardTypeEnum type);
// Queues the hero to leave at the next removal point, unless it is a Forever hero.
void RemoveSelf(const RoundData& data);
// A generator seeded by the round, made afresh at each call: every call in a round draws the same.
engine::Random RoundDraw();
// An unseeded even chance (Next(1, 3) above 1); a sure thing while a Lucky hero is owned.
bool LuckyChance();
// The plays and folds the round still allows.
int32_t PlaysLeft();
int32_t FoldsLeft();
// The hero says its skill line.
void Talk(const RoundData& data);

// True when the context belongs to the moment (the SettlementFront pass arrives as PlayCardEnd).
bool At(const RoundData& data, MagicEventEnum moment);
// The row's Skill of a roster hero ("" without a row).
std::string SkillOf(const HeroInfoPtr& hero);
int32_t HeroCount();
// No other owned hero has the skill (the leaving hero, still in the roster, counts as one): a flag
// shared by heroes of one kind is cleared only then.
bool LastOfKind(const char* skill);

// A whole number as decimal text; a real number with up to 15 significant digits and no trailing
// zeros (2.5 → "2.5", 3.0 → "3").
std::string ShowNumber(int64_t value);
std::string ShowNumber(double value);

}  // namespace HeroEffectKit
