// Every table file of the shipped data set, loaded through the real asset loader and table loader,
// and the rules the run relies on: complete tables, consecutive ids, weights that sum to 100, and
// every id a row refers to.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ShippedTables.h"
#include "config/DataManager.h"
#include "core/events/EventEnum.h"

namespace {

using namespace Table;
using ShippedTables::Ids;
using ShippedTables::Pairs;
using ShippedTables::Split;
using ShippedTables::Tb;
using ShippedTables::WeightSum;

// An exact row count together with every id from 1 to count being present leaves no room for gaps,
// duplicates or stray ids. The ASSERT on the size leaves only this helper, so the calling test
// carries on after a failure.
template <class T>
void ExpectConsecutiveFromOne(const T& table, int count, const char* what)
{
    ASSERT_EQ(static_cast<int>(table.DataList().size()), count) << what;
    for (int id = 1; id <= count; ++id) EXPECT_NE(table.GetOrDefault(id), nullptr) << what << " lacks id " << id;
}

// Collects the distinct star values that rows of a table have. The weight checks use it to confirm
// that each star a weight row names can be satisfied by at least one row.
template <class T>
std::set<int> StarsOf(const T& table)
{
    std::set<int> stars;
    for (const auto& row : table.DataList()) stars.insert(row.Star);
    return stars;
}

class DataSetTest : public testing::Test {
protected:
    // Runs once before the first test of the suite, so the tests share one loaded data set and
    // should only read it.
    static void SetUpTestSuite() { ShippedTables::Load(); }
};

TEST_F(DataSetTest, EveryTableLoadsThroughTheRealLoader)
{
    const auto& errors = ShippedTables::LoadErrors();
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(ShippedTables::Announcements(), 1);
    EXPECT_TRUE(DataManager::Instance().Complete());
    ASSERT_NE(DataManager::Instance().GameConfig(), nullptr);
    // Null even though loading is complete: this table is not part of the set the manager
    // requests.
    EXPECT_EQ(DataManager::Instance().GetData<TbRankRewardPreview>(), nullptr);
}

TEST_F(DataSetTest, SettingsRowOneAndItsDefeatTexts)
{
    const GameCfg* settings = DataManager::Instance().GameConfig();
    ASSERT_NE(settings, nullptr);
    EXPECT_GT(settings->RefreshShopCoin, 0);
    EXPECT_GT(settings->PubMaxCount, 0);
    EXPECT_GT(settings->BagMaxCount, 0);
    // The texts are ids joined by '*', so a value such as "1*2" names texts 1 and 2, and each must
    // exist.
    auto talks = Ids(settings->ShibaiTalk, '*');
    EXPECT_FALSE(talks.empty());
    for (int id : talks) EXPECT_NE(Tb<TbText>().GetOrDefault(id), nullptr) << "defeat text " << id;
}

TEST_F(DataSetTest, TheFiftyTwoCards)
{
    const auto& cards = Tb<TbCard>();
    ExpectConsecutiveFromOne(cards, 52, "tbcard");
    // With 52 rows, 4 troops and 13 values, a set without repeats means that each combination
    // occurs exactly once: 4 * 13 = 52.
    std::set<std::pair<int, int>> seen;
    for (const auto& card : cards.DataList()) {
        int troop = static_cast<int>(card.ColorType);
        EXPECT_GE(troop, 1);
        EXPECT_LE(troop, 4);
        EXPECT_GE(card.Value, 1);
        EXPECT_LE(card.Value, 13);
        EXPECT_GT(card.Price, 0);
        // emplace reports false in second when the pair is already there, which is how a repeated
        // card is found.
        EXPECT_TRUE(seen.emplace(troop, card.Value).second) << "card " << card.Id << " repeats a troop and rank";
    }
}

TEST_F(DataSetTest, CampsDifferAndAreNumberedWithoutGaps)
{
    const auto& camps = Tb<TbCamp>();
    const int count = static_cast<int>(camps.DataList().size());
    ASSERT_GE(count, 3);
    ExpectConsecutiveFromOne(camps, count, "tbcamp");
    // Each set keeps the distinct values of one column, so a size above 1 means that at least two
    // camps differ in it.
    std::set<int> decks, hands, plays, folds, gold, slots;
    int unlocked = 0, tutorial = 0;
    for (const auto& camp : camps.DataList()) {
        EXPECT_FALSE(camp.Name.empty());
        EXPECT_GE(camp.Card, 1);
        EXPECT_LE(camp.Card, 3) << "camp " << camp.Id << " builds no starting deck";
        decks.insert(camp.Card);
        hands.insert(camp.HandCards);
        plays.insert(camp.PlayMaxCount);
        folds.insert(camp.FoldMaxCount);
        gold.insert(camp.StartGold);
        slots.insert(camp.HeroMaxCount);
        // The comparison adds 1 or 0, which turns both sums into counts of matching camps.
        unlocked += camp.Unlock == 1;
        tutorial += camp.Guide == 1;
    }
    // Card is limited to 1 to 3 above, so three distinct values mean that every starting deck is
    // used by some camp. This is also why at least three camps are required.
    EXPECT_EQ(decks.size(), 3u);
    EXPECT_GT(hands.size(), 1u);
    EXPECT_GT(plays.size(), 1u);
    EXPECT_GT(folds.size(), 1u);
    EXPECT_GT(gold.size(), 1u);
    EXPECT_GT(slots.size(), 1u);
    EXPECT_GE(unlocked, 1);
    // Exactly one camp may be marked for the tutorial, while any number from one upwards may start
    // unlocked.
    EXPECT_EQ(tutorial, 1);
}

TEST_F(DataSetTest, DifficultiesRiseAndUnlockExistingCamps)
{
    const auto& difficulties = Tb<TbDifficulty>();
    const int count = static_cast<int>(difficulties.DataList().size());
    ASSERT_GE(count, 1);
    ASSERT_LE(count, 9);
    ExpectConsecutiveFromOne(difficulties, count, "tbdifficulty");
    EXPECT_EQ(difficulties.Get(1).Unlock, 1);
    // Starting from 0 also forces the first difficulty to have a positive value. After that each
    // must be strictly greater than the one before, so equal neighbours fail.
    float previous = 0.f;
    for (int id = 1; id <= count; ++id) {
        const auto& d = difficulties.Get(id);
        EXPECT_GT(d.BaseRation, previous) << "difficulty " << id << " does not raise the defence";
        previous = d.BaseRation;
        // Zero or less means that the difficulty unlocks no camp, so there is no reference to
        // check.
        if (d.UnlockCamp > 0) {
            EXPECT_NE(Tb<TbCamp>().GetOrDefault(d.UnlockCamp), nullptr) << "difficulty " << id;
        }
        // The rate list may be left empty, but if present it must have four comma-separated
        // entries.
        if (!d.HeroRate.empty()) {
            EXPECT_EQ(Ids(d.HeroRate, ',').size(), 4u) << d.HeroRate;
        }
    }
}

TEST_F(DataSetTest, WeaponsEnhancementsAndSealsOfCards)
{
    ExpectConsecutiveFromOne(Tb<TbSoldierWeapon>(), 3, "tbsoldierweapon");
    ExpectConsecutiveFromOne(Tb<TbStrengCard>(), 9, "tbstrengcard");
    // The type number equals the row id, so a type can be used directly as the key of its row.
    for (const auto& row : Tb<TbStrengCard>().DataList()) EXPECT_EQ(static_cast<int>(row.ColorType), row.Id);
    ExpectConsecutiveFromOne(Tb<TbWaxSeal>(), 4, "tbwaxseal");
}

TEST_F(DataSetTest, HandTypesAndStagesFollowTheLevelTables)
{
    const auto& types = Tb<TbCardType>();
    ExpectConsecutiveFromOne(types, 12, "tbcardtype");
    // Both arrays start at index 0 while hand types start at 1, hence the t - 1 below: type 1 must
    // have 5 and 1, type 12 must have 200 and 12.
    const int baseChips[12] = {5, 10, 20, 30, 30, 35, 40, 60, 110, 140, 150, 200};
    const int baseRate[12] = {1, 2, 2, 3, 4, 4, 4, 7, 8, 10, 10, 12};
    for (int t = 1; t <= 12; ++t) {
        EXPECT_EQ(types.Get(t).BaseScore, baseChips[t - 1]);
        EXPECT_EQ(types.Get(t).BaseRate, baseRate[t - 1]);
    }

    const auto& stages = Tb<TbStageInfo>();
    ExpectConsecutiveFromOne(stages, 26, "tbstageinfo");
    // 64-bit values are needed because the scores pass the 32-bit range from level 16 on. The last
    // entry, 5000000000000000000, still fits below the int64_t maximum of about 9.22e18, so these
    // 23 can be compared exactly.
    const int64_t exact[23] = {300,
                               800,
                               2000,
                               5000,
                               11000,
                               20000,
                               35000,
                               50000,
                               120000,
                               500000,
                               2000000,
                               5000000,
                               20000000,
                               100000000,
                               1000000000,
                               10000000000,
                               100000000000,
                               1000000000000,
                               100000000000000,
                               10000000000000000,
                               100000000000000000,
                               1000000000000000000,
                               5000000000000000000};
    for (int level = 1; level <= 23; ++level)
        EXPECT_EQ(stages.Get(level).NeedScore, exact[level - 1]) << "level " << level;
    // The last three win scores lie past a long's range and load saturated.
    for (int level = 24; level <= 26; ++level)
        EXPECT_EQ(stages.Get(level).NeedScore, std::numeric_limits<int64_t>::max()) << "level " << level;
    // Past that range only the file tells the scores apart: they still rise level by level.
    std::ifstream file(std::string(KINGDOMS_BIN_DIR) + "/assets/Table/tbstageinfo.json");
    // With exceptions turned off, a missing or malformed file yields a discarded value instead of
    // a throw, and the is_array check then stops the test.
    const auto rows = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(rows.is_array());
    // Neighbouring rows are compared in file order, so the file must list the levels in ascending
    // order. Doubles are less exact than integers but can hold the scores beyond the 64-bit range.
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows[i - 1]["need_score"].get<double>(), rows[i]["need_score"].get<double>()) << "level " << i + 1;

