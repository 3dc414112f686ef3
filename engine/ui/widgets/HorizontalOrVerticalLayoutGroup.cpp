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

std::vector<LayoutChild> HorizontalOrVerticalLayoutGroup::Children(const std::vector<SceneObject*>& objects) const
{
    std::vector<LayoutChild> kids;
    kids.reserve(objects.size());
    for (SceneObject* o : objects) {
        LayoutChild c;
        c.currentSize = RectSize(*o);
        if (controlWidth) {
            c.width = {LayoutUtility::GetMinSize(*o, 0), LayoutUtility::GetPreferredSize(*o, 0),
                       LayoutUtility::GetFlexibleSize(*o, 0)};
        }
        if (controlHeight) {
            c.height = {LayoutUtility::GetMinSize(*o, 1), LayoutUtility::GetPreferredSize(*o, 1),
                        LayoutUtility::GetFlexibleSize(*o, 1)};
        }
        kids.push_back(c);
    }
    return kids;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Sizes(int axis) const
{
    return LinearGroupSizes(Params(), Children(RectChildren()), axis);
}

void HorizontalOrVerticalLayoutGroup::Arrange(int axis)
{
    const std::vector<SceneObject*> objects = RectChildren();
    const auto placements = ArrangeLinear(Params(), Children(objects), RectSize(Object()));
    for (size_t i = 0; i < objects.size(); ++i) {
        SetChildAlongAxis(*objects[i], axis, axis == 0 ? placements[i].x : placements[i].y);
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
