#pragma once
// The avatar choice (21): the account's platform picture (when it has one) and every head of the head
// table, the saved avatar selected (or the first entry); OK sends the choice and, on the answer, saves
// it, pushes OnChangeHead and closes. Items are built afresh at every opening.
// Template properties: "root", "okBtn".
#include <string>
#include <vector>

#include "core/save/records/UserSaveData.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Template;
}  // namespace engine
class UIHeadItem;

class UIChangeHeadPanel : public UIBase {
public:
    static constexpr const char* ItemPath = "UIPlayerInfoPanel/UIHeadItem";

    engine::Handle<engine::SceneObject> root;
    engine::Handle<engine::Button> okBtn;
    std::vector<std::string> ltHead;
    std::vector<engine::Handle<UIHeadItem>> ltGo;
    int curSelectedIdx = 0;
    UserSaveData userSaveData;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override;
    void OnSelected(int place);
    void OnOk();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void BuildItems(const engine::Template& item);

    int okListener = 0;
};
