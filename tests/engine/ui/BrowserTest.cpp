/*
 * Checks which addresses Browser::OpenUrl accepts, with an opener that records them instead of
 * starting a browser.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "engine/ui/Browser.h"

namespace engine {
namespace {

TEST(Browser, OpensOnlyWebAddresses)
{
    Log::SetEcho(false);
    std::vector<std::string> opened;
    Browser::SetOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The second one shows that the scheme is matched without regard to case.
    const char* good[] = {"https://example.invalid/privacy?x=1", "HTTP://example.invalid"};
    const char* bad[] = {
        "file:///etc/passwd", "javascript:alert(1)",     "https://",        "https:///x",     "ftp://host/x",
        "https://host/a b",   "https://host/\"; rm -rf", "https://host/\n", "/usr/bin/xterm", ""};
    for (const char* url : good) EXPECT_TRUE(Browser::OpenUrl(url)) << url;
    for (const char* url : bad) EXPECT_FALSE(Browser::OpenUrl(url)) << url;
    // An exact match also proves that no refused address reached the opener.
    EXPECT_EQ(opened, (std::vector<std::string>{good[0], good[1]}));
    // Removed here because the lambda refers to the local vector.
    Browser::SetOpener(nullptr);
    Log::SetEcho(true);
}

}  // namespace
}  // namespace engine
