#pragma once
// The sent tab of the mail panel: its rows, one-key delete of every sent mail (after a confirmation)
// and the compose view, which starts hidden; a send that went through closes the whole mail panel.
// Template properties: those of UIEmailListView, "editMailBtn", "deteleMailBtn", "emailView".
#include "screens/lobby/mail/UIEmailListView.h"

class UIEmailEditView;

class UIEmailSendView : public UIEmailListView {
public:
    engine::Handle<engine::Button> editMailBtn, deteleMailBtn;
    engine::Handle<UIEmailEditView> emailView;

    void Init() override;
    // The compose view's close: true (a mail went out) closes the mail panel, false nothing.
    void OnCloseEdit(bool sent);

protected:
    int MailType() const override { return 1; }
    void Deserialize(const engine::Properties& properties) override;
};
