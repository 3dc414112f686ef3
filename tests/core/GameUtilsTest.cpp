/*
 * Checks the static helpers that turn numbers, qualities and time stamps into display text and
 * choose a server address. Most tests run a table of inputs through one helper and name the
 * failing input in the message. Two kinds of process-wide state are touched: the settings and
 * current server held by Global, and the TZ variable that the C library reads. Tests that change
 * either put it back before they end, because later tests in the same process would see it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>

#include "core/helpers/EngineUtils.h"
#include "core/helpers/GameUtils.h"
#include "core/settings/Global.h"

namespace {

using engine::BigInteger;

// Units go up by a factor of 10000: 万 is 10^4, 亿 10^8, 万亿 10^12, 京 10^16 and 垓 10^20, after which
// the number in front just grows. Two decimals are kept by cutting, not rounding, and trailing
// zeros are dropped. 99999999 is 9999.9999万 and gives 9999.99万, where rounding would give 10000万;
// 10050 is 1.005万, cut to 1.00 and shown as 1万.
TEST(GameUtilsTest, ChineseNumberFormat)
{
    struct Case {
        const char* number;
        const char* text;
    };
    const Case cases[] = {
        {"0", "0"},
        {"9999", "9999"},
        {"10000", "1万"},
        {"12345", "1.23万"},
        {"10050", "1万"},
        {"10500", "1.05万"},
        {"99999999", "9999.99万"},
        {"123456789", "1.23亿"},
        {"1000000000000", "1万亿"},
        {"10000000000000000", "1京"},
        {"100000000000000000000", "1垓"},
        {"123456789012345678901234", "1234.56垓"},
        // The sign is not a digit: -9999 stays whole, -12345 is shortened like 12345.
        {"-9999", "-9999"},
        {"-12345", "-1.23万"},
        {"-123456789", "-1.23亿"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameUtils::GetNumFormatChina(BigInteger::Parse(c.number)), c.text) << c.number;
        // The flag changes nothing for these inputs, so both forms share one expected text.
        EXPECT_EQ(GameUtils::GetNumFormatChina(BigInteger::Parse(c.number), true), c.text) << c.number;
    }
}

// The lower bound of a step belongs to that step: 10^4, 10^8, 10^12 and 10^16 are where 1.2, 1.4,
// 1.6 and 2.0 begin. The value just below a bound keeps the smaller scale, and a small negative
// number gets the base scale.
TEST(GameUtilsTest, HitTextScaleSteps)
{
    struct Case {
        const char* number;
        float scale;
    };
    const Case cases[] = {{"9999", 1.0f},
                          {"10000", 1.2f},
                          {"99999999", 1.2f},
                          {"100000000", 1.4f},
                          {"1000000000000", 1.6f},
                          {"9999999999999999", 1.6f},
                          {"10000000000000000", 2.0f},
                          {"-5", 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GameUtils::GetHitTextScale(BigInteger::Parse(c.number)), c.scale) << c.number;
}

TEST(GameUtilsTest, QualityColoursAndBackgrounds)
{
    EXPECT_EQ(GameUtils::GetHeroQualityName(7, "关羽"), "<color=#FFA0F1>关羽</color>");
    // The prefix goes inside the colour tag, so it takes the same colour as the name.
    EXPECT_EQ(GameUtils::GetHeroQualityName(5, "张飞", GameUtils::HeroTypePrefix(1)),
              "<color=#FBE747>[永恒]张飞</color>");
    EXPECT_EQ(GameUtils::GetHeroQualityColor(4), "#D462FF");
    EXPECT_EQ(GameUtils::GetHeroQualityColor(1), "#3FB6F7");
    EXPECT_EQ(GameUtils::HeroTypePrefix(2), "[易腐]");
    EXPECT_EQ(GameUtils::HeroTypePrefix(3), "[租借]");
    EXPECT_EQ(GameUtils::HeroTypePrefix(0), "");
    EXPECT_EQ(GameUtils::GetHeroQualityBg(6), "Hero/bg_fen");
    EXPECT_EQ(GameUtils::GetHeroQualityBg(5), "Hero/bg_huang");
    EXPECT_EQ(GameUtils::GetHeroQualityBg(4), "Hero/bg_zi");
    EXPECT_EQ(GameUtils::GetHeroQualityBg(3), "Hero/bg_lan");
    // Boss qualities use the same pictures two steps lower than heroes: boss 4 and hero 6 both
    // give bg_fen, boss 2 and hero 4 both give bg_zi.
    EXPECT_EQ(GameUtils::GetBossQualityBg(4), "Hero/bg_fen");
    EXPECT_EQ(GameUtils::GetBossQualityBg(3), "Hero/bg_huang");
    EXPECT_EQ(GameUtils::GetBossQualityBg(2), "Hero/bg_zi");
    EXPECT_EQ(GameUtils::GetBossQualityBg(0), "Hero/bg_lan");
}

// Only 1 to 9 have a numeral here; for 0 and 10 the placeholder is replaced by nothing and the
// rest of the format stays.
TEST(GameUtilsTest, ChineseNumeralInAFormat)
{
    EXPECT_EQ(GameUtils::GetNumFormatByString(1, "难度{0}"), "难度一");
    EXPECT_EQ(GameUtils::GetNumFormatByString(9, "第{0}关"), "第九关");
    EXPECT_EQ(GameUtils::GetNumFormatByString(0, "难度{0}"), "难度");
    EXPECT_EQ(GameUtils::GetNumFormatByString(10, "难度{0}"), "难度");
}

// The colour switches between 10 and 11. Channels are fractions, hence the division by 255.
TEST(GameUtilsTest, FormationLevelColour)
{
    EXPECT_EQ(GameUtils::SetColor(10), (engine::Color{133 / 255.f, 219 / 255.f, 21 / 255.f, 1.f}));
    EXPECT_EQ(GameUtils::SetColor(11), (engine::Color{247 / 255.f, 63 / 255.f, 63 / 255.f, 1.f}));
}

TEST(GameUtilsTest, ServerAddressByEnvironment)
{
    ASSERT_TRUE(Global::LoadSettings(std::string(KINGDOMS_BIN_DIR) + "/resources/settings.json"));
    const auto& urls = Global::Settings().serverUrls;
    EXPECT_EQ(GameUtils::ServerURL(EServiceURL::OnLine), urls[0]);
    EXPECT_EQ(GameUtils::ServerURL(EServiceURL::Prepare), urls[1]);
    EXPECT_EQ(GameUtils::ServerURL(EServiceURL::Dalvo), urls[3]);
    // Numbers outside the known environments fall back to entry 2, the test server, instead of
    // indexing past the array.
    EXPECT_EQ(GameUtils::ServerURL(7), urls[2]);
    EXPECT_EQ(GameUtils::ServerURL(-1), urls[2]);
    Global::CurServiceURL = EServiceURL::Prepare;
    EXPECT_EQ(GameUtils::ServerURL(), urls[1]);
    // Restores the static server choice for later tests; the call without an argument then reads
    // entry 2 again, since Test is the default.
    Global::ResetDefaults();
    EXPECT_EQ(GameUtils::ServerURL(), urls[2]);
}

// An entry reads type:level:count, and the result holds the type and level of the entry with the
// highest count. The search starts from {1, 0} with a count of 0 and replaces it only on a
// strictly greater count. So in "3:2:5,7:4:5" the second 5 does not displace type 3, and "5:1:0"
// leaves the start value.
TEST(GameUtilsTest, BestHandTypeOfALevelInfo)
{
    struct Case {
        const char* info;
        GameUtils::ZhenXingBest best;
    };
    const Case cases[] = {
        {"3:2:5,7:4:5", {3, 2}},                     // a tie keeps the first
        {"3:2:5,7:4:6", {7, 4}}, {"5:1:0", {1, 0}},  // a count of 0 never wins
        {"1:3:4", {1, 3}},       {"0:3:4", {1, 3}},  // types below 2 read as 1
        {"9:2,4:1:2", {4, 1}},                       // an entry of two fields is skipped
        {"x:1:9,6:2:1", {6, 2}},                     // a damaged entry is skipped
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtils::GetZhenXingMaxEntry(c.info), c.best) << c.info;
    auto name = [](int32_t type) { return "T" + std::to_string(type); };
    EXPECT_EQ(GameUtils::GetZhenXingMax("3:2:5,7:4:5", name), "T3(等级：2)");
    // Empty text gives an empty string, not the name of the start value's type 1.
    EXPECT_EQ(GameUtils::GetZhenXingMax("", name), "");
}

// Switches the zone of the whole process. The C library rereads TZ at tzset, so both helpers call
// it after changing the variable; the teardown removes TZ again so that later tests do not inherit
// the zone.
class TimeZoneTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        unsetenv("TZ");
        tzset();
    }
    static void Zone(const char* tz)
    {
        setenv("TZ", tz, 1);
        tzset();
    }
};

TEST_F(TimeZoneTest, SameDayComparesLocalDatesOnBothSides)
{
    // 2026-01-01 20:00 UTC is 2026-01-02 04:00 in UTC+8: the same local day as 2026-01-02 01:00 UTC.
    const int64_t evening = 1767297600000;    // 2026-01-01 20:00:00 UTC
    const int64_t nextNight = 1767315600000;  // 2026-01-02 01:00:00 UTC
    Zone("UTC-8");                            // POSIX sign: eight hours east of UTC
    EXPECT_TRUE(GameUtils::IsSameDay(evening, nextNight));
    Zone("UTC");
    // The stamps are five hours apart, but in UTC midnight lies between them.
    EXPECT_FALSE(GameUtils::IsSameDay(evening, nextNight));
    EXPECT_TRUE(GameUtils::IsSameDay(nextNight, nextNight + 3600000));
    EXPECT_TRUE(GameUtils::IsSameDay(EngineUtils::GetTimeStamp()));
    EXPECT_TRUE(GameUtils::IsSameDay(-1, -999)) << "before 1970 counts down to the earlier second";
    // Milliseconds are rounded down to whole seconds. Both -1 and -999 become second -1, which is
    // 1969-12-31 23:59:59; cutting toward zero would make them second 0 and move them to
    // 1970-01-01.
    EXPECT_FALSE(GameUtils::IsSameDay(-1, 0));
    // Damaged stamps at the ends of the range give an answer, not an overflow.
    const int64_t lowest = std::numeric_limits<int64_t>::min();
    const int64_t highest = std::numeric_limits<int64_t>::max();
    EXPECT_FALSE(GameUtils::IsSameDay(lowest, evening));
    EXPECT_FALSE(GameUtils::IsSameDay(highest, evening));
}

// GetTimeFormat takes seconds, whereas IsSameDay takes milliseconds. The zones lie 14 hours east
// and 12 hours west of UTC, so a local date would show up at once: second 0 would read 1969-12-31
// in the west and second 86399 would read 1970-01-02 in the east.
TEST_F(TimeZoneTest, DateTextIgnoresTheLocalZone)
{
    for (const char* tz : {"UTC", "UTC-14", "UTC+12"}) {
        Zone(tz);
        EXPECT_EQ(EngineUtils::GetTimeFormat(0), "1970-01-01") << tz;
        EXPECT_EQ(EngineUtils::GetTimeFormat(86399), "1970-01-01") << tz;
        EXPECT_EQ(EngineUtils::GetTimeFormat(86400), "1970-01-02") << tz;
        EXPECT_EQ(EngineUtils::GetTimeFormat(1767225600), "2026-01-01") << tz;
        EXPECT_EQ(EngineUtils::GetTimeFormat(-1), "1969-12-31") << tz;
    }
}

TEST(EngineUtilsTest, TimeStampDropsFractionsOfAMillisecond)
{
    using namespace std::chrono;
    // 999999 microseconds are 999.999 ms; rounding would give 1000.
    EXPECT_EQ(EngineUtils::TimeStampOf(system_clock::time_point(microseconds(999999))), 999);
    EXPECT_EQ(EngineUtils::TimeStampOf(system_clock::time_point(milliseconds(1767225600123))), 1767225600123);
    EXPECT_EQ(GameUtils::UnixTimeStampToDateTime(999).time_since_epoch().count(), 999);
}

TEST(EngineUtilsTest, DeviceIdIsTheEnginesIdOnDesktop)
{
    std::string id = EngineUtils::GetDeviceUUid();
    EXPECT_EQ(id.size(), 32u);
    // A second call must return the same id, so it cannot be made up afresh at each call.
    EXPECT_EQ(id, EngineUtils::GetDeviceUUid());
}

TEST(EngineUtilsTest, DeepCopyIsIndependent)
{
    struct Holder {
        std::vector<int> values;
    };
    Holder source{{1, 2}};
    Holder copy = EngineUtils::DeepCopy(source);
    // Writing to the copy shows whether the vectors share storage: the source must still hold 1.
    copy.values[0] = 9;
    EXPECT_EQ(source.values[0], 1);
}

}  // namespace
