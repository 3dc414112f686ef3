#pragma once
// The daily sign-in (40): one SignInAward per day of the server's cycle, drawn from the configuration
// store at every opening. Closing also closes the banner ad.
// Template properties: "closeBtn", "signInAwards" (one per day, in day order).
#include <vector>

#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
}

class SignInAward;

class UISignInPanel : public UIBase {
public:
    engine::Handle<engine::Button> closeBtn;
    std::vector<engine::Handle<SignInAward>> signInAwards;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;

    // The state of slot i (from 0) for the day to sign next (from 1) and whether today is open.
    static int SlotState(int i, int index, bool open);

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int closeListener = 0;
};
