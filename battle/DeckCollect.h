#pragma once
// The starting decks: a camp's deck kind selects rows of the card table.
#include <cstdint>

class DeckCollect {
public:
    static DeckCollect& Instance();
    void Init() {}
    void Dispose() {}

    // Adds the camp's starting deck to the deck store; nothing for a camp that does not exist.
    void GetConfigCard(int32_t campId);
};
