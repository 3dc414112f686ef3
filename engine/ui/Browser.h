#pragma once
// Opening an address in the system browser (links in texts, the privacy policy). Only http and
// https addresses without spaces or control characters are opened; anything else is refused and
// logged, so text from outside cannot start other programs or open local files.
#include <functional>
#include <string>
#include <string_view>

namespace engine::Browser {

bool IsOpenable(std::string_view url);
// False when refused or when the platform could not open it.
bool OpenUrl(std::string_view url);

// Replaces the system browser (tests); null restores it.
using Opener = std::function<bool(const std::string& url)>;
void SetOpener(Opener opener);

}  // namespace engine::Browser
