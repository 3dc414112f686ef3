#pragma once
// Our stand-in for the login platform's SDK: the platform's accounts come from a local directory file
// (the settings' "loginPlatform"."directory"), the same file the local game server checks key ids and
// MAC keys against. Its "device" section says which account is signed in on the device ("current", a
// key id or empty) and how a sign-in ends ("signIn": "account" with "signInKid", "cancel" or "error"
// with "error"). Answers come back on the main thread, one frame after the call, like a real SDK's.
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct LoginPlatformOptions {
    std::string clientId;
    std::string clientToken;
    std::string region;    // "CN": mainland China
    std::string language;  // "zh_Hans"
    bool logging = true;
};

struct LoginPlatformAccount {
    std::string kid;
    std::string macKey;
};

struct LoginPlatformResult {
    enum class Outcome { Account, NoAccount, Cancelled, Failed };
    Outcome outcome = Outcome::NoAccount;
    LoginPlatformAccount account;
    std::string error;
};

namespace LoginPlatformSdk {

using Answer = std::function<void(const LoginPlatformResult&)>;

// False (and logged) when the client identifier or token is missing.
bool Initialize(const LoginPlatformOptions& options);
bool IsInitialized();
// The account signed in on the device: Account, NoAccount or Failed.
void GetCurrentAccount(Answer answer);
// A sign-in with these scopes: Account, Cancelled or Failed.
void SignIn(const std::vector<std::string>& scopes, Answer answer);
// Back to not initialised (tests).
void Reset();

}  // namespace LoginPlatformSdk
