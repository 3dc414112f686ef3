/*
 * Checks a typed code locally and sends it to the server only when it passes. The OK button leads
 * through OnOk to Check, whose answer is either the text to toast or empty for "go on". Init and
 * Dispose share the listener ids, so what one adds the other can remove.
 */
#include "screens/account/UIRedeemCode.h"

#include "engine/Utf8.h"
#include "engine/scene/Properties.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "net/NetManager.h"
#include "ui/panels/UIManager.h"

void UIRedeemCode::Deserialize(const engine::Properties& properties)
{
    properties.Read("inputField", inputField);
    properties.Read("okBtn", okBtn);
    properties.Read("bgBtn", bgBtn);
}

void UIRedeemCode::Init()
{
    if (engine::Button* ok = okBtn.Get()) okListener = ok->onClick.AddListener(this, [this] { OnOk(); });
    if (engine::Button* bg = bgBtn.Get()) bgListener = bg->onClick.AddListener(this, [this] { CloseUI(true); });
}

void UIRedeemCode::Dispose()
{
    if (engine::Button* ok = okBtn.Get()) ok->onClick.RemoveListener(okListener);
    if (engine::Button* bg = bgBtn.Get()) bg->onClick.RemoveListener(bgListener);
}

void UIRedeemCode::Show(const engine::Args&)
{
    if (engine::InputField* input = inputField.Get()) input->SetText("");
}

// The length counts UTF-16 units, not bytes: ten Latin letters pass, while nine letters and one
// emoji outside the basic plane count as 11 and are refused.
std::string UIRedeemCode::Check(const std::string& code)
{
    if (code.empty()) return "请输入兑换码";
    if (engine::Utf8::Utf16Length(code) != CodeUnits) return "兑换码格式不对";
    return {};
}

void UIRedeemCode::OnOk()
{
    const engine::InputField* input = inputField.Get();
    // A missing input field reads as empty text and so ends in the first refusal of Check.
    const std::string code = input ? input->GetText() : std::string();
    if (std::string refusal = Check(code); !refusal.empty()) {
        UIManager::Instance().ShowMessage(refusal);
        return;
    }
    NetManager* net = NetManager::Instance();
    if (!net) return;
    RedeemCodeRequest request;
    request.code = code;
    request.type = 1;
    net->CouponOpen(request, [](const std::string&) { UIManager::Instance().ShowMessage("领取成功，请在邮箱查收"); });
}
