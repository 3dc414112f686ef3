#pragma once
// What the deck viewer counts of the run deck: the cards of each suit in rank order, and per rank,
// per suit and per group (aces, 2 to 10, J Q K) how many there are and how many remain this round
// (not played or folded). Destroyed cards are left out; a card of another suit letter is counted by
// rank only and sorted into no column.
#include <array>
#include <cstdint>
#include <vector>

#include "battle/cards/Card.h"

struct DeckCounts {
    // Suit columns in the viewer's order of letters: "s", "h", "c", "d".
    std::array<std::vector<CardPtr>, 4> suits;
    std::array<int32_t, 13> cardTotalArr{}, cardLeftArr{};
    std::array<int32_t, 4> cardColorTotalArr{}, cardColorLeftArr{};
    int32_t cardACount = 0, cardALeft = 0;
    int32_t cardJQKCount = 0, cardJQKLeft = 0;
    int32_t cardConmonCount = 0, cardConmonLeft = 0;

    static DeckCounts Of(const std::vector<CardPtr>& deck);
    // Index of the suit letter in `suits`, or -1.
    static int SuitIndex(const std::string& cardColor);
    static bool Remaining(const Card& card) { return card.IsOut != 2; }
    // Ascending by rank; cards of one rank keep their order.
    static void Sort(std::vector<CardPtr>& cards);
};
