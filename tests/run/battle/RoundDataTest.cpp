/*
 * Checks that a new RoundData starts with zero amounts and unset events, card and hero, and that
 * its double addScore converts to whole chips within int32.
 */
#include <gtest/gtest.h>

#include <limits>

#include "battle/fight/RoundData.h"

namespace {

TEST(RoundData, ANewRecordHoldsNothing)
{
    const RoundData data;
    EXPECT_EQ(data.EvenType, MagicEventEnum::Null);
    EXPECT_FALSE(data.IsTakeEffect);
    EXPECT_FALSE(data.IsWeaponEffect);
    EXPECT_EQ(data.CardTypeBaseRateGain, engine::BigInteger(0));
    EXPECT_EQ(data.ScoreTotal, engine::BigInteger(0));
    EXPECT_EQ(data.RateTotal, engine::BigInteger(0));
    EXPECT_EQ(data.CardTypeBaseScoreGain, 0);
    EXPECT_EQ(data.GoldGain, 0);
    EXPECT_EQ(data.addScore, 0.0);
    EXPECT_EQ(data.multipliRate, 0.0);
    EXPECT_TRUE(data.CardArrOrigin.empty());
    EXPECT_FALSE(data.currentCard);
    EXPECT_FALSE(data.heroInfo);
    EXPECT_EQ(data.weaponEventEnum, WeaponEventEnum::Null);
}

TEST(RoundData, AddScoreCountsWholeChipsOnly)
{
    struct Case {
        double addScore;
        int32_t chips;
    };
    // The fraction is cut off, not rounded, and negative values and NaN give 0. The last case
    // exceeds int32 and stops at the maximum, because casting an out-of-range double directly is
    // undefined in C++.
    for (const Case& c :
         {Case{7.9, 7}, Case{7.0, 7}, Case{0.4, 0}, Case{-3.0, 0}, Case{std::numeric_limits<double>::quiet_NaN(), 0},
          Case{1e12, std::numeric_limits<int32_t>::max()}}) {
        RoundData data;
        data.addScore = c.addScore;
        EXPECT_EQ(data.AddScoreChips(), c.chips) << c.addScore;
    }
}

}  // namespace
