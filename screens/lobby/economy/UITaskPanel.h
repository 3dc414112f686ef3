#pragma once
// The daily tasks (50): one OneTask row per task of the configuration store, claimable first, then in
// progress, then claimed, each group in id order; a claimed row moves to the end. The background closes.
// Template properties: "bgBtn", "oneTaskS" (the rows' container), "oneTaskAssets" (the row template).
#include <vector>

#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

class UITaskPanel : public UIBase {
public:
    engine::Handle<engine::Button> bgBtn;
    engine::Handle<engine::SceneObject> oneTaskS, oneTaskAssets;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;

    // The task ids in the order the rows show them.
    static std::vector<int> ShownOrder();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int bgListener = 0;
};
