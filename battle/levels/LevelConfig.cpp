/*
 * Supplies the numbers a run is built on: who defends a level's round, the score that wins a
 * level, and the chips and multiplier of a hand type. The two grids start from computed defaults
 * and stay writable, while the score and hand-type tables are fixed. Score and rate requests
 * without a level first read the type's level from the running BattleManager, then go through the
 * same base-plus-raise formula as those with a level. Requests outside a table get a fallback
 * value instead of an out-of-range read.
 */
#include "battle/levels/LevelConfig.h"

#include <algorithm>
#include <limits>

#include "battle/run/BattleManager.h"
#include "core/log/RyxDebug.h"

namespace {
using Grid3 = std::array<int32_t, 3>;

std::array<Grid3, LevelConfig::LevelCount> InitialBosses()
{
    std::array<Grid3, LevelConfig::LevelCount> grid{};
    // Only the third round differs by level: row 0 (level 1) gets 1, 2, 3 and row 24 (level 25)
    // gets 1, 2, 27. The last level is set apart below.
    for (int32_t row = 0; row < LevelConfig::LevelCount - 1; ++row) grid[static_cast<size_t>(row)] = {1, 2, row + 3};
    grid[LevelConfig::LevelCount - 1] = {1, 2, 4};
    return grid;
}

std::array<Grid3, LevelConfig::GongPinRowCount> InitialTributes()
{
    std::array<Grid3, LevelConfig::GongPinRowCount> grid{};
    // Here row counts from 1 and is shifted only when stored. Rows 1 to 9 take consecutive pairs,
    // so row 4 gives 7 and 8; rows 10 to 13 have their own pairs, and rows 14 to 28 keep the
    // default 1 and 2. The third cell is 0 throughout.
    for (int32_t row = 1; row <= LevelConfig::GongPinRowCount; ++row) {
        Grid3 cells{1, 2, 0};
        if (row <= 9) cells = {2 * row - 1, 2 * row, 0};
        if (row == 10) cells = {1, 19, 0};
        if (row == 11) cells = {1, 20, 0};
        if (row == 12) cells = {21, 22, 0};
        if (row == 13) cells = {23, 24, 0};
        grid[static_cast<size_t>(row - 1)] = cells;
    }
    return grid;
}

// Index of hand type t in the tables, or -1 for a type outside 1 to 12.
int TypeIndex(PlayCardTypeEnum type)
{
    const auto t = static_cast<int32_t>(type);
    return t >= 1 && t <= 12 ? 12 - t : -1;
}

int32_t AtLevel(const std::array<int32_t, 12>& base, const std::array<int32_t, 12>& raise, PlayCardTypeEnum type,
                int32_t level)
{
    const int i = TypeIndex(type);
    if (i < 0) return 0;
    // The sum is formed in 64 bits so that a huge level cannot overflow before the clamp. For
    // YiDui (type 2, index 10) at level 3 the score is 10 + 15 × 2 = 40 and the rate 2 + 1 × 2 =
    // 4.
    const int64_t value = base[static_cast<size_t>(i)] +
                          static_cast<int64_t>(raise[static_cast<size_t>(i)]) * (static_cast<int64_t>(level) - 1);
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t RunLevelOf(PlayCardTypeEnum type)
{
    // Find is used rather than GetPlayCardTypeInfo, which would add an entry to the run just
    // because a score was asked for.
    const PlayCardTypeInfo* info = BattleManager::Instance().DicPlayCardTypeInfo.Find(type);
    return info ? info->PlayCardLevel : 1;
}
}  // namespace

std::array<std::array<int32_t, 3>, LevelConfig::LevelCount> LevelConfig::bossArr = InitialBosses();
std::array<std::array<int32_t, 3>, LevelConfig::GongPinRowCount> LevelConfig::gongPinArr = InitialTributes();

const std::vector<engine::BigInteger>& LevelConfig::LevelWinScoreArr()
{
    // Parsed once, at the first call, and kept for the life of the process. The values are written
    // as text because the largest, 5 followed by 19 zeros, does not fit in 64 bits.
    static const std::vector<engine::BigInteger> scores = [] {
        const char* texts[] = {"300",
                               "800",
                               "2000",
                               "5000",
                               "11000",
                               "20000",
                               "35000",
                               "50000",
                               "120000",
                               "500000",
                               "2000000",
                               "5000000",
                               "20000000",
                               "100000000",
                               "1000000000",
                               "10000000000",
                               "100000000000",
                               "1000000000000",
                               "100000000000000",
                               "10000000000000000",
                               "100000000000000000",
                               "1000000000000000000",
                               "5000000000000000000",
                               "10000000000000000000",
                               "50000000000000000000",
                               "10000000000000000000"};
        std::vector<engine::BigInteger> values;
        for (const char* text : texts) values.push_back(engine::BigInteger::Parse(text));
        return values;
    }();
    return scores;
}

int32_t LevelConfig::CardTypeScore(PlayCardTypeEnum type)
{
    return CardTypeLevelScore(type, RunLevelOf(type));
}
int32_t LevelConfig::CardTypeRate(PlayCardTypeEnum type)
{
    return CardTypeLevelRate(type, RunLevelOf(type));
}

int32_t LevelConfig::CardTypeLevelScore(PlayCardTypeEnum type, int32_t level)
{
    return AtLevel(CardTypeBaseScoreArr, CardTypeScoreRaiseArr, type, level);
}

int32_t LevelConfig::CardTypeLevelRate(PlayCardTypeEnum type, int32_t level)
{
    return AtLevel(CardTypeBaseRateArr, CardTypeRateRaiseArr, type, level);
}

std::string LevelConfig::GetZhanlingName(PlayCardTypeEnum type)
{
    // These names run upward from type 1, the reverse of the score and rate arrays, hence the
    // index t - 1 here and 12 - t there. A type outside 1 to 12 gives an empty name.
    static constexpr const char* names[] = {"DanBing",          "JieDui",          "FangXing", "SanJiao",
                                            "ChangShe",         "HuangJin",        "YanXing",  "SiRen",
                                            "HuangJinChangShe", "HuangJinYanXing", "WuRen",    "HuangJinWuRen"};
    const auto t = static_cast<int32_t>(type);
    return t >= 1 && t <= 12 ? names[t - 1] : std::string();
}

PlayCardTypeEnum LevelConfig::GetPlayCardType(int32_t index)
{
    // The inverse of TypeIndex: index 0 is type 12 and index 11 is type 1. An index outside the
    // arrays falls back to GaoZhang.
    return index >= 0 && index <= 11 ? static_cast<PlayCardTypeEnum>(12 - index) : PlayCardTypeEnum::GaoZhang;
}

int32_t LevelConfig::GetCurrentRoundGold(int32_t round)
{
    if (round == 1) return 3;
    if (round == 2) return 4;
    // Reached by round 3 and also by a round outside 1 to 3, as nothing is rejected here.
    return 5;
}

int32_t LevelConfig::BossId(int32_t level, int32_t round)
{
    if (level < 1 || level > LevelCount || round < 1 || round > 3) {
        RyxDebug::LogError("No defender for level " + std::to_string(level) + " round " + std::to_string(round));
        return 0;
    }
    // Reads the grid as it stands now, so the answer follows the run's set-up once that has
    // overwritten the cells.
    return bossArr[static_cast<size_t>(level - 1)][static_cast<size_t>(round - 1)];
}

engine::BigInteger LevelConfig::WinScore(int32_t level)
{
    const auto& scores = LevelWinScoreArr();
    if (level < 1 || level > static_cast<int32_t>(scores.size())) {
        RyxDebug::LogError("No win score for level " + std::to_string(level));
        return 0;
    }
    return scores[static_cast<size_t>(level - 1)];
}
