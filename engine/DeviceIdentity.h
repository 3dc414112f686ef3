#pragma once
// The device's identity: a random 128-bit id (32 lower-case hex digits), made once per install
// and kept in the preferences; it stands in for the phone's own device ids.
#include <string>

namespace engine::DeviceIdentity {

inline constexpr const char* PreferenceKey = "engine.DeviceId";

// The stored id; the first call of an install (or after the preferences were wiped, or when
// the stored value is not an id) makes a new one and stores it.
std::string Id();

}  // namespace engine::DeviceIdentity
