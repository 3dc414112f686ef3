/*
 * Turns game values into what the screens show: shortened numbers, colours, background paths,
 * labels and server addresses, plus day comparisons and the choice of the best entry in a
 * delimited text. Most functions are plain threshold tables whose last return catches all
 * remaining values, zero and negatives included. The day checks go through LocalDayOf, and the
 * formation text is built on GetZhenXingMaxEntry.
 */
#include "core/helpers/GameUtils.h"

#include <algorithm>
#include <ctime>

#include "core/codecs/DelimitedText.h"
#include "core/helpers/EngineUtils.h"
#include "core/settings/Global.h"

namespace GameUtils {

namespace {

// The table is built once, on first use, and holds exponents 0 to 16. The index is not checked, so
// a higher threshold in GetHitTextScale needs a longer table.
const engine::BigInteger& Power10(int exponent)
{
    static const auto powers = [] {
        std::vector<engine::BigInteger> p(17);
        p[0] = 1;
        for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
        return p;
    }();
    return powers[static_cast<std::size_t>(exponent)];
}

// Local calendar date (days since 1970) of a UTC instant on this device.
int64_t LocalDayOf(int64_t millis)
{
    // Floor division; subtracting first would overflow at the bottom of the range.
    std::time_t seconds = static_cast<std::time_t>(millis / 1000 - (millis % 1000 < 0 ? 1 : 0));
    std::tm local{};
    // An instant that cannot be converted counts as day 0, which is 1970-01-01.
    if (!localtime_r(&seconds, &local)) return 0;
    using namespace std::chrono;
    // Far years are past the calendar's range anyway; they only must not overflow the sum.
    const int localYear = static_cast<int>(std::clamp<int64_t>(int64_t{local.tm_year} + 1900, -32767, 32767));
    // tm_mon counts from 0 and tm_year from 1900, so 124 and 0 stand for January 2024.
    return sys_days(year_month_day(year(localYear), month(static_cast<unsigned>(local.tm_mon + 1)),
                                   day(static_cast<unsigned>(local.tm_mday))))
        .time_since_epoch()
        .count();
}

}  // namespace

std::string GetNumFormatChina(const engine::BigInteger& number, bool)
{
    std::string text = number.ToString();
    // The sign is set aside so that length counts digits only; -12345 is shortened just like
    // 12345.
    std::string sign;
    if (!text.empty() && text.front() == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    const std::size_t length = text.size();
    if (length < 5) return sign + text;

    // k is the number of digits the unit stands for. Up to 20 digits, one to four digits remain
    // before the point; longer numbers keep the last unit and show more.
    std::size_t k;
    const char* unit;
    if (length <= 8) {
        k = 4, unit = "万";
    } else if (length <= 12) {
        k = 8, unit = "亿";
    } else if (length <= 16) {
        k = 12, unit = "万亿";
    } else if (length <= 20) {
        k = 16, unit = "京";
    } else {
        k = 20, unit = "垓";
    }
    // Two decimals are cut, not rounded: 12345 gives "1.23万" and 19999 gives "1.99万". The point is
    // always present when zeros are stripped, so the whole part keeps its own: 100000 goes from
    // "10.00" to "10." and ends as "10万".
    std::string shortForm = text.substr(0, length - k) + "." + text.substr(length - k, 2);
    while (!shortForm.empty() && shortForm.back() == '0') shortForm.pop_back();
    if (!shortForm.empty() && shortForm.back() == '.') shortForm.pop_back();
    return sign + shortForm + unit;
}

float GetHitTextScale(const engine::BigInteger& number)
{
    // Limits belong to the larger size: 9999 gives 1.0 and 10000 gives 1.2. Negative numbers stay
    // at 1.0.
    if (number < Power10(4)) return 1.0f;
    if (number < Power10(8)) return 1.2f;
    if (number < Power10(12)) return 1.4f;
    if (number < Power10(16)) return 1.6f;
    return 2.0f;
}

std::string_view GetHeroQualityColor(int32_t star)
{
    if (star >= 6) return "#FFA0F1";
    if (star == 5) return "#FBE747";
    if (star == 4) return "#D462FF";
    return "#3FB6F7";
}

std::string GetHeroQualityName(int32_t star, std::string_view name, std::string_view prefix)
{
    // The prefix stands inside the colour span, so it takes the same colour as the name.
    std::string text = "<color=";
    text += GetHeroQualityColor(star);
    text += ">";
    text += prefix;
    text += name;
    text += "</color>";
    return text;
}

std::string_view HeroTypePrefix(int32_t heroType)
{
    switch (heroType) {
        case 1:
            return "[永恒]";
        case 2:
            return "[易腐]";
        case 3:
            return "[租借]";
        default:
            return "";
    }
}

std::string_view GetHeroQualityBg(int32_t star)
{
    // Uses the same star limits as GetHeroQualityColor; change both together to keep text and
    // background matched.
    if (star >= 6) return "Hero/bg_fen";
    if (star == 5) return "Hero/bg_huang";
    if (star == 4) return "Hero/bg_zi";
    return "Hero/bg_lan";
}

std::string_view GetBossQualityBg(int32_t bossLevel)
{
    // The same four pictures as for heroes, two steps lower: boss level 4 shares the background of
    // star 6.
    if (bossLevel >= 4) return "Hero/bg_fen";
    if (bossLevel == 3) return "Hero/bg_huang";
    if (bossLevel == 2) return "Hero/bg_zi";
    return "Hero/bg_lan";
}

std::string GetNumFormatByString(int32_t idx, std::string_view format)
{
    static const char* const numerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    std::string numeral = idx >= 1 && idx <= 9 ? numerals[idx - 1] : "";
    std::string text(format);
    // The search resumes after the inserted numeral, so several placeholders are all filled: index
    // 3 turns "{0}-{0}" into "三-三". Outside 1 to 9 the placeholders are removed.
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + numeral.size())) {
        text.replace(at, 3, numeral);
    }
    return text;
}

