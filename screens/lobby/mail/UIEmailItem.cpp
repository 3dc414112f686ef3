/*
 * Draws one mail row and asks for the mail's detail on a tap. SetData copies the mail, looks up
 * its type and draws it; Refresh draws again from the manager's current entry or, failing that,
 * from the copy. OnEnable and SetData add the click listener, OnDisable and Dispose remove it, and
 * clickListener records whether one is in place.
 */
#include "screens/lobby/mail/UIEmailItem.h"

#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/EmailManager.h"
#include "ui/widgets/UIImageList.h"

namespace {

// The sprites of the two lists, by index.
constexpr int EnvelopeClosed = 0, EnvelopeOpen = 1;
constexpr int StampRead = 0, StampClaimed = 1, StampSent = 2;

void ShowList(const engine::Handle<UITools::UIImageList>& list, bool on)
{
    if (UITools::UIImageList* l = list.Get()) l->Object().SetActive(on);
}

void SetList(const engine::Handle<UITools::UIImageList>& list, int index, bool native)
{
    if (UITools::UIImageList* l = list.Get()) l->SetData(index, native);
}

}  // namespace

void UIEmailItem::Deserialize(const engine::Properties& properties)
{
    properties.Read("imageList", imageList);
    properties.Read("statusList", statusList);
    properties.Read("rewardObj", rewardObj);
    properties.Read("redPointObj", redPointObj);
    properties.Read("mailTitle", mailTitle);
    properties.Read("remainTime", remainTime);
    properties.Read("openMailBtn", openMailBtn);
}

void UIEmailItem::OnEnable()
{
    Bind();
}

void UIEmailItem::OnDisable()
{
    Unbind();
}

void UIEmailItem::Dispose()
{
    Unbind();
}

void UIEmailItem::Bind()
{
    engine::Button* button = openMailBtn.Get();
    // OnEnable and SetData both lead here, and a second listener would request the detail twice
    // per tap, so a non-zero id ends the call.
    if (!button || clickListener) return;
    // MailId is read at the tap, so a reused row opens the mail it shows now.
    clickListener = button->onClick.AddListener(this, [this] { EmailManager::Instance().GetMailDetail(MailId); });
}

void UIEmailItem::Unbind()
{
    if (engine::Button* button = openMailBtn.Get()) button->onClick.RemoveListener(clickListener);
    // Back to 0, or Bind would take the row for bound and a reused row would not react to taps.
    clickListener = 0;
}

void UIEmailItem::SetData(const S2CEmailItem* item)
{
    if (!item) return;
    // Copied because the manager's entry can be removed while the row still shows the mail.
    filled = *item;
    MailId = item->mailId;
    type = EmailManager::Instance().GetTypeByEmailId(MailId);
    Bind();
    Refresh();
}

void UIEmailItem::Refresh()
{
    // The type stays as SetData found it. With -1 no map is asked and the copy is drawn.
    const S2CEmailItem* held = type >= 0 ? EmailManager::Instance().Item(type, MailId) : nullptr;
    Draw(held ? *held : filled);
}

void UIEmailItem::Draw(const S2CEmailItem& mail)
{
    if (engine::Text* title = mailTitle.Get()) title->SetText(mail.title);
    if (engine::Text* time = remainTime.Get()) time->SetText(EmailManager::GetRemainTimeFormat(mail.gmtCreated));
    if (engine::SceneObject* reward = rewardObj.Get()) reward->SetActive(mail.hasAttachments);
    if (type == EmailManager::Received) {
        // Status 0 is a closed envelope without a stamp, 1 an open one with the read stamp, 2 an
        // open one with the claimed stamp.
        switch (mail.status) {
            case 0:
                SetList(imageList, EnvelopeClosed, false);
                ShowList(statusList, false);
                break;
            case 1:
                SetList(imageList, EnvelopeOpen, false);
                ShowList(statusList, true);
                SetList(statusList, StampRead, false);
                break;
            case 2:
                SetList(imageList, EnvelopeOpen, false);
                ShowList(statusList, true);
                SetList(statusList, StampClaimed, true);
                break;
            // Another status leaves the envelope and stamp as they were; the title, time and
            // reward mark are already updated.
            default:
                break;
        }
    } else {
        // Status only chooses the envelope here; the stamp stays the sent one whether the mail was
        // opened or not.
        SetList(imageList, mail.status == 0 ? EnvelopeClosed : EnvelopeOpen, false);
        ShowList(statusList, true);
        SetList(statusList, StampSent, true);
    }
    if (engine::SceneObject* dot = redPointObj.Get())
        dot->SetActive(type == EmailManager::Received && mail.ShowRedPoint());
}
