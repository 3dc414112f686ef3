#pragma once
// The stage information (panel 37), opened with [difficulty id]: the difficulty's name and description.
// Template properties: "title", "description", "okBtn".
#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UIStageInfoPanel : public UIBase {
public:
    engine::Handle<engine::Text> title, description;
    engine::Handle<engine::Button> okBtn;
    int difficultyId = 0;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int okListener = 0;
};
