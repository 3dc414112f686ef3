// The content catalogue's manifest from any text: it parses or fails with a message, and what it
// lists can be looked up.
#include "FuzzSupport.h"
#include "engine/content/ContentManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::QuietLog();
    engine::ContentManifest manifest;
    const std::string error = engine::ContentManifest::Parse(fuzz::Text(data, size), manifest);
    if (!error.empty()) return 0;
    (void)manifest.UnknownKeyError({"Table/tbhero.json", ""});
    (void)manifest.Find("Table/tbhero.json");
    return 0;
}
