#pragma once
// The starting decks: a camp's deck kind selects rows of the card table.
#include <cstdint>

#include "core/singleton/Singleton.h"

class DeckCollect : public Singleton<DeckCollect> {
public:
    void Init() override {}
    void Dispose() override {}

    // Adds the camp's starting deck to the deck store; nothing for a camp that does not exist.
    void GetConfigCard(int32_t campId);
};