std::string ServerURL(int32_t environment)
{
    const auto& urls = Global::Settings().serverUrls;
    // The range check precedes the cast to an unsigned index, where -1 would become a huge number.
    if (environment < 0 || environment > 3) environment = static_cast<int32_t>(EServiceURL::Test);
    return urls[static_cast<std::size_t>(environment)];
}

std::string ServerURL(EServiceURL environment)
{
    return ServerURL(static_cast<int32_t>(environment));
}

std::string ServerURL()
{
    return ServerURL(Global::CurServiceURL);
}

engine::Color SetColor(int32_t level)
{
    // Level 10 is still green; red starts at 11.
    if (level <= 10) return {133 / 255.f, 219 / 255.f, 21 / 255.f, 1.f};
    return {247 / 255.f, 63 / 255.f, 63 / 255.f, 1.f};
}

std::chrono::sys_time<std::chrono::milliseconds> UnixTimeStampToDateTime(int64_t millis)
{
    return std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(millis));
}

bool IsSameDay(int64_t millis, int64_t nowMillis)
{
    // Days change at the device's local midnight, not after 24 hours: at UTC+8, 15:59 and 16:00
    // UTC fall on different days.
    return LocalDayOf(millis) == LocalDayOf(nowMillis);
}

bool IsSameDay(int64_t millis)
{
    return IsSameDay(millis, EngineUtils::GetTimeStamp());
}

ZhenXingBest GetZhenXingMaxEntry(std::string_view levelInfo)
{
    int32_t bestCount = 0;
    bool found = false;
    ZhenXingBest best;
    auto entries = DelimitedText::Split(levelInfo, ',');
    DelimitedText::SkippedEntries skipped("GetZhenXingMax");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto parts = DelimitedText::Split(entries[i], ':');
        // Entries with fewer than three parts are passed over without being noted in skipped;
        // parts after the third are ignored.
        if (parts.size() < 3) continue;
        auto fields = DelimitedText::ParseInt32Fields({parts[0], parts[1], parts[2]});
        if (!fields) {
            skipped.Add(i, entries[i]);
            continue;
        }
        int32_t count = (*fields)[2];
        // The strict comparison keeps the first of equal counts and passes over counts of 0 or
        // less. "1:2:3,4:5:6,7:8:6" gives type 4, level 5: 6 beats 3, and the second 6 does not
        // replace it.
        if (count > bestCount) {
            bestCount = count;
            found = true;
            best = {(*fields)[0], (*fields)[1]};
        }
    }
    if (!found) return {};
    // Types below 2 are folded into 1, but only for a found entry; the default result above is
    // returned unchanged.
    if (best.type < 2) best.type = 1;
    return best;
}

std::string GetZhenXingMax(std::string_view levelInfo, const std::function<std::string(int32_t)>& typeName)
{
    if (levelInfo.empty()) return "";
    // Only an empty text yields an empty result. A text without a usable entry is still formatted,
    // from the default ZhenXingBest. Without typeName, "4:5:6" gives "4(等级：5)".
    ZhenXingBest best = GetZhenXingMaxEntry(levelInfo);
    return (typeName ? typeName(best.type) : std::to_string(best.type)) + "(等级：" + std::to_string(best.level) + ")";
}

}  // namespace GameUtils
