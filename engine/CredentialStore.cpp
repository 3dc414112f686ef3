/*
 * Seals secrets into marked text and opens them again, using one key file per device. A protected
 * value is the mark followed by the Base64 of nonce, encrypted body and tag, in that order;
 * Protect and Reveal must agree on this layout. Protect may create the key, while Reveal only
 * reads it, since a new key could not open old values. Failures come back as nullopt.
 */
#include "engine/CredentialStore.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <span>

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/AppData.h"
#include "engine/Crypto.h"
#include "engine/Log.h"

namespace engine::CredentialStore {
namespace {

// Key size of AES-256, and the nonce and tag sizes of GCM. Changing the nonce or tag size makes
// stored values unreadable.
constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
using Key = std::array<unsigned char, kKeySize>;

// A file that cannot be opened gives nullopt silently, as is normal before first use; a file
// shorter than the key is logged as damaged.
std::optional<Key> ReadKey()
{
    const int fd = ::open(KeyPath().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    Key key{};
    const ssize_t got = ::read(fd, key.data(), key.size());
    ::close(fd);
    if (got != static_cast<ssize_t>(key.size())) {
        Log::Error("credential store: the device key file is damaged");
        return std::nullopt;
    }
    return key;
}

// A damaged key file is not replaced: ReadKey fails, the exclusive create reports EEXIST, and the
// second ReadKey fails too, so Protect returns nullopt.
std::optional<Key> ReadOrCreateKey()
{
    if (auto key = ReadKey()) return key;
    Key key{};
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
        Log::Error("credential store: no random bytes for a device key");
        return std::nullopt;
    }
    // O_EXCL: if another writer won the race, use its key rather than overwrite it.
    const int fd = ::open(KeyPath().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        if (errno == EEXIST) return ReadKey();
        Log::Error(std::string("credential store: cannot create the device key file: ") + std::strerror(errno));
        return std::nullopt;
    }
    // The key must be on disk before anything is sealed with it, or a crash could leave values
    // that no key opens. A partial file is removed below so that a later call can create a new
    // one.
    const bool written = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        ::unlink(KeyPath().c_str());
        Log::Error("credential store: cannot write the device key file");
        return std::nullopt;
    }
    return key;
}

struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

}  // namespace

std::string KeyPath()
{
    return AppData::PathOf("credential.key");
}

bool IsProtected(std::string_view stored)
{
    // Text shorter than the mark yields a shorter piece, which compares unequal.
    return stored.substr(0, kMark.size()) == kMark;
}

std::optional<std::string> Protect(std::string_view secret)
{
    // Returned before the key is touched, so an empty secret creates no key file.
    if (secret.empty()) return std::string();
    const auto key = ReadOrCreateKey();
    if (!key) return std::nullopt;

    // One buffer holds all three parts: a 5-byte secret takes 12 + 5 + 16 = 33 bytes, which become
    // 44 Base64 characters after the 7-character mark.
    Bytes sealed(kNonceSize + secret.size() + kTagSize);
    unsigned char* nonce = sealed.data();
    unsigned char* body = nonce + kNonceSize;
    unsigned char* tag = body + secret.size();
    // GCM must not reuse a nonce under the same key, so each call draws a new one; protecting the
    // same secret twice gives different text.
    if (RAND_bytes(nonce, kNonceSize) != 1) return std::nullopt;

    Cipher ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    // The nonce length is not set because 12 bytes is GCM's default. The tag exists only after the
    // final step, so it is fetched last.
    const bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key->data(), nonce) == 1 &&
                    EVP_EncryptUpdate(ctx.get(), body, &len, reinterpret_cast<const unsigned char*>(secret.data()),
                                      static_cast<int>(secret.size())) == 1 &&
                    EVP_EncryptFinal_ex(ctx.get(), body + len, &len) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1;
    if (!ok) {
        Log::Error("credential store: encryption failed");
        return std::nullopt;
    }
    return std::string(kMark) + Base64Encode(std::span<const uint8_t>(sealed.data(), sealed.size()));
}

std::optional<std::string> Reveal(std::string_view stored)
{
    if (!IsProtected(stored)) return std::string(stored);
    const auto decoded = Base64Decode(stored.substr(kMark.size()));
    const Bytes* sealed = decoded ? &decoded.Value() : nullptr;
    // The size check also keeps the bodySize subtraction below from wrapping around.
    if (!sealed || sealed->size() < kNonceSize + kTagSize) {
        Log::Warning("credential store: a protected value is damaged");
        return std::nullopt;
    }
    const auto key = ReadKey();
    if (!key) {
        Log::Warning("credential store: a protected value cannot be read without this device's key");
        return std::nullopt;
    }
    const size_t bodySize = sealed->size() - kNonceSize - kTagSize;
    const unsigned char* nonce = sealed->data();
    const unsigned char* body = nonce + kNonceSize;
    // Copied because the control call takes a non-const pointer, while the decoded bytes are
    // const.
    std::array<unsigned char, kTagSize> tag{};
    std::memcpy(tag.data(), body + bodySize, kTagSize);

    std::string plain(bodySize, '\0');
    Cipher ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    // The tag must be set before the final step, which is where it is checked. Until that succeeds
    // the text in plain is unverified, so a failure discards all of it.
    const bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key->data(), nonce) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len, body,
                                      static_cast<int>(bodySize)) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
                    EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + len, &len) == 1;
    if (!ok) {
        Log::Warning("credential store: a protected value does not open with this device's key");
        return std::nullopt;
    }
    return plain;
}

}  // namespace engine::CredentialStore
