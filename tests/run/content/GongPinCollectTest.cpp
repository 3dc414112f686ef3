/*
 * Tests the tributes held by GongPinCollect, from the seeded grid that offers them, through
 * gaining, firing and doubling, to saving and resuming. A test loads small tables first, since the
 * grid and the effects both depend on their rows, then calls Init where ownership matters and
 * gains tributes with AddGongPin. An Immediately tribute fires on being gained, while a
 * BattleBegin one is kept until GongPinSkill or a hero uses it. Results show up outside the class,
 * as gold and counters in BattleManager, flags in ShopManager, entries in LevelConfig and events
 * recorded by the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "battle/fight/GameControl.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "config/HandlerNames.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/ShopManager.h"
#include "content/tributes/GongPinCollect.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "core/save/records/GongPinSaveData.h"

namespace {

constexpr int kImmediately = static_cast<int>(GongPinEnum::Immediately);
constexpr int kBattleBegin = static_cast<int>(GongPinEnum::BattleBegin);
constexpr int kShopHero = static_cast<int>(GongPinEnum::ShopHero);

nlohmann::json Tribute(int id, int star, int eventType, const std::string& skill, const std::string& des = "")
{
    return ShopTables::Row<Table::GongPinCfg>(
        {{"id", id}, {"star", star}, {"event_type", eventType}, {"skill", skill}, {"label_des", des}});
}

nlohmann::json GridWeight(int id, int seedLevel, int round, const std::string& weight)
{
    return {{"id", id}, {"level", seedLevel}, {"round", round}, {"weight", weight}};
}

// Gives all 60 rounds, 20 levels of 3, the same weights, so that a test can reason about the whole
// grid at once. A weight string lists star:weight pairs: in "1:10|5:20|9:30|20:40" star 20 has
// weight 40 out of 100.
std::vector<nlohmann::json> GridWeights(const std::string& weight)
{
    std::vector<nlohmann::json> rows;
    for (int round = 1; round <= 60; ++round) rows.push_back(GridWeight(round, 1, round, weight));
    return rows;
}

// Copies the shared array row by row, so entry (level, column) sits at level * 3 + column and an
// earlier grid survives the next draw.
std::vector<int32_t> Grid()
{
    std::vector<int32_t> ids;
    for (int level = 0; level < 20; ++level)
        for (int column = 0; column < 3; ++column) ids.push_back(LevelConfig::gongPinArr[level][column]);
    return ids;
}

class GongPinTest : public ShopTest {
protected:
    GongPinCollect& tributes = GongPinCollect::Instance();
    BattleManager& run = BattleManager::Instance();
};

TEST_F(GongPinTest, TheGridComesFromTheSeedAndTheTutorialOverridesSingleEntries)
{
    std::vector<nlohmann::json> rows;
    for (int id = 1; id <= 24; ++id) rows.push_back(Tribute(id, id, kImmediately, "TouZi"));
    nlohmann::json guide =
        ShopTables::Row<Table::GuidePeizhiCfg>({{"id", 1}, {"type", 1}, {"level", 2}, {"round", 3}, {"gongpin", 17}});
    LoadTables({{"tbgongpin", rows},
                {"tblevelgongpin", GridWeights("1:10|5:20|9:30|20:40")},
                {"tbguidepeizhi", std::vector<nlohmann::json>{guide}}});
    tributes.RandomGongPinLevel(60);
    const std::vector<int32_t> first = Grid();
    tributes.RandomGongPinLevel(60);
    EXPECT_EQ(Grid(), first);
    EXPECT_EQ(std::set<int32_t>(first.begin(), first.end()), (std::set<int32_t>{1, 5, 9, 20}));

    SeedCollect::Instance().SetSeed(8);
    tributes.RandomGongPinLevel(60);
    EXPECT_NE(Grid(), first);

    SeedCollect::Instance().SetSeed(7);
    UseGuideSetUps({1});
    tributes.RandomGongPinLevel(60);
    std::vector<int32_t> expected = first;
    // Level 2, round 3 of the tutorial row is entry 1 * 3 + 2 = 5. The other 59 must stay as
    // drawn, so the override may not shift the random draws after it.
    expected[1 * 3 + 2] = 17;
    EXPECT_EQ(Grid(), expected);
}

TEST_F(GongPinTest, RoundsOfOneStarShowOneTribute)
{
    LoadTables({{"tbgongpin",
                 {Tribute(1, 5, kImmediately, "TouZi"), Tribute(2, 5, kImmediately, "TouZi"),
                  Tribute(3, 2, kImmediately, "TouZi"), Tribute(4, 7, kImmediately, "TouZi")}},
                {"tblevelgongpin", GridWeights("5:100")}});
    tributes.RandomGongPinLevel(60);
    const std::vector<int32_t> same = Grid();
    // Two tributes have star 5, yet the whole grid repeats one of them; which one depends on the
    // seed.
    EXPECT_EQ(std::set<int32_t>(same.begin(), same.end()).size(), 1u);
    EXPECT_TRUE(same.front() == 1 || same.front() == 2);
}

TEST_F(GongPinTest, AStarWithoutTributesTakesTheHighestStarLeftOutOfTheList)
{
    LoadTables({{"tbgongpin",
                 {Tribute(1, 5, kImmediately, "TouZi"), Tribute(3, 2, kImmediately, "TouZi"),
                  Tribute(4, 7, kImmediately, "TouZi")}},
                {"tblevelgongpin", GridWeights("30:100")}});
    tributes.RandomGongPinLevel(60);
    const std::vector<int32_t> fallback = Grid();
    // No tribute has star 30, so the entries take stars 7, 5 and 2 in falling order, ids 4, 1 and
    // 3. Each id is used once, and the fourth entry finds none left and becomes -1.
    EXPECT_EQ(std::vector<int32_t>(fallback.begin(), fallback.begin() + 4), (std::vector<int32_t>{4, 1, 3, -1}));
}

TEST_F(GongPinTest, TheDoublingTributeRepeatsTheNextGainExceptNineAndItself)
{
    LoadTables({{"tbgongpin",
                 {Tribute(7, 7, kImmediately, "TouZi"), Tribute(9, 9, kImmediately, "Boss"),
                  Tribute(10, 10, kImmediately, "BiaoZhun"), Tribute(18, 18, kImmediately, "ShuangBei")}}});
    tributes.Init();
    tributes.AddGongPin(18);
    EXPECT_EQ(tributes.GongPinList(), (std::vector<int32_t>{18}));  // its own firing keeps it
    // A second doubling tribute is not itself repeated: the list holds two entries, not three.
    tributes.AddGongPin(18);
    EXPECT_EQ(tributes.GongPinList(), (std::vector<int32_t>{18, 18}));
    tributes.RemoveGongPin(18);

    // TouZi pays 20, here twice. The doubling tribute is used up with it, so the list ends empty.
    tributes.AddGongPin(7);
    EXPECT_EQ(run.CurrentTotalGold, 40);
    EXPECT_TRUE(tributes.GongPinList().empty());

    tributes.AddGongPin(18);
    tributes.AddGongPin(10);
    EXPECT_EQ(Seen(EventEnum::RefreshPackagePlane).size(), 2u);
    EXPECT_EQ(tributes.TmpPackageList(), (std::vector<int32_t>{10}));
    // The package tribute has also been put on TmpPackageList. This call sends one more event, for
    // package 34, and empties the list, so the repeat call sends nothing.
    tributes.CopyPackGongPin();
    ASSERT_EQ(Seen(EventEnum::RefreshPackagePlane).size(), 3u);
    EXPECT_EQ(Seen(EventEnum::RefreshPackagePlane).back().Get<int32_t>(0), 34);
    EXPECT_TRUE(tributes.TmpPackageList().empty());
    tributes.CopyPackGongPin();
    EXPECT_EQ(Seen(EventEnum::RefreshPackagePlane).size(), 3u);
}

TEST_F(GongPinTest, ATributeWithoutAnEffectStaysOwnedAndShopHeroTributesStayUntilTheTavernTakesThem)
{
    LoadTables({{"tbgongpin", {Tribute(1, 1, kShopHero, "HanJian"), Tribute(2, 2, kImmediately, "Unknown")}}});
    tributes.Init();
    tributes.AddGongPin(1);
    tributes.AddGongPin(2);
    // Tribute 2 is an Immediately one, but no effect answers to its skill, so it is not used up.
    // Tribute 1 has already raised fourStarHeros and stays all the same.
    EXPECT_EQ(tributes.GongPinList(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(run.fourStarHeros, 1);
    EXPECT_EQ(tributes.GetGongPinCard(0), nullptr);
    EXPECT_TRUE(log.Contains("贡品Id不对"));
}

TEST_F(GongPinTest, WeaponTributesArmTheHeroFromTheFirstOneOwned)
{
    LoadTables({{"tbgongpin", {Tribute(3, 3, kBattleBegin, "FuPian"), Tribute(5, 5, kBattleBegin, "LeiShe")}}});
    tributes.Init();
    // Gained against the order of the ids, to show that the order of ownership decides. LeiShe
    // arms the hero with weapon 5, then FuPian with weapon 7, and each arming uses up one tribute.
    tributes.AddGongPin(5);
    tributes.AddGongPin(3);
    auto hero = std::make_shared<HeroInfo>();
    EXPECT_TRUE(tributes.GongPinHeroAddWeapon(hero));
    EXPECT_EQ(hero->weaponId, 5);
    EXPECT_EQ(tributes.GongPinList(), (std::vector<int32_t>{3}));
    EXPECT_TRUE(tributes.GongPinHeroAddWeapon(hero));
    EXPECT_EQ(hero->weaponId, 7);
    EXPECT_FALSE(tributes.GongPinHeroAddWeapon(hero));
}

TEST_F(GongPinTest, DescriptionsShowWhatTheTributePays)
{
    LoadTables({{"tbgongpin",
                 {Tribute(14, 14, kImmediately, "ShunShou", "获得{0}金币"),
                  Tribute(22, 22, kImmediately, "SuDu", "{0}金"), Tribute(7, 7, kImmediately, "TouZi", "20金币")}}});
    // These counts fill {0}: 55 plays are worth 40 gold and a JumpRoundCount of 2 is worth 15. A
    // text without the placeholder passes through unchanged, and an id without a row gives an
    // empty text and a log entry.
    run.AllPlayCount = 55;
    run.JumpRoundCount = 2;
    EXPECT_EQ(tributes.GongPinDes(14), "获得40金币");
    EXPECT_EQ(tributes.GongPinDes(22), "15金");
    EXPECT_EQ(tributes.GongPinDes(7), "20金币");
    EXPECT_EQ(tributes.GongPinDes(99), "");
    EXPECT_TRUE(log.Contains("贡品Id报错"));
}

TEST_F(GongPinTest, EveryEffectDoesWhatItsRowSays)
{
    struct Case {
        std::string skill;
        std::function<void()> before;
        std::function<bool()> done;
    };
    ShopManager& shop = ShopManager::Instance();
    auto pack = [&](int id) {
        const auto seen = Seen(EventEnum::RefreshPackagePlane);
        return seen.size() == 1 && seen[0].Get<int32_t>(0) == id && seen[0].Get<int32_t>(1) == 0 &&
               seen[0].Get<ESourceType>(2) == ESourceType::GongPin;
    };
    // For effects with no result at this moment: the starting 10 gold is untouched and no event
    // went out.
    auto nothing = [&] { return run.CurrentTotalGold == 10 && events.empty(); };
    int32_t pairLevel = 0;
    // Gold results include the 10 each row starts with: TouZi pays 20 for 30, LaJi pays 6 for 6
    // remaining folds, ShunShou pays 40 for 55 plays. GuiDao's hand type has 4 plays and climbs 3
    // levels.
    const std::vector<Case> cases = {
        {"HanJian", [] {}, [&] { return run.fourStarHeros == 1; }},
        {"XiYou", [] {}, [&] { return run.fiveStarHeros == 1; }},
        {"FuPian", [] {}, nothing},
        {"ShanBo", [] {}, nothing},
        {"LeiShe", [] {}, nothing},
        {"DuoCai", [] {}, nothing},
        {"TouZi", [] {}, [&] { return run.CurrentTotalGold == 30; }},
        {"YouHuiJuan", [] {}, [&] { return shop.mustAddZhengLing; }},
        {"Boss", [] { LevelConfig::bossArr[0][2] = 1; },
         [&] { return LevelConfig::bossArr[0][2] >= 3 && LevelConfig::bossArr[0][2] <= 6; }},
        {"BiaoZhun", [] {}, [&] { return pack(34); }},
        {"DiaoZhui", [] {}, [&] { return pack(4); }},
        {"LiuXing", [] {}, [&] { return pack(24); }},
        {"XiaoChou", [] {}, [&] { return pack(14); }},
        {"ShunShou", [&] { run.AllPlayCount = 55; }, [&] { return run.CurrentTotalGold == 50; }},
        {"LaJi", [&] { run.AllRemainFoldCount = 6; }, [&] { return run.CurrentTotalGold == 16; }},
        {"KongLing", [] {}, [&] { return pack(41); }},
        {"DaiJinQuan", [] {}, [&] { return shop.startCardPackFree; }},
        {"ShuangBei", [] {}, nothing},
        {"ZaShua", [] {}, [&] { return run.gongPinAddCardNumber == 1 && run.playerCardNumber == 3; }},
        {"D6", [&] { shop.RefreshGold = 6; }, [&] { return shop.RefreshGold == 0; }},
        {"ChongZhi", [] {}, [] { return HeroCollect::Instance().HeroCardList().size() == 2; }},
        {"SuDu", [&] { run.JumpRoundCount = 3; }, [&] { return run.CurrentTotalGold == 25; }},
        {"GuiDao",
         [&] {
             run.GetPlayCardTypeInfo(PlayCardTypeEnum::YiDui).PlayCardTypeCount = 4;
             pairLevel = run.GetPlayCardTypeInfo(PlayCardTypeEnum::YiDui).PlayCardLevel;
         },
         [&] { return run.GetPlayCardTypeInfo(PlayCardTypeEnum::YiDui).PlayCardLevel == pairLevel + 3; }},
        {"JingJi", [] {}, [&] { return run.CurrentTotalGold == 20; }},
    };
    std::vector<std::string> names;
    for (const Case& c : cases) names.push_back(c.skill);
    // Ties the table to the handler list by number and order, so a skill added there without a row
    // here fails. The size is asserted because the loop indexes both lists.
    ASSERT_EQ(names.size(), Table::HandlerNames::TributeSkills.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], Table::HandlerNames::TributeSkills[i]);

    std::vector<nlohmann::json> heroes;
    for (int id = 1; id <= 4; ++id) heroes.push_back(ContentTables::HeroRow(id, 3, "", 0));
    std::vector<nlohmann::json> bosses;
    for (int id = 1; id <= 6; ++id) bosses.push_back(ContentTables::BossRow(id, 1, ""));
    std::vector<nlohmann::json> rows;
    // Ids start at 101 in table order. All rows use BattleBegin, so that gaining a tribute does
    // not fire it and the GongPinSkill call below does.
    for (size_t i = 0; i < cases.size(); ++i)
        rows.push_back(Tribute(static_cast<int>(i) + 101, 1, kBattleBegin, cases[i].skill));
    LoadTables({{"tbgongpin", rows},
                {"tbhero", heroes},
                {"tblevelhero", {ContentTables::LevelHeroRow(10001, "3:100")}},
                {"tbbosscard", bosses}});
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const int32_t id = static_cast<int32_t>(i) + 101;
        SCOPED_TRACE(c.skill);
        // Saved data is cleared before Init, which would otherwise bring owned tributes back from
        // it.
        PlayerDataManager::Instance().ClearGameData();
        HeroCollect::Instance().HeroCardMaxNum = 5;
        tributes.Init();
        shop.Init();
        run.SetCurrentTotalGold(10);
        c.before();
        events.clear();
        tributes.AddGongPin(id);
        tributes.GongPinSkill(id);
        EXPECT_TRUE(c.done());
        EXPECT_TRUE(tributes.GongPinList().empty());
    }
}

TEST_F(GongPinTest, OwnedTributesComeBackOnResumeWithoutFiringAgain)
{
    LoadTables({{"tbgongpin", {Tribute(1, 1, kShopHero, "HanJian"), Tribute(19, 19, kBattleBegin, "ZaShua")}}});
    tributes.Init();
    tributes.AddGongPin(1);
    tributes.AddGongPin(19);
    // Dispose writes the owned ids to the save and empties the list; the Init below reads them
    // back.
    tributes.Dispose();
    const auto saved = PlayerDataManager::Instance().LoadFromJsonEx<GongPinSaveData>(PlayerDataConst::LabelSaveData);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->LabelList, (std::vector<int32_t>{1, 19}));
    EXPECT_TRUE(tributes.GongPinList().empty());

    tributes.Init();
    EXPECT_EQ(tributes.GongPinList(), (std::vector<int32_t>{1, 19}));
    EXPECT_EQ(run.fourStarHeros, 1);  // not a second free hero
}

}  // namespace

namespace {

TEST_F(GongPinTest, AResumedFightKeepsTheHandSizeItMustGiveBackAtItsEnd)
{
    LoadTables({});
    BattleManager& run = BattleManager::Instance();
    run.roundState = {2, 0, 0};  // the fight of round 1 had begun
    // A resumed fight keeps both hand size changes for its end; a new one clears them. They are
    // set again in each pass, so that neither pass rests on what the other left.
    for (const bool fromLevelSelect : {false, true}) {
        SCOPED_TRACE(fromLevelSelect ? "a new fight" : "a resumed fight");
        run.gongPinAddCardNumber = 1;
        run.bossCutCardNum = true;
        GameControl* fight = StartFight();
        fight->initIsRefreshBattleUI = fromLevelSelect;
        fight->Init();
        EXPECT_EQ(run.gongPinAddCardNumber, fromLevelSelect ? 0 : 1);
        EXPECT_EQ(run.bossCutCardNum, !fromLevelSelect);
    }
}

}  // namespace
