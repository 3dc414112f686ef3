/*
 * Pins the seeded generator to fixed outputs, so that a change in its arithmetic, or a platform
 * that computes differently, fails. The integer and float ranges are derived from the same raw
 * draws, and the unseeded generator must give the same sequence once it is reseeded.
 */
#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "engine/Random.h"

using engine::Random;

TEST(Random, Seed42GoldenValues)
{
    Random random(42);
    std::vector<uint32_t> values;
    for (int i = 0; i < 4; ++i) values.push_back(random.NextUInt());
    EXPECT_EQ(values, (std::vector<uint32_t>{3270867926u, 1795671209u, 1924641435u, 1143034755u}));
}

TEST(Random, Seed42RangeGoldenValues)
{
    Random random(42);
    std::vector<int32_t> values;
    for (int i = 0; i < 4; ++i) values.push_back(random.Range(0, 100));
    // Each result is the raw draw scaled by the width: 3270867926 * 100 / 2^32 = 76.15, rounded
    // down to 76. Taking the remainder would give 26.
    EXPECT_EQ(values, (std::vector<int32_t>{76, 41, 44, 26}));
}

// Bit for bit, so that a compiler fusing the scale and the offset into one multiply-add (phones have
// it; about half the draws then differ in the last place) fails here.
TEST(Random, Seed42FloatRangeGoldenValues)
{
    Random random(42);
    std::vector<uint32_t> bits;
    for (int i = 0; i < 8; ++i) bits.push_back(std::bit_cast<uint32_t>(random.Range(-3.7f, 12.1f)));
    EXPECT_EQ(bits, (std::vector<uint32_t>{0x4105526a, 0x4039f847, 0x40585599, 0x3f0141bc, 0x413769fa, 0x4030f14f,
                                           0x410e07e7, 0x41180ffb}));
}

TEST(Random, NegativeSeedUsesItsBitsZeroExtended)
{
    Random negative(-1);
    Random unsignedSame(static_cast<int32_t>(0xFFFFFFFFu));
    EXPECT_EQ(negative.NextUInt(), unsignedSame.NextUInt());
    Random a(-1000), b(-1000);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(a.Range(-50, 50), b.Range(-50, 50));
}

TEST(Random, EmptyRangeGivesLowerBoundAndConsumesOneValue)
{
    Random drawn(7), reference(7);
    // An empty or reversed range still uses up one draw, so later values do not depend on whether
    // the bounds happened to meet. The reference generator skips two draws to match.
    EXPECT_EQ(drawn.Range(5, 5), 5);
    EXPECT_EQ(drawn.Range(9, 3), 9);
    reference.NextUInt();
    reference.NextUInt();
    EXPECT_EQ(drawn.NextUInt(), reference.NextUInt());
}

TEST(Random, RangeStaysInsideBoundsIncludingExtremes)
{
    Random random(123);
    for (int i = 0; i < 1000; ++i) {
        // The width, 2^32 - 1, does not fit in an int32_t, so the subtraction must not be done in
        // that type. The upper bound is exclusive.
        const int32_t v = random.Range(INT32_MIN, INT32_MAX);
        EXPECT_GE(v, INT32_MIN);
        EXPECT_LT(v, INT32_MAX);
        const float f = random.Range(0.5f, 1.5f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LT(f, 1.5f);
    }
}

TEST(Random, AReseededUnseededDrawRepeatsTheSeedsSequence)
{
    engine::UnseededRandom::Reseed(42);
    std::vector<int32_t> first;
    for (int i = 0; i < 4; ++i) first.push_back(engine::UnseededRandom::Range(0, 100));
    EXPECT_EQ(first, (std::vector<int32_t>{76, 41, 44, 26})) << "the seeded generator's sequence";
    // The generator's state is shared, so reseeding restarts the sequence from its first value.
    engine::UnseededRandom::Reseed(42);
    for (int32_t expected : first) EXPECT_EQ(engine::UnseededRandom::Range(0, 100), expected);
}
