/*
 * Tests AES encryption, Base64, SHA-256 and random bytes, using published answers where they exist
 * and round trips elsewhere. The text functions put Base64 around the byte-level cipher, so damage
 * can be made at either layer. Failures come back as results without a value and, for decryption,
 * with an error text. Tests assert success before they read a value wherever a later check depends
 * on it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/AppData.h"
#include "engine/Crypto.h"

namespace {

using engine::Bytes;

// Takes two digits at a time, so an odd digit at the end is dropped. A pair that does not begin
// with a number makes stoi throw, which fails the test.
Bytes FromHex(std::string_view hex)
{
    Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// 64 hex digits make 32 bytes, the key length of AES-256.
const char* const nistKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";

TEST(CryptoTest, AesKnownAnswers)
{
    // FIPS-197 C.3: one block; PKCS#7 then adds a whole block of padding.
    auto one = engine::AesEncrypt(FromHex("00112233445566778899aabbccddeeff"),
                                  FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"));
    ASSERT_TRUE(one) << one.Error();
    // 16 bytes of input plus a full block of padding. Only the first block is compared, since the
    // published answer does not cover the padding.
    ASSERT_EQ(one.Value().size(), 32u);
    EXPECT_EQ(engine::ToHex(std::span(one.Value()).first(16)), "8ea2b7ca516745bfeafc49904b496089");

    // SP 800-38A F.1.5, ECB-AES256, four blocks.
    Bytes plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    auto cipher = engine::AesEncrypt(plain, FromHex(nistKey));
    ASSERT_TRUE(cipher);
    // Four blocks and one of padding: 64 + 16 = 80.
    ASSERT_EQ(cipher.Value().size(), 80u);
    EXPECT_EQ(engine::ToHex(std::span(cipher.Value()).first(64)),
              "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
              "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7");
    auto back = engine::AesDecrypt(cipher.Value(), FromHex(nistKey));
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(back.Value(), plain);
}

TEST(CryptoTest, PaddingAtEveryLength)
{
    Bytes key = FromHex(nistKey);
    for (size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 100u}) {
        Bytes plain(length, 0x5a);
        auto cipher = engine::AesEncrypt(plain, key);
        ASSERT_TRUE(cipher);
        // Padding is always added, so 15 bytes fill one block while 16 bytes need two: (16 / 16 +
        // 1) * 16 = 32.
        EXPECT_EQ(cipher.Value().size(), (length / 16 + 1) * 16) << length;
        auto back = engine::AesDecrypt(cipher.Value(), key);
        ASSERT_TRUE(back) << length;
        EXPECT_EQ(back.Value(), plain) << length;
    }
}

TEST(CryptoTest, TextRoundTripIncludingEmptyAndChinese)
{
    // Used directly as key bytes, so the text has to be exactly 32 characters long. The next test
    // shows shorter and longer keys refused.
    const std::string key = "0123456789abcdef0123456789abcdef";
    for (std::string text : {std::string(), std::string("{\"code\":0}"), std::string("岚星符 ✓")}) {
        auto sealed = engine::EncryptText(text, key);
        ASSERT_TRUE(sealed) << sealed.Error();
        auto opened = engine::DecryptText(sealed.Value(), key);
        ASSERT_TRUE(opened) << opened.Error();
        EXPECT_EQ(opened.Value(), text);
    }
    // The empty text is one block of padding.
    EXPECT_EQ(engine::EncryptText("", key).Value().size(), 24u);
}

TEST(CryptoTest, WrongKeyOrDamagedTextIsAnError)
{
    const std::string key = "0123456789abcdef0123456789abcdef";
    const std::string sealed = engine::EncryptText("a secret body of some length", key).Value();

    // The wrong key shows up as bad padding after decryption. Key and text are fixed, so the
    // outcome is the same on every run.
    auto wrongKey = engine::DecryptText(sealed, "fedcba9876543210fedcba9876543210");
    EXPECT_FALSE(wrongKey);
    EXPECT_NE(wrongKey.Error().find("padding"), std::string::npos);

    // The 28-byte text becomes 32 cipher bytes and 44 Base64 characters. Dropping four leaves
    // valid Base64 for 30 bytes, which is not a whole number of blocks, so the cipher layer has to
    // refuse it.
    std::string cut = sealed.substr(0, sealed.size() - 4);
    EXPECT_FALSE(engine::DecryptText(cut, key));
    EXPECT_FALSE(engine::DecryptText("", key));
    EXPECT_FALSE(engine::DecryptText("not base64 at all!", key));
    EXPECT_FALSE(engine::DecryptText(sealed, "short key"));
    EXPECT_FALSE(engine::EncryptText("x", "short key"));
    EXPECT_FALSE(engine::EncryptText("x", key + "x"));

    // Damage in the last block breaks the padding.
    Bytes raw = engine::Base64Decode(sealed).Value();
    raw.back() ^= 0x01;
    EXPECT_FALSE(engine::AesDecrypt(raw, engine::AsBytes(key)));
}

TEST(CryptoTest, Base64Table)
{
    struct Case {
        const char* plain;
        const char* encoded;
    };
    // Covers input lengths of each remainder modulo 3, which decides whether the output ends in
    // two, one or no padding signs.
    const Case cases[] = {{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="},
                          {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Base64Encode(std::string_view(c.plain)), c.encoded);
        auto decoded = engine::Base64Decode(c.encoded);
        ASSERT_TRUE(decoded) << c.encoded;
        EXPECT_EQ(std::string(decoded.Value().begin(), decoded.Value().end()), c.plain);
    }
    Bytes binary{0x00, 0xff, 0xfe, 0x80, 0x7f};
    EXPECT_EQ(engine::Base64Decode(engine::Base64Encode(binary)).Value(), binary);
    // Line breaks and spaces are skipped, so the eight remaining characters decode to 6 bytes.
    auto spaced = engine::Base64Decode("Zm9v\r\nYmFy ");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced.Value().size(), 6u);
}

TEST(CryptoTest, Base64RefusesMalformedText)
{
    // These have a wrong length, padding that is misplaced or excessive, or a character outside
    // the alphabet. The last one shows that a control character is not skipped as white space is.
    for (const char* text : {"Zg=", "Zm9", "Z===", "Zg=a", "Zm9v*mFy", "=Zm9", "Zm=v", "Zm9vYmF\x01"})
        EXPECT_FALSE(engine::Base64Decode(text)) << text;
}

TEST(CryptoTest, Sha256KnownAnswers)
{
    EXPECT_EQ(engine::Sha256Hex(std::string_view()),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(engine::Sha256Hex(std::string_view("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    std::string path = engine::AppData::PathOf("sha-test.bin");
    std::string big(200000, 'q');
    // The temporary stream closes at the end of this statement, so all the data is in the file
    // before it is hashed.
    std::ofstream(path, std::ios::binary) << big;
    EXPECT_EQ(engine::Sha256HexOfFile(path), engine::Sha256Hex(big));
    EXPECT_FALSE(engine::Sha256HexOfFile(path + ".missing"));
}

TEST(CryptoTest, SecureRandomBytesDiffer)
{
    std::set<Bytes> seen;
    for (int i = 0; i < 8; ++i) {
        Bytes bytes = engine::SecureRandomBytes(16);
        ASSERT_EQ(bytes.size(), 16u);
        seen.insert(bytes);
    }
    // The set drops duplicates, so 8 entries mean that no draw repeated. With 16 random bytes a
    // chance repeat is too unlikely to make the test unstable.
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_TRUE(engine::SecureRandomBytes(0).empty());
}

}  // namespace
