#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// How often a hand type was played in the run and its level. Stands in for the run state's record
// until the run state is built: the two fields the codec keeps.
#include <cstdint>

struct PlayCardTypeInfo {
    int32_t PlayCardTypeCount = 0;
    int32_t PlayCardLevel = 0;
    friend bool operator==(const PlayCardTypeInfo&, const PlayCardTypeInfo&) = default;
};
