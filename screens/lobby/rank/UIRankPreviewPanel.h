#pragma once
// The weekly reward teaser (panel 56): a go button to the reward preview and a "not today" toggle,
// which stores the moment it was ticked (or "0" when cleared) under the player's preference key.
// Template properties: "goBtn", "toggle".
#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

class UIRankPreviewPanel : public UIBase {
public:
    engine::Handle<engine::Button> goBtn;
    engine::Handle<engine::Toggle> toggle;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;
    void OnToggleClick(bool on);
    void OnGoTo();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int goListener = 0, toggleListener = 0;
};
