#pragma once
// The reward list dialog (panel 51): a title, an optional hint, the reward icons (pooled) and a get
// button when the rewards can be claimed now. Tapping an icon of a two-part item shows its
// description in a bubble beside it; the background hides the bubble.
// Arguments: title, hint (may be empty), can get (bool), rewards (vector of RewardsInfo), get action.
// Template properties: "root", "btnGet", "btnBg", "tipsObj", "desLb", "title", "tipsLb".
#include <functional>
#include <optional>
#include <vector>

#include "core/events/EventBinding.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class UICommonItem;

class UICommonRewardPanel : public UIBase {
public:
    engine::Handle<engine::SceneObject> root;
    engine::Handle<engine::Button> btnGet, btnBg;
    engine::Handle<engine::SceneObject> tipsObj;
    engine::Handle<engine::Text> desLb, title, tipsLb;

    std::function<void()> OnGetAction;
    bool canGet = false;
    std::vector<engine::Handle<UICommonItem>> ltItem;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override;

    void OnClickGet();
    void OnClickBg();
    void OnClickItem(const engine::Args& args);

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    std::optional<EventBinding> itemBinding;
    int getListener = 0, bgListener = 0;
};
