/*
 * Connects the two tabs to their list views and to the mail events. Init hooks the toggles, the
 * close button and both events, and Dispose undoes each of these, so the two must stay in step. A
 * toggle that turns on requests its list on the first visit, and the callback fills the view
 * through SetData; later changes arrive as events whose type and ids are passed on to one of the
 * two views. Show relies on the toggle listeners from Init, since it only sets the receive toggle.
 */
#include "screens/lobby/mail/UIEmailPanel.h"

#include <vector>

#include "core/events/EventMgr.h"
#include "engine/scene/Properties.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "net/EmailManager.h"
#include "screens/lobby/mail/UIEmailReceiveView.h"
#include "screens/lobby/mail/UIEmailSendView.h"

namespace {

// A tab's label sits lower while its tab is on.
void PlaceLabel(const engine::Handle<engine::SceneObject>& label, bool on)
{
    // The anchored y is -5 for the tab that is on and 10 for the one that is off.
    if (engine::SceneObject* l = label.Get()) l->Rect().SetAnchoredPosition({0.f, on ? -5.f : 10.f});
}

void ShowView(engine::Component* view, bool on)
{
    if (view) view->Object().SetActive(on);
}

}  // namespace

void UIEmailPanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("sendToggle", sendToggle);
    properties.Read("receiveToggle", receiveToggle);
    properties.Read("sendText", sendText);
    properties.Read("receiveText", receiveText);
    properties.Read("receiveView", receiveView);
    properties.Read("sendView", sendView);
    properties.Read("closeBtn", closeBtn);
}

void UIEmailPanel::Init()
{
    if (engine::Toggle* send = sendToggle.Get())
        sendListener = send->onValueChanged.AddListener(this, [this](bool on) { OnSendToggle(on); });
    if (engine::Toggle* receive = receiveToggle.Get())
        receiveListener = receive->onValueChanged.AddListener(this, [this](bool on) { OnReceiveToggle(on); });
    if (engine::Button* close = closeBtn.Get())
        closeListener = close->onClick.AddListener(this, [this] { CloseUI(true); });
    // Cleared here so that a panel going through Init again requests both lists afresh.
    receiveInit = false;
    sendInit = false;
    if (UIEmailReceiveView* view = receiveView.Get()) view->Init();
    if (UIEmailSendView* view = sendView.Get()) view->Init();
    // The bindings are kept as members because Dispose has to hand the same ones to RemoveEvent.
    refreshMail.emplace(engine::Handle<UIEmailPanel>(this), &UIEmailPanel::OnRefreshMail);
    refreshMailAll.emplace(engine::Handle<UIEmailPanel>(this), &UIEmailPanel::OnRefreshMailAll);
    EventMgr::Instance().RegistEvent(EventEnum::RefreshMail, *refreshMail);
    EventMgr::Instance().RegistEvent(EventEnum::RefreshMailAll, *refreshMailAll);
}

void UIEmailPanel::Dispose()
{
    if (engine::Toggle* send = sendToggle.Get()) send->onValueChanged.RemoveListener(sendListener);
    if (engine::Toggle* receive = receiveToggle.Get()) receive->onValueChanged.RemoveListener(receiveListener);
    if (engine::Button* close = closeBtn.Get()) close->onClick.RemoveListener(closeListener);
    if (UIEmailReceiveView* view = receiveView.Get()) view->Dispose();
    if (UIEmailSendView* view = sendView.Get()) view->Dispose();
    // The optionals are empty if Init never ran. Removal has to come before the reset, as it
    // dereferences the binding.
    if (refreshMail) EventMgr::Instance().RemoveEvent(EventEnum::RefreshMail, *refreshMail);
    if (refreshMailAll) EventMgr::Instance().RemoveEvent(EventEnum::RefreshMailAll, *refreshMailAll);
    refreshMail.reset();
    refreshMailAll.reset();
}

void UIEmailPanel::Show(const engine::Args&)
{
    if (engine::Toggle* receive = receiveToggle.Get()) receive->SetIsOn(true);
}

// Keeps exactly one of the two views active: true shows the received view and hides the sent one,
// false does the reverse.
void UIEmailPanel::ShowReceived(bool on)
{
    ShowView(receiveView.Get(), on);
    ShowView(sendView.Get(), !on);
}

void UIEmailPanel::OnReceiveToggle(bool on)
{
    PlaceLabel(receiveText, on);
    // The tab being left reports false and only moves its label; the tab being turned on switches
    // the views.
    if (!on) return;
    // The flag is set before the request, so turning the tab on again while the answer is pending
    // does not send a second one.
    if (!receiveInit) {
        receiveInit = true;
        // The callback holds a handle instead of this, because the panel may be destroyed before
        // the list arrives.
        engine::Handle<UIEmailPanel> self(this);
        EmailManager::Instance().GetMailList(EmailManager::Received, [self] {
            UIEmailPanel* panel = self.Get();
            if (!panel) return;
            if (UIEmailReceiveView* view = panel->receiveView.Get()) view->SetData();
            panel->ShowReceived(true);
        });
    }
    // Shows the view without waiting for the list; on the first visit the callback fills the rows
    // later.
    ShowReceived(true);
}

void UIEmailPanel::OnSendToggle(bool on)
{
    PlaceLabel(sendText, on);
    if (!on) return;
    if (sendInit) {
        ShowReceived(false);
        return;
    }
    sendInit = true;
    engine::Handle<UIEmailPanel> self(this);
    EmailManager::Instance().GetMailList(EmailManager::Sent, [self] {
        UIEmailPanel* panel = self.Get();
        if (!panel) return;
        if (UIEmailSendView* view = panel->sendView.Get()) view->SetData();
        panel->ShowReceived(false);
    });
}

void UIEmailPanel::OnRefreshMail(const engine::Args& args)
{
    const int type = args.Get<int>(0);
    const int mailId = args.Get<int>(1);
    // Any type other than Received counts as sent. Argument 0 is the type and argument 1 the mail
    // id.
    if (type != EmailManager::Received) {
        if (UIEmailSendView* view = sendView.Get()) view->RefreshItem(mailId);
    } else if (UIEmailReceiveView* view = receiveView.Get()) {
        view->RefreshItem(mailId);
    }
}

void UIEmailPanel::OnRefreshMailAll(const engine::Args& args)
{
    const int type = args.Get<int>(0);
    const std::vector<int> mailIds = args.Get<std::vector<int>>(1);
    // Same routing as OnRefreshMail, but argument 1 is a vector of ids.
    if (type != EmailManager::Received) {
        if (UIEmailSendView* view = sendView.Get()) view->RefreshItems(mailIds);
    } else if (UIEmailReceiveView* view = receiveView.Get()) {
        view->RefreshItems(mailIds);
    }
}
