/*
 * Decides whether ads are waived by turning the wallet's expiry text into date fields and
 * comparing them with the local time. The parser reads number and separator in turn and gives no
 * date at the first mismatch, which the comparison treats as not waived.
 */
#include "battle/run/AdWaiver.h"

#include <array>
#include <charconv>
#include <tuple>

#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataManager.h"
#include "engine/Time.h"

namespace AdWaiver {

std::optional<engine::LocalDateTime> ParseDate(std::string_view text)
{
    // Fields left out stay 0, so a bare "2027-01-05" means midnight at the start of that day and
    // "2027-01-05 18" means 18:00:00.
    std::array<int, 6> fields{0, 0, 0, 0, 0, 0};
    size_t count = 0;
    size_t at = 0;
    while (at < text.size() && count < fields.size()) {
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), fields[count]);
        if (error != std::errc{}) return std::nullopt;
        at = static_cast<size_t>(end - text.data());
        ++count;
        if (at == text.size()) break;
        const char separator = text[at];
        // The count of fields read so far picks the separator: date marks after year and month, a
        // space or T after the day, colons after that.
        const bool fits = count < 3    ? (separator == '-' || separator == '/')
                          : count == 3 ? (separator == ' ' || separator == 'T')
                                       : separator == ':';
        if (!fits) return std::nullopt;
        ++at;
    }
    // Text left over after the sixth field, or fewer than three fields, is refused.
    if (at != text.size() || count < 3) return std::nullopt;
    engine::LocalDateTime date;
    date.year = fields[0];
    date.month = fields[1];
    date.day = fields[2];
    date.hour = fields[3];
    date.minute = fields[4];
    date.second = fields[5];
    // from_chars accepts a minus sign, so the time fields need a lower bound as well.
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31 || date.hour > 23 || date.minute > 59 ||
        date.second > 59 || date.hour < 0 || date.minute < 0 || date.second < 0)
        return std::nullopt;
    return date;
}

bool Holds(std::string_view adExpiredDate, const engine::LocalDateTime& now)
{
    if (adExpiredDate.empty()) return false;
    const std::optional<engine::LocalDateTime> until = ParseDate(adExpiredDate);
    if (!until) {
        RyxDebug::LogWarning("adExpiredDate is not a date: \"" + std::string(adExpiredDate) + "\"; ads are not waived");
        return false;
    }
    const auto key = [](const engine::LocalDateTime& d) {
        return std::tie(d.year, d.month, d.day, d.hour, d.minute, d.second);
    };
    // The tuples compare from year down to second. The test is strict, so the waiver has ended
    // once the clock reaches the stored second.
    return key(*until) > key(now);
}

bool Holds()
{
    const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    return wallet && Holds(wallet->adExpiredDate, engine::Time::LocalNow());
}

}  // namespace AdWaiver
