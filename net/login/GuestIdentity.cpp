/*
 * Keeps one guest secret across starts by storing its protected form in the preferences, and falls
 * back to a new secret when that form cannot be used.
 */
#include "net/login/GuestIdentity.h"

#include <optional>

#include "core/log/RyxDebug.h"
#include "engine/CredentialStore.h"
#include "engine/Crypto.h"
#include "engine/Preferences.h"

namespace GuestIdentity {

std::string OpenId()
{
    const std::string stored = engine::Preferences::GetString(PreferenceKey);
    if (!stored.empty()) {
        // A stored value that opens to an empty string counts as unreadable too.
        if (std::optional<std::string> secret = engine::CredentialStore::Reveal(stored); secret && !secret->empty())
            return *secret;
        RyxDebug::LogWarning("游客身份无法读取，重新生成");
    }
    const std::string secret = engine::ToHex(engine::SecureRandomBytes(32));
    std::optional<std::string> sealed = engine::CredentialStore::Protect(secret);
    // The plain secret is not written to the preferences. It serves this call alone, and the next
    // call makes a different one.
    if (!sealed) {
        RyxDebug::LogError("游客身份无法保存");
        return secret;
    }
    engine::Preferences::SetString(PreferenceKey, *sealed);
    engine::Preferences::Save();
    return secret;
}

}  // namespace GuestIdentity
