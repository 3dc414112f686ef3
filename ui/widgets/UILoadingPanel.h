#pragma once
// The loading slide (panel 28): each showing puts `rt` at the centre, slides it to x 1500 over 2 s
// and then closes the panel with the closing sound. Template property: "rt".
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "ui/panels/UIBase.h"

class UILoadingPanel : public UIBase {
public:
    static constexpr float SlideTo = 1500.f;
    static constexpr float SlideSeconds = 2.f;

    engine::Handle<engine::SceneObject> rt;

    void Init() override {}
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override {}

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    engine::TweenHandle slide;
};
