/*
 * Turns structs declared with KINGDOMS_RECORD into JSON text and back, comparing the text
 * character by character. Writing follows the listed order, while reading starts from a
 * default-built record and fills in the members it can use. A member of the wrong kind costs a
 * warning and keeps its default, a number out of range is clamped, and text that is not the
 * expected JSON gives an empty result. The fixture collects the warnings through a log hook, so
 * cases can check both the values and what was reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Record.h"

namespace {

struct Wallet {
    std::string Title;
    int64_t CoinBar = 0;
    int64_t Diamond = 0;
    int64_t LanXingFu = 0;
    int64_t adCard = 0;
    int64_t Xp = 0;
    std::string adExpiredDate;
    int64_t adExpiredDays = 0;
};
// The listed names become the JSON keys, so renaming a field changes the saved text, and old text
// under the former name would be ignored as unknown.
KINGDOMS_RECORD(Wallet, Title, CoinBar, Diamond, LanXingFu, adCard, Xp, adExpiredDate, adExpiredDays)

enum class Kind { Normal = 0, Forever = 1, Rot = 2 };
// An unscoped enum on a one-byte type, which has to be written as a number and not as a character.
enum Small : int8_t { SmallZero = 0 };

struct Hero {
    int32_t id = 0;
    Kind kind = Kind::Normal;
    std::vector<int> levels;
};
KINGDOMS_RECORD(Hero, id, kind, levels)

struct Roster {
    std::vector<Hero> heroCardList;
    int heroMaxCount = 0;
    std::map<int, int> cache;  // listed, never written
    bool open = false;
    float volume = 0.3f;
    double rate = 0.5;
    engine::BigInteger score;
    Hero leader;
    // Without a value it is written as an empty list, yet it stays without a value when the key is
    // absent on reading.
    std::optional<std::vector<int>> newHeroes;
    std::vector<std::vector<std::string>> grid;
    int16_t small = 0;
    Small tiny = SmallZero;
};
KINGDOMS_RECORD(Roster, heroCardList, heroMaxCount, cache, open, volume, rate, score, leader, newHeroes, grid, small,
                tiny)

class RecordTest : public testing::Test {
protected:
    void SetUp() override
    {
        engine::Log::SetEcho(false);
        hook = engine::Log::AddHook([this](const std::string& m, const std::string&, engine::LogType t) {
            // Other kinds of message are left out, so the counts below are of warnings alone.
            if (t == engine::LogType::Warning) warnings.push_back(m);
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it must be gone before the fixture is destroyed.
        engine::Log::RemoveHook(hook);
        engine::Log::SetEcho(true);
    }

    int hook = 0;
    std::vector<std::string> warnings;
};

TEST_F(RecordTest, NewWalletWritesTheGoldenText)
{
    EXPECT_EQ(
        engine::ToJson(Wallet{}),
        R"({"Title":"","CoinBar":0,"Diamond":0,"LanXingFu":0,"adCard":0,"Xp":0,"adExpiredDate":"","adExpiredDays":0})");
}

TEST_F(RecordTest, EveryKindWritesInDeclarationOrder)
{
    Roster r;
    r.heroCardList = {Hero{7, Kind::Rot, {1, 2}}, Hero{}};
    r.heroMaxCount = 5;
    // Filled in to show that it stays out of the text even when it holds something.
    r.cache[1] = 2;
    r.open = true;
    // Too large for 64 bits; it is written as a string, so no JSON reader can round it.
    r.score = engine::BigInteger::Parse("-123456789012345678901234567890");
    r.leader.id = 3;
    r.grid = {{"a", "\"q\""}, {}};
    r.small = -2;
    // The float 0.3f has to appear as 0.3, not as the longer digits it gets when widened to
    // double.
    EXPECT_EQ(engine::ToJson(r), R"({"heroCardList":[{"id":7,"kind":2,"levels":[1,2]},{"id":0,"kind":0,"levels":[]}],)"
                                 R"("heroMaxCount":5,"open":true,"volume":0.3,"rate":0.5,)"
                                 R"("score":"-123456789012345678901234567890","leader":{"id":3,"kind":0,"levels":[]},)"
                                 R"("newHeroes":[],"grid":[["a","\"q\""],[]],"small":-2,"tiny":0})");
}

TEST_F(RecordTest, RoundTripKeepsEveryField)
{
    Roster r;
    r.heroCardList = {Hero{9, Kind::Forever, {4}}};
    r.volume = 0.75f;
    r.rate = -1e20;
    // This is 2^128, past both 64-bit and 128-bit integers.
    r.score = engine::BigInteger::Parse("340282366920938463463374607431768211456");
    r.newHeroes = std::vector<int>{11, 12};
    r.grid = {{"岚星符"}};
    auto back = engine::FromJson<Roster>(engine::ToJson(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->heroCardList.size(), 1u);
    EXPECT_EQ(back->heroCardList[0].kind, Kind::Forever);
    EXPECT_EQ(back->heroCardList[0].levels, std::vector<int>{4});
    EXPECT_EQ(back->volume, 0.75f);
    EXPECT_EQ(back->rate, -1e20);
    EXPECT_EQ(back->score, r.score);
    EXPECT_EQ(back->newHeroes, r.newHeroes);
    EXPECT_EQ(back->grid, r.grid);
    // Comparing the texts also covers the fields that are not checked one by one above.
    EXPECT_EQ(engine::ToJson(*back), engine::ToJson(r));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(RecordTest, UnknownMembersAreIgnoredAndAbsentOnesKeepDefaults)
{
    // A null counts as absent: Title keeps its default and no warning is given.
    auto w = engine::FromJson<Wallet>(R"({"Xp":12,"Extra":{"deep":[1,2]},"Title":null,"CoinBar":3})");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Xp, 12);
    EXPECT_EQ(w->CoinBar, 3);
    EXPECT_EQ(w->Title, "");
    EXPECT_EQ(w->Diamond, 0);
    EXPECT_TRUE(warnings.empty());

    auto r = engine::FromJson<Roster>("{}");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->volume, 0.3f);
    EXPECT_FALSE(r->newHeroes.has_value());
}

TEST_F(RecordTest, MembersOfTheWrongKindAreSkippedWithAWarning)
{
    auto r =
        engine::FromJson<Roster>(R"({"heroMaxCount":"five","open":1,"score":"12x","leader":[1],"volume":"loud",)"
                                 R"("heroCardList":[{"id":"x","levels":[1,"two",3]},7],"grid":"none","rate":2.5})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->heroMaxCount, 0);
    EXPECT_FALSE(r->open);
    EXPECT_TRUE(r->score.IsZero());
    EXPECT_EQ(r->leader.id, 0);
    EXPECT_EQ(r->volume, 0.3f);
    ASSERT_EQ(r->heroCardList.size(), 2u);
    // A bad element keeps its place with a default value, so the positions of those after it do
    // not shift. The same goes for the second hero, given as a plain 7.
    EXPECT_EQ(r->heroCardList[0].levels, (std::vector<int>{1, 0, 3}));
    EXPECT_TRUE(r->grid.empty());
    EXPECT_EQ(r->rate, 2.5);
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("Roster.heroMaxCount")));
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("Roster.heroCardList[0].levels[1]")));
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("Roster.heroCardList[1]")));
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("Roster.score")));
    // One for each bad value: heroMaxCount, open, score, leader, volume, grid, the first hero's
    // id, its levels[1], and the second hero. The path in each warning leads to the exact element.
    EXPECT_EQ(warnings.size(), 9u);
}

TEST_F(RecordTest, IntegersSaturateToTheFieldRange)
{
    struct Case {
        const char* json;
        int16_t small;
        int64_t coin;
    };
    const Case cases[] = {
        {R"({"small":40000,"coin":18446744073709551615})", INT16_MAX, INT64_MAX},
        {R"({"small":-40000,"coin":-9223372036854775808})", INT16_MIN, INT64_MIN},
        {R"({"small":2.9,"coin":-2.9})", 2, -2},
        {R"({"small":1e300,"coin":-1e300})", INT16_MAX, INT64_MIN},
    };
    for (const auto& c : cases) {
        auto r = engine::FromJson<Roster>(c.json);
        ASSERT_TRUE(r) << c.json;
        EXPECT_EQ(r->small, c.small) << c.json;
        // Roster has no "coin" and ignores it, so the number is taken out of the same text and
        // wrapped again under a key that Wallet knows.
        auto w = engine::FromJson<Wallet>(std::string(R"({"CoinBar":)") + nlohmann::json::parse(c.json)["coin"].dump() +
                                          "}");
        ASSERT_TRUE(w) << c.json;
        EXPECT_EQ(w->CoinBar, c.coin) << c.json;
    }
}

TEST_F(RecordTest, FloatsBeyondTheFloatRangeSaturate)
{
    const struct {
        const char* json;
        float volume;
        double rate;
    } cases[] = {
        {R"({"volume":1e300,"rate":1e300})", std::numeric_limits<float>::max(), 1e300},
        {R"({"volume":-1e300,"rate":-1e300})", -std::numeric_limits<float>::max(), -1e300},
        {R"({"volume":0.25,"rate":0.25})", 0.25f, 0.25},
    };
    for (const auto& c : cases) {
        auto r = engine::FromJson<Roster>(c.json);
        ASSERT_TRUE(r) << c.json;
        EXPECT_EQ(r->volume, c.volume) << c.json;
        EXPECT_EQ(r->rate, c.rate) << c.json;
    }
}

TEST_F(RecordTest, TextThatIsNotARecordGivesNothing)
{
    // Some of these are broken JSON, a trailing comma included; others are valid but not an
    // object. Each gives no record and one warning.
    for (const char* text : {"", "{", "not json", "{\"Xp\":1,}", "[1,2]", "5", "null", "\"text\""})
        EXPECT_FALSE(engine::FromJson<Wallet>(text)) << text;
    EXPECT_EQ(warnings.size(), 8u);
}

TEST_F(RecordTest, TopLevelListsAndJsonTrees)
{
    std::vector<Hero> heroes{Hero{1, Kind::Normal, {}}, Hero{2, Kind::Rot, {5}}};
    std::string text = engine::ToJson(heroes);
    EXPECT_EQ(text, R"([{"id":1,"kind":0,"levels":[]},{"id":2,"kind":2,"levels":[5]}])");
    auto back = engine::FromJson<std::vector<Hero>>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[1].levels, std::vector<int>{5});

    // The ordered tree keeps insertion order, which is why its first key is Title; the default
    // nlohmann::json sorts its keys.
    nlohmann::ordered_json tree;
    engine::ToJsonValue(Wallet{"t", 1}, tree);
    EXPECT_EQ(tree.begin().key(), "Title");
    // A tree can be edited before it is read back, and the untouched members keep what was
    // written.
    tree["Diamond"] = 4;
    auto w = engine::FromJsonValue<Wallet>(tree);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Diamond, 4);
    EXPECT_EQ(w->CoinBar, 1);
}

struct RunSave {
    int Level = 0;
    engine::EmptyObject bossDefense;
    std::string CurrentTotalScore = "0";
};
KINGDOMS_RECORD(RunSave, Level, bossDefense, CurrentTotalScore)

struct NoFields {};
KINGDOMS_RECORD(NoFields)

TEST_F(RecordTest, EmptyObjectMembersAreWrittenAsBracesAndNeverRead)
{
    EXPECT_EQ(engine::ToJson(RunSave{}), R"({"Level":0,"bossDefense":{},"CurrentTotalScore":"0"})");
    // A string, a filled object and a missing key are all accepted without a warning, because the
    // member's content is not looked at.
    for (const char* text :
         {R"({"Level":2,"bossDefense":"900"})", R"({"Level":2,"bossDefense":{"x":1}})", R"({"Level":2})"}) {
        auto save = engine::FromJson<RunSave>(text);
        ASSERT_TRUE(save) << text;
        EXPECT_EQ(save->Level, 2);
    }
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(engine::ToJson(NoFields{}), "{}");
    // A record with no fields still reads from an object, ignoring what is in it.
    EXPECT_TRUE(engine::FromJson<NoFields>(R"({"a":1})"));
}

TEST_F(RecordTest, InvalidUtf8IsReplacedInsteadOfThrowing)
{
    Wallet w;
    // The literal is split because a hex escape takes all the hex digits that follow, and b is one
    // of them.
    w.Title = std::string("a\xff") + "b";
    // The stray byte becomes U+FFFD, the bytes EF BF BD, where the JSON library's default would be
    // to throw. Calling rfind with position 0 tests only the start of the text.
    EXPECT_EQ(engine::ToJson(w).rfind("{\"Title\":\"a\xEF\xBF\xBD"
                                      "b\",",
                                      0),
              0u)
        << engine::ToJson(w);
}

}  // namespace
