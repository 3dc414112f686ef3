/*
 * Declares a layout group whose cells take their size from the group and not from the children.
 * Each setter stores its value and then sends a layout notice for the object, which is how a
 * change made at run time leads to a new arrangement. The two layout passes share Arrange, one for
 * each axis.
 */
#pragma once
// Children in a grid of equal cells (see LayoutMath.h).
// Template properties: "cellSize", "spacing" ([x, y]), "startCorner" ("UpperLeft", "UpperRight",
// "LowerLeft", "LowerRight"), "startAxis" ("Horizontal", "Vertical"), "constraint" ("Flexible",
// "FixedColumnCount", "FixedRowCount"), "constraintCount".
#include "engine/ui/widgets/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 s)
    {
        cellSize = s;
        NoticeLayoutChange(Object());
    }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 s)
    {
        spacing = s;
        NoticeLayoutChange(Object());
    }
    void SetStartCorner(GridCorner c)
    {
        startCorner = c;
        NoticeLayoutChange(Object());
    }
    void SetStartAxis(GridAxis a)
    {
        startAxis = a;
        NoticeLayoutChange(Object());
    }
    GridConstraint Constraint() const { return constraint; }
    void SetConstraint(GridConstraint c)
    {
        constraint = c;
        NoticeLayoutChange(Object());
    }
    int ConstraintCount() const { return constraintCount; }
    // At least 1.
    void SetConstraintCount(int n)
    {
        // A count below 1 would leave a fixed grid without a column or row, so 0 and negative
        // numbers become 1.
        constraintCount = n < 1 ? 1 : n;
        NoticeLayoutChange(Object());
    }

    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }

protected:
    // Reports the group's own needs for one axis, 0 being horizontal and 1 vertical.
    LayoutSizes Sizes(int axis) const override;
    void Deserialize(const Properties& properties) override;

private:
    GridLayoutParams Params() const;
    void Arrange(int axis);

    // Applied to every child, whatever size the child itself asks for.
    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    // Stays at 1 or more, as the setter and Deserialize both enforce it. It is kept while the
    // constraint is Flexible, so switching to a fixed one uses the last count set.
    int constraintCount = 2;
};

}  // namespace engine
