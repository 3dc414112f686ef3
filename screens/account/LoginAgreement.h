#pragma once
// The texts and links of the login agreement line, shared by the login panel and its views.
namespace LoginAgreement {

inline constexpr const char* Line =
    "我已阅读并同意<u><color=#FFDF52><link=1>网络游戏用户协议</link></color></u>和<u><color=#FFDF52><link=2>"
    "隐私保护指引</link></color></u>";
inline constexpr const char* NotTicked = "请先勾选同意网络用户协议和隐私保护指引";

// Opens the address of a link id in the browser: 1 the user agreement, 2 the privacy policy.
void OpenLink(int id);

}  // namespace LoginAgreement
