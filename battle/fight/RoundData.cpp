/*
 * Turns a floating-point gain into whole 32-bit chips; the negated first test makes NaN give 0 as
 * well.
 */
#include "battle/fight/RoundData.h"

#include <cmath>
#include <limits>

int32_t RoundData::AddScoreChips() const
{
    if (!(addScore > 0.0)) return 0;
    const double truncated = std::trunc(addScore);
    if (truncated >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(truncated);
}
