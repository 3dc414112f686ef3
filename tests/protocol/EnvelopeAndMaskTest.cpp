/*
 * Covers the envelope around server answers and the masking of credentials in text.
 * WireEnvelope::Parse turns an answer into a code, a message and optional data, or into an error;
 * WireEnvelope::Make writes the same shape. MaskSecrets works on arbitrary text, so its cases
 * include log lines and escaped JSON as well as plain objects.
 */
#include <gtest/gtest.h>

#include "protocol/SecretMask.h"
#include "protocol/WireEnvelope.h"

namespace {

TEST(WireEnvelopeTest, AnswerCases)
{
    struct Case {
        const char* text;
        bool readable;
        // Codes outside the int range are clamped, not wrapped: 99999999999 reads as 2147483647
        // and -1e20 as the lowest int.
        int code;
        const char* message;
        // Holds the JSON text of the member, not a decoded value, so a string keeps its quotes.
        // Absent and null data both give nullopt.
        std::optional<std::string> data;
    };
    const Case cases[] = {
        {R"({"code":0,"message":"","data":{"a":1}})", true, 0, "", R"({"a":1})"},
        {R"({"code":0,"message":"ok"})", true, 0, "ok", std::nullopt},       // no data: none
        {R"({"code":0,"data":null})", true, 0, "", std::nullopt},            // null data: none
        {R"({"message":"no code","data":[1]})", true, 0, "no code", "[1]"},  // a missing code is 0
        {R"({"code":0,"data":"text"})", true, 0, "", R"("text")"},           // a string stays quoted
        {R"({"code":10000,"message":"登录失效"})", true, 10000, "登录失效", std::nullopt},
        {R"({"code":"7","message":5})", true, 7, "", std::nullopt},       // a numeric string; a wrong message type
        {R"({"code":99999999999})", true, 2147483647, "", std::nullopt},  // saturated
        {R"({"code":10000.0,"message":"登录失效"})", true, 10000, "登录失效", std::nullopt},  // an integral float
        {R"({"code":"10001"})", true, 10001, "", std::nullopt},
        {R"({"code":-1e20})", true, -2147483647 - 1, "", std::nullopt},
        // Anything else is no code at all: an error must not read as success.
        {R"({"code":1.5})", false, 0, "", std::nullopt},
        {R"({"code":"abc"})", false, 0, "", std::nullopt},
        {R"({"code":"12x"})", false, 0, "", std::nullopt},
        {R"({"code":""})", false, 0, "", std::nullopt},
        {R"({"code":true})", false, 0, "", std::nullopt},
        {R"({"code":null})", false, 0, "", std::nullopt},
        {R"({"code":{"n":1}})", false, 0, "", std::nullopt},
        {"not json", false, 0, "", std::nullopt},
        {"[1,2]", false, 0, "", std::nullopt},
    };
    for (const Case& c : cases) {
        WireEnvelope::Parsed parsed = WireEnvelope::Parse(c.text);
        // Has to stop the test on a mismatch, because the checks below dereference the answer.
        ASSERT_EQ(parsed.answer.has_value(), c.readable) << c.text;
        // For unreadable text just the presence of an error is checked; the code and message in
        // those rows are fillers.
        if (!c.readable) {
            EXPECT_FALSE(parsed.error.empty());
            continue;
        }
        EXPECT_EQ(parsed.answer->code, c.code) << c.text;
        EXPECT_EQ(parsed.answer->message, c.message) << c.text;
        EXPECT_EQ(parsed.answer->data, c.data) << c.text;
    }
}

TEST(WireEnvelopeTest, MadeEnvelopesReadBack)
{
    // The data argument is inserted as JSON, not as a quoted string. An empty message is still
    // written, whereas data that is not passed leaves its member out altogether.
    EXPECT_EQ(WireEnvelope::Make(0, "", R"({"x":1})"), R"({"code":0,"message":"","data":{"x":1}})");
    EXPECT_EQ(WireEnvelope::Make(40400, "提示"), R"({"code":40400,"message":"提示"})");
}

// Names match whole and without regard to case: "Password" is masked, "tokens" and "passwordHint"
// are not. The value ends at its real closing quote, so the escaped quote in k\"ey does not let
// the rest through. An empty value is starred too, and a bare number becomes bare stars, which
// means the result need not be valid JSON.
TEST(SecretMaskTest, CredentialsBecomeStars)
{
    struct Case {
        const char* text;
        const char* masked;
    };
    const Case cases[] = {
        {R"({"password":"hunter2","email":"a@b"})", R"({"password":"***","email":"a@b"})"},
        {R"({"macKey" : "k\"ey","token":"t"})", R"({"macKey" : "***","token":"***"})"},
        {R"({"Password":"x","PlayerName":"y"})", R"({"Password":"***","PlayerName":"y"})"},
        {R"({"token":12345})", R"({"token":***})"},
        {R"(error={\"password\":\"p\",\"a\":1})", R"(error={\"password\":\"***\",\"a\":1})"},  // quoted JSON
        {R"(协议/api/u/login, 发送数据--->{"kid":"","macKey":""})",
         R"(协议/api/u/login, 发送数据--->{"kid":"","macKey":"***"})"},
        {R"({"tokens":"keep","passwordHint":"keep"})", R"({"tokens":"keep","passwordHint":"keep"})"},
        {"token without quotes: abc", "token without quotes: abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(MaskSecrets(c.text), c.masked) << c.text;
}

}  // namespace
