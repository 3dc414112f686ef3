#pragma once
// The heroes that change the hand size, the plays or the folds by a fixed amount while they are owned:
// what joining gives, the removal takes back by the same table, so the two cannot drift apart.
#include <array>
#include <cstdint>
#include <string_view>

namespace HandLimits {

struct Change {
    const char* skill;
    const char* removal;
    int32_t plays;
    int32_t folds;
    int32_t hand;
};

inline constexpr std::array<Change, 5> Fixed = {{
    {"CardCountOne", "InvalidCardCountOne", 0, 0, 1},
    {"CardOutTwo", "InvalidCardOutTwo", -1, 0, 2},
    {"OutFold", "InvalidOutFold", 0, 3, -1},
    {"FoldOne", "InvalidFoldOne", 0, 1, 0},
    {"Score300", "InvalidScore300", 0, 0, -1},
}};

// sign 1 when the hero joins, -1 when it leaves.
void Apply(const Change& change, int32_t sign);
// The row of the skill; none for a skill not in the table.
const Change* Find(std::string_view skill);

// OutFoldZero: no folds at all while one is owned, and this many more hand cards for each.
inline constexpr int32_t kOutFoldZeroHand = 3;

}  // namespace HandLimits
