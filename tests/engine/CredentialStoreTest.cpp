#include <gtest/gtest.h>

#include <cstdio>

#include <sys/stat.h>

#include "engine/CredentialStore.h"
#include "engine/Crypto.h"

namespace cs = engine::CredentialStore;

TEST(CredentialStore, ProtectedValueHidesTheSecretAndOpensAgain)
{
    const std::string secret = "hunter2-密码";
    const auto stored = cs::Protect(secret);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(cs::IsProtected(*stored));
    EXPECT_EQ(stored->find("hunter2"), std::string::npos);
    EXPECT_EQ(cs::Reveal(*stored), secret);
    // A fresh nonce each time: equal secrets do not give equal stored text.
    EXPECT_NE(*cs::Protect(secret), *stored);
}

TEST(CredentialStore, KeyFileIsOwnerOnly)
{
    ASSERT_TRUE(cs::Protect("x"));
    struct stat info {};
    ASSERT_EQ(::stat(cs::KeyPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600);
    EXPECT_EQ(info.st_size, 32);
}

TEST(CredentialStore, PlainLegacyAndEmptyValuesComeBackUnchanged)
{
    EXPECT_EQ(cs::Reveal("old-plain-password"), "old-plain-password");
    EXPECT_EQ(cs::Reveal(""), "");
    EXPECT_EQ(cs::Protect(""), "");
}

TEST(CredentialStore, UnreadableValuesGiveNoneInsteadOfGarbage)
{
    const auto stored = cs::Protect("secret");
    ASSERT_TRUE(stored);
    // Flip one bit of the sealed bytes (not of the Base64 text, whose padding bits are ignored).
    auto sealed = engine::Base64Decode(stored->substr(cs::kMark.size()));
    ASSERT_TRUE(sealed);
    sealed.Value()[sealed.Value().size() / 2] ^= 0x01;
    EXPECT_EQ(cs::Reveal(std::string(cs::kMark) + engine::Base64Encode(sealed.Value())), std::nullopt);
    EXPECT_EQ(cs::Reveal(std::string(cs::kMark) + "!!not base64!!"), std::nullopt);
    EXPECT_EQ(cs::Reveal(std::string(cs::kMark) + "AAAA"), std::nullopt);

    // Another machine: the record travelled, the key did not.
    ASSERT_EQ(std::remove(cs::KeyPath().c_str()), 0);
    EXPECT_EQ(cs::Reveal(*stored), std::nullopt);
    // A new key is made for new secrets; the old value still does not open under it.
    const auto fresh = cs::Protect("again");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(cs::Reveal(*fresh), "again");
    EXPECT_EQ(cs::Reveal(*stored), std::nullopt);
}
