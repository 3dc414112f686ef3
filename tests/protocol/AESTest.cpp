/*
 * Pins AES::Encrypt and AES::Decrypt to fixed cipher texts, and checks that damaged input and
 * unsuitable keys come back as failed results. Both functions take the key as Base64 text and
 * return a result that is tested first and then read through Value or Error.
 */
#include <gtest/gtest.h>

#include "protocol/AES.h"

namespace {

constexpr const char* Key = "cUwmnKV33jX8ITh2wgFNKzmyoQMDvoPfz9CO0jzasck=";

struct Vector {
    const char* plain;
    const char* cipher;  // from an independent AES-256-ECB implementation
};

TEST(AESTest, KnownVectorsBothWays)
{
    // ECB uses no initialisation vector, so equal text and key give equal output and exact
    // comparison works. The first text has 38 bytes, is padded to 48 and becomes 64 Base64
    // characters.
    const Vector vectors[] = {
        {R"({"stageType":2,"stageMode":1,"seed":0})",
         "SpzFkMjz+l47lU/0HMQ4JcHJAZpclbekIqnmLlbbubwlsbP+qQghosQ2c3Qddfde"},
        {"", "Ai3eVurrTOTl4wm95fBJCw=="},  // a call without a request record: one padding block
        {R"({"code":0,"message":"","data":{"id":7}})",
         "jinOq0H7wAsyhqnjiMafKUbt6GUzNXI+erqjL+128qexerzvgkWX4g0AG660HGiE"},
    };
    for (const Vector& v : vectors) {
        auto sealed = AES::Encrypt(v.plain, Key);
        // Stops the test here on failure, since Value is read next.
        ASSERT_TRUE(sealed) << sealed.Error();
        EXPECT_EQ(sealed.Value(), v.cipher);
        auto opened = AES::Decrypt(v.cipher, Key);
        ASSERT_TRUE(opened) << opened.Error();
        EXPECT_EQ(opened.Value(), v.plain);
    }
    // One 16-byte block takes 24 Base64 characters, so padding is added even when there is no
    // text.
    EXPECT_EQ(AES::Encrypt("", Key).Value().size(), 24u);
}

TEST(AESTest, DamagedCipherTextFailsWithAReason)
{
    const std::string good = "SpzFkMjz+l47lU/0HMQ4JcHJAZpclbekIqnmLlbbubwlsbP+qQghosQ2c3Qddfde";
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"not Base64", "%%% not base64 %%%"},
        {"Base64 of a length that is not whole blocks", "AAECAwQFBgcICQ=="},
        {"bad padding", good.substr(0, 44) + "AAAAAAAAAAAAAAAAAAAAAA=="},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        auto opened = AES::Decrypt(c.text, Key);
        EXPECT_FALSE(opened) << c.what;
        EXPECT_FALSE(opened.Error().empty()) << c.what;
    }
}

TEST(AESTest, TheKeyMustBeBase64OfThirtyTwoBytes)
{
    EXPECT_FALSE(AES::Encrypt("x", "not a key"));
    EXPECT_FALSE(AES::Encrypt("x", "AAECAwQFBgcICQoLDA0ODw=="));  // 16 bytes
    // The message for an empty key must not quote the key that the other tests use.
    auto missing = AES::Encrypt("x", "");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Error().find(Key), std::string::npos);
}

}  // namespace
