#pragma once
// Sizes its own object to the min or preferred size of its layout elements (a text, a layout
// group), per axis; the anchors' share of the size is kept and the size delta makes up the rest.
// Template properties: "horizontalFit", "verticalFit" ("Unconstrained", "MinSize", "PreferredSize").
#include "engine/scene/Component.h"
#include "engine/scene/LayoutNotice.h"
#include "engine/ui/widgets/LayoutRebuilder.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component, public ILayoutController {
public:
    FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode m)
    {
        horizontalFit = m;
        NoticeLayoutChange(Object());
    }
    FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode m)
    {
        verticalFit = m;
        NoticeLayoutChange(Object());
    }

    bool SizesSelf() const override { return true; }
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(const Properties& properties) override;

private:
    void Fit(int axis);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
