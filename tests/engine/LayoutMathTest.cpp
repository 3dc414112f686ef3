/*
 * Runs the row, column and grid arithmetic on plain numbers, with no widgets involved. The helpers
 * build children and a base set of row parameters, and each case changes what it needs before
 * calling ArrangeLinear or ArrangeGrid. The placements that come back hold a position and size per
 * axis, in child order even when the layout runs in reverse. LinearGroupSizes and GridGroupSizes
 * are checked beside them for the size the group itself asks for, where axis 0 is width and axis 1
 * is height.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/widgets/LayoutMath.h"

using namespace engine;

namespace {

LayoutChild Child(float minW, float prefW, float flexW, float minH = 0.f, float prefH = 0.f, float flexH = 0.f)
{
    // The last pair is the child's own size, 30 x 20, which counts only when the layout does not
    // control that axis.
    return LayoutChild{{minW, prefW, flexW}, {minH, prefH, flexH}, {30.f, 20.f}};
}

std::vector<float> Xs(const std::vector<ChildPlacement>& p)
{
    std::vector<float> r;
    for (const auto& c : p) r.push_back(c.x.position);
    return r;
}

std::vector<float> Widths(const std::vector<ChildPlacement>& p)
{
    std::vector<float> r;
    for (const auto& c : p) r.push_back(c.x.size);
    return r;
}

LinearLayoutParams Row()
{
    LinearLayoutParams p;
    // The order is left, right, top, bottom, so padding takes 10 from the width and 20 from the
    // height.
    p.padding = {5.f, 5.f, 10.f, 10.f};
    p.spacing = 10.f;
    p.alignment = {0.5f, 0.5f};
    p.controlWidth = p.controlHeight = true;
    // With expansion off, a child of flexibility 0 gets no share of spare room, and what is left
    // goes to alignment.
    p.forceExpandWidth = p.forceExpandHeight = false;
    return p;
}

TEST(LayoutMath, RowWithRoomIsPlacedByAlignment)
{
    // The second child prefers a height of 500, far over the room, to show the cut to the inner
    // 80.
    const std::vector<LayoutChild> kids{Child(50, 100, 0, 0, 40), Child(50, 200, 0, 0, 500), Child(50, 100, 0)};
    const auto p = ArrangeLinear(Row(), kids, {500.f, 100.f});
    // preferred row: 5 + 100 + 10 + 200 + 10 + 100 + 5 = 430; 70 left, centred.
    EXPECT_EQ(Xs(p), (std::vector<float>{40.f, 150.f, 360.f}));
    EXPECT_EQ(Widths(p), (std::vector<float>{100.f, 200.f, 100.f}));
    // Across: within min and preferred of the inner 80, centred.
    EXPECT_FLOAT_EQ(p[0].y.size, 40.f);
    // Top padding 10 plus half of the 40 left over in the inner height gives 30.
    EXPECT_FLOAT_EQ(p[0].y.position, 30.f);
    EXPECT_FLOAT_EQ(p[1].y.size, 80.f);
    EXPECT_FLOAT_EQ(p[1].y.position, 10.f);

    // Alignment 1 puts all 70 spare units before the row, so it starts at 5 + 70 = 75 and the next
    // child at 75 + 100 + 10 = 185.
    LinearLayoutParams right = Row();
    right.alignment = {1.f, 0.f};
    EXPECT_EQ(Xs(ArrangeLinear(right, kids, {500.f, 100.f})), (std::vector<float>{75.f, 185.f, 395.f}));
}

TEST(LayoutMath, RowShortOfRoomShrinksTowardsMinAndSharesSurplusByFlexibility)
{
    const std::vector<LayoutChild> kids{Child(50, 100, 1), Child(50, 200, 3)};
    // min row 5+50+10+50+5 = 120, preferred 320: at 220 each child is halfway.
    EXPECT_EQ(Widths(ArrangeLinear(Row(), kids, {220.f, 50.f})), (std::vector<float>{75.f, 125.f}));
    // 100 is less than the minimum row of 120: children stop at their minimum and the row
    // overflows.
    EXPECT_EQ(Widths(ArrangeLinear(Row(), kids, {100.f, 50.f})), (std::vector<float>{50.f, 50.f}));
    // 80 over preferred: a quarter to the first, three quarters to the second, from the padding.
    const auto wide = ArrangeLinear(Row(), kids, {400.f, 50.f});
    EXPECT_EQ(Widths(wide), (std::vector<float>{120.f, 260.f}));
    EXPECT_EQ(Xs(wide), (std::vector<float>{5.f, 135.f}));
    LinearLayoutParams expand = Row();
    expand.forceExpandWidth = true;  // everyone at least flexibility 1
    // Flexibilities 1 and 3 already reach the floor of 1, so the split stays the same as without
    // expansion.
    EXPECT_EQ(Widths(ArrangeLinear(expand, kids, {400.f, 50.f})), (std::vector<float>{120.f, 260.f}));
}

TEST(LayoutMath, UncontrolledChildrenKeepTheirSizeInsideTheirSlot)
{
    LinearLayoutParams p = Row();
    p.controlWidth = p.controlHeight = false;
    p.forceExpandWidth = true;
    p.alignment = {0.f, 0.f};
    const std::vector<LayoutChild> kids{Child(0, 0, 0), Child(0, 0, 0)};  // 30 x 20 each
    const auto out = ArrangeLinear(p, kids, {200.f, 100.f});
    // 200 - 10 padding - 10 spacing - 60 = 120 extra, 60 to each expanded slot, child left in it.
    EXPECT_EQ(Xs(out), (std::vector<float>{5.f, 105.f}));
    // setsSize is false here, so the reported size is the child's own and the caller has none to
    // apply.
    EXPECT_FALSE(out[0].x.setsSize);
    EXPECT_FLOAT_EQ(out[0].x.size, 30.f);
    EXPECT_FLOAT_EQ(out[1].y.position, 10.f);
    // Own sizes stand in for preferred ones: 10 + 30 + 10 + 30 = 80 along the row, and 20 + 20 =
    // 40 across it.
    EXPECT_FLOAT_EQ(LinearGroupSizes(p, kids, 0).preferred, 80.f);
    EXPECT_FLOAT_EQ(LinearGroupSizes(p, kids, 1).preferred, 40.f);
}

TEST(LayoutMath, VerticalReverseAndGroupSizes)
{
    LinearLayoutParams p = Row();
    p.vertical = true;
    p.reverse = true;
    p.alignment = {0.f, 0.f};
    const std::vector<LayoutChild> kids{Child(0, 0, 0, 10, 30), Child(0, 0, 0, 10, 50)};
    const auto out = ArrangeLinear(p, kids, {100.f, 300.f});
    EXPECT_FLOAT_EQ(out[1].y.position, 10.f);  // reversed: the last child first
    // The last child is 50 high, so the first one starts at 10 + 50 + 10 = 70.
    EXPECT_FLOAT_EQ(out[0].y.position, 70.f);
    const LayoutSizes h = LinearGroupSizes(p, kids, 1);
    EXPECT_FLOAT_EQ(h.min, 20.f + 10.f + 20.f);
    EXPECT_FLOAT_EQ(h.preferred, 20.f + 10.f + 80.f);
    // With no children only the padding remains; no spacing is counted or subtracted.
    EXPECT_FLOAT_EQ(LinearGroupSizes(p, {}, 1).preferred, 20.f);
}

TEST(LayoutMath, GridFixedColumnsFillRowsFromTheStartCorner)
{
    GridLayoutParams g;
    g.cellSize = {100.f, 50.f};
    g.spacing = {10.f, 5.f};
    g.padding = {20.f, 0.f, 30.f, 0.f};
    g.constraint = GridConstraint::FixedColumnCount;
    g.constraintCount = 3;
    auto out = ArrangeGrid(g, 7, {1000.f, 1000.f});
    ASSERT_EQ(out.size(), 7u);
    EXPECT_FLOAT_EQ(out[0].x.position, 20.f);
    // Columns step by 100 + 10, so the third starts at 20 + 220 = 240; rows step by 50 + 5 from
    // the top padding of 30.
    EXPECT_FLOAT_EQ(out[2].x.position, 240.f);
    EXPECT_FLOAT_EQ(out[3].x.position, 20.f);
    EXPECT_FLOAT_EQ(out[3].y.position, 85.f);
    EXPECT_FLOAT_EQ(out[6].y.position, 140.f);
    EXPECT_TRUE(out[6].x.setsSize);
    EXPECT_FLOAT_EQ(out[6].y.size, 50.f);

    g.startCorner = GridCorner::LowerRight;
    out = ArrangeGrid(g, 7, {1000.f, 1000.f});
    // The first child now takes the last column and the last of the three rows.
    EXPECT_FLOAT_EQ(out[0].x.position, 240.f);
    EXPECT_FLOAT_EQ(out[0].y.position, 140.f);

    g.startCorner = GridCorner::UpperLeft;
    g.startAxis = GridAxis::Vertical;  // fill columns of ceil(7/3) = 3 rows
    out = ArrangeGrid(g, 7, {1000.f, 1000.f});
    EXPECT_FLOAT_EQ(out[1].x.position, 20.f);
    EXPECT_FLOAT_EQ(out[1].y.position, 85.f);
    EXPECT_FLOAT_EQ(out[3].x.position, 130.f);
}

TEST(LayoutMath, FlexibleGridFitsTheWidthAndIsAligned)
{
    GridLayoutParams g;
    g.cellSize = {100.f, 100.f};
    g.spacing = {10.f, 10.f};
    g.alignment = {0.5f, 0.f};
    // 350 wide fits 3 columns (3 * 100 + 2 * 10 = 320), centred: 15 on each side.
    auto out = ArrangeGrid(g, 5, {350.f, 500.f});
    EXPECT_FLOAT_EQ(out[0].x.position, 15.f);
    EXPECT_FLOAT_EQ(out[3].x.position, 15.f);
    EXPECT_FLOAT_EQ(out[3].y.position, 110.f);
    // Two children in a wide grid: the block is two cells wide, still centred.
    out = ArrangeGrid(g, 2, {350.f, 500.f});
    EXPECT_FLOAT_EQ(out[0].x.position, 70.f);

    // Three columns fit in 350, so five children need two rows: 2 * 100 + 10 = 210.
    EXPECT_FLOAT_EQ(GridGroupSizes(g, 5, 1, 350.f).preferred, 210.f);
    EXPECT_FLOAT_EQ(GridGroupSizes(g, 5, 0, 350.f).preferred, 320.f);  // ceil(sqrt(5)) columns
    g.constraint = GridConstraint::FixedRowCount;
    g.constraintCount = 2;
    // Two fixed rows need ceil(5/2) = 3 columns, whatever the width passed in.
    EXPECT_FLOAT_EQ(GridGroupSizes(g, 5, 0, 0.f).preferred, 320.f);
    EXPECT_FLOAT_EQ(GridGroupSizes(g, 5, 1, 0.f).preferred, 210.f);
    EXPECT_TRUE(ArrangeGrid(g, 0, {100.f, 100.f}).empty());
}

TEST(LayoutMath, FlexibleGridCountsPastIntStayInOneRow)
{
    GridLayoutParams g;
    // Converting a float beyond the int range to int is undefined in C++, so the column count has
    // to be bounded before any such conversion.
    g.cellSize = {1e-30f, 1e-30f};  // more columns fit than an int can count
    auto out = ArrangeGrid(g, 3, {1080.f, 1920.f});
    ASSERT_EQ(out.size(), 3u);
    for (const ChildPlacement& c : out) EXPECT_FLOAT_EQ(c.y.position, 0.f);
    EXPECT_GT(out[2].x.position, out[1].x.position);
    EXPECT_FLOAT_EQ(GridGroupSizes(g, 3, 1, 1080.f).preferred, 1e-30f);
}

}  // namespace