    ExpectConsecutiveFromOne(Tb<TbLevelBattle>(), 26, "tblevelbattle");
}

TEST_F(DataSetTest, BossesAndTheirWeightRowsForEverySeedLevel)
{
    const auto& bosses = Tb<TbBossCard>();
    const int count = static_cast<int>(bosses.DataList().size());
    ASSERT_GE(count, 28);
    ExpectConsecutiveFromOne(bosses, count, "tbbosscard");
    // These two rows are held to different rules from the rest: level 0 and no skill, where the
    // loop below demands a skill of every other boss.
    for (int id : {1, 2}) {
        EXPECT_EQ(bosses.Get(id).Level, 0) << "round defender " << id << " must never be drawn";
        EXPECT_EQ(bosses.Get(id).BossSkill, "");
    }
    std::map<int, int> perClass;
    for (const auto& boss : bosses.DataList()) {
        if (boss.Id <= 2) continue;
        EXPECT_FALSE(boss.BossSkill.empty()) << "boss " << boss.Id;
        // Counts the bosses of each class, leaving out the two round defenders, for the check of
        // the weight rows below.
        ++perClass[boss.Level];
        for (int text : Ids(boss.BossText, '*'))
            EXPECT_NE(Tb<TbText>().GetOrDefault(text), nullptr) << "boss " << boss.Id << " text " << text;
    }
    // The two round defenders do not count, so 28 rows are the fewest that give 26 levels a boss
    // each.
    EXPECT_GE(count - 2, 26) << "every level needs its own boss";

    std::map<int, std::set<int>> roundsPerSeed;
    // Each weight row is read as pairs of a boss class and its weight. The weights must total 100,
    // and every class named needs at least one boss, or a draw could pick an empty class. A class
    // missing from perClass reads as 0 and so fails the expectation.
    for (const auto& row : Tb<TbLevelBoss>().DataList()) {
        EXPECT_EQ(WeightSum(row.Weight), 100) << "tblevelboss " << row.Id;
        for (auto [cls, w] : Pairs(row.Weight))
            EXPECT_GT(perClass[cls], 0) << "tblevelboss " << row.Id << " draws boss class " << cls;
        roundsPerSeed[row.Level].insert(row.BigRound);
    }
    // Without this, an empty table would pass, since the loops over seed levels would have nothing
    // to check.
    ASSERT_FALSE(roundsPerSeed.empty());
    for (const auto& [seed, rounds] : roundsPerSeed)
        for (int level = 1; level <= 26; ++level)
            EXPECT_TRUE(rounds.count(level)) << "seed level " << seed << " lacks boss weights of level " << level;

    // Built the same way as the boss rounds, but keyed by tribute cell, with the weights naming
    // stars instead of classes.
    std::map<int, std::set<int>> cellsPerSeed;
    const auto tributeStars = StarsOf(Tb<TbGongPin>());
    for (const auto& row : Tb<TbLevelGongPin>().DataList()) {
        EXPECT_EQ(WeightSum(row.Weight), 100) << "tblevelgongpin " << row.Id;
        for (auto [star, w] : Pairs(row.Weight))
            EXPECT_TRUE(tributeStars.count(star)) << "tblevelgongpin " << row.Id << " star " << star;
        cellsPerSeed[row.Level].insert(row.Round);
    }
    // Goes through the seed levels found in the boss table, so each of them must also have tribute
    // weights for cells 1 to 60. The ASSERT comes first because operator[] would otherwise create
    // an empty entry for a missing seed level.
    for (const auto& [seed, rounds] : roundsPerSeed) {
        ASSERT_TRUE(cellsPerSeed.count(seed)) << "seed level " << seed << " has no tribute weights";
        for (int cell = 1; cell <= 60; ++cell)
            EXPECT_TRUE(cellsPerSeed[seed].count(cell)) << "seed level " << seed << " lacks tribute cell " << cell;
    }
}

