/*
 * Answers account queries and sign-ins from a local JSON file. The file is read again on each
 * request, so an edit takes effect at the next call. Initialize must succeed first: until then
 * both requests answer Failed. Each request works out its result at once and passes it to Deliver,
 * which holds it for the timer.
 */
#include "net/login/LoginPlatformSdk.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/log/RyxDebug.h"
#include "core/settings/Global.h"
#include "core/timer/Timer.h"

namespace {

bool initialized = false;

// Returns the parsed file, or an empty object with error filled in. A missing file reads as empty
// text, which fails to parse and ends the same way. error is written only on failure, so callers
// test whether it is empty.
nlohmann::json ReadDirectory(std::string& error)
{
    const std::string& path = Global::Settings().loginPlatformDirectory;
    std::ifstream in(path, std::ios::binary);
    nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (!root.is_object()) {
        error = "platform directory unreadable: " + path;
        return nlohmann::json::object();
    }
    return root;
}

// Finds the first listed account with this key id. An empty kid matches nothing, so a device with
// nobody signed in yields no account.
std::optional<LoginPlatformAccount> AccountOf(const nlohmann::json& root, const std::string& kid)
{
    if (kid.empty() || !root.contains("accounts") || !root["accounts"].is_array()) return std::nullopt;
    for (const auto& account : root["accounts"]) {
        if (account.is_object() && account.value("kid", std::string()) == kid)
            return LoginPlatformAccount{kid, account.value("macKey", std::string())};
    }
    return std::nullopt;
}

// A missing or malformed section becomes an empty object, because the callers' value() lookups
// throw on anything that is not an object.
nlohmann::json DeviceOf(const nlohmann::json& root)
{
    auto device = root.find("device");
    return device != root.end() && device->is_object() ? *device : nlohmann::json::object();
}

// Takes both arguments by value and moves them into the timer's closure, since the caller's locals
// are gone when it runs. An empty answer is skipped.
void Deliver(LoginPlatformResult result, LoginPlatformSdk::Answer answer)
{
    // The next frame, as a platform's asynchronous answer would arrive.
    Timer::Instance().AddOnce(0, [result = std::move(result), answer = std::move(answer)] {
        if (answer) answer(result);
    });
}

LoginPlatformResult NotInitialized()
{
    LoginPlatformResult result;
    result.outcome = LoginPlatformResult::Outcome::Failed;
    result.error = "SDK not initialized";
    return result;
}

}  // namespace

namespace LoginPlatformSdk {

// Checks the options without keeping them. A refused call leaves an earlier successful
// initialisation in force.
bool Initialize(const LoginPlatformOptions& options)
{
    if (options.clientId.empty() || options.clientToken.empty()) {
        RyxDebug::LogError("登录平台缺少 clientId 或 clientToken");
        return false;
    }
    initialized = true;
    return true;
}

bool IsInitialized()
{
    return initialized;
}

void GetCurrentAccount(Answer answer)
{
    if (!initialized) return Deliver(NotInitialized(), std::move(answer));
    LoginPlatformResult result;
    const nlohmann::json root = ReadDirectory(result.error);
    if (!result.error.empty()) {
        result.outcome = LoginPlatformResult::Outcome::Failed;
    } else if (auto account = AccountOf(root, DeviceOf(root).value("current", std::string()))) {
        result.outcome = LoginPlatformResult::Outcome::Account;
        result.account = *account;
    }
    Deliver(std::move(result), std::move(answer));
}

void SignIn(const std::vector<std::string>& scopes, Answer answer)
{
    if (!initialized) return Deliver(NotInitialized(), std::move(answer));
    LoginPlatformResult result;
    const nlohmann::json root = ReadDirectory(result.error);
    const nlohmann::json device = DeviceOf(root);
    const std::string ending = device.value("signIn", std::string("cancel"));
    // Checked before the scripted ending, because an unreadable file gives an empty device section
    // that would otherwise pass for a cancel. The file's error takes precedence over the missing
    // scope.
    if (!result.error.empty() || scopes.empty()) {
        result.outcome = LoginPlatformResult::Outcome::Failed;
        if (result.error.empty()) result.error = "no scope";
    } else if (ending == "account") {
        auto account = AccountOf(root, device.value("signInKid", std::string()));
        // Unlike the current-account query, a key id that is not listed is a failure here.
        result.outcome = account ? LoginPlatformResult::Outcome::Account : LoginPlatformResult::Outcome::Failed;
        if (account)
            result.account = *account;
        else
            result.error = "no such account";
    } else if (ending == "error") {
        result.outcome = LoginPlatformResult::Outcome::Failed;
        result.error = device.value("error", std::string("sign-in failed"));
    } else {
        result.outcome = LoginPlatformResult::Outcome::Cancelled;
    }
    Deliver(std::move(result), std::move(answer));
}

void Reset()
{
    initialized = false;
}

}  // namespace LoginPlatformSdk
