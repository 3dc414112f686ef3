// Base64 from any text: what decodes encodes to text that decodes to the same bytes.
#include "FuzzSupport.h"
#include "engine/Crypto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::QuietLog();
    const auto decoded = engine::Base64Decode(fuzz::Text(data, size));
    if (!decoded) return 0;
    const std::string encoded = engine::Base64Encode(std::span<const std::uint8_t>(decoded.Value()));
    const auto again = engine::Base64Decode(encoded);
    FUZZ_CHECK(again && again.Value() == decoded.Value());
    return 0;
}
