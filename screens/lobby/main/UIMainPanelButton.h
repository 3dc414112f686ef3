#pragma once
// One tab button of the lobby's bottom bar: its label, the highlight shown while its tab is selected,
// and the action its click runs. Template properties: "button", "buttonName", "selectedObj".
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UIMainPanelButton : public engine::Component {
public:
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Text> buttonName;
    engine::Handle<engine::SceneObject> selectedObj;
    int buttonIdx = 0;
    std::function<void()> clickAction;

    // Binds the click once; a later SetData only replaces the action.
    void SetData(int idx, const std::string& btnName, int defaultSelectedIdx, std::function<void()> action);
    void SetSelectedObj(int idx);

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int clickListener = 0;
};
