/*
 * Reads the Base64 key setting into raw bytes, then hands text and key to the engine's text
 * cipher. Both directions decode and check the key first, so a bad key is reported before the text
 * is looked at. Failures come back as results with a message.
 */
#include "protocol/AES.h"

// The size is checked after decoding: 32 bytes take 44 Base64 characters, while a 24-byte key
// decodes well but is refused.
engine::CryptoResult<engine::Bytes> AES::KeyBytes(std::string_view key)
{
    auto bytes = engine::Base64Decode(key);
    if (!bytes) return engine::CryptoResult<engine::Bytes>::Fail("the body key is not Base64");
    if (bytes.Value().size() != engine::AesKeySize)
        return engine::CryptoResult<engine::Bytes>::Fail("the body key is not 32 bytes");
    return bytes;
}

namespace {

// Borrows the bytes without copying, so the Bytes object has to outlive the view.
std::string_view AsText(const engine::Bytes& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

engine::CryptoResult<std::string> AES::Encrypt(std::string_view toEncrypt, std::string_view key)
{
    auto keyBytes = KeyBytes(key);
    if (!keyBytes) return engine::CryptoResult<std::string>::Fail(keyBytes.Error());
    return engine::EncryptText(toEncrypt, AsText(keyBytes.Value()));
}

engine::CryptoResult<std::string> AES::Decrypt(std::string_view toDecrypt, std::string_view key)
{
    auto keyBytes = KeyBytes(key);
    if (!keyBytes) return engine::CryptoResult<std::string>::Fail(keyBytes.Error());
    return engine::DecryptText(toDecrypt, AsText(keyBytes.Value()));
}
