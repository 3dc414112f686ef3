#pragma once
// Changes to a run that the debug panel of test builds makes by hand: the whole deck sealed,
// enhanced or armed at once, and the tributes of the current level set. Each goes through the cards'
// and the grid's own operations, so counters and saves follow as in play.
#include <cstdint>

#include "battle/cards/EWaxSealType.h"
#include "config/ConfigEnums.h"

namespace RunSetup {

void SealDeck(EWaxSealType seal);
// Null takes every card's enhancement away; returns how many cards the deck holds.
int32_t StrengthenDeck(StrengCardTypeEnum type);
void ArmDeck(int32_t weapon);
// The tribute of round 1 or 2 of the run's current level, in the process-wide tribute grid.
void SetTribute(int32_t round, int32_t tributeId);

}  // namespace RunSetup
