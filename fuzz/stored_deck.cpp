// The stored run deck ("allCardArr") from any text: a deck that reads writes back to text that
// reads to the same deck.
#include "FuzzSupport.h"
#include "battle/cards/Card.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::QuietLog();
    std::string error;
    const auto cards = CardArr::FromJson(fuzz::Text(data, size), error);
    if (!cards) return 0;
    const std::string written = CardArr::ToJson(*cards);
    const auto again = CardArr::FromJson(written, error);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(CardArr::ToJson(*again) == written);
    return 0;
}
