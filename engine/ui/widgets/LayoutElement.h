#pragma once
// Sizes set by hand for layout groups and fitters; -1 leaves a value to the other components.
// Its priority (1 by default) is above text and images (0). ignoreLayout takes the object out of
// its parent's layout group.
// Template properties: "ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight",
// "flexibleWidth", "flexibleHeight", "layoutPriority".
#include "engine/scene/Component.h"
#include "engine/scene/LayoutNotice.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement {
public:
    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool on);
    // Enabled elements that take their object out of layout; while there are none, layout need not
    // look for them.
    static int IgnoringCount();
    void SetMinWidth(float v)
    {
        minWidth = v;
        NoticeLayoutChange(Object());
    }
    void SetMinHeight(float v)
    {
        minHeight = v;
        NoticeLayoutChange(Object());
    }
    void SetPreferredWidth(float v)
    {
        preferredWidth = v;
        NoticeLayoutChange(Object());
    }
    void SetPreferredHeight(float v)
    {
        preferredHeight = v;
        NoticeLayoutChange(Object());
    }
    void SetFlexibleWidth(float v)
    {
        flexibleWidth = v;
        NoticeLayoutChange(Object());
    }
    void SetFlexibleHeight(float v)
    {
        flexibleHeight = v;
        NoticeLayoutChange(Object());
    }
    void SetLayoutPriority(int p)
    {
        layoutPriority = p;
        NoticeLayoutChange(Object());
    }

    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(const Properties& properties) override;

private:
    void Count(bool on);

    bool ignoreLayout = false;
    bool counted = false;
    float minWidth = -1.f, minHeight = -1.f;
    float preferredWidth = -1.f, preferredHeight = -1.f;
    float flexibleWidth = -1.f, flexibleHeight = -1.f;
    int layoutPriority = 1;
};

}  // namespace engine
