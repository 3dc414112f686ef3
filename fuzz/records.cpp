// Saved and received records from any text: what parses writes back to text that parses to the
// same record.
#include "FuzzSupport.h"
#include "core/save/records/GameSettingSaveData.h"
#include "core/save/records/GlobalConfigSavaData.h"
#include "core/save/records/GongPinSaveData.h"
#include "core/save/records/HeroGameSaveData.h"
#include "core/save/records/JinNangSaveData.h"
#include "core/save/records/ShopSaveData.h"
#include "core/save/records/UserSaveData.h"
#include "core/save/records/ZhengLingSaveData.h"
#include "engine/Record.h"
#include "protocol/records/MailRecords.h"

namespace {

// Parses, writes, parses again and writes again, then compares the two written texts, so T needs
// no equality operator.
template <class T>
void RoundTrip(std::string_view text)
{
    const std::optional<T> read = engine::FromJson<T>(text);
    // Text that is not a valid T is an expected outcome, not a failure.
    if (!read) return;
    const std::string written = engine::ToJson(*read);
    const std::optional<T> again = engine::FromJson<T>(written);
    FUZZ_CHECK(again.has_value());
    // Compared with the first output, not the input, whose spacing may differ from what ToJson
    // writes.
    FUZZ_CHECK(engine::ToJson(*again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::QuietLog();
    const std::string_view text = fuzz::Text(data, size);
    // Each record type tries the same bytes, so one input may exercise several of them. A new
    // record type needs a line here to be covered.
    RoundTrip<GameSettingSaveData>(text);
    RoundTrip<GlobalConfigSavaData>(text);
    RoundTrip<GongPinSaveData>(text);
    RoundTrip<HeroGameSaveData>(text);
    RoundTrip<JinNangSaveData>(text);
    RoundTrip<S2CAttachements>(text);
    RoundTrip<S2CEmailGetRewards>(text);
    RoundTrip<S2CEmail>(text);
    RoundTrip<S2CEmailDetail>(text);
    RoundTrip<ShopSaveData>(text);
    RoundTrip<UserSaveData>(text);
    RoundTrip<ZhengLingSaveData>(text);
    return 0;
}
