#pragma once
// The mail panel (42): the received and the sent tab. Each tab asks for its list the first time it
// is turned on after the panel was made, then shows what the mail events redraw. Every opening turns
// the received tab on; the sent tab shows once its list has come.
// Template properties: "sendToggle", "receiveToggle", "sendText", "receiveText", "receiveView",
// "sendView", "closeBtn".
#include <optional>

#include "core/events/EventBinding.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine
class UIEmailReceiveView;
class UIEmailSendView;

class UIEmailPanel : public UIBase {
public:
    engine::Handle<engine::Toggle> sendToggle, receiveToggle;
    engine::Handle<engine::SceneObject> sendText, receiveText;
    engine::Handle<UIEmailReceiveView> receiveView;
    engine::Handle<UIEmailSendView> sendView;
    engine::Handle<engine::Button> closeBtn;
    bool receiveInit = false;
    bool sendInit = false;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;

    void OnReceiveToggle(bool on);
    void OnSendToggle(bool on);
    void OnRefreshMail(const engine::Args& args);
    void OnRefreshMailAll(const engine::Args& args);

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void ShowReceived(bool on);

    std::optional<EventBinding> refreshMail, refreshMailAll;
    int sendListener = 0, receiveListener = 0, closeListener = 0;
};