// Checks one offer table: every row's weights total 100, every number in them passes numberExists,
// and ids 10001 to last are all present. Rows beyond last are allowed but must meet the same
// weight rules. The callback is needed because the numbers are stars in some tables and row ids in
// others.
template <class Row, class Check>
void ExpectOfferRows(const std::vector<Row>& rows, int last, const char* what, Check numberExists)
{
    std::set<int> ids;
    for (const auto& row : rows) {
        ids.insert(row.Id);
        EXPECT_EQ(WeightSum(row.Weight), 100) << what << " " << row.Id;
        for (auto [number, w] : Pairs(row.Weight))
            EXPECT_TRUE(numberExists(number)) << what << " " << row.Id << " names " << number;
    }
    for (int id = 10001; id <= last; ++id) EXPECT_TRUE(ids.count(id)) << what << " lacks row " << id;
}

TEST_F(DataSetTest, EveryOfferRowTheRunCanAskFor)
{
    // 25 levels of 3 rounds are fought: the round count reaches 76 at most.
    const auto heroStars = StarsOf(Tb<TbHero>());
    // A star set is taken from each content table, so a weight row may only name a star that some
    // row there has.
    const auto cardStars = StarsOf(Tb<TbJinNang>());
    const auto chartStars = StarsOf(Tb<TbZhenTu>());
    const auto spellStars = StarsOf(Tb<TbFaShu>());
    const auto decreeStars = StarsOf(Tb<TbZhengLing>());
    const auto& packs = Tb<TbPackage>();
    // Row ids are 10000 plus the round count, so 76 rounds need 10001 to 10076.
    ExpectOfferRows(Tb<TbLevelHero>().DataList(), 10076, "tblevelhero", [&](int n) { return heroStars.count(n) > 0; });
    ExpectOfferRows(Tb<TbLevelJinNang>().DataList(), 10076, "tbleveljinnang",
                    [&](int n) { return cardStars.count(n) > 0; });
    ExpectOfferRows(Tb<TbLevelZhenTu>().DataList(), 10076, "tblevelzhentu",
                    [&](int n) { return chartStars.count(n) > 0; });
    ExpectOfferRows(Tb<TbLevelFaShu>().DataList(), 10076, "tblevelfashu",
                    [&](int n) { return spellStars.count(n) > 0; });
    // Here the weighted numbers are pack ids, not stars, so each is looked up as a row.
    ExpectOfferRows(Tb<TbLevelPackage>().DataList(), 10076, "tblevelpackage",
                    [&](int n) { return packs.GetOrDefault(n) != nullptr; });
    // This table is asked for only up to row 26, so its ids end at 10026 instead of 10076.
    ExpectOfferRows(Tb<TbLevelZhenLing>().DataList(), 10026, "tblevelzhenling",
                    [&](int n) { return decreeStars.count(n) > 0; });
}

