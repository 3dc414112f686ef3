// Scores and defences as decimal text: what parses prints back to itself (once canonical), and the
// arithmetic keeps its identities.
#include "FuzzSupport.h"
#include "engine/BigInteger.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::QuietLog();
    using engine::BigInteger;
    const std::string_view text = fuzz::Text(data, size);
    const std::size_t cut = text.find(' ');
    const auto a = BigInteger::TryParse(text.substr(0, cut));
    if (!a) return 0;
    const std::string printed = a->ToString();
    FUZZ_CHECK(BigInteger::TryParse(printed) == a);
    const BigInteger b = cut == std::string_view::npos ? BigInteger(7) : BigInteger::Parse(text.substr(cut + 1));
    FUZZ_CHECK((*a + b) - b == *a);
    FUZZ_CHECK(*a * b == b * *a);
    if (b != BigInteger(0)) FUZZ_CHECK((*a / b) * b + *a % b == *a);
    (void)a->ToInt64();
    (void)BigInteger::FromDouble(a->ToDouble());
    return 0;
}
