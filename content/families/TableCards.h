#pragma once
// The soldier cards that spells and strategy cards act on: the fight's hand and its selection, which
// hold a pack's target cards while the pack plane is open; none without a fight. And the one way the
// screens are told that cards changed.
#include <cstdint>
#include <vector>

#include "battle/cards/Card.h"

namespace TableCards {

std::vector<CardPtr> OnTable();
std::vector<CardPtr> Selected();
std::vector<int32_t> DeckIds(const std::vector<CardPtr>& cards);
// InvertSoldierRefreshShow with the cards' deck ids: the screen showing them plays their change.
void Refresh(const std::vector<CardPtr>& cards);
// The cards leave the hand and its selection and are lost from the deck, and the heroes of the removal
// moment act on each, from the last on the table to the first.
void Destroy(const std::vector<CardPtr>& cards);

}  // namespace TableCards