TEST_F(DataSetTest, RunContentRowsAndWhatTheyReferTo)
{
    for (const auto& hero : Tb<TbHero>().DataList()) {
        EXPECT_GE(hero.Star, 3) << "hero " << hero.Id;
        EXPECT_LE(hero.Star, 6) << "hero " << hero.Id;
        EXPECT_FALSE(hero.Skill.empty()) << "hero " << hero.Id;
        // The list has two levels: ';' separates groups and '*' separates ids within a group, so
        // "1*2;3" is one group with 1 and 2 and another with 3. HeroCpId below has the same form,
        // with hero ids in place of text ids.
        for (const auto& group : Split(hero.HeroText, ';'))
            for (int text : Ids(group, '*'))
                EXPECT_NE(Tb<TbText>().GetOrDefault(text), nullptr) << "hero " << hero.Id << " text " << text;
        for (const auto& group : Split(hero.HeroCpId, ';'))
            for (int partner : Ids(group, '*'))
                EXPECT_NE(Tb<TbHero>().GetOrDefault(partner), nullptr) << "hero " << hero.Id;
    }
    // Equality, not just a range: each star from 3 to 6 must have at least one hero.
    EXPECT_EQ(StarsOf(Tb<TbHero>()), (std::set<int>{3, 4, 5, 6}));
    for (const auto& hero : Tb<TbHero>().DataList()) {
        // Each entry is a kind and a value joined by ':'. The size is asserted before the parts
        // are read, since an entry without a colon would have no second part.
        for (const auto& entry : Split(hero.CaoweiXianshi, ',')) {
            auto parts = Split(entry, ':');
            ASSERT_EQ(parts.size(), 2u) << "hero " << hero.Id << " bonus " << entry;
            int kind = std::stoi(parts[0]);
            EXPECT_TRUE(kind >= 1 && kind <= 3) << "hero " << hero.Id << " bonus " << entry;
            // A value of "{0}" is a placeholder to be filled in at run time, so the hero must name
            // a ShowSkill to supply the text.
            if (parts[1] == "{0}") {
                EXPECT_FALSE(hero.ShowSkill.empty()) << "hero " << hero.Id << " shows a handler's text without one";
            }
        }
    }
    // The hero line cache pairs companion groups with text groups and needs a line for every speaker.
    for (const auto& hero : Tb<TbHero>().DataList()) {
        // The two talk types are held to different rules, and heroes of other types are not
        // checked here.
        if (hero.HeroTalkType == HeroTalkType::UseSkill) {
            auto companionGroups = Split(hero.HeroCpId, ';');
            EXPECT_FALSE(companionGroups.empty()) << "hero " << hero.Id;
            // Groups are paired by position, so extra text groups are allowed, but a companion
            // group without a text group is not.
            EXPECT_GE(Split(hero.HeroText, ';').size(), companionGroups.size()) << "hero " << hero.Id;
            // One set covers all groups of a hero, so a companion repeated in a different group
            // fails as well as one repeated within its own.
            std::set<int> companions;
            for (const auto& group : companionGroups)
                for (int id : Ids(group, '*'))
                    EXPECT_TRUE(companions.insert(id).second) << "hero " << hero.Id << " repeats companion " << id;
        } else if (hero.HeroTalkType == HeroTalkType::Death) {
            // Lines are summed over all groups, so one group with a text id is enough.
            int lines = 0;
            for (const auto& group : Split(hero.HeroText, ';')) lines += static_cast<int>(Ids(group, '*').size());
            EXPECT_GT(lines, 0) << "hero " << hero.Id;
        }
    }

    ExpectConsecutiveFromOne(Tb<TbGongPin>(), 24, "tbgongpin");
    const auto& charts = Tb<TbZhenTu>();
    // The chart for a hand type is found with the type number as its id, so ids 1 to 12 must
    // exist, whatever further charts there are.
    for (int type = 1; type <= 12; ++type)
        EXPECT_NE(charts.GetOrDefault(type), nullptr) << "no formation for hand type " << type;

    // Weapons may only use these four skill names; a new skill in the data has to be added here
    // too.
    const std::set<std::string> weaponSkills = {"TenRate", "Score50", "DoubleWeaponRate", "HeroAddOne"};
    for (const auto& weapon : Tb<TbWeapon>().DataList())
        EXPECT_TRUE(weaponSkills.count(weapon.Skill)) << "weapon " << weapon.Id << " " << weapon.Skill;
    // The weapon tributes hand out weapons 5 to 8.
    for (int id = 5; id <= 8; ++id) EXPECT_NE(Tb<TbWeapon>().GetOrDefault(id), nullptr) << "weapon " << id;

    for (const auto& pack : Tb<TbPackage>().DataList()) {
        int type = static_cast<int>(pack.Type);
        EXPECT_GE(type, 1) << "pack " << pack.Id;
        EXPECT_LE(type, 5) << "pack " << pack.Id;
        // Together these two limits keep Pick between 1 and Param, so a pack cannot ask for more
        // choices than it holds, and Param itself must be at least 1.
        EXPECT_GE(pack.Pick, 1) << "pack " << pack.Id;
        EXPECT_LE(pack.Pick, pack.Param) << "pack " << pack.Id;
    }
    // The packs the tributes open.
    for (int id : {4, 14, 24, 34, 41}) EXPECT_NE(Tb<TbPackage>().GetOrDefault(id), nullptr) << "pack " << id;

    // Zero means that there is no linked decree; any other value must be the id of an existing
    // one.
    for (const auto& decree : Tb<TbZhengLing>().DataList())
        if (decree.Unlock != 0) {
            EXPECT_NE(Tb<TbZhengLing>().GetOrDefault(decree.Unlock), nullptr) << "decree " << decree.Id;
        }
    EXPECT_FALSE(Tb<TbJinNang>().DataList().empty());
    EXPECT_FALSE(Tb<TbFaShu>().DataList().empty());

    // Combinations separate hero ids with ',', while the newbie sets below use '*'.
    for (const auto& combo : Tb<TbHeroesCombination>().DataList())
        for (int hero : Ids(combo.Hero, ','))
            EXPECT_NE(Tb<TbHero>().GetOrDefault(hero), nullptr) << "combination " << combo.Id;
    for (const auto& set : Tb<TbNewbie>().DataList())
        for (int hero : Ids(set.HeroId, '*'))
            EXPECT_NE(Tb<TbHero>().GetOrDefault(hero), nullptr) << "newbie set " << set.Id;
}

