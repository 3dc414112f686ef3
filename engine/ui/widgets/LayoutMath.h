#pragma once
// The arithmetic of layout groups, over plain numbers so it can be checked on its own. Positions are
// measured from the parent rect's top-left corner, x to the right and y downwards; the components
// turn them into anchors (0, 1), size deltas and anchored positions.
//
// Linear groups (horizontal, vertical): along the main axis, children get their preferred sizes
// when the group has room, sizes between min and preferred when it has less, and the surplus shared
// by flexibility when it has more; without flexibility the row is placed by the child alignment.
// Across, a child fills the inner size within its min and preferred (any size if flexible).
// A child whose size the group does not control keeps its size and is aligned inside its slot.
//
// Grid: every child takes the cell size; cells fill rows (or columns) from the start corner,
// their count fixed by the constraint or fitted to the group's width (height), and the block of
// cells is placed by the child alignment.
#include <vector>

#include "engine/Math.h"

namespace engine {

struct LayoutSizes {
    float min = 0.f;
    float preferred = 0.f;
    float flexible = 0.f;
};

struct LayoutPadding {
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

// Where one child goes along one axis; size only when the group sets it.
struct AxisPlacement {
    float position = 0.f;
    float size = 0.f;
    bool setsSize = false;
};

struct ChildPlacement {
    AxisPlacement x;
    AxisPlacement y;
};

struct LinearLayoutParams {
    bool vertical = false;
    LayoutPadding padding;
    float spacing = 0.f;
    Vector2 alignment;  // 0 left / top, 0.5 centre, 1 right / bottom
    bool controlWidth = false;
    bool controlHeight = false;
    bool forceExpandWidth = true;
    bool forceExpandHeight = true;
    bool reverse = false;
};

struct LayoutChild {
    LayoutSizes width;
    LayoutSizes height;
    Vector2 currentSize;  // used where the group does not control the size
};

std::vector<ChildPlacement> ArrangeLinear(const LinearLayoutParams& params, const std::vector<LayoutChild>& children,
                                          Vector2 groupSize);
// The group's own sizes along an axis (0 x, 1 y), padding included.
LayoutSizes LinearGroupSizes(const LinearLayoutParams& params, const std::vector<LayoutChild>& children, int axis);

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

struct GridLayoutParams {
    LayoutPadding padding;
    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    Vector2 alignment;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

std::vector<ChildPlacement> ArrangeGrid(const GridLayoutParams& params, int childCount, Vector2 groupSize);
// The grid's own sizes; the vertical ones of a flexible grid depend on its current width.
LayoutSizes GridGroupSizes(const GridLayoutParams& params, int childCount, int axis, float groupWidth);

}  // namespace engine
