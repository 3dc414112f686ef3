#pragma once
// What spells do to the shown cards of an open pack (the fight's hand holds them while it is open):
// the seeded choice of the cards destroyed and of the rank a change gives. The pack plane animates what
// these decided.
#include <cstdint>
#include <vector>

#include "battle/cards/Card.h"

namespace PackSpells {

// count of the shown cards still in the deck, drawn from the spell site's stream of the level; all of
// them when count reaches their number.
std::vector<CardPtr> ChooseDestroyed(int32_t count);
// The rank a change gives the shown cards, drawn from the same stream.
int32_t ChangedRank();
// Gives the shown cards not yet played the drawn rank and tells the pack plane.
void ChangeShownRanks();

}  // namespace PackSpells
