#pragma once
// What the deck and the run tell the screens: their events, the payloads of those that carry more than
// one value, and their toasts (also logged), in one place.
#include <cstdint>
#include <string>

#include "battle/cards/Card.h"
#include "battle/fight/RoundData.h"
#include "content/heroes/HeroInfo.h"
#include "core/events/EventPayload.h"
#include "engine/BigInteger.h"

// A hero's effect took: its card plays it with the gains of data.
struct HeroEffectShown {
    HeroInfoPtr hero;
    RoundDataPtr data;
};
template <>
struct EventPayload<EventEnum::HeroCardScoreShow> {
    using Type = HeroEffectShown;
};

// A played card scored: its chips and its weapon's multiplier gains as they were when it scored.
struct SoldierScoreShown {
    CardPtr card;
    int32_t chips = 0;
    int32_t armsBaseRate = 0;
    float armsMultipliRate = 0;
};
template <>
struct EventPayload<EventEnum::SoldierCardScoreShow> {
    using Type = SoldierScoreShown;
};

// A play's total hit the city of that defence.
struct CityHit {
    engine::BigInteger total;
    engine::BigInteger defence;
};
template <>
struct EventPayload<EventEnum::RefreshHaemal> {
    using Type = CityHit;
};

// The chart of the played hand type multiplied the total.
struct ChartMultiplied {
    int32_t cardType = 0;
    RoundDataPtr data;
};
template <>
struct EventPayload<EventEnum::ZhengLingEffect> {
    using Type = ChartMultiplied;
};

namespace BattleEvents {
void RefreshCardPileBtnNum();
void HeroCardScoreShow(const HeroInfoPtr& hero, const RoundDataPtr& data);
void ShowMessage(const std::string& text);
}  // namespace BattleEvents
