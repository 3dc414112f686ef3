#pragma once
// The guest's identity: a random secret made at the install's first start and kept only in protected
// form in the preferences. It is the open id of a guest login and registration; the server keeps
// only its hash, so neither the server's store nor a copied preference file without the device key
// gives the guest account away.
#include <string>

namespace GuestIdentity {

inline constexpr const char* PreferenceKey = "GuestSecret";

// The secret, made and stored on first use (and made anew when the stored one cannot be opened).
std::string OpenId();

}  // namespace GuestIdentity
