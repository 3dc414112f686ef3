/*
 * Runs the loading slide on each Show and closes the panel when the slide completes.
 */
#include "ui/widgets/UILoadingPanel.h"

#include "engine/scene/Properties.h"
#include "engine/tween/Tween.h"

void UILoadingPanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("rt", rt);
}

void UILoadingPanel::Show(const engine::Args&)
{
    engine::SceneObject* rect = rt.Get();
    if (!rect) return;
    rect->Rect().SetAnchoredPosition({0, 0});
    // Ends a slide left from an earlier Show, so two tweens never move `rt` at once.
    slide.Kill();
    engine::Handle<UILoadingPanel> self(this);
    slide = engine::Tween::AnchorPosX(rt, SlideTo, SlideSeconds).OnComplete([self] {
        if (UILoadingPanel* panel = self.Get()) panel->CloseUI(true);
    });
}
