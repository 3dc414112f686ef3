/*
 * Keeps players in ranking order and answers a player's rank or a page of the list. The sorted
 * keys are split into blocks, so that an insert or removal shifts the keys of one block instead of
 * the whole list, while byPlayer holds each player's current key. Both must always hold the same
 * keys: Set and Erase change them together, and Locate finds a place by two binary searches.
 */
#include "server/RankIndex.h"

#include <algorithm>
#include <tuple>

namespace {

// Longer digit strings are larger; equal lengths compare as text.
int CompareScores(const std::string& a, const std::string& b)
{
    // Right only without leading zeros, as NormalScore leaves them: "9" is below "10" by length,
    // but "09" would count as above "9". Scores of any length compare without overflow.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace

// "007" becomes "7" and "000" becomes "0". An empty text or one with any other character, such as
// "12a" or "-5", counts as "0".
std::string NormalScore(const std::string& text)
{
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return "0";
    const size_t first = text.find_first_not_of('0');
    return first == std::string::npos ? "0" : text.substr(first);
}

// Stage decides first, then level, then stageType, and the score only when all three are equal.
// Equal results are not better either way.
bool BetterResult(const RankKey& a, const RankKey& b)
{
    if (std::tie(a.stage, a.level, a.stageType) != std::tie(b.stage, b.level, b.stageType))
        return std::tie(a.stage, a.level, a.stageType) > std::tie(b.stage, b.level, b.stageType);
    return CompareScores(a.score, b.score) > 0;
}

// Among equal results the earlier one ranks first, then the lower player id. Two players are
// therefore never equal, which gives the searches one definite place for each key.
bool RanksBefore(const RankKey& a, const RankKey& b)
{
    if (BetterResult(a, b)) return true;
    if (BetterResult(b, a)) return false;
    return std::tie(a.reachedMs, a.player) < std::tie(b.reachedMs, b.player);
}

// Gives the place of a stored key, or where a new one belongs; {blocks.size(), 0} means after
// every key. No block may be empty, since the search reads each block's last key.
std::pair<size_t, size_t> RankIndex::Locate(const RankKey& key) const
{
    // The first block whose last key does not rank before the key holds it.
    auto block = std::partition_point(blocks.begin(), blocks.end(),
                                      [&](const std::vector<RankKey>& b) { return RanksBefore(b.back(), key); });
    if (block == blocks.end()) return {blocks.size(), 0};
    auto at = std::lower_bound(block->begin(), block->end(), key, RanksBefore);
    return {static_cast<size_t>(block - blocks.begin()), static_cast<size_t>(at - block->begin())};
}

void RankIndex::Set(const RankKey& key)
{
    // The old key goes first, while byPlayer still has it to find its place by; a player is never
    // listed twice.
    Erase(key.player);
    byPlayer[key.player] = key;
    auto [blockIndex, position] = Locate(key);
    if (blockIndex == blocks.size()) {
        // A key after all others joins the last block until that holds BlockSize keys, then starts
        // a new one.
        if (blocks.empty() || blocks.back().size() >= BlockSize) blocks.emplace_back();
        blocks.back().push_back(key);
        return;
    }
    std::vector<RankKey>& block = blocks[blockIndex];
    block.insert(block.begin() + static_cast<std::ptrdiff_t>(position), key);
    // If BlockSize were 100, the 201st key would split the block into 100 and 101.
    if (block.size() > 2 * BlockSize) {
        std::vector<RankKey> upper(std::make_move_iterator(block.begin() + BlockSize),
                                   std::make_move_iterator(block.end()));
        // Must come before the insert into blocks, which can move the blocks and leave this
        // reference dangling.
        block.resize(BlockSize);
        blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(blockIndex) + 1, std::move(upper));
    }
}

void RankIndex::Erase(int64_t player)
{
    auto found = byPlayer.find(player);
    if (found == byPlayer.end()) return;
    // Located before the map entry is erased, because the key is read from that entry.
    auto [blockIndex, position] = Locate(found->second);
    byPlayer.erase(found);
    if (blockIndex == blocks.size()) return;
    std::vector<RankKey>& block = blocks[blockIndex];
    block.erase(block.begin() + static_cast<std::ptrdiff_t>(position));
    // An emptied block is removed at once, as Locate needs every block to have a last key.
    if (block.empty()) blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(blockIndex));
}

const RankKey* RankIndex::Find(int64_t player) const
{
    auto found = byPlayer.find(player);
    return found == byPlayer.end() ? nullptr : &found->second;
}

// Ranks start at 1, and 0 means the player is not listed. With 100 keys in the first block,
// position 5 in the second is rank 106.
int RankIndex::Rank(int64_t player) const
{
    const RankKey* key = Find(player);
    if (!key) return 0;
    auto [blockIndex, position] = Locate(*key);
    size_t before = position;
    for (size_t i = 0; i < blockIndex; ++i) before += blocks[i].size();
    return static_cast<int>(before) + 1;
}

// The offset counts from 0. With blocks of 100 and 80, offset 130 and count 20 skip the first
// block and take positions 30 to 49 of the second. An offset past the end gives an empty page.
std::vector<RankKey> RankIndex::Page(int offset, int count) const
{
    std::vector<RankKey> page;
    if (offset < 0 || count <= 0) return page;
    size_t skip = static_cast<size_t>(offset);
    for (const std::vector<RankKey>& block : blocks) {
        if (skip >= block.size()) {
            skip -= block.size();
            continue;
        }
        for (size_t i = skip; i < block.size() && page.size() < static_cast<size_t>(count); ++i)
            page.push_back(block[i]);
        // Later blocks are read from their start, so a page can run across several blocks.
        skip = 0;
        if (page.size() == static_cast<size_t>(count)) break;
    }
    return page;
}
