/*
 * Declares a shared base that does all the work for rows and columns, and two small classes that
 * only pick the direction. Each setter stores its value and sends a layout notice, so the object
 * can be laid out again. The layout passes call Arrange with 0 for horizontal and 1 for vertical,
 * which is the axis being written and not the direction of the group.
 */
#pragma once
// The row and the column: children one after another along the main axis (see LayoutMath.h for
// how sizes are shared out).
// Template properties: "spacing", "childControlWidth", "childControlHeight" (off by default),
// "childForceExpandWidth", "childForceExpandHeight" (on by default), "reverseArrangement".
#include "engine/ui/widgets/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float s)
    {
        spacing = s;
        NoticeLayoutChange(Object());
    }
    void SetChildControlWidth(bool on)
    {
        controlWidth = on;
        NoticeLayoutChange(Object());
    }
    void SetChildControlHeight(bool on)
    {
        controlHeight = on;
        NoticeLayoutChange(Object());
    }
    void SetChildForceExpandWidth(bool on)
    {
        forceExpandWidth = on;
        NoticeLayoutChange(Object());
    }
    void SetChildForceExpandHeight(bool on)
    {
        forceExpandHeight = on;
        NoticeLayoutChange(Object());
    }
    void SetReverseArrangement(bool on)
    {
        reverse = on;
        NoticeLayoutChange(Object());
    }

    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }

protected:
    // Protected, so a group is made through a derived class that fixes the direction.
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical(vertical) {}
    LayoutSizes Sizes(int axis) const override;
    void Deserialize(const Properties& properties) override;

private:
    LinearLayoutParams Params() const;
    std::vector<LayoutChild> Children(const std::vector<SceneObject*>& objects, Vector2 groupSize) const;
    void Arrange(int axis);

    // True for a column and false for a row. It is set in the constructor and has no setter or
    // template key.
    bool vertical;
    float spacing = 0.f;
    // While off, children keep their current size on that axis. When on, the group works from the
    // min, preferred and similar sizes their layout elements report.
    bool controlWidth = false;
    bool controlHeight = false;
    bool forceExpandWidth = true;
    bool forceExpandHeight = true;
    bool reverse = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
