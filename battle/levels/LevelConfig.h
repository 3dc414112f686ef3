#pragma once
// The built-in run tables: the defender and tribute grids (process-wide; each run's set-up overwrites
// their cells), the base win score of every level, and the base chips and multipliers of the twelve
// hand types with their raise per hand-type level. Levels and rounds count from 1; the cell of level L
// and round R is at [L - 1][R - 1].
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/hands/PlayCardTypeEnum.h"
#include "engine/BigInteger.h"

class LevelConfig {
public:
    static constexpr int32_t LevelCount = 26;
    static constexpr int32_t GongPinRowCount = 28;

    static const std::vector<engine::BigInteger>& LevelWinScoreArr();
    static std::array<std::array<int32_t, 3>, LevelCount> bossArr;
    static std::array<std::array<int32_t, 3>, GongPinRowCount> gongPinArr;

    // Stored from the highest hand type down: hand type t is at index 12 - t.
    static constexpr std::array<int32_t, 12> CardTypeBaseScoreArr{200, 150, 140, 110, 60, 40, 35, 30, 30, 20, 10, 5};
    static constexpr std::array<int32_t, 12> CardTypeScoreRaiseArr{50, 35, 40, 40, 30, 25, 15, 30, 20, 20, 15, 10};
    static constexpr std::array<int32_t, 12> CardTypeBaseRateArr{12, 10, 10, 8, 7, 4, 4, 4, 3, 2, 2, 1};
    static constexpr std::array<int32_t, 12> CardTypeRateRaiseArr{3, 3, 4, 4, 3, 2, 2, 3, 2, 1, 1, 1};

    // Base chips and multiplier at the run's level of the type (level 1 when the run has no entry for
    // it; the lookup adds none).
    static int32_t CardTypeScore(PlayCardTypeEnum type);
    static int32_t CardTypeRate(PlayCardTypeEnum type);
    // At a given level: base + raise × (level − 1), saturated to 32 bits; 0 for a type outside 1 to 12.
    static int32_t CardTypeLevelScore(PlayCardTypeEnum type, int32_t level);
    static int32_t CardTypeLevelRate(PlayCardTypeEnum type, int32_t level);
    static std::string GetZhanlingName(PlayCardTypeEnum type);
    static PlayCardTypeEnum GetPlayCardType(int32_t index);
    static int32_t GetCurrentRoundGold(int32_t round);

    // The defender of a level's round, or 0 (logged) outside the grid.
    static int32_t BossId(int32_t level, int32_t round);
    // The base win score of a level, or 0 (logged) outside the table.
    static engine::BigInteger WinScore(int32_t level);
};
