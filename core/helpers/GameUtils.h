#pragma once
// Formatting and lookup helpers shared by the screens: the Chinese short form of big numbers, hero and
// boss quality colours and backgrounds, the server base address, formation level colours, time stamps.
// The forms that take a hero row or an owned hero live beside those records (they call these).
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/settings/EServiceURL.h"
#include "engine/BigInteger.h"
#include "engine/Math.h"

namespace GameUtils {

// Up to four digits as they are; else the leading digits, two cut decimals without trailing zeros
// and 万, 亿, 万亿, 京 or 垓. Digits are counted without the sign. keepDecimals changes nothing.
std::string GetNumFormatChina(const engine::BigInteger& number, bool keepDecimals = false);
float GetHitTextScale(const engine::BigInteger& number);

std::string_view GetHeroQualityColor(int32_t star);
// "<color=#......>" + prefix + name + "</color>" in the colour of the star.
std::string GetHeroQualityName(int32_t star, std::string_view name, std::string_view prefix = {});
// The prefix of an owned hero's kind: "[永恒]" Forever 1, "[易腐]" Rot 2, "[租借]" Lease 3, else none.
std::string_view HeroTypePrefix(int32_t heroType);
std::string_view GetHeroQualityBg(int32_t star);
std::string_view GetBossQualityBg(int32_t bossLevel);

// The format with "{0}" replaced by 一 .. 九 for 1..9, by nothing otherwise.
std::string GetNumFormatByString(int32_t idx, std::string_view format);

// The base address of the environment (scheme and host, no trailing "/"); an unknown value gives Test's.
std::string ServerURL(int32_t environment);
std::string ServerURL(EServiceURL environment);
// The base address of Global::CurServiceURL.
std::string ServerURL();

// A formation level's colour: green up to 10, red above.
engine::Color SetColor(int32_t level);

std::chrono::sys_time<std::chrono::milliseconds> UnixTimeStampToDateTime(int64_t millis);
// Whether the stamp falls on the device's current local date: both sides are local calendar dates.
bool IsSameDay(int64_t millis);
bool IsSameDay(int64_t millis, int64_t nowMillis);

// The best hand type of a level-info text ("type:level:count" entries joined by ","): its type
// (1 when none wins or below 2) and level (0 when none wins). The greatest count above 0 wins;
// a tie keeps the earlier entry.
struct ZhenXingBest {
    int32_t type = 1;
    int32_t level = 0;
    friend bool operator==(const ZhenXingBest&, const ZhenXingBest&) = default;
};
ZhenXingBest GetZhenXingMaxEntry(std::string_view levelInfo);
// The best hand type's name (from typeName) followed by "(等级：" level ")"; the empty text for an empty info.
std::string GetZhenXingMax(std::string_view levelInfo, const std::function<std::string(int32_t)>& typeName);

}  // namespace GameUtils