TEST_F(DataSetTest, OnePanelRowPerPanelId)
{
    const auto& panels = Tb<TbUI>();
    ExpectConsecutiveFromOne(panels, 66, "tbui");
    for (const auto& panel : panels.DataList()) {
        EXPECT_FALSE(panel.Path.empty()) << "panel " << panel.Id;
        // Panel paths are stored without the file extension, in the form the two fixed rows below
        // show.
        EXPECT_EQ(panel.Path.find(".prefab"), std::string::npos) << "panel " << panel.Id;
        // Stops the test on an empty layer, because stoi would throw on it. The digit check that
        // follows also rules out signs and spaces, which stoi would accept.
        ASSERT_FALSE(panel.Layer.empty()) << "panel " << panel.Id;
        EXPECT_EQ(panel.Layer.find_first_not_of("0123456789"), std::string::npos) << "panel " << panel.Id;
        int layer = std::stoi(panel.Layer);
        EXPECT_GE(layer, 0) << "panel " << panel.Id;
        EXPECT_LE(layer, 7) << "panel " << panel.Id;
    }
    // Two rows are pinned by id and path, so a shift in the panel numbering is noticed even when
    // the ids stay consecutive.
    EXPECT_EQ(panels.Get(24).Path, "UILoginPanel/UILoginPanel");
    EXPECT_EQ(panels.Get(46).Path, "UICoinbarPilePanel/UICoinbarPilePanel");
}

