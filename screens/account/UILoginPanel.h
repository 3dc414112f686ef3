#pragma once
// The login panel (24). At every showing it pushes LoginGameFinish (the entry panel goes) and restores
// the agreement toggle from "PlayerFirstToggle"; with a saved "PlayerId" and no account change it logs
// in by itself, else it shows the channel choice. A saved id whose user record is missing also ends on
// the channel choice. LoginFailed brings the channel choice back. Hiding stores the toggle.
// Template properties: "toggle", "tips", "optionView", "accountView", "version".
#include <optional>

#include "core/events/EventBinding.h"
#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine
class UILoginAccountView;
class UILoginOptionView;

class UILoginPanel : public UIBase {
public:
    static constexpr const char* FirstToggleKey = "PlayerFirstToggle";

    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::Text> tips;
    engine::Handle<UILoginOptionView> optionView;
    engine::Handle<UILoginAccountView> accountView;
    engine::Handle<engine::Text> version;
    bool firstToggle = false;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override;

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    bool AutoLogin();
    void OnToggle(bool isOn);
    void ShowOptions();
    void ShowAccount();
    void OnLoginFailed(const engine::Args& args);
    bool Agreed() const;

    std::optional<EventBinding> loginFailed;
    int toggleListener = 0;
};
