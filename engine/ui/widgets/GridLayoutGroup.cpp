/*
 * Feeds a group's settings and children into the grid maths and writes the result back to the
 * children. Params gathers the settings for both uses: Sizes, which reports what the group needs,
 * and Arrange, which places the children. Each layout pass handles one axis, with 0 for x and 1
 * for y. Child order matters, as placements are matched to children by index.
 */
#include "engine/ui/widgets/GridLayoutGroup.h"

#include <string>

#include "engine/Log.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectMath.h"

namespace engine {

GridLayoutParams GridLayoutGroup::Params() const
{
    GridLayoutParams p;
    p.padding = padding;
    p.cellSize = cellSize;
    p.spacing = spacing;
    p.startCorner = startCorner;
    p.startAxis = startAxis;
    p.alignment = AlignmentFactors();
    p.constraint = constraint;
    p.constraintCount = constraintCount;
    return p;
}

LayoutSizes GridLayoutGroup::Sizes(int axis) const
{
    // Only the number of children counts here, not their own sizes, because the cells are all
    // equal. The group's width is passed for either axis.
    return GridGroupSizes(Params(), static_cast<int>(RectChildren().size()), axis, RectSize(Object()).x);
}

void GridLayoutGroup::Arrange(int axis)
{
    const std::vector<SceneObject*> objects = RectChildren();
    const Vector2 size = RectSize(Object());
    // The whole grid is worked out in both passes, from the size the group has at that moment, but
    // each pass writes only its own axis. The vertical pass therefore sees any width set since the
    // horizontal one.
    const auto placements = ArrangeGrid(Params(), static_cast<int>(objects.size()), size);
    for (size_t i = 0; i < objects.size(); ++i) {
        SetChildAlongAxis(*objects[i], axis, axis == 0 ? placements[i].x : placements[i].y, size);
    }
}

void GridLayoutGroup::Deserialize(const Properties& properties)
{
    LayoutGroup::Deserialize(properties);
    properties.Read("cellSize", cellSize);
    properties.Read("spacing", spacing);
    // Holds the same lower limit as SetConstraintCount: a 0 or -3 in the template becomes 1.
    if (properties.Read("constraintCount", constraintCount) && constraintCount < 1) constraintCount = 1;
    std::string s;
    // An unknown word in any of the three settings below is logged and the setting keeps the value
    // it had.
    if (properties.Read("startCorner", s)) {
        if (s == "UpperLeft")
            startCorner = GridCorner::UpperLeft;
        else if (s == "UpperRight")
            startCorner = GridCorner::UpperRight;
        else if (s == "LowerLeft")
            startCorner = GridCorner::LowerLeft;
        else if (s == "LowerRight")
            startCorner = GridCorner::LowerRight;
        else
            Log::Warning(properties.Where() + ": unknown start corner \"" + s + "\"");
    }
    if (properties.Read("startAxis", s)) {
        if (s == "Horizontal")
            startAxis = GridAxis::Horizontal;
        else if (s == "Vertical")
            startAxis = GridAxis::Vertical;
        else
            Log::Warning(properties.Where() + ": unknown start axis \"" + s + "\"");
    }
    if (properties.Read("constraint", s)) {
        if (s == "Flexible")
            constraint = GridConstraint::Flexible;
        else if (s == "FixedColumnCount")
            constraint = GridConstraint::FixedColumnCount;
        else if (s == "FixedRowCount")
            constraint = GridConstraint::FixedRowCount;
        else
            Log::Warning(properties.Where() + ": unknown grid constraint \"" + s + "\"");
    }
}

}  // namespace engine
