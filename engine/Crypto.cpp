/*
 * Provides AES on bytes and text, Base64, hex, SHA-256 and random bytes on top of OpenSSL. Both
 * AES directions run through one routine; the text forms wrap it with Base64, encoding after
 * encryption and decoding before decryption. Operations that can fail on their input return a
 * CryptoResult carrying a message, while the in-memory hash and the random bytes log and return an
 * empty value. OpenSSL's error queue is emptied when an error is reported, so one failure does not
 * leak into the next message.
 */
#include "engine/Crypto.h"

#include <fstream>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/Log.h"

namespace engine {

namespace {

// Owning the contexts through unique_ptr frees them on each early return below.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
struct DigestContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextFree>;

constexpr size_t BlockSize = 16;

std::string OpenSslError(const char* what)
{
    // Takes the oldest queued error, usually the root cause, and drops the rest. With an empty
    // queue the caller's text stands alone.
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return what;
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return std::string(what) + " (" + text + ")";
}

// ECB takes no IV, hence the null argument. OpenSSL's default padding stays on, so encryption adds
// 1 to 16 bytes: 0 bytes become 16, 16 become 32 and 20 become 32.
CryptoResult<Bytes> RunAes(std::span<const uint8_t> input, std::span<const uint8_t> key, bool encrypt)
{
    if (key.size() != AesKeySize)
        return CryptoResult<Bytes>::Fail("AES-256 needs a 32-byte key, got " + std::to_string(key.size()) + " bytes");
    // Padding makes even empty text one block long, so empty cipher text cannot be valid.
    if (!encrypt && (input.empty() || input.size() % BlockSize != 0))
        return CryptoResult<Bytes>::Fail("cipher text of " + std::to_string(input.size()) +
                                         " bytes is not a whole number of blocks");
    // OpenSSL takes int lengths; the margin leaves room for the padding block as well.
    if (input.size() > static_cast<size_t>(INT32_MAX) - BlockSize) return CryptoResult<Bytes>::Fail("text too long");

    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1)
        return CryptoResult<Bytes>::Fail(OpenSslError("cannot set up AES"));

    // One spare block covers the padding when encrypting and the room OpenSSL asks for when
    // decrypting.
    Bytes output(input.size() + BlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return CryptoResult<Bytes>::Fail(OpenSslError("AES failed"));
    int last = 0;
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        // The message is fixed, so the queued error is not used; left there, it would turn up in a
        // later OpenSslError.
        ERR_clear_error();
        return CryptoResult<Bytes>::Fail("bad padding: wrong key or damaged text");
    }
    // When decrypting, the last block is held back until its padding is known: 32 bytes holding 20
    // of text give written 16 and last 4.
    output.resize(static_cast<size_t>(written + last));
    return CryptoResult<Bytes>::Ok(std::move(output));
}

// Leaves out "=", which Base64Decode accepts only as counted padding at the end.
bool IsBase64Char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

}  // namespace

CryptoResult<Bytes> AesEncrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key)
{
    return RunAes(plain, key, true);
}

CryptoResult<Bytes> AesDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key)
{
    return RunAes(cipher, key, false);
}

// The key's characters are used directly as key bytes, with no hashing or stretching, so the text
// must be exactly 32 bytes long.
CryptoResult<std::string> EncryptText(std::string_view plain, std::string_view key)
{
    auto cipher = AesEncrypt(AsBytes(plain), AsBytes(key));
    if (!cipher) return CryptoResult<std::string>::Fail(cipher.Error());
    return CryptoResult<std::string>::Ok(Base64Encode(cipher.Value()));
}

