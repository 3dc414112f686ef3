/*
 * Pins down what the address check, the manifest parser and the content-kind check accept and
 * refuse. All three report through a string that is empty on success and otherwise gives the
 * reason. The refusal tables for addresses and manifests look for a fragment of that reason, so a
 * message may be reworded as long as the fragment stays in it. The kind table checks only whether
 * there is an error.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentAddress.h"
#include "engine/content/ContentAsset.h"
#include "engine/content/ContentManifest.h"

using namespace engine;

namespace {

// A stand-alone digest of 64 equal characters. The parser looks only at its form, so Sha('a') and
// Sha('0') pass, while Sha('A') is refused for its upper-case letters.
const std::string Sha(char c)
{
    return std::string(64, c);
}

TEST(ContentAddress, AcceptsRelativePathsAndRefusesEscapes)
{
    // Dots matter only when they make up a whole segment as "." or "..": "x..y", "..hidden" and
    // "..." are ordinary names. Non-ASCII names are accepted too.
    for (const char* good : {"Table/tbhero.json", "UIPrefabs/UIMainPanel/UIMainPanel.prefab", "a", "Hero/名字.png",
                             "x..y/file", "..hidden", "dir/...", "Atlas/Common.spriteatlasv2"})
        EXPECT_EQ(ContentAddressError(good), "") << good;

    // The address is a std::string, not a C string, because one case holds a NUL byte in the
    // middle.
    struct Case {
        std::string address;
        const char* why;
    };
    // Both ends and the middle of a path are covered: "Table/" has an empty last segment,
    // "Table//x" an empty middle one. The 2000-character case shows that a length limit exists but
    // does not fix its value.
    const Case bad[] = {
        {"", "empty"},
        {"../secret", "\"..\""},
        {"Table/../../etc/passwd", "\"..\""},
        {"Table/..", "\"..\""},
        {"/etc/passwd", "absolute"},
        {"Table\\tbhero.json", "backslash"},
        {"..\\x", "backslash"},
        {"Table//x", "empty path segment"},
        {"Table/", "empty path segment"},
        {"./x", "\".\""},
        {std::string("a\0b", 3), "control"},
        {"a\nb", "control"},
        {std::string(2000, 'a'), "longer"},
    };
    for (const Case& c : bad) {
        const std::string error = ContentAddressError(c.address);
        EXPECT_NE(error.find(c.why), std::string::npos) << "[" << c.address.substr(0, 40) << "] gave: " << error;
    }
}

TEST(ContentManifest, ParsesTheBuildFormat)
{
    // The raw literal is broken off around each digest to splice Sha() in. The second entry also
    // shows that a size of 0 and an unknown key are both accepted.
    const std::string text = R"({"version": 1, "files": [
        {"address": "Table/a.json", "size": 3, "sha256": ")" +
                             Sha('a') + R"("},
        {"address": "Hero/b.png", "size": 0, "sha256": ")" +
                             Sha('0') + R"(", "extra": true}]})";
    ContentManifest manifest;
    ASSERT_EQ(ContentManifest::Parse(text, manifest), "");
    ASSERT_EQ(manifest.Entries().size(), 2u);
    const ContentEntry* entry = manifest.Find("Table/a.json");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->size, 3);
    EXPECT_EQ(entry->sha256, Sha('a'));
    EXPECT_EQ(manifest.Find("Table/missing.json"), nullptr);
    // Addresses come back in manifest order, not sorted, so Table precedes Hero.
    EXPECT_EQ(manifest.Addresses(), (std::vector<std::string>{"Table/a.json", "Hero/b.png"}));
}

TEST(ContentManifest, RefusesMalformedManifestsAndKeepsTheOldOne)
{
    // The size is pasted in as bare JSON text, so a case can pass -1 or 1.5 as a number.
    auto file = [](const std::string& address, const std::string& size, const std::string& sha) {
        return R"({"version":1,"files":[{"address":")" + address + R"(","size":)" + size + R"(,"sha256":")" + sha +
               R"("}]})";
    };
    struct Case {
        std::string text;
        const char* why;
    };
    // File positions in messages count from 0. The entry holding only a size lacks its digest as
    // well, yet the missing address must be the fault reported.
    const Case cases[] = {
        {"not json", "not JSON"},
        {"[1]", "not a JSON object"},
        {R"({"version":2,"files":[]})", "version"},
        {R"({"files":[]})", "version"},
        {R"({"version":1})", "\"files\""},
        {R"({"version":1,"files":[7]})", "file 0 is not an object"},
        {R"({"version":1,"files":[{"size":1}]})", "no address"},
        {file("../x", "1", Sha('a')), "\"..\""},
        {file("/abs", "1", Sha('a')), "absolute"},
        {file("a", "-1", Sha('a')), "size"},
        {file("a", "1.5", Sha('a')), "size"},
        {file("a", "1", "abc"), "sha256"},
        {file("a", "1", Sha('A')), "sha256"},
        {R"({"version":1,"files":[{"address":"a","size":1,"sha256":")" + Sha('a') +
             R"("},{"address":"a","size":1,"sha256":")" + Sha('a') + R"("}]})",
         "twice"},
    };
    ContentManifest manifest;
    // Every case below parses into this same object, so one refused manifest that cleared or
    // partly filled it would lose "kept".
    ASSERT_EQ(ContentManifest::Parse(file("kept", "1", Sha('b')), manifest), "");
    for (const Case& c : cases) {
        const std::string error = ContentManifest::Parse(c.text, manifest);
        EXPECT_NE(error.find(c.why), std::string::npos) << c.text << " gave: " << error;
    }
    EXPECT_NE(manifest.Find("kept"), nullptr);
}

TEST(ContentKind, ChecksTheDataAgainstTheKind)
{
    // The lengths are given explicitly so that the string holds exactly the signature bytes plus
    // filler: 8 + 4 = 12 here, 4 + 2 = 6 for the JPEG.
    const std::string png("\x89PNG\r\n\x1a\n....", 12);
    const std::string jpeg("\xff\xd8\xff\xe0..", 6);
    struct Case {
        ContentKind kind;
        std::string data;
        bool ok;
    };
    // Text must be well-formed UTF-8 and may be empty. F4 90 80 80 would decode to U+110000, one
    // past the last code point, and the PNG fails as text because its first byte, 0x89, cannot
    // start a sequence. A template has to be a JSON object, with leading white space or a byte
    // order mark allowed.
    const Case cases[] = {
        {ContentKind::Bytes, std::string("\0\xff", 2), true},
        {ContentKind::Text, "plain", true},
        {ContentKind::Text, "", true},
        {ContentKind::Text, "加载完成", true},
        {ContentKind::Text, "\xf0\x9f\x83\x8f", true},
        {ContentKind::Text, "\xff", false},
        {ContentKind::Text, "\xe5\x8a", false},          // cut short
        {ContentKind::Text, "\xc0\xaf", false},          // overlong "/"
        {ContentKind::Text, "\xed\xa0\x80", false},      // surrogate
        {ContentKind::Text, "\xf4\x90\x80\x80", false},  // past U+10FFFF
        {ContentKind::Text, png, false},
        {ContentKind::Template, " \n{\"name\":\"Panel\"}", true},
        {ContentKind::Template, "\xef\xbb\xbf{}", true},
        {ContentKind::Template, "[1]", false},
        {ContentKind::Template, "", false},
        {ContentKind::Image, png, true},
        {ContentKind::Image, jpeg, true},
        {ContentKind::Image, "GIF89a", false},
        {ContentKind::Image, "", false},
    };
    for (const Case& c : cases) {
        const std::string error = ContentKindError(c.kind, c.data);
        EXPECT_EQ(error.empty(), c.ok) << ContentKindName(c.kind) << " [" << c.data << "] gave: " << error;
    }
}

}  // namespace
