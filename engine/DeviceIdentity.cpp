/*
 * Hands back the stored id when it is well formed; otherwise it draws 16 random bytes, writes them
 * as hex and stores the text, so that later calls can read it back.
 */
#include "engine/DeviceIdentity.h"

#include <random>

#include "engine/Crypto.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

namespace engine::DeviceIdentity {

namespace {

constexpr size_t IdBytes = 16;

bool IsId(const std::string& text)
{
    if (text.size() != IdBytes * 2) return false;
    for (char c : text) {
        // Upper-case hex is refused too, so an id stored that way is replaced.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

Bytes NewIdBytes()
{
    Bytes bytes = SecureRandomBytes(IdBytes);
    if (bytes.size() == IdBytes) return bytes;
    // The id only has to be unique, not secret: the system's seed source is enough here.
    Log::Warning("DeviceIdentity: secure generator unavailable, using the system seed source");
    std::random_device source;
    bytes.resize(IdBytes);
    // Each draw is cut to its low 8 bits, one draw per byte.
    for (auto& b : bytes) b = static_cast<uint8_t>(source());
    return bytes;
}

}  // namespace

std::string Id()
{
    std::string stored = Preferences::GetString(PreferenceKey);
    if (IsId(stored)) return stored;
    // HasKey tells a stored empty value, which is worth a warning, from a first run.
    if (!stored.empty() || Preferences::HasKey(PreferenceKey))
        Log::Warning("DeviceIdentity: stored id is malformed; a new one is made");
    std::string id = ToHex(NewIdBytes());
    Preferences::SetString(PreferenceKey, id);
    return id;
}

}  // namespace engine::DeviceIdentity
