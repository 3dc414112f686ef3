#pragma once
// AES-256-ECB with PKCS#7 padding, Base64, SHA-256 and secure random bytes (OpenSSL).
//
// ECB carries no integrity check: a wrong key or damaged text is reported when the padding
// does not check out, which catches nearly every case but not all (about 1 in 256 wrong keys
// yields well-padded garbage). Callers that must know parse what they decrypted.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

// A value, or the text of what went wrong.
template <class T>
class CryptoResult {
public:
    static CryptoResult Ok(T value) { return CryptoResult(std::move(value), {}); }
    static CryptoResult Fail(std::string error) { return CryptoResult(std::nullopt, std::move(error)); }

    explicit operator bool() const { return value.has_value(); }
    const T& Value() const { return *value; }
    T& Value() { return *value; }
    const std::string& Error() const { return error; }

private:
    CryptoResult(std::optional<T> value, std::string error) : value(std::move(value)), error(std::move(error)) {}
    std::optional<T> value;
    std::string error;
};

inline constexpr size_t AesKeySize = 32;

// The key must be exactly 32 bytes.
CryptoResult<Bytes> AesEncrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key);
CryptoResult<Bytes> AesDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key);

// Text: the key's bytes are the AES key; the cipher text travels as Base64. Decryption fails on bad
// Base64, a length that is not whole cipher blocks, bad padding or a bad key.
CryptoResult<std::string> EncryptText(std::string_view plain, std::string_view key);
CryptoResult<std::string> DecryptText(std::string_view base64, std::string_view key);

// Standard alphabet with "=" padding. Decoding skips ASCII white space and refuses anything
// else that is not Base64 (wrong characters, wrong length, padding in the middle).
std::string Base64Encode(std::span<const uint8_t> bytes);
std::string Base64Encode(std::string_view text);
CryptoResult<Bytes> Base64Decode(std::string_view text);

// Lower-case hexadecimal SHA-256.
std::string Sha256Hex(std::span<const uint8_t> bytes);
std::string Sha256Hex(std::string_view text);
std::optional<std::string> Sha256HexOfFile(const std::string& path);  // nullopt when unreadable

// Bytes from the operating system's secure generator; empty (and an error logged) only if it fails.
Bytes SecureRandomBytes(size_t count);

std::string ToHex(std::span<const uint8_t> bytes);

inline std::span<const uint8_t> AsBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace engine
