#pragma once
// The lobby's achievement tab: how many achievements the player has reached (bar and counts) and one
// pooled row per achievement; every showing fetches the list again, and a wear answer redraws the row
// of its id. An answer that arrives after the tab was left, or after it is gone, draws nothing.
// Template properties: "process" (a filled image), "processLb", "curCompleteCount", "root".
#include <optional>
#include <vector>

#include "core/events/EventBinding.h"
#include "engine/Args.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "screens/lobby/main/IUIView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class UIAchievementItem;

class UIAchievementView : public engine::Component, public IUIView {
public:
    engine::Handle<engine::Image> process;
    engine::Handle<engine::Text> processLb, curCompleteCount;
    engine::Handle<engine::SceneObject> root;
    std::vector<engine::Handle<UIAchievementItem>> lt;

    void Init() override;
    void ShowUI(bool show) override;
    void Show();
    void Hide();
    void OnAchievementPutOnOrTakeOff(const engine::Args& args);

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnDestroy() override;

private:
    void ReturnRows();
    bool shown = false;
    std::optional<EventBinding> putBinding;
};
