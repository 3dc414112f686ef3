/*
 * Fills the panel from the detail passed to Show and keeps its buttons and attachment icons in
 * step with later mail events. Init hooks the two buttons and the RefreshMail event, and Dispose
 * undoes that. Show stores the mail's type and id, which the button handlers and OnRefreshMail
 * read afterwards, then loads one icon per attachment asynchronously. ShowButtons sets the claim
 * and delete buttons for both Show and OnRefreshMail, so the two follow the same rules.
 */
#include "screens/lobby/mail/UIEmailDetailPanel.h"

#include <string>

#include "core/assets/AaMgr.h"
#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/EmailManager.h"
#include "protocol/MailLimits.h"
#include "ui/widgets/UICommonItem.h"

namespace {

void SetText(const engine::Handle<engine::Text>& label, const std::string& text)
{
    if (engine::Text* t = label.Get()) t->SetText(text);
}

void SetActive(const engine::Handle<engine::Button>& button, bool on)
{
    if (engine::Button* b = button.Get()) b->Object().SetActive(on);
}

}  // namespace

void UIEmailDetailPanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("title", title);
    properties.Read("content", content);
    properties.Read("sender", sender);
    properties.Read("time", time);
    properties.Read("toer", toer);
    properties.Read("awardRoot", awardRoot);
    properties.Read("getBtn", getBtn);
    properties.Read("deleteBtn", deleteBtn);
}

void UIEmailDetailPanel::Init()
{
    // The handler reads curMailId when tapped, not when bound, so one listener serves whichever
    // mail Show put up last.
    if (engine::Button* get = getBtn.Get())
        getListener = get->onClick.AddListener(this, [this] { EmailManager::Instance().GetMailRewards(curMailId); });
    if (engine::Button* remove = deleteBtn.Get())
        deleteListener = remove->onClick.AddListener(this, [this] {
            EmailManager::Instance().DeleteMail(type, curMailId);
            CloseUI(true);
        });
    // The binding lives in a member because Dispose has to hand the same one to RemoveEvent.
    refreshMail.emplace(engine::Handle<UIEmailDetailPanel>(this), &UIEmailDetailPanel::OnRefreshMail);
    EventMgr::Instance().RegistEvent(EventEnum::RefreshMail, *refreshMail);
}

void UIEmailDetailPanel::Dispose()
{
    ltItems.clear();
    if (engine::Button* get = getBtn.Get()) get->onClick.RemoveListener(getListener);
    if (engine::Button* remove = deleteBtn.Get()) remove->onClick.RemoveListener(deleteListener);
    if (refreshMail) EventMgr::Instance().RemoveEvent(EventEnum::RefreshMail, *refreshMail);
    refreshMail.reset();
}

void UIEmailDetailPanel::ClearItems()
{
    // A handle whose icon is already destroyed gives null and is passed over.
    for (const auto& item : ltItems)
        if (UICommonItem* icon = item.Get()) engine::Destroy(&icon->Object());
    ltItems.clear();
}

// For a received mail, status 1 is read and 2 is claimed. With attachments, status 1 gives the
// claim button and no delete button, status 2 the reverse; without attachments, status 1 is enough
// to allow deleting. A sent mail can be deleted at any status and has no claim button.
void UIEmailDetailPanel::ShowButtons(bool hasAttachments, int status)
{
    SetActive(getBtn, type == EmailManager::Received && hasAttachments && status < 2);
    const bool finished = hasAttachments ? status == 2 : status == 1;
    SetActive(deleteBtn, type == EmailManager::Sent || (type == EmailManager::Received && finished));
}

void UIEmailDetailPanel::Show(const engine::Args& args)
{
    type = args.Is<int>(0) ? args.Get<int>(0) : 0;
    // Without a detail the panel keeps its texts, icons and buttons; only the type has been stored
    // by then.
    if (!args.Is<S2CEmailDetail>(1)) return;
    const S2CEmailDetail detail = args.Get<S2CEmailDetail>(1);
    if (engine::Text* to = toer.Get()) {
        to->Object().SetActive(type == EmailManager::Sent);
        to->SetText("收件人Id:" + std::to_string(detail.userId));
    }
    curMailId = detail.mailId;
    SetText(title, detail.title);
    SetText(content, detail.content);
    SetText(sender, detail.sender == MailLimits::SystemSender ? "发件人:系统管理员" : "发件人:" + detail.senderNick);
    SetText(time, EmailManager::IsReadableTime(detail.gmtCreated) ? EngineUtils::GetTimeFormat(detail.gmtCreated)
                                                                  : std::string());
    const bool hasAttachments = !detail.attachments.empty();
    if (engine::SceneObject* root = awardRoot.Get()) root->SetActive(hasAttachments);
    ShowButtons(hasAttachments, detail.status);
    // The previous mail's icons have to go before new ones arrive, or both sets would sit under
    // awardRoot.
    ClearItems();
    const bool got = detail.status == 2;
    engine::Handle<UIEmailDetailPanel> self(this);
    for (const S2CAttachements& attachment : detail.attachments) {
        // The load may finish after Show has returned, so the callback holds copies of the
        // attachment and the claimed flag and reaches the panel through a handle. A failed load or
        // a vanished panel adds no icon.
        AaMgr::Instance().LoadGameObjectAsync(UICommonItem::AssetPath, [self, attachment, got](TemplatePtr source) {
            UIEmailDetailPanel* panel = self.Get();
            engine::SceneObject* root = panel ? panel->awardRoot.Get() : nullptr;
            if (!source || !root) return;
            EngineUtils::InstantiateGameObject(*source, root, [panel, attachment, got](engine::SceneObject& made) {
                UICommonItem* icon = made.GetComponent<UICommonItem>();
                if (!icon) return;
                icon->SetData(attachment, got);
                panel->ltItems.emplace_back(icon);
            });
        });
    }
}

void UIEmailDetailPanel::OnRefreshMail(const engine::Args& args)
{
    const int eventType = args.Get<int>(0);
    const int mailId = args.Get<int>(1);
    const S2CEmailItem* mail = EmailManager::Instance().Item(eventType, mailId);
    // Leaves before type is overwritten, since the delete button sends that type together with
    // curMailId.
    if (mailId != curMailId || !mail) return;
    type = eventType;
    ShowButtons(mail->hasAttachments, mail->status);
    for (const auto& item : ltItems)
        if (UICommonItem* icon = item.Get()) icon->RefreshStatus(mail->status == 2);
}
