#pragma once
// The compose view of the sent tab: the recipient's id, the text, the 岚星符 tickets and ad-free
// vouchers to attach (whole numbers, stepped between 0 and what the wallet holds), the wallet and
// the ad-free time left. Sending checks the input in order (each failing check a toast), asks to
// confirm the ten-diamond fee and posts the mail; the server decides whether the wallet covers it.
//
// Beyond the plain flow: the view stays open with the typed text until the server has taken the
// mail. A send that is lost says so in a toast, a refused one leaves the server's dialog; either way
// the text is kept and the send button works again. Only a mail that went out closes the panel and
// refreshes the wallet (whose loss shows no login dialog).
// Template properties: "userId", "content", "lxf", "ad" (InputFields), "diamonCnt", "goldCnt",
// "lxfCnt", "adCnt", "adTime" (Texts), "adObj", and the buttons "lxfJiaButton", "lxfJianButton",
// "adJiaButton", "adJianButton", "sendBtn", "colseBtn".
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "protocol/records/MailRecords.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

class UIEmailEditView : public engine::Component {
public:
    engine::Handle<engine::InputField> userId, content, lxf, ad;
    engine::Handle<engine::Text> diamonCnt, goldCnt, lxfCnt, adCnt, adTime;
    engine::Handle<engine::SceneObject> adObj;
    engine::Handle<engine::Button> lxfJiaButton, lxfJianButton, adJiaButton, adJianButton, sendBtn, colseBtn;
    std::function<void(bool)> onCloseAction;

    void SetData(std::function<void(bool)> closeAction) { onCloseAction = std::move(closeAction); }

    void OnLxfJia();
    void OnLxfJian();
    void OnAdJia();
    void OnAdJian();
    void OnClickSend();
    void OnClickClose();
    bool Sending() const { return sending; }

    // The ad-free time left until a wallet date ("3天5时"), none when the date cannot be read or has
    // passed.
    static std::optional<std::string> AdFreeLeft(const std::string& adExpiredDate);

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind(const engine::Handle<engine::Button>& button, void (UIEmailEditView::*handler)());
    void Step(const engine::Handle<engine::InputField>& field, int64_t delta, int64_t most);
    void Send(int32_t recipient, std::string text, std::vector<S2CAttachements> attachments);
    void SendEnded();

    std::vector<std::pair<engine::Handle<engine::Button>, int>> bindings;
    bool sending = false;
};
