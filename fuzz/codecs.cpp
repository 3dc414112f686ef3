// The delimited-string codecs of saved and sent data ("," between entries, ":" between fields)
// over any text: damaged entries are skipped, and what decodes encodes to text that decodes alike.
#include "FuzzSupport.h"
#include "battle/run/RunStateCodec.h"
#include "content/shop/ShopItemCodec.h"
#include "core/codecs/ClassExtend.h"
#include "core/codecs/DelimitedText.h"
#include "core/helpers/GameUtils.h"
#include "core/helpers/WeightUtils.h"
#include "net/RewardsCodec.h"

// Feeds the same text to each codec. Calls whose result is cast to void check just that the codec
// gets through the input without crashing; the others must also hold a round trip.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::QuietLog();
    const std::string_view text = fuzz::Text(data, size);
    using namespace ClassExtend;

    const auto ints = StringToHashSetInt(text);
    // The decoded sets are compared, not the texts, because damaged entries dropped by the first
    // decode would make the output differ from the input.
    FUZZ_CHECK(StringToHashSetInt(HashSetIntToString(ints)) == ints);
    const auto strings = StringToHashSetString(text);
    (void)HashSetStringToString(strings);
    (void)StringToListCommon(text);
    (void)CommonStringToIntStrList(text);
    (void)CommonStringToList(text);
    const auto pairs = StringToDicIntInt(text);
    FUZZ_CHECK(StringToDicIntInt(DicIntIntToString(pairs)) == pairs);
    (void)StringToVector2(text);

    const auto levels = StringToPlayCardTypeDic(text);
    // Here the encoded texts are compared: encoding, decoding and encoding again must reproduce
    // the first encoding exactly.
    FUZZ_CHECK(PlayCardTypeDicToString(StringToPlayCardTypeDic(PlayCardTypeDicToString(levels))) ==
               PlayCardTypeDicToString(levels));
    const auto counts = StringToCardTypeDic(text);
    FUZZ_CHECK(StringToCardTypeDic(CardTypeDicToString(counts)) == counts);
    // Checked as text in the same way as the levels above.
    const auto items = StringToList(text);
    FUZZ_CHECK(ListToString(StringToList(ListToString(items))) == ListToString(items));
    (void)ItemToString(StringToItem(text));
    (void)CommonStringToRewardsList(text);

    (void)GameUtils::GetZhenXingMaxEntry(text);
    (void)WeightUtils::DrawWeightIds(text, 3, 42);
    (void)DelimitedText::ParseFloat(text);
    (void)DelimitedText::ParseInt64(text);
    return 0;
}
