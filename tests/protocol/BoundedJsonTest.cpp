/*
 * Checks the nesting limit that guards JSON parsing, first in BoundedJson itself and then through
 * WireEnvelope::Parse. The cases sit on both sides of MaxDepth and also use very deep text, which
 * has to end in an error message rather than exhaust the stack.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "protocol/BoundedJson.h"
#include "protocol/WireEnvelope.h"

namespace {

// Gives depth opening characters followed by as many closing ones: Nested(2) is "[[]]".
std::string Nested(int depth, char open = '[', char close = ']')
{
    return std::string(depth, open) + std::string(depth, close);
}

TEST(BoundedJsonTest, DepthIsCountedOutsideStringsOnly)
{
    // Arrays and objects share one count. An object around Nested(limit - 1) is exactly at the
    // limit, and around Nested(limit) it is one level too deep.
    const int limit = BoundedJson::MaxDepth;
    struct Case {
        std::string text;
        bool within;
    };
    const Case cases[] = {
        {Nested(limit), true},
        {Nested(limit + 1), false},
        {"{\"a\":" + Nested(limit - 1) + "}", true},
        {"{\"a\":" + Nested(limit) + "}", false},
        {"[" + std::string(500, '[') + "]", false},    // unbalanced still counts
        {"\"" + std::string(1000, '[') + "\"", true},  // brackets in a string are text
        {R"(["\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["])",
         true},  // an escaped quote
        {"", true},
    };
    // The printed text is cut to 80 characters because some cases are hundreds of brackets long.
    for (const Case& c : cases) EXPECT_EQ(BoundedJson::WithinDepth(c.text), c.within) << c.text.substr(0, 80);
}

TEST(BoundedJsonTest, ParseRefusesDeepTextAndReadsTheRest)
{
    std::string error;
    EXPECT_TRUE(BoundedJson::Parse(Nested(100000), &error).is_discarded());
    EXPECT_NE(error.find("nested"), std::string::npos) << error;
    EXPECT_TRUE(BoundedJson::Parse("{not json", &error).is_discarded());
    // The same error string is passed again after two failures, and a good text still parses.
    EXPECT_EQ(BoundedJson::Parse(R"({"a":[1,{"b":2}]})", &error)["a"][1]["b"], 2);
}

TEST(WireEnvelopeTest, AnAnswerNestedPastTheLimitIsUnreadableNotACrash)
{
    // The envelope's own braces use up one level, so data nested to MaxDepth is already too deep.
    for (const std::string& data : {Nested(100000), Nested(100000, '{', '}'), Nested(BoundedJson::MaxDepth)}) {
        const std::string answer = R"({"code":0,"message":"","data":)" + data + "}";
        WireEnvelope::Parsed parsed = WireEnvelope::Parse(answer);
        EXPECT_FALSE(parsed.answer.has_value());
        EXPECT_NE(parsed.error.find("nested"), std::string::npos) << parsed.error;
    }
    // One level less fits: MaxDepth - 1 for the data plus 1 for the envelope.
    EXPECT_TRUE(WireEnvelope::Parse(R"({"code":0,"data":)" + Nested(BoundedJson::MaxDepth - 1) + "}").answer);
}

}  // namespace
