#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Utf8.h"

namespace engine {
namespace {

// Each text as the characters it decodes to, broken bytes as U+FFFD of one byte each.
std::vector<char32_t> Codes(std::string_view text)
{
    std::vector<char32_t> codes;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8::Char c = Utf8::Decode(text, i);
        codes.push_back(c.code);
        i += c.length;
    }
    return codes;
}

TEST(Utf8, DecodesWellFormedTextAndRefusesEveryIllFormedSequence)
{
    constexpr char32_t X = Utf8::Replacement;
    struct Case {
        std::string text;
        std::vector<char32_t> codes;
        bool valid;
    };
    const Case cases[] = {
        {"a\n ", {'a', '\n', ' '}, true},
        {"\xc2\x80\xdf\xbf", {0x80, 0x7ff}, true},
        {"\xe0\xa0\x80\xe6\xb1\x89\xef\xbf\xbf", {0x800, 0x6c49, 0xffff}, true},
        {"\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", {0x10000, 0x10ffff}, true},
        {"\xef\xbf\xbd", {0xfffd}, true},
        // Overlong forms: a line break, a space, a slash in two, three and four bytes.
        {"\xc0\x8a", {X, X}, false},
        {"\xc0\xa0", {X, X}, false},
        {"\xc1\xbf", {X, X}, false},
        {"\xe0\x80\xaf", {X, X, X}, false},
        {"\xf0\x80\x80\xaf", {X, X, X, X}, false},
        // Surrogates, past U+10FFFF, bytes that never occur.
        {"\xed\xa0\x80", {X, X, X}, false},
        {"\xed\x9f\xbf", {0xd7ff}, true},
        {"\xf4\x90\x80\x80", {X, X, X, X}, false},
        {"\xf5\x80\x80\x80", {X, X, X, X}, false},
        {"\xff\xfe", {X, X}, false},
        // Cut short or interrupted: the bytes after the break are read afresh.
        {"\xe6\xb1", {X, X}, false},
        {"\xe6\n", {X, '\n'}, false},
        {"\x80"
         "a",
         {X, 'a'},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(Codes(c.text), c.codes);
        EXPECT_EQ(Utf8::IsValid(c.text), c.valid);
    }
}

}  // namespace
}  // namespace engine
