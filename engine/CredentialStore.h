#pragma once
// Protects secrets at rest (passwords, MAC keys) with AES-256-GCM under a device key.
// The key is 32 random bytes in a file of its own in the app data folder, readable by the
// owner only; it is never logged. A protected value is marked so it is told from plain text.
#include <optional>
#include <string>
#include <string_view>

namespace engine::CredentialStore {

// The mark that starts every protected value.
inline constexpr std::string_view kMark = "enc:v1:";

bool IsProtected(std::string_view stored);

// The protected form of a secret; creates the device key on first use. An empty secret stays empty.
// Returns nullopt (and logs) only when no key can be made.
std::optional<std::string> Protect(std::string_view secret);

// The plain secret of a stored value: plain legacy text comes back unchanged; a protected value
// that cannot be opened (no key file, another device's key, damaged text) gives nullopt and logs.
std::optional<std::string> Reveal(std::string_view stored);

// Where the key lives (for tests that move or remove it).
std::string KeyPath();

}  // namespace engine::CredentialStore
