/*
 * Adds bulk delete and the compose view to the shared list view. The edit button opens the compose
 * view after giving it a close action, and that action leads back to OnCloseEdit.
 */
#include "screens/lobby/mail/UIEmailSendView.h"

#include "engine/scene/Properties.h"
#include "engine/ui/widgets/Button.h"
#include "net/EmailManager.h"
#include "screens/lobby/mail/UIEmailEditView.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

void UIEmailSendView::Deserialize(const engine::Properties& properties)
{
    UIEmailListView::Deserialize(properties);
    properties.Read("editMailBtn", editMailBtn);
    properties.Read("deteleMailBtn", deteleMailBtn);
    properties.Read("emailView", emailView);
}

void UIEmailSendView::Init()
{
    if (UIEmailEditView* edit = emailView.Get()) edit->Object().SetActive(false);
    Bind(deteleMailBtn, [] {
        UIManager::ShowConfirmPanel(EConfirmType::DoubleBtn, "提示", "是否删除所有已发送邮件?",
                                    [] { EmailManager::Instance().OneKeyDeleteMails(EmailManager::Sent); });
    });
    // The close action is stored in the compose view, so it holds a handle and does nothing once
    // this view is gone.
    engine::Handle<UIEmailSendView> self(this);
    Bind(editMailBtn, [this, self] {
        UIEmailEditView* edit = emailView.Get();
        if (!edit) return;
        // Set at each click and before activation, so the compose view has its close action by the
        // time it appears.
        edit->onCloseAction = [self](bool sent) {
            if (UIEmailSendView* view = self.Get()) view->OnCloseEdit(sent);
        };
        edit->Object().SetActive(true);
    });
}

void UIEmailSendView::OnCloseEdit(bool sent)
{
    if (sent) UIManager::Instance().Close(UIID::UIEmailPanel);
}
