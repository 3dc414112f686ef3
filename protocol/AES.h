#pragma once
// The body cipher of the game-server API: AES-256-ECB with PKCS#7 padding over the UTF-8 bytes of a
// text, carried as Base64. The key is the setting's Base64 text of exactly 32 bytes; the client and the
// server both go through here, so the key is read one way only; the cipher itself is the engine's text form.
#include <string>
#include <string_view>

#include "engine/Crypto.h"

class AES {
public:
    static engine::CryptoResult<std::string> Encrypt(std::string_view toEncrypt, std::string_view key);
    // Fails on bad Base64, a length that is not whole cipher blocks, bad padding or a bad key.
    static engine::CryptoResult<std::string> Decrypt(std::string_view toDecrypt, std::string_view key);
    // The key bytes of a setting; fails unless it is Base64 of 32 bytes (the error never shows the key).
    static engine::CryptoResult<engine::Bytes> KeyBytes(std::string_view key);
};
