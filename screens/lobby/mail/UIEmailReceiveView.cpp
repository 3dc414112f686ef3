/*
 * Adds the two bulk buttons to the shared list view; their actions only call EmailManager, and no
 * row is touched here.
 */
#include "screens/lobby/mail/UIEmailReceiveView.h"

#include "engine/scene/Properties.h"
#include "engine/ui/widgets/Button.h"
#include "net/EmailManager.h"
#include "ui/panels/UIManager.h"

void UIEmailReceiveView::Deserialize(const engine::Properties& properties)
{
    // The base reads the shared list properties, which the rows and the count depend on.
    UIEmailListView::Deserialize(properties);
    properties.Read("oneKeyDeleteBtn", oneKeyDeleteBtn);
    properties.Read("oneKeyGetBtn", oneKeyGetBtn);
}

void UIEmailReceiveView::Init()
{
    // Going through Bind leaves the unhooking to the base Dispose.
    Bind(oneKeyGetBtn, [] { EmailManager::Instance().OneKeyGetRewards(); });
    Bind(oneKeyDeleteBtn, [] {
        UIManager::ShowConfirmPanel(EConfirmType::DoubleBtn, "提示", "是否删除所有已读邮件?",
                                    [] { EmailManager::Instance().OneKeyDeleteMails(EmailManager::Received); });
    });
}
