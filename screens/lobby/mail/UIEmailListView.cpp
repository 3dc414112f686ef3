/*
 * Keeps a list of pooled rows in step with one of the manager's two mail maps, the one MailType()
 * selects. SetData rebuilds the list: it returns the old rows, shows the count and the empty or
 * filled state, then spawns a row per mail through callbacks. RefreshItem and RefreshItems later
 * redraw single rows, or remove those whose mail is marked deleted, from both the map and the
 * list. ltMailItems holds the rows on show, and Dispose gives them back and unhooks the bound
 * buttons.
 */
#include "screens/lobby/mail/UIEmailListView.h"

#include <algorithm>
#include <string>

#include "core/log/RyxDebug.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/EmailManager.h"
#include "protocol/MailLimits.h"

void UIEmailListView::Deserialize(const engine::Properties& properties)
{
    properties.Read("noneObj", noneObj);
    properties.Read("mailObj", mailObj);
    properties.Read("itemRoot", itemRoot);
    properties.Read("mailCountLb", mailCountLb);
}

void UIEmailListView::Bind(const engine::Handle<engine::Button>& button, std::function<void()> action)
{
    engine::Button* b = button.Get();
    if (!b) return;
    // The handle and listener id are kept as a pair for Dispose, which removes each listener from
    // its own button.
    bindings.emplace_back(button, b->onClick.AddListener(this, std::move(action)));
}

void UIEmailListView::Dispose()
{
    ClearPool();
    for (auto& [button, listener] : bindings)
        if (engine::Button* b = button.Get()) b->onClick.RemoveListener(listener);
    bindings.clear();
}

void UIEmailListView::ClearPool()
{
    ObjectPoolManager* pool = ObjectPoolManager::Instance();
    for (auto it = ltMailItems.rbegin(); it != ltMailItems.rend(); ++it) {
        UIEmailItem* row = it->Get();
        if (!row) continue;
        // Dispose takes the click listener off first, so a row waiting in the pool holds none.
        row->Dispose();
        // With no pool to take the row back, it is destroyed so that it does not stay on the list.
        if (pool)
            pool->Despawn(row);
        else
            engine::Destroy(&row->Object());
    }
    ltMailItems.clear();
}

void UIEmailListView::ShowCount()
{
    const EmailManager& mail = EmailManager::Instance();
    const int count = (MailType() == EmailManager::Received ? mail.EmailReceiveDic() : mail.EmailSendDic()).Count();
    if (engine::Text* label = mailCountLb.Get())
        label->SetText("当前邮件:" + std::to_string(count) + "/" + std::to_string(MailLimits::ListCapacity));
}

void UIEmailListView::SetData()
{
    // The old rows go first; otherwise the rebuilt list would show them next to the new ones.
    ClearPool();
    const EmailManager& mail = EmailManager::Instance();
    const EmailManager::MailMap& map =
        MailType() == EmailManager::Received ? mail.EmailReceiveDic() : mail.EmailSendDic();
    ShowCount();
    if (engine::SceneObject* none = noneObj.Get()) none->SetActive(map.Empty());
    if (engine::SceneObject* list = mailObj.Get()) list->SetActive(!map.Empty());
    ObjectPoolManager* pool = ObjectPoolManager::Instance();
    // Placed after the count and the empty state, which are therefore right even without a pool.
    if (!pool) return;
    engine::Handle<UIEmailListView> self(this);
    for (const S2CEmailItem& entry : map.Items()) {
        // Only the id goes into the callback. The entry may have left the map by the time the row
        // arrives, so the mail is looked up again there.
        const int mailId = entry.mailId;
        pool->Spawn<UIEmailItem>(UIEmailItem::AssetPath, itemRoot.Get(), [self, mailId](UIEmailItem* row) {
            UIEmailListView* view = self.Get();
            const S2CEmailItem* item = view ? EmailManager::Instance().Item(view->MailType(), mailId) : nullptr;
            // The row arrived for a view or a mail that no longer exists, so it goes straight back
            // and is not recorded in ltMailItems.
            if (!view || !item) {
                if (ObjectPoolManager* owner = ObjectPoolManager::Instance()) owner->Despawn(row);
                return;
            }
            // A pooled row can bring along the scale and sibling place of its last use; both are
            // set anew, and the rows then stand in the order they arrive.
            row->Object().Rect().SetLocalScale({1.f, 1.f, 1.f});
            row->Object().SetAsLastSibling();
            row->SetData(item);
            view->ltMailItems.emplace_back(row);
        });
    }
}

// Each side has its own mark: -1 in status for a received mail, -1 in senderStatus for a sent one.
// A mail the map does not hold counts as not deleted.
bool UIEmailListView::Deleted(int mailId) const
{
    const S2CEmailItem* item = EmailManager::Instance().Item(MailType(), mailId);
    return item && (MailType() == EmailManager::Received ? item->status : item->senderStatus) == -1;
}

// The index must be below the size of ltMailItems. The map entry is removed while the row can
// still give its MailId; the row is then destroyed, not pooled. Later rows move down by one index,
// which callers that loop have to allow for.
void UIEmailListView::RemoveRow(size_t index)
{
    if (UIEmailItem* row = ltMailItems[index].Get()) {
        EmailManager& mail = EmailManager::Instance();
        if (MailType() == EmailManager::Received)
            mail.RemoveReceiveDic(row->MailId);
        else
            mail.RemoveSendDic(row->MailId);
        row->Dispose();
        engine::Destroy(&row->Object());
    }
    ltMailItems.erase(ltMailItems.begin() + static_cast<std::ptrdiff_t>(index));
}

void UIEmailListView::RefreshItem(int mailId)
{
    // An id that this list's map does not hold belongs to no row here, so even the count stays
    // untouched.
    if (!EmailManager::Instance().Item(MailType(), mailId)) return;
    if (Deleted(mailId)) {
        for (size_t i = ltMailItems.size(); i-- > 0;) {
            UIEmailItem* row = ltMailItems[i].Get();
            if (row && row->MailId == mailId) {
                RyxDebug::Log("删除邮件");
                RemoveRow(i);
                // RemoveRow has just changed the vector, and one row per mail is expected, so the
                // search ends.
                break;
            }
        }
    } else {
        for (const auto& handle : ltMailItems) {
            if (UIEmailItem* row = handle.Get(); row && row->MailId == mailId) {
                row->Refresh();
                break;
            }
        }
    }
    ShowCount();
}

void UIEmailListView::RefreshItems(const std::vector<int>& mailIds)
{
    // Runs from the end because RemoveRow shifts the later rows down: removing index 2 of four
    // moves row 3 to 2, which has already been handled. A forward loop would skip it.
    for (size_t i = ltMailItems.size(); i-- > 0;) {
        UIEmailItem* row = ltMailItems[i].Get();
        if (!row || std::find(mailIds.begin(), mailIds.end(), row->MailId) == mailIds.end()) continue;
        if (Deleted(row->MailId))
            RemoveRow(i);
        else
            row->Refresh();
    }
    // Comes last, as RemoveRow takes mails out of the map that is counted.
    ShowCount();
}
