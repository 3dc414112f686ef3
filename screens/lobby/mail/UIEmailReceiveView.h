#pragma once
// The received tab of the mail panel: its rows, one-key claim and one-key delete (of the read and the
// claimed mails, after a confirmation).
// Template properties: those of UIEmailListView, "oneKeyDeleteBtn", "oneKeyGetBtn".
#include "screens/lobby/mail/UIEmailListView.h"

class UIEmailReceiveView : public UIEmailListView {
public:
    engine::Handle<engine::Button> oneKeyDeleteBtn, oneKeyGetBtn;

    void Init() override;

protected:
    int MailType() const override { return 0; }
    void Deserialize(const engine::Properties& properties) override;
};
