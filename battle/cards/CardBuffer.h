#pragma once
// A short list of card pointers kept on the stack while hands are judged and searched; it grows
// onto the heap only past its inline room. The cards are owned elsewhere for the call's duration.
#include <array>
#include <cstddef>
#include <vector>

#include "battle/cards/Card.h"

class CardBuffer {
public:
    static constexpr size_t kInline = 16;

    CardBuffer() = default;
    explicit CardBuffer(const std::vector<CardPtr>& cards)
    {
        for (const CardPtr& card : cards) {
            if (card) push_back(card.get());
        }
    }

    void push_back(Card* card)
    {
        if (count < kInline) {
            inlineCards[count] = card;
        } else {
            if (count == kInline) spill.assign(inlineCards.begin(), inlineCards.end());
            spill.push_back(card);
        }
        ++count;
    }
    void clear()
    {
        count = 0;
        spill.clear();
    }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    Card* operator[](size_t i) const { return count <= kInline ? inlineCards[i] : spill[i]; }
    Card*& operator[](size_t i) { return count <= kInline ? inlineCards[i] : spill[i]; }

    // Stable by rank, ascending (the ace first).
    void SortByRank()
    {
        for (size_t i = 1; i < count; ++i) {
            for (size_t j = i; j > 0 && (*this)[j - 1]->CardNum > (*this)[j]->CardNum; --j)
                std::swap((*this)[j - 1], (*this)[j]);
        }
    }

private:
    std::array<Card*, kInline> inlineCards{};
    std::vector<Card*> spill;
    size_t count = 0;
};