TEST_F(DataSetTest, TextsItemsHeadsAndTheTutorial)
{
    const auto& texts = Tb<TbText>();
    // Must be asserted before the next line, because Get needs the row to exist. Text 3 also has
    // to keep its "{0}" placeholder for the value filled in later.
    ASSERT_NE(texts.GetOrDefault(3), nullptr);
    EXPECT_NE(texts.Get(3).NormalText.find("{0}"), std::string::npos);
    EXPECT_NE(texts.GetOrDefault(44), nullptr);
    for (const auto& language : Tb<TbLanguage>().DataList())
        EXPECT_FALSE(language.Cn.empty()) << "language " << language.Id;

    for (int asset = 1; asset <= 6; ++asset) {
        const ItemCfg* item = Tb<TbItem>().GetOrDefault(asset);
        // The pointer is dereferenced right after this, so a missing item has to end the test.
        ASSERT_NE(item, nullptr) << "wallet asset " << asset;
        EXPECT_EQ(item->Type, 1) << "wallet asset " << asset;
    }
    // The picture field of item 5 holds six parts joined by ':', so dropping or adding one changes
    // the count.
    EXPECT_EQ(Split(Tb<TbItem>().Get(5).Pic, ':').size(), 6u);
    EXPECT_NE(Tb<TbHead>().GetOrDefault(1), nullptr);

    const auto& steps = Tb<TbGuide>();
    EXPECT_FALSE(steps.DataList().empty());
    for (const auto& step : steps.DataList()) {
        EXPECT_GE(step.Type, 1) << "step " << step.Id;
        EXPECT_LE(step.Type, 6) << "step " << step.Id;
        // Steps of types 2 to 5 need a path, while types 1 and 6 may leave it empty.
        if (step.Type >= 2 && step.Type <= 5) {
            EXPECT_FALSE(step.Path.empty()) << "step " << step.Id;
        }
        // The completing event is stored by name, so a misspelt name shows up here as an empty
        // optional. A step without an event is allowed.
        if (!step.CompleteEvent.empty()) {
            EXPECT_TRUE(EventEnumFromName(step.CompleteEvent).has_value()) << "step " << step.Id;
        }
    }
    // In the tutorial set-ups, a boss, tribute or decree of zero or less means none, so only
    // positive values are looked up.
    for (const auto& setup : Tb<TbGuidePeiZhi>().DataList()) {
        if (setup.Boss > 0) {
            EXPECT_NE(Tb<TbBossCard>().GetOrDefault(setup.Boss), nullptr) << "set-up " << setup.Id;
        }
        if (setup.Gongpin > 0) {
            EXPECT_NE(Tb<TbGongPin>().GetOrDefault(setup.Gongpin), nullptr) << "set-up " << setup.Id;
        }
        if (setup.ZhengLing > 0) {
            EXPECT_NE(Tb<TbZhengLing>().GetOrDefault(setup.ZhengLing), nullptr) << "set-up " << setup.Id;
        }
        // The tutorial shop offers its "packages" as formation charts.
        for (int chart : Ids(setup.Package, ':'))
            EXPECT_NE(Tb<TbZhenTu>().GetOrDefault(chart), nullptr) << "set-up " << setup.Id;
        // Hero ids are joined by ':' here, unlike the ',' and '*' used by the combinations and
        // newbie sets.
        for (int hero : Ids(setup.Pub, ':'))
            EXPECT_NE(Tb<TbHero>().GetOrDefault(hero), nullptr) << "set-up " << setup.Id;
    }
}

}  // namespace