CryptoResult<std::string> DecryptText(std::string_view base64, std::string_view key)
{
    auto cipher = Base64Decode(base64);
    if (!cipher) return CryptoResult<std::string>::Fail("not Base64: " + cipher.Error());
    const size_t length = cipher.Value().size();
    // Empty input decodes successfully to zero bytes and is turned away here.
    if (length == 0 || length % 16 != 0)
        return CryptoResult<std::string>::Fail("cipher length " + std::to_string(length) + " is not whole blocks");
    auto plain = AesDecrypt(cipher.Value(), AsBytes(key));
    if (!plain) return CryptoResult<std::string>::Fail(plain.Error());
    return CryptoResult<std::string>::Ok(std::string(plain.Value().begin(), plain.Value().end()));
}

std::string Base64Encode(std::span<const uint8_t> bytes)
{
    if (bytes.empty()) return {};
    // Four characters for each started group of three bytes, plus the terminator EVP_EncodeBlock
    // writes: 5 bytes need 8 + 1, and the resize drops the terminator.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::string Base64Encode(std::string_view text)
{
    return Base64Encode(AsBytes(text));
}

CryptoResult<Bytes> Base64Decode(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    // White space goes first, so wrapped text passes the length check; positions in error messages
    // therefore count without it.
    for (char c : text) {
        if (!IsSpace(c)) clean += c;
    }
    if (clean.size() % 4 != 0)
        return CryptoResult<Bytes>::Fail("Base64 text of " + std::to_string(clean.size()) +
                                         " characters is not a multiple of 4");
    size_t padding = 0;
    // Non-empty text has at least 4 characters here, so looking two from the end is in range.
    if (!clean.empty() && clean.back() == '=') padding = clean[clean.size() - 2] == '=' ? 2 : 1;
    // Catches "=" anywhere before the counted padding, such as in "A=BC" or "====".
    for (size_t i = 0; i < clean.size() - padding; ++i) {
        if (!IsBase64Char(clean[i])) return CryptoResult<Bytes>::Fail("not Base64: character " + std::to_string(i));
    }
    if (clean.empty()) return CryptoResult<Bytes>::Ok({});
    if (clean.size() > static_cast<size_t>(INT32_MAX)) return CryptoResult<Bytes>::Fail("Base64 text too long");

    // For "TQ==" this is 3 bytes; the decoder also reports 3, and taking off the padding of 2
    // leaves the single byte "M".
    Bytes bytes(clean.size() / 4 * 3);
    int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                 static_cast<int>(clean.size()));
    if (length < 0) return CryptoResult<Bytes>::Fail("not Base64");
    // The block decoder counts the padding as zero bytes.
    bytes.resize(static_cast<size_t>(length) - padding);
    return CryptoResult<Bytes>::Ok(std::move(bytes));
}

std::string ToHex(std::span<const uint8_t> bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        // High half first, so 0xAF becomes "af".
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// Gives 64 lower-case hex characters, or an empty string after a logged failure.
std::string Sha256Hex(std::span<const uint8_t> bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        Log::Error(OpenSslError("SHA-256 failed"));
        return {};
    }
    return ToHex({digest, length});
}

std::string Sha256Hex(std::string_view text)
{
    return Sha256Hex(AsBytes(text));
}

// Hashes in pieces, so memory use does not grow with the file. Failures give nullopt without
// logging.
std::optional<std::string> Sha256HexOfFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    DigestContext context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return std::nullopt;
    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        // The last read usually comes up short and sets the stream's fail state, yet its bytes
        // still count, so gcount decides rather than the stream.
        if (in.gcount() > 0 && EVP_DigestUpdate(context.get(), buffer, static_cast<size_t>(in.gcount())) != 1)
            return std::nullopt;
    }
    // End of file also stops the loop; only a real read error sets bad, and a digest of part of
    // the file must not be returned.
    if (in.bad()) return std::nullopt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return std::nullopt;
    return ToHex({digest, length});
}

// On failure the result is empty rather than count bytes long, so callers must check the size
// before using it.
Bytes SecureRandomBytes(size_t count)
{
    Bytes bytes(count);
    if (count > static_cast<size_t>(INT32_MAX) || RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        Log::Error(OpenSslError("secure random bytes unavailable"));
        return {};
    }
    return bytes;
}

}  // namespace engine
