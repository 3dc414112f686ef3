#pragma once
// One avatar of the avatar choice: its picture, its place in the list and the selected mark. A click
// runs the handler with the place; the click is unbound when the item goes inactive.
// Template properties: "btn", "head", "selected".
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class UIHeadItem : public engine::Component {
public:
    engine::Handle<engine::Button> btn;
    engine::Handle<engine::Image> head;
    engine::Handle<engine::SceneObject> selected;
    int headIdx = 0;
    std::function<void(int)> action;

    void SetData(int place, const std::string& avatar, int current, std::function<void(int)> handler);
    void RefreshSelected(int place);

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnDisable() override;

private:
    int clickListener = 0;
};
