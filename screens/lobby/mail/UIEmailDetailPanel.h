#pragma once
// The mail detail panel (43), opened by the mail client with [mail type, S2CEmailDetail]: title,
// text, sender, date, the recipient of a sent mail, the attachments, and the claim and delete
// buttons the mail's state allows. The texts are other players' input and show plain. A date no
// mail can have shows nothing.
// Template properties: "title", "content", "sender", "time", "toer", "awardRoot", "getBtn",
// "deleteBtn".
#include <optional>
#include <vector>

#include "core/events/EventBinding.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "protocol/records/MailRecords.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class UICommonItem;

class UIEmailDetailPanel : public UIBase {
public:
    engine::Handle<engine::Text> title, content, sender, time, toer;
    engine::Handle<engine::SceneObject> awardRoot;
    engine::Handle<engine::Button> getBtn, deleteBtn;
    int curMailId = 0;
    int type = 0;
    std::vector<engine::Handle<UICommonItem>> ltItems;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;

    // Only the event of this mail, while the client holds it in the map of the event's type, changes
    // what the panel shows (and the type it deletes with).
    void OnRefreshMail(const engine::Args& args);

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void ShowButtons(bool hasAttachments, int status);
    void ClearItems();

    std::optional<EventBinding> refreshMail;
    int getListener = 0, deleteListener = 0;
};
