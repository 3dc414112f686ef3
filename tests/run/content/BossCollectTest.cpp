/*
 * Checks how the bosses of a run's 26 levels are drawn, cached, restored and replaced, how much
 * city defence a boss adds, and how decimals convert and round. Both fixtures load small made-up
 * tables through ContentTables and then drive the BossCollect singleton. A draw takes seed and
 * seed level from SeedCollect, fills LevelConfig::bossArr and leaves the same grid as text in
 * BattleManager::levelBossStr. While that text is present and well formed it decides the grid, so
 * a test that wants a new draw must clear it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "ContentTables.h"
#include "battle/fight/GameControl.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "content/bosses/BossCollect.h"
#include "content/bosses/DecimalValue.h"
#include "core/shell/RunScreenShell.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

using ContentTables::BossRow;
using ContentTables::LevelBossRow;

// 30 bosses: 1 and 2 of class 1, then classes 1 to 5 in turn; seed level 1 has one weight row per
// level and a second one for level 5 that decides it; seed level 2 has rows the draw must not see.
std::vector<nlohmann::json> GridBosses()
{
    // Ids 3 to 7 get classes 1 to 5 and id 8 starts again at 1. Together with bosses 1 and 2,
    // class 1 has eight bosses, classes 2 and 3 have six, classes 4 and 5 have five: four more
    // than the 26 levels use up.
    std::vector<nlohmann::json> rows;
    for (int id = 1; id <= 30; ++id) rows.push_back(BossRow(id, id <= 2 ? 1 : (id - 3) % 5 + 1, ""));
    return rows;
}

std::vector<nlohmann::json> GridWeights()
{
    // A weight text lists class:share pairs, here adding up to 100. Level 5's extra row puts the
    // whole share on class 5, so both golden grids have a class 5 boss in fifth place: 12 for seed
    // 7, as (12 - 3) % 5 + 1 = 5, and 22 for seed 123456.
    std::vector<nlohmann::json> rows;
    int id = 1;
    for (int level = 1; level <= 26; ++level) rows.push_back(LevelBossRow(id++, 1, level, "1:30|2:30|3:20|4:10|5:10"));
    rows.push_back(LevelBossRow(id++, 1, 5, "5:100"));
    for (int level = 1; level <= 26; ++level) rows.push_back(LevelBossRow(id++, 2, level, "1:100"));
    return rows;
}

class BossCollectTest : public ContentTest {
protected:
    // Guide set-up 1 puts boss 9 on level 2, round 3. Set-up 2 is for round 1 and set-up 3 is of
    // type 2, so neither may change the grid. They wait in the table until a test calls
    // UseGuideSetUps.
    BossCollectTest()
    {
        ContentTables::Load(
            {{"tbbosscard", GridBosses()},
             {"tblevelboss", GridWeights()},
             {"tbdifficulty", {ContentTables::DifficultyRow(1, 1.3f, 0.0f)}},
             {"tbguidepeizhi",
              {ContentTables::GuideSetUpRow(1, 1, 2, 3, 9, 0), ContentTables::GuideSetUpRow(2, 1, 3, 1, 11, 0),
               ContentTables::GuideSetUpRow(3, 2, 4, 3, 12, 0)}}});
        SeedCollect::Instance().SetSeedLevel(1);
    }

    std::vector<int32_t> Draw(int32_t seed)
    {
        SeedCollect::Instance().SetSeed(seed);
        // RandomBossLevel would restore a cached grid whatever the seed is, so the text of an
        // earlier draw has to go.
        BattleManager::Instance().levelBossStr.clear();
        bosses.RandomBossLevel(26);
        return ThirdColumn();
    }
    // Index i stands for level i + 1, so goldenSeed7[2] is the boss of level 3.
    static std::vector<int32_t> ThirdColumn()
    {
        std::vector<int32_t> ids;
        for (const auto& row : LevelConfig::bossArr) ids.push_back(row[2]);
        return ids;
    }

    // Bound after the base constructor has reset the singletons and before this fixture's
    // constructor body loads the tables.
    BossCollect& bosses = BossCollect::Instance();
};

// Worked out apart from the game's code, with the same generator.
const std::vector<int32_t> goldenSeed7 = {15, 8,  25, 7,  12, 24, 30, 1, 19, 14, 20, 27, 10,
                                          22, 23, 5,  17, 29, 3,  16, 4, 18, 9,  26, 13, 6};
const std::vector<int32_t> goldenSeed123456 = {4,  17, 15, 20, 22, 5,  8, 18, 10, 6,  29, 13, 25,
                                               28, 1,  9,  27, 19, 14, 3, 30, 24, 21, 2,  7,  12};

// Draws seed 7, another seed, then 7 again, so state left by the middle draw in the singletons or
// the static grid would show. Draw clears the cached text, so the third grid is really drawn and
// not restored.
TEST_F(BossCollectTest, TheGridIsGoldenAlsoAfterAnotherRunInTheSameProcess)
{
    EXPECT_EQ(Draw(7), goldenSeed7);
    EXPECT_EQ(Draw(123456), goldenSeed123456);
    EXPECT_EQ(Draw(7), goldenSeed7) << "nothing of the earlier draws carries over";
    for (const auto& row : LevelConfig::bossArr) {
        EXPECT_EQ(row[0], 1);
        EXPECT_EQ(row[1], 2);
    }
    // One entry per level after three draws, although seed level 1 has 27 weight rows.
    EXPECT_EQ(bosses.bossWeight.Count(), 26u);
}

TEST_F(BossCollectTest, NoBossDefendsTwoLevels)
{
    // A set drops repeats, so equal sizes mean that no id came twice in the 26 levels.
    for (int32_t seed : {1, 2, 3, 99, 2024}) {
        const std::vector<int32_t> ids = Draw(seed);
        EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()).size(), ids.size()) << "seed " << seed;
    }
}

TEST_F(BossCollectTest, TheCachedGridIsRestoredNotRedrawn)
{
    Draw(7);
    const std::string cached = BattleManager::Instance().levelBossStr;
    // Rows are written as 1,2,id with a semicolon between them and none at the end, so 26 rows
    // have 25 semicolons.
    EXPECT_EQ(cached.substr(0, 14), "1,2,15;1,2,8;1");
    EXPECT_EQ(std::count(cached.begin(), cached.end(), ';'), 25);

    SeedCollect::Instance().SetSeed(123456);  // a resumed run: the cached text wins over the seed
    // Level 4's cell is spoilt by hand, so a grid merely left as it was could not pass: its 7 has
    // to be written back from the text.
    LevelConfig::bossArr[3][2] = 99;
    bosses.RandomBossLevel(26);
    EXPECT_EQ(ThirdColumn(), goldenSeed7);
    EXPECT_EQ(BattleManager::Instance().levelBossStr, cached);
}

TEST_F(BossCollectTest, MalformedCachedTextIsReportedAndDrawnAfresh)
{
    const std::string good = [this] {
        Draw(7);
        return BattleManager::Instance().levelBossStr;
    }();
    // The good text holds seed 7's grid. With the seed changed, a grid equal to goldenSeed123456
    // must have been drawn and cannot come from the damaged text.
    SeedCollect::Instance().SetSeed(123456);
    // The damage is, in turn, a 27th row, one row alone, a letter in place of an id, a first row
    // with two columns, and separators without numbers. substr(7) skips the seven characters of
    // "1,2,15;".
    for (const std::string& bad : {good + ";1,2,3", std::string("1,2,3"), std::string("1,2,x;") + good.substr(7),
                                   std::string("1,2;") + good.substr(good.find(';') + 1), std::string(";;;")}) {
        BattleManager::Instance().levelBossStr = bad;
        bosses.RandomBossLevel(26);
        EXPECT_EQ(ThirdColumn(), goldenSeed123456) << bad;
        EXPECT_NE(BattleManager::Instance().levelBossStr, bad);
    }
    EXPECT_TRUE(log.Contains("boss缓存数据格式不对"));
}

TEST_F(BossCollectTest, ACachedBossWithoutARowKeepsTheBuiltInCell)
{
    Draw(7);
    std::string text = BattleManager::Instance().levelBossStr;
    // "1,2,15" is six characters long, so this swaps level 1's boss for id 77, which has no row,
    // and leaves the text well formed. The bad id costs its own cell alone: level 2 still gets its
    // cached 8.
    text.replace(0, 6, "1,2,77");
    BattleManager::Instance().levelBossStr = text;
    bosses.RandomBossLevel(26);
    EXPECT_EQ(LevelConfig::bossArr[0][2], 3) << "level 1's built-in boss";
    EXPECT_EQ(LevelConfig::bossArr[1][2], goldenSeed7[1]);
    EXPECT_TRUE(log.Contains("ID：77"));
}

// A pick takes the boss out of the list it is handed, so five calls run the four bosses down: 4,
// 1, 2, 3, then -1 from the empty list.
TEST_F(BossCollectTest, ALevelFallsBackToTheStrongestClassesLeft)
{
    std::vector<const Table::BossCardCfg*> shuffled;
    for (const auto& row : bosses.GetBossList()) shuffled.push_back(&row);
    // Classes 1 and 2 only: 1, 2, 3 (1), 4 (2).
    shuffled.resize(4);
    // For level 9 a draw of 10 falls in the first 50 shares, class 1, and a draw of 70 in the next
    // 50, class 7, which no boss has. The second row is for level 8 and must not count.
    const std::vector<Table::LevelBossCfg> rowData = {
        Table::LevelBossCfg(nlohmann::json(LevelBossRow(1, 1, 9, "1:50|7:50"))),
        Table::LevelBossCfg(nlohmann::json(LevelBossRow(2, 1, 8, "1:100")))};
    const std::vector<const Table::LevelBossCfg*> rows = {&rowData[0], &rowData[1]};
    EXPECT_EQ(bosses.GetBossIdByWeight(rows, shuffled, 70, 9), 4) << "class 7 has none: at least 5, 4, 3, 2";
    EXPECT_EQ(bosses.GetBossIdByWeight(rows, shuffled, 10, 9), 1) << "class 1 exactly";
    EXPECT_EQ(bosses.GetBossIdByWeight(rows, shuffled, 70, 9), 2) << "no class 2 left: at least 1";
    EXPECT_EQ(bosses.GetBossIdByWeight(rows, shuffled, 70, 9), 3);
    EXPECT_EQ(bosses.GetBossIdByWeight(rows, shuffled, 70, 9), -1);
    EXPECT_TRUE(shuffled.empty());
}

TEST_F(BossCollectTest, TheLastMatchingWeightRowDecidesTheClass)
{
    std::vector<const Table::BossCardCfg*> shuffled;
    for (const auto& row : bosses.GetBossList()) shuffled.push_back(&row);
    // Rows 1 and 2 both match level 5, and 42 lies within the 100 shares of either, so class 1 and
    // class 3 compete and the later row wins. Row 3 comes last but is for level 6.
    const std::vector<Table::LevelBossCfg> rowData = {
        Table::LevelBossCfg(nlohmann::json(LevelBossRow(1, 1, 5, "1:100"))),
        Table::LevelBossCfg(nlohmann::json(LevelBossRow(2, 1, 5, "3:100"))),
        Table::LevelBossCfg(nlohmann::json(LevelBossRow(3, 1, 6, "2:100")))};
    const std::vector<const Table::LevelBossCfg*> rows = {&rowData[0], &rowData[1], &rowData[2]};
    const int32_t id = bosses.GetBossIdByWeight(rows, shuffled, 42, 5);
    EXPECT_EQ(bosses.GetBossCard(id)->Level, 3);
}

TEST_F(BossCollectTest, AResetBossIsSeededAndNeverARoundDefender)
{
    Draw(7);
    // The draw gave level 4 boss 7. Its replacement, 26, also holds level 24 in this grid, so a
    // reset does not keep the bosses distinct as a draw does.
    bosses.ResetBoss(4, 5, 1);
    EXPECT_EQ(bosses.GetBoss(4), 26);
    EXPECT_NE(BattleManager::Instance().levelBossStr.find(";1,2,26;"), std::string::npos);
    // 200 refreshes pass over the 26 levels more than seven times. Bosses 1 and 2 have ordinary
    // rows of class 1 but fill the grid's first two columns, hence the lower bound of 3.
    for (int32_t refresh = 0; refresh < 200; ++refresh) {
        bosses.ResetBoss(refresh % 26 + 1, 5, refresh);
        const int32_t id = bosses.GetBoss(refresh % 26 + 1);
        EXPECT_GE(id, 3);
        EXPECT_LE(id, 30);
    }
    // Level 27 is one past the end of the grid, which is reported in the log.
    bosses.ResetBoss(27, 5, 1);
    EXPECT_TRUE(log.Contains("重置boss失败"));
}

// The run screen seam as the app installs it, recording what it is asked.
class RecordingScreens : public engine::Component, public RunScreenShell {
public:
    // Keeps the callback instead of running it, so the test decides when the run screen counts as
    // shown.
    void ShowRunScreen(std::function<void()> then) override
    {
        ++asked;
        shown = std::move(then);
    }
    int asked = 0;
    std::function<void()> shown;
};

TEST_F(BossCollectTest, InitBossLevelAppliesTheTutorialBossesAndAsksForTheRunScreen)
{
    RecordingScreens& screens = *engine::SceneObject::Create("Screens")->AddComponent<RecordingScreens>();
    RunScreenShell::Install(screens);
    SeedCollect::Instance().SetSeed(7);
    // The set-ups must be in BattleManager before InitBossLevel, which lays them over the drawn
    // grid: level 2 changes from 8 to 9, while the cached text keeps the 8.
    UseGuideSetUps({1, 2, 3});
    bosses.InitBossLevel();
    EXPECT_EQ(bosses.GetBoss(2), 9);
    EXPECT_EQ(bosses.GetBoss(3), goldenSeed7[2]) << "round 1 set-ups set no boss";
    EXPECT_EQ(bosses.GetBoss(4), goldenSeed7[3]) << "only set-ups of type 1";
    EXPECT_NE(BattleManager::Instance().levelBossStr.find("1,2,15;1,2,8;"), std::string::npos)
        << "the tutorial's bosses are not cached";
    EXPECT_EQ(screens.asked, 1) << "the run screen is asked of the seam, which opens it";
    EXPECT_FALSE(log.Contains("UIManager.Show")) << "no panel is opened by the rules themselves";
    ASSERT_TRUE(screens.shown);
    BattleManager::Instance().NewbieConfig = false;
    // UIManager has not been initialised in this test, so the request for the panel is read from
    // its log line.
    screens.shown();
    EXPECT_TRUE(log.Contains("UIManager.Show before Init: " + std::to_string(UIID::UINewbiePanel)))
        << "once the screen is up, the tutorial's first panel follows";
}

TEST_F(BossCollectTest, TheEventMaskComesFromTheRow)
{
    // BossRow gives its bosses event type 1024, which must read as SettlementFront. Id 99 has no
    // row and yields Null.
    EXPECT_EQ(bosses.BossEventEnum(3), MagicEventEnum::SettlementFront);
    EXPECT_EQ(bosses.BossEventEnum(99), MagicEventEnum::Null);
}

// The expected defence is base * raiseScoreRate * baseRation * growth, with growth being
// cityDefenseLv to the power of level - 1, rounded to two decimals. When there is growth the
// product is cut down to a multiple of 50: 300 * 1.1 * 1.3 * 2.25 = 965.25 gives 950.
struct DefenseCase {
    const char* name;
    // Base and result are decimal text because the largest cases do not fit a 64-bit integer.
    const char* base;
    float raiseScoreRate;
    float baseRation;
    float cityDefenseLv;
    int32_t level;
    const char* defense;
};

// The cut to 50 goes down, not to the nearest: at level 1 the product 429 gives 400, although 450
// is closer. With 0.5 at level 4 the growth 0.125 becomes 0.13 and 10000 gives 1300; with 0.1 it
// is 0.001, becomes 0.00, and the base stays 1000.
const DefenseCase defenseCases[] = {
    {"no growth: not rounded to 50", "300", 1.1f, 1.3f, 0.0f, 3, "429"},
    {"growth 1.5 squared", "300", 1.1f, 1.3f, 1.5f, 3, "950"},
    {"level 1 has the factor 1.00", "300", 1.1f, 1.3f, 1.5f, 1, "400"},
    {"0.125 rounds half away from zero to 0.13", "10000", 1.0f, 1.0f, 0.5f, 4, "1300"},
    {"a factor that rounds to 0.00 is no growth", "1000", 1.0f, 1.0f, 0.1f, 4, "1000"},
    {"floats count with 7 digits: 0.7, not 0.6999999", "1000", 0.7f, 1.0f, 0.0f, 1, "700"},
    {"growth 1.5^24 rounds to 16834.11", "50000000000000000000", 1.1f, 1.3f, 1.5f, 25, "1203638865000000000000000"},
    {"past the decimal range the integer stays exact", "50000000000000000000000000", 1.1f, 1.3f, 1.5f, 25,
     "1203638865000000000000000000000"},
};

// Boss 100 + i and difficulty 100 + i carry the rates of case i; bosses 1, 5, 6 and 28 double.
class BossDefenseTest : public ContentTest {
protected:
    BossDefenseTest()
    {
        std::vector<nlohmann::json> bossRows = {BossRow(1, 1, "", 2.0f), BossRow(5, 1, "", 2.0f),
                                                BossRow(6, 1, "", 2.0f), BossRow(28, 1, "", 2.0f)};
        std::vector<nlohmann::json> difficultyRows = {ContentTables::DifficultyRow(1, 1.0f, 0.0f)};
        int id = 100;
        for (const DefenseCase& c : defenseCases) {
            bossRows.push_back(BossRow(id, 1, "", c.raiseScoreRate));
            difficultyRows.push_back(ContentTables::DifficultyRow(id, c.baseRation, 0.0f));
            ++id;
        }
        ContentTables::Load({{"tbbosscard", bossRows},
                             {"tbdifficulty", difficultyRows},
                             {"tbguidepeizhi", {ContentTables::GuideSetUpRow(1, 1, 2, 1, 0, 77)}}});
        // Difficulty 1 has the rate 1.0, so outside the table-driven cases the boss's own rate
        // shows alone: 300 * 2.0 = 600.
        BattleManager::Instance().DifficultyId = 1;
    }
    BossCollect& bosses = BossCollect::Instance();
};

TEST_F(BossDefenseTest, CityDefenseCases)
{
    int32_t id = 100;
    for (const DefenseCase& c : defenseCases) {
        BattleManager::Instance().DifficultyId = id;
        // Growth is read from the run. The difficulty rows here hold 0 for it, so a case would
        // show no growth without this line.
        BattleManager::Instance().CityDefenseLv = c.cityDefenseLv;
        const engine::BigInteger defense = bosses.BossAddDefense(engine::BigInteger::Parse(c.base), id, c.level);
        EXPECT_EQ(defense.ToString(), c.defense) << c.name;
        // 0.2 splits the cases: 0 and 0.1 bring no growth and so no rounding to 50, as the 429
        // shows, while 0.5 and 1.5 bring both.
        if (c.cityDefenseLv > 0.2f) {
            EXPECT_TRUE((defense % 50).IsZero()) << c.name;
        }
        ++id;
    }
}

TEST_F(BossDefenseTest, TheTutorialAndDisabledBossesOverrideTheDefence)
{
    BattleManager& run = BattleManager::Instance();
    UseGuideSetUps({1});
    EXPECT_EQ(bosses.BossAddDefense(800, 1, 2), engine::BigInteger(77)) << "level 2's base and round defender 1";
    EXPECT_TRUE(log.Contains("设置新手引导配置城池血量数据 : Blood = 77"));
    EXPECT_EQ(bosses.BossAddDefense(300, 1, 1), engine::BigInteger(600)) << "another level's base";
    // Takes the tutorial out of force, so that the fight below is judged by the boss rows alone.
    run.GuideConfigDic.reset();

    StartFight();
    // With the flag set, bosses 6 and 28 lose their rate of 2.0 and leave 300 as it is, while boss
    // 5 keeps its rate and gives 600. Once the fight has ended the flag is gone with it, and boss
    // 6 doubles again.
    GameControl::Current()->disabledBoss = true;
    EXPECT_EQ(bosses.BossAddDefense(300, 6, 1), engine::BigInteger(300));
    EXPECT_EQ(bosses.BossAddDefense(300, 28, 1), engine::BigInteger(300));
    EXPECT_EQ(bosses.BossAddDefense(300, 5, 1), engine::BigInteger(600));
    EndFight();
    EXPECT_EQ(bosses.BossAddDefense(300, 6, 1), engine::BigInteger(600));
}

// A missing row drops out as a factor of 1 and does not stop the sum: boss 99 leaves 300
// unchanged, and under difficulty 9 boss 5 still doubles it to 600.
TEST_F(BossDefenseTest, AMissingBossOrDifficultyRowIsReportedAndLeftOut)
{
    EXPECT_EQ(bosses.BossAddDefense(300, 99, 1), engine::BigInteger(300));
    EXPECT_TRUE(log.Contains("城池防御：boss不存在，ID：99"));
    BattleManager::Instance().DifficultyId = 9;
    EXPECT_EQ(bosses.BossAddDefense(300, 5, 1), engine::BigInteger(600));
    EXPECT_TRUE(log.Contains("difficulty 9 has no row"));
}

TEST(DecimalValueTest, ConversionsAndRounding)
{
    // A float counts with seven significant digits: 1.1f is stored slightly above 1.1 and still
    // gives 1.1, and 1234567.9f rounds to a whole number.
    EXPECT_EQ(DecimalValue::FromFloat(1.1f).ToString(), "1.1");
    EXPECT_EQ(DecimalValue::FromFloat(0.1f).ToString(), "0.1");
    EXPECT_EQ(DecimalValue::FromFloat(1234567.9f).ToString(), "1234568");
    // In binary 1.1 * 1.1 lands just above 1.21 and 2.675 is stored just below its written value.
    // That noise has to go before rounding, or 2.675 would end as 2.67.
    EXPECT_EQ(DecimalValue::FromDouble(1.1 * 1.1).ToString(), "1.21");
    EXPECT_EQ(DecimalValue::FromDouble(2.675).RoundedAwayFromZero(2).ToString(), "2.68");
    EXPECT_EQ(DecimalValue::FromDouble(-0.125).RoundedAwayFromZero(2).ToString(), "-0.13");
    EXPECT_EQ(DecimalValue::FromDouble(3.0).RoundedAwayFromZero(2).ToString(), "3.00");
    // Infinity has no decimal form and turns into 0.
    EXPECT_EQ(DecimalValue::FromFloat(std::numeric_limits<float>::infinity()).ToString(), "0");
    // 28 decimals at most, half to even.
    const DecimalValue tiny = DecimalValue::FromDouble(1e-15) * DecimalValue::FromDouble(1.5e-14);
    EXPECT_EQ(tiny.ToString(), "0.0000000000000000000000000000");
    // The product is 2.5e-28, a tie at the 28th decimal, which goes to the even 2; 3.5e-28 below
    // goes to 4.
    const DecimalValue even = DecimalValue::FromDouble(1e-14) * DecimalValue::FromDouble(2.5e-14);
    EXPECT_EQ(even.ToString(), "0.0000000000000000000000000002");
    const DecimalValue odd = DecimalValue::FromDouble(1e-14) * DecimalValue::FromDouble(3.5e-14);
    EXPECT_EQ(odd.ToString(), "0.0000000000000000000000000004");
}

}  // namespace
