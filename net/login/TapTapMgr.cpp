/*
 * Turns a platform account into a game login. TapLogin first asks for the account already on the
 * device and opens a sign-in only when there is none; either route ends in LoginWith. Init must
 * have run before, or the SDK answers both requests with a failure.
 */
#include "net/login/TapTapMgr.h"

#include "core/log/RyxDebug.h"
#include "core/settings/Global.h"
#include "net/NetManager.h"
#include "net/login/LoginPlatformSdk.h"
#include "ui/panels/UIManager.h"

void TapTapMgr::Init()
{
    if (isInit) return;
    // Set before the SDK checks its options, so later calls return early even if it refused them.
    isInit = true;
    const GameSettings& settings = Global::Settings();
    LoginPlatformOptions options;
    options.clientId = settings.loginClientId;
    options.clientToken = settings.loginClientToken;
    options.region = "CN";
    options.language = "zh_Hans";
    options.logging = true;
    LoginPlatformSdk::Initialize(options);
    RyxDebug::Log("TapTap 初始化");
}

void TapTapMgr::TapLogin()
{
    LoginPlatformSdk::GetCurrentAccount([](const LoginPlatformResult& result) {
        switch (result.outcome) {
            case LoginPlatformResult::Outcome::Account:
                LoginWith(result.account.kid, result.account.macKey);
                return;
            case LoginPlatformResult::Outcome::Failed:
                RyxDebug::Log("获取用户信息失败 " + result.error);
                return;
            // In practice NoAccount, since this query does not report a cancel. A failed query
            // does not lead to a sign-in.
            default:
                SignIn();
                return;
        }
    });
}

void TapTapMgr::SignIn()
{
    LoginPlatformSdk::SignIn(Scopes, [](const LoginPlatformResult& result) {
        switch (result.outcome) {
            case LoginPlatformResult::Outcome::Account:
                LoginWith(result.account.kid, result.account.macKey);
                return;
            case LoginPlatformResult::Outcome::Cancelled:
                UIManager::Instance().ShowMessage("取消登录");
                return;
            default:
                RyxDebug::LogError("登录失败: " + result.error);
                return;
        }
    });
}

void TapTapMgr::LoginWith(const std::string& kid, const std::string& macKey)
{
    // Only the key id and MAC key are filled in, with no saved record. Without a NetManager
    // nothing happens.
    if (NetManager* net = NetManager::Instance()) net->Login(nullptr, "", kid, macKey, "", "", nullptr);
}

void TapTapMgr::ResetForTests()
{
    // Both flags go back together: with isInit left true, Init would return early and the SDK
    // would stay uninitialised.
    isInit = false;
    LoginPlatformSdk::Reset();
}
