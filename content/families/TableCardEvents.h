#pragma once
// The payloads of the events that tell the screens what spells and strategy cards did to the cards on
// the table; the screens only animate them.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/cards/Card.h"
#include "core/events/EventPayload.h"

// A spell destroyed shown cards of the open pack (deck ids, in the order they went); once their
// destruction has played, the new deck cards are shown and the message, when there is one, is toasted.
struct PackCardsDestroyed {
    std::vector<int32_t> destroyed;
    std::vector<CardPtr> added;
    std::string message;
};
template <>
struct EventPayload<EventEnum::OnRandomDestroySolider> {
    using Type = PackCardsDestroyed;
};

// New cards joined the deck: the panel of new soldiers shows them.
struct SoldiersAdded {
    std::vector<CardPtr> cards;
};
template <>
struct EventPayload<EventEnum::OnAddSoldiers> {
    using Type = SoldiersAdded;
};

// The open pack's shown cards not yet played took one rank.
struct ShownRanksChanged {
    int32_t rank = 0;
    std::vector<int32_t> changed;
};
template <>
struct EventPayload<EventEnum::OnChangeSoldiersValue> {
    using Type = ShownRanksChanged;
};
