/*
 * Turns the children into size records, passes them with the group's settings to the linear layout
 * maths, and writes the placements back. Sizes and Arrange share Params and Children, so what the
 * group asks for and how it places its children rest on the same input. One code path serves rows
 * and columns, told apart by the vertical flag in Params.
 */
#include "engine/ui/widgets/HorizontalOrVerticalLayoutGroup.h"

#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/widgets/LayoutUtility.h"

namespace engine {

LinearLayoutParams HorizontalOrVerticalLayoutGroup::Params() const
{
    LinearLayoutParams p;
    p.vertical = vertical;
    p.padding = padding;
    p.spacing = spacing;
    p.alignment = AlignmentFactors();
    p.controlWidth = controlWidth;
    p.controlHeight = controlHeight;
    p.forceExpandWidth = forceExpandWidth;
    p.forceExpandHeight = forceExpandHeight;
    p.reverse = reverse;
    return p;
}

std::vector<LayoutChild> HorizontalOrVerticalLayoutGroup::Children(const std::vector<SceneObject*>& objects,
                                                                   Vector2 groupSize) const
{
    std::vector<LayoutChild> kids;
    kids.reserve(objects.size());
    for (SceneObject* o : objects) {
        LayoutChild c;
        // A child's current size is needed only if the group leaves at least one axis to the
        // child. On a controlled axis the child's layout sizes are asked for instead, so with only
        // width controlled a child gets both records.
        if (!controlWidth || !controlHeight) c.currentSize = ChildSize(*o, groupSize);
        if (controlWidth) c.width = LayoutUtility::GetSizes(*o, 0);
        if (controlHeight) c.height = LayoutUtility::GetSizes(*o, 1);
        kids.push_back(c);
    }
    return kids;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Sizes(int axis) const
{
    const bool needsSize = !controlWidth || !controlHeight;
    // The group's own rect is looked up only when Children will use it. With both axes controlled
    // the zero vector is passed but not read.
    return LinearGroupSizes(Params(), Children(RectChildren(), needsSize ? RectSize(Object()) : Vector2{}), axis);
}

void HorizontalOrVerticalLayoutGroup::Arrange(int axis)
{
    const std::vector<SceneObject*> objects = RectChildren();
    const Vector2 size = RectSize(Object());
    // Both axes are computed in each pass and one is written. The record at index i belongs to
    // objects[i], so Children must keep the order and skip no one.
    const auto placements = ArrangeLinear(Params(), Children(objects, size), size);
    for (size_t i = 0; i < objects.size(); ++i) {
        SetChildAlongAxis(*objects[i], axis, axis == 0 ? placements[i].x : placements[i].y, size);
    }
}

void HorizontalOrVerticalLayoutGroup::Deserialize(const Properties& properties)
{
    LayoutGroup::Deserialize(properties);
    properties.Read("spacing", spacing);
    properties.Read("childControlWidth", controlWidth);
    properties.Read("childControlHeight", controlHeight);
    properties.Read("childForceExpandWidth", forceExpandWidth);
    properties.Read("childForceExpandHeight", forceExpandHeight);
    properties.Read("reverseArrangement", reverse);
}

}  // namespace engine
