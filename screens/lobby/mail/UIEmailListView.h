#pragma once
// What the received and the sent view of the mail panel share: one row per mail of their map,
// the count "当前邮件:{0}/50", the empty-list notice, and the refreshes of the mail events. A row
// whose mail is marked deleted (-1) leaves the list: its entry leaves the map and the row is
// destroyed, not pooled; any other row of a refreshed mail is redrawn.
// Template properties: "noneObj", "mailObj", "itemRoot", "mailCountLb".
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "screens/lobby/mail/UIEmailItem.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UIEmailListView : public engine::Component {
public:
    engine::Handle<engine::SceneObject> noneObj, mailObj, itemRoot;
    engine::Handle<engine::Text> mailCountLb;
    std::vector<engine::Handle<UIEmailItem>> ltMailItems;

    // The panel's Init and Dispose call these.
    virtual void Init() {}
    virtual void Dispose();
    // Rebuilds the rows from the map: the rows shown go back to the pool first.
    void SetData();
    void RefreshItem(int mailId);
    void RefreshItems(const std::vector<int>& mailIds);

protected:
    // 0 for the received view, 1 for the sent view.
    virtual int MailType() const = 0;
    void Deserialize(const engine::Properties& properties) override;
    // Binds a button of the view; Dispose unbinds every one.
    void Bind(const engine::Handle<engine::Button>& button, std::function<void()> action);

private:
    bool Deleted(int mailId) const;
    void RemoveRow(size_t index);
    void ClearPool();
    void ShowCount();

    std::vector<std::pair<engine::Handle<engine::Button>, int>> bindings;
};
