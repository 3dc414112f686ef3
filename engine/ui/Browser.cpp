/*
 * Checks an address, then hands it to the replacement opener if one is set, otherwise to SDL.
 */
#include "engine/ui/Browser.h"

#include <cctype>

#include <SDL.h>

#include "engine/Log.h"

namespace engine::Browser {

namespace {

Opener& Current()
{
    static Opener opener;
    return opener;
}

// Only `s` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix)
{
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool IsOpenable(std::string_view url)
{
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // Refuses an address with nothing between the scheme and the path.
    if (rest.empty() || rest.front() == '/') return false;
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so UTF-8 text is accepted.
        if (u <= 0x20 || u == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
    }
    return true;
}

bool OpenUrl(std::string_view url)
{
    // SDL needs a terminated string, which a view does not promise.
    std::string address(url);
    if (!IsOpenable(address)) {
        Log::Warning("Browser: refused to open \"" + address + "\"");
        return false;
    }
    // Comes after the check, so a replacement sees only accepted addresses.
    if (Current()) return Current()(address);
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Browser: cannot open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void SetOpener(Opener opener)
{
    Current() = std::move(opener);
}

}  // namespace engine::Browser
