/*
 * Computes sizes and child placements for linear and grid groups from plain values, with no state
 * kept between calls. Both axes run through the same code, selected by an index of 0 for x and 1
 * for y. Linear arranging first normalises each child's sizes, then uses the group's own totals to
 * decide between shrinking, aligning and stretching. Grid arranging settles the cell counts first,
 * then places the used block and finally each cell in it.
 */
#include "engine/ui/widgets/LayoutMath.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

float Axis(Vector2 v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

float PaddingOf(const LayoutPadding& p, int axis)
{
    return axis == 0 ? p.Horizontal() : p.Vertical();
}
float PaddingStart(const LayoutPadding& p, int axis)
{
    return axis == 0 ? p.left : p.top;
}

// Normalises a child so that 0 <= min <= preferred and flexible >= 0 when the group controls the
// axis; unset values of -1 become 0. Min -1, preferred 50, flexible -1 turn into 0, 50, 0. Later
// clamping relies on that order.
LayoutSizes ChildSizes(const LinearLayoutParams& params, const LayoutChild& child, int axis)
{
    const bool control = axis == 0 ? params.controlWidth : params.controlHeight;
    const bool expand = axis == 0 ? params.forceExpandWidth : params.forceExpandHeight;
    LayoutSizes s;
    if (!control) {
        s.min = s.preferred = Axis(child.currentSize, axis);
        s.flexible = 0.f;
    } else {
        s = axis == 0 ? child.width : child.height;
        s.min = std::max(0.f, s.min);
        s.preferred = std::max(s.min, s.preferred);
        s.flexible = std::max(0.f, s.flexible);
    }
    // Applies to uncontrolled children too: their slot grows while they keep their own size inside
    // it.
    if (expand) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

float StartOffset(const LayoutPadding& padding, Vector2 alignment, int axis, float groupSize, float required)
{
    // Negative when the content is too big, so centred content then overflows both sides equally.
    // With group size 200, padding 10 on each side, 100 required and alignment 0.5, the surplus is
    // 80 and the start 50.
    const float surplus = groupSize - (required + PaddingOf(padding, axis));
    return PaddingStart(padding, axis) + surplus * Axis(alignment, axis);
}

void Place(ChildPlacement& c, int axis, float position, float size, bool setsSize)
{
    AxisPlacement& a = axis == 0 ? c.x : c.y;
    a.position = position;
    a.size = size;
    a.setsSize = setsSize;
}

int CeilCount(int n, int per)
{
    // The small subtraction keeps rounding noise just above a whole number from adding an extra
    // line: 6 by 3 gives 2, 7 by 3 gives 3.
    return per <= 0 ? 1 : static_cast<int>(std::ceil(static_cast<float>(n) / per - 0.001f));
}

int FittedCount(float space, float padding, float cell, float spacing)
{
    // Cells that take up no room fit without bound, and dividing by their pitch would be
    // meaningless. Otherwise one spacing is added to the space because the last cell needs none
    // after it: space 330, padding 20, cell 100 and spacing 5 give 315 / 105, so 3.
    if (cell + spacing <= 0.f) return INT_MAX;
    // Tiny cells or a huge space give counts past int (the cast would be undefined); NaN gives one.
    const float fitted = std::floor((space - padding + spacing + 0.001f) / (cell + spacing));
    if (!(fitted >= 1.f)) return 1;
    // INT_MAX rounds up when converted to float, so the comparison must include equality to keep
    // the cast in range.
    return fitted >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(fitted);
}

}  // namespace

LayoutSizes LinearGroupSizes(const LinearLayoutParams& params, const std::vector<LayoutChild>& children, int axis)
{
    const float padding = PaddingOf(params.padding, axis);
    // True when the axis is not the one the children are lined up on: x for a vertical group, y
    // for a horizontal one.
    const bool across = params.vertical != (axis == 1);
    LayoutSizes total{padding, padding, 0.f};
    if (across) {
        for (const LayoutChild& child : children) {
            const LayoutSizes s = ChildSizes(params, child, axis);
            // The largest child decides the size across. Padding is added per child because the
            // total already starts at the padding.
            total.min = std::max(total.min, s.min + padding);
            total.preferred = std::max(total.preferred, s.preferred + padding);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    } else {
        // The empty check keeps the unsigned size() - 1 from wrapping round.
        float spacingTotal = children.empty() ? 0.f : params.spacing * static_cast<float>(children.size() - 1);
        total.min += spacingTotal;
        total.preferred += spacingTotal;
        for (const LayoutChild& child : children) {
            const LayoutSizes s = ChildSizes(params, child, axis);
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        }
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

std::vector<ChildPlacement> ArrangeLinear(const LinearLayoutParams& params, const std::vector<LayoutChild>& children,
                                          Vector2 groupSize)
{
    std::vector<ChildPlacement> out(children.size());
    for (int axis = 0; axis < 2; ++axis) {
        const float size = Axis(groupSize, axis);
        const bool control = axis == 0 ? params.controlWidth : params.controlHeight;
        const float alignment = Axis(params.alignment, axis);
        const bool across = params.vertical != (axis == 1);
        if (across) {
            const float inner = size - PaddingOf(params.padding, axis);
            for (size_t i = 0; i < children.size(); ++i) {
                const LayoutSizes s = ChildSizes(params, children[i], axis);
                // The upper bound is never below min, as std::clamp requires. With size 200, inner
                // 180, min 50 and preferred 100, a rigid child gets 100 and a flexible one 180.
                const float required = std::clamp(inner, s.min, s.flexible > 0.f ? std::max(s.min, size) : s.preferred);
                const float start = StartOffset(params.padding, params.alignment, axis, size, required);
                if (control) {
                    Place(out[i], axis, start, required, true);
                } else {
                    const float own = Axis(children[i].currentSize, axis);
                    Place(out[i], axis, start + (required - own) * alignment, own, false);
                }
            }
            continue;
        }
        const LayoutSizes total = LinearGroupSizes(params, children, axis);
        float position = PaddingStart(params.padding, axis);
        float perFlexible = 0.f;
        const float surplus = size - total.preferred;
        if (surplus > 0.f) {
            if (total.flexible <= 0.f) {
                // The totals include padding and StartOffset adds it again, so it is taken off
                // here.
                position = StartOffset(params.padding, params.alignment, axis, size,
                                       total.preferred - PaddingOf(params.padding, axis));
            } else {
                // A surplus of 60 over flexibilities 1 and 2 is 20 per unit, so those children
                // gain 20 and 40.
                perFlexible = surplus / total.flexible;
            }
        }
        float lerp = 0.f;
        // Equal totals would divide by zero. Min 100, preferred 200 and size 150 give 0.5; below
        // the total min the children stay at their minimums and overflow.
        if (total.min != total.preferred) lerp = Clamp01((size - total.min) / (total.preferred - total.min));
        for (size_t n = 0; n < children.size(); ++n) {
            // Reversal changes only the order of walking; results stay at the child's own index.
            const size_t i = params.reverse ? children.size() - 1 - n : n;
            const LayoutSizes s = ChildSizes(params, children[i], axis);
            const float childSize = Lerp(s.min, s.preferred, lerp) + s.flexible * perFlexible;
            if (control) {
                Place(out[i], axis, position, childSize, true);
            } else {
                const float own = Axis(children[i].currentSize, axis);
                Place(out[i], axis, position + (childSize - own) * alignment, own, false);
            }
            // Advances by the slot, not by the child's own size, so an uncontrolled child still
            // uses up its full share.
            position += childSize + params.spacing;
        }
    }
    return out;
}

std::vector<ChildPlacement> ArrangeGrid(const GridLayoutParams& params, int childCount, Vector2 groupSize)
{
    std::vector<ChildPlacement> out(static_cast<size_t>(std::max(0, childCount)));
    if (childCount <= 0) return out;
    const int constraintCount = std::max(1, params.constraintCount);
    int cellsX = 1, cellsY = 1;
    if (params.constraint == GridConstraint::FixedColumnCount) {
        cellsX = constraintCount;
        cellsY = CeilCount(childCount, cellsX);
    } else if (params.constraint == GridConstraint::FixedRowCount) {
        cellsY = constraintCount;
        cellsX = CeilCount(childCount, cellsY);
    } else {
        cellsX = FittedCount(groupSize.x, params.padding.Horizontal(), params.cellSize.x, params.spacing.x);
        cellsY = FittedCount(groupSize.y, params.padding.Vertical(), params.cellSize.y, params.spacing.y);
    }
    // The corner's numeric value encodes both sides: the remainder is 1 for right, the quotient 1
    // for lower. LowerLeft, 2, gives 0 and 1.
    const int cornerX = static_cast<int>(params.startCorner) % 2;
    const int cornerY = static_cast<int>(params.startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (params.startAxis == GridAxis::Horizontal) {
        perMainAxis = cellsX;
        // Limits the block to cells in use, so alignment ignores empty ones: 2 children with room
        // for 5 columns are aligned as 2 columns. The wrap length perMainAxis stays unclamped.
        actualX = std::clamp(cellsX, 1, childCount);
        actualY = std::clamp(cellsY, 1, CeilCount(childCount, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, childCount);
        actualX = std::clamp(cellsX, 1, CeilCount(childCount, perMainAxis));
    }
    const Vector2 required{actualX * params.cellSize.x + (actualX - 1) * params.spacing.x,
                           actualY * params.cellSize.y + (actualY - 1) * params.spacing.y};
    const float startX = StartOffset(params.padding, params.alignment, 0, groupSize.x, required.x);
    const float startY = StartOffset(params.padding, params.alignment, 1, groupSize.y, required.y);
    for (int i = 0; i < childCount; ++i) {
        int px, py;
        if (params.startAxis == GridAxis::Horizontal) {
            px = i % perMainAxis;
            py = i / perMainAxis;
        } else {
            px = i / perMainAxis;
            py = i % perMainAxis;
        }
        // Counts from the opposite edge of the used block: with 3 columns, column 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        Place(out[i], 0, startX + (params.cellSize.x + params.spacing.x) * px, params.cellSize.x, true);
        Place(out[i], 1, startY + (params.cellSize.y + params.spacing.y) * py, params.cellSize.y, true);
    }
    return out;
}

LayoutSizes GridGroupSizes(const GridLayoutParams& params, int childCount, int axis, float groupWidth)
{
    const int constraintCount = std::max(1, params.constraintCount);
    const int n = std::max(0, childCount);
    LayoutSizes s;
    if (axis == 0) {
        int minColumns, preferredColumns;
        if (params.constraint == GridConstraint::FixedColumnCount) {
            minColumns = preferredColumns = constraintCount;
        } else if (params.constraint == GridConstraint::FixedRowCount) {
            minColumns = preferredColumns = CeilCount(n, constraintCount);
        } else {
            minColumns = 1;
            // Prefers a roughly square grid: 7 children ask for 3 columns.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        auto width = [&](int columns) {
            // Each column brings a spacing and the last one is taken off: 3 columns of 100 with
            // spacing 5 give 310. The floor of 0 covers zero columns, which would otherwise leave
            // a negative spacing.
            return params.padding.Horizontal() +
                   std::max(0.f, (params.cellSize.x + params.spacing.x) * columns - params.spacing.x);
        };
        s.min = width(minColumns);
        s.preferred = std::max(s.min, width(preferredColumns));
        return s;
    }
    int rows;
    if (params.constraint == GridConstraint::FixedColumnCount) {
        rows = CeilCount(n, constraintCount);
    } else if (params.constraint == GridConstraint::FixedRowCount) {
        rows = constraintCount;
    } else {
        const int columns = FittedCount(groupWidth, params.padding.Horizontal(), params.cellSize.x, params.spacing.x);
        // Dividing by INT_MAX and subtracting CeilCount's tolerance would round a small count to 0
        // rows, so the unbounded case is set to one row.
        rows = columns == INT_MAX ? 1 : CeilCount(n, columns);
    }
    // An empty grid asks for its vertical padding only, even with a fixed row count.
    if (n == 0) rows = 0;
    s.min = s.preferred =
        params.padding.Vertical() + std::max(0.f, (params.cellSize.y + params.spacing.y) * rows - params.spacing.y);
    return s;
}

}  // namespace engine
