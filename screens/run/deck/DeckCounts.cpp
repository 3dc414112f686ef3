/*
 * Takes the deck viewer's counts in one pass over the deck. Of skips null and lost cards, files
 * each remaining entry by suit, rank and group, and then sorts the suit columns. The suit, rank
 * and group totals are independent of each other, so they need not add up to the same number.
 */
#include "screens/run/deck/DeckCounts.h"

#include <algorithm>

int DeckCounts::SuitIndex(const std::string& cardColor)
{
    if (cardColor == "s") return 0;
    if (cardColor == "h") return 1;
    if (cardColor == "c") return 2;
    if (cardColor == "d") return 3;
    return -1;
}

void DeckCounts::Sort(std::vector<CardPtr>& cards)
{
    // Sort dereferences every pointer, so the list must hold no null; Of filters them out
    // beforehand.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const CardPtr& a, const CardPtr& b) { return a->CardNum < b->CardNum; });
}

DeckCounts DeckCounts::Of(const std::vector<CardPtr>& deck)
{
    DeckCounts counts;
    for (const CardPtr& card : deck) {
        if (!card || card->IsLost == 1) continue;
        const bool left = Remaining(*card);
        if (const int suit = SuitIndex(card->CardColor); suit >= 0) {
            counts.suits[static_cast<std::size_t>(suit)].push_back(card);
            ++counts.cardColorTotalArr[static_cast<std::size_t>(suit)];
            if (left) ++counts.cardColorLeftArr[static_cast<std::size_t>(suit)];
        }
        // CardNum 1 to 13 maps to index 0 to 12; a number outside that range is left out of the
        // rank arrays.
        if (card->CardNum >= 1 && card->CardNum <= 13) {
            const auto rank = static_cast<std::size_t>(card->CardNum - 1);
            ++counts.cardTotalArr[rank];
            if (left) ++counts.cardLeftArr[rank];
        }
        // Both references choose the same group, so their conditions must stay alike. A king with
        // IsOut == 2 raises cardJQKCount but not cardJQKLeft. The last group takes every number
        // that is neither 1 nor 11 to 13.
        int32_t& count = card->CardNum == 1                           ? counts.cardACount
                         : card->CardNum >= 11 && card->CardNum <= 13 ? counts.cardJQKCount
                                                                      : counts.cardConmonCount;
        int32_t& remaining = card->CardNum == 1                           ? counts.cardALeft
                             : card->CardNum >= 11 && card->CardNum <= 13 ? counts.cardJQKLeft
                                                                          : counts.cardConmonLeft;
        ++count;
        if (left) ++remaining;
    }
    for (auto& column : counts.suits) Sort(column);
    return counts;
}
