// The body encryption from any text: decrypting a stranger's cipher text fails or gives bytes that
// encrypt back to it; any plain text survives the trip.
#include "FuzzSupport.h"
#include "engine/Crypto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::QuietLog();
    const std::string_view key = "0123456789abcdef0123456789abcdef";
    const std::string_view text = fuzz::Text(data, size);
    if (const auto plain = engine::DecryptText(text, key)) {
        const auto cipher = engine::EncryptText(plain.Value(), key);
        FUZZ_CHECK(cipher && engine::DecryptText(cipher.Value(), key).Value() == plain.Value());
    }
    const auto cipher = engine::EncryptText(text, key);
    FUZZ_CHECK(cipher);
    const auto back = engine::DecryptText(cipher.Value(), key);
    FUZZ_CHECK(back && back.Value() == text);
    // A key of the wrong size is refused, never read past.
    (void)engine::DecryptText(text, text.substr(0, 31));
    return 0;
}
