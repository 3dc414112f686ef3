#pragma once
// How often a hand type was played in the run and its level (1 or more); saved inside the run record.
#include <cstdint>

struct PlayCardTypeInfo {
    int32_t PlayCardTypeCount = 0;
    int32_t PlayCardLevel = 0;
    friend bool operator==(const PlayCardTypeInfo&, const PlayCardTypeInfo&) = default;
};
