#pragma once
// The city-taken banner (panel 20), shown when a city falls to a single play: the backdrop and the
// ring fade in, the burst plays, the two halves of the title slide together, the kill sound rings,
// and the banner closes itself about 1.55 s after it opened.
#include "engine/Args.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
class UIFrameAnim;

class UIPerfectHitCity : public UIBase {
public:
    static constexpr double FadeSeconds = 0.1;
    static constexpr double SlideSeconds = 0.5;
    static constexpr double SoundAfter = 0.05;
    static constexpr double CloseAfter = 1.4;

    engine::Handle<engine::Image> bg, quan_Img;
    engine::Handle<engine::SceneObject> k_Img, o_Img;
    engine::Handle<UIFrameAnim> bao_Img;

    void Init() override {}
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override {}

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    engine::Routine Play();
};
