#pragma once
// The login panel's channel buttons. Every button but playerBtn first needs the agreement ticked
// (clickToggle), else it toasts the agreement text. tapBtn logs in through the login platform,
// guestBtn confirms and logs in as the device's guest, playerBtn opens the e-mail view (callBack);
// the other platforms only log a to-do line. Buttons are bound while the view is active.
// Template properties: "tapBtn", "appleBtn", "googleBtn", "wxBtn", "qqBtn", "facebookBtn", "guestBtn",
// "playerBtn".
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
}

class UILoginOptionView : public engine::Component {
public:
    engine::Handle<engine::Button> tapBtn, appleBtn, googleBtn, wxBtn, qqBtn, facebookBtn, guestBtn, playerBtn;
    bool clickToggle = false;
    std::function<void()> callBack;

    void SetData(std::function<void()> closeAction, bool agreed);
    void Refresh(bool agreed) { clickToggle = agreed; }

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // True when the agreement is ticked; else the toast.
    bool Agreed() const;
    void OnTap();
    void OnGuest();
    void OnPlayer();

    std::vector<std::pair<engine::Handle<engine::Button>, int>> bindings;
};
