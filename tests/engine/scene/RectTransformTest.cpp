/*
 * Checks the arithmetic between pivot, size, position and corner offsets, and what assignment does
 * to a transform. The transforms stand alone, without a scene object.
 */
#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"

using namespace engine;

namespace {

TEST(RectTransformData, OffsetsFollowPositionSizeAndPivot)
{
    RectTransform r;
    r.SetPivot({0.25f, 1.f});
    r.SetSizeDelta({100, 40});
    r.SetAnchoredPosition({10, 0});
    // The lower corner is position minus pivot times size: 10 - 0.25 * 100 = -15 and 0 - 1 * 40 =
    // -40. Adding the size gives (85, 0).
    EXPECT_EQ(r.OffsetMin(), Vector2(-15, -40));
    EXPECT_EQ(r.OffsetMax(), Vector2(85, 0));

    r.SetOffsetMin({-35, -60});
    EXPECT_EQ(r.OffsetMax(), Vector2(85, 0)) << "the other corner stays";
    // The size follows from the corners: 85 + 35 = 120 and 0 + 60 = 60.
    EXPECT_EQ(r.SizeDelta(), Vector2(120, 60));
    r.SetOffsetMax({5, 10});
    EXPECT_EQ(r.OffsetMin(), Vector2(-35, -60));
    EXPECT_EQ(r.SizeDelta(), Vector2(40, 70));
}

TEST(RectTransformData, PositionKeepsZAndCopiesKeepTheirOwner)
{
    RectTransform r;
    r.SetAnchoredPosition3D({1, 2, 3});
    r.SetAnchoredPosition({4, 5});
    EXPECT_EQ(r.AnchoredPosition3D(), Vector3(4, 5, 3));
    uint64_t before = r.Version();
    RectTransform other;
    other.SetLocalScale({2, 2, 2});
    r = other;
    // Assignment counts as a change, so the version must rise rather than be copied from the
    // source.
    EXPECT_GT(r.Version(), before);
    EXPECT_EQ(r.LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(r.Owner(), nullptr);
}

}  // namespace
