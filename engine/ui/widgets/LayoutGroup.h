#pragma once
// Base of the layout groups: padding, child alignment, the children that take part (active, not
// ignoring layout) and placing a child along an axis. A group is also a layout element whose sizes
// are those of its arranged children, so groups nest and fitters can size to them.
// Template properties of every group: "padding" ([left, right, top, bottom]), "childAlignment"
// ("UpperLeft" .. "LowerRight").
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/LayoutNotice.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/widgets/LayoutMath.h"
#include "engine/ui/widgets/LayoutRebuilder.h"

namespace engine {

class SceneObject;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    const LayoutPadding& Padding() const { return padding; }
    void SetPadding(LayoutPadding p)
    {
        padding = p;
        NoticeLayoutChange(Object());
    }
    TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor a)
    {
        childAlignment = a;
        NoticeLayoutChange(Object());
    }

    bool SizesSelf() const override { return false; }

    float MinWidth() const override { return MemoSizes(0).min; }
    float PreferredWidth() const override { return MemoSizes(0).preferred; }
    float FlexibleWidth() const override { return MemoSizes(0).flexible; }
    float MinHeight() const override { return MemoSizes(1).min; }
    float PreferredHeight() const override { return MemoSizes(1).preferred; }
    float FlexibleHeight() const override { return MemoSizes(1).flexible; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(const Properties& properties) override;

    virtual LayoutSizes Sizes(int axis) const = 0;
    std::vector<SceneObject*> RectChildren() const;
    Vector2 AlignmentFactors() const;
    // A child's size inside this group's size, from its own anchors and size delta.
    static Vector2 ChildSize(const SceneObject& child, Vector2 groupSize);
    // Anchors the child at the parent's top-left on this axis and places it; keeps its size
    // when the placement does not set one.
    static void SetChildAlongAxis(SceneObject& child, int axis, const AxisPlacement& placement, Vector2 groupSize);

    LayoutPadding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

private:
    // Within one layout pass the sizes are worked out once per axis.
    LayoutSizes MemoSizes(int axis) const;
    mutable unsigned long long memoPass[2] = {0, 0};
    mutable LayoutSizes memo[2];
};

// "UpperLeft" .. "LowerRight"; false when the name is unknown.
bool TextAnchorFromName(const std::string& name, TextAnchor& out);

}  // namespace engine
