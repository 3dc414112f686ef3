#pragma once
// One ranking held in memory: each player's best entry in the ranking order, with the rank of any
// player and the head of the list in O(log n + sqrt n). The entries live in sorted blocks of at most
// BlockSize, so an insert moves at most one block and a rank sums the sizes of the blocks before it.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The ranking order: further progress (level, then round) first, then the harder difficulty, then
// the higher single best score; ties go to whoever reached it first.
struct RankKey {
    int32_t stage = 0;
    int32_t level = 0;
    int32_t stageType = 0;
    std::string score;  // decimal digits, no leading zeros ("0" for none)
    int64_t reachedMs = 0;
    int64_t player = 0;
};

// True when a ranks above b.
bool RanksBefore(const RankKey& a, const RankKey& b);
// Whether a is a better result than b, leaving out when and by whom it was reached.
bool BetterResult(const RankKey& a, const RankKey& b);

// The digits of a score text ("0" for an empty, negative or non-numeric one, leading zeros dropped).
std::string NormalScore(const std::string& text);

class RankIndex {
public:
    static constexpr size_t BlockSize = 512;

    // Puts the player's key in place, replacing an earlier one of the same player.
    void Set(const RankKey& key);
    void Erase(int64_t player);
    // 1-based place of the player; 0 when not ranked.
    int Rank(int64_t player) const;
    const RankKey* Find(int64_t player) const;
    // Up to count keys from the 0-based place offset, in ranking order.
    std::vector<RankKey> Page(int offset, int count) const;
    size_t Size() const { return byPlayer.size(); }

private:
    // Block and position of a key that is in the index.
    std::pair<size_t, size_t> Locate(const RankKey& key) const;

    std::vector<std::vector<RankKey>> blocks;
    std::unordered_map<int64_t, RankKey> byPlayer;
};
