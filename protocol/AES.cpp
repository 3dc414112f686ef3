#include "protocol/AES.h"

namespace {

bool IsBlockLength(size_t cipherBytes)
{
    return cipherBytes > 0 && cipherBytes % 16 == 0;
}

}  // namespace

engine::CryptoResult<engine::Bytes> AES::KeyBytes(std::string_view key)
{
    auto bytes = engine::Base64Decode(key);
    if (!bytes) return engine::CryptoResult<engine::Bytes>::Fail("the body key is not Base64");
    if (bytes.Value().size() != engine::AesKeySize)
        return engine::CryptoResult<engine::Bytes>::Fail("the body key is not 32 bytes");
    return bytes;
}

engine::CryptoResult<std::string> AES::Encrypt(std::string_view toEncrypt, std::string_view key)
{
    auto keyBytes = KeyBytes(key);
    if (!keyBytes) return engine::CryptoResult<std::string>::Fail(keyBytes.Error());
    auto cipher = engine::AesEncrypt(engine::AsBytes(toEncrypt), keyBytes.Value());
    if (!cipher) return engine::CryptoResult<std::string>::Fail(cipher.Error());
    return engine::CryptoResult<std::string>::Ok(engine::Base64Encode(cipher.Value()));
}

engine::CryptoResult<std::string> AES::Decrypt(std::string_view toDecrypt, std::string_view key)
{
    auto keyBytes = KeyBytes(key);
    if (!keyBytes) return engine::CryptoResult<std::string>::Fail(keyBytes.Error());
    auto cipher = engine::Base64Decode(toDecrypt);
    if (!cipher) return engine::CryptoResult<std::string>::Fail("not Base64: " + cipher.Error());
    if (!IsBlockLength(cipher.Value().size()))
        return engine::CryptoResult<std::string>::Fail("cipher length " + std::to_string(cipher.Value().size()) +
                                                       " is not whole blocks");
    auto plain = engine::AesDecrypt(cipher.Value(), keyBytes.Value());
    if (!plain) return engine::CryptoResult<std::string>::Fail(plain.Error());
    return engine::CryptoResult<std::string>::Ok(std::string(plain.Value().begin(), plain.Value().end()));
}
