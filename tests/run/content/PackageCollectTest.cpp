/*
 * Checks the selectors that draw ids for shop offers and packs: heroes, charts, spells, soldiers,
 * deck cards and packages. The fixture loads tables whose star weights leave a single possible
 * star per round, so an id of another star shows that a special rule stepped in. Calls pass a
 * count, a round, a place and a refresh number; the place decides which rules apply, with 3 as the
 * tavern and 2 as the package row. Draws depend on the seed and on use counts kept in the run, so
 * tests clear refreshCount to replay a sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "battle/cards/Card.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "config/TableLookup.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/shop/PackageCollect.h"
#include "engine/Random.h"
#include "net/GameConfiguredMgr.h"

namespace {

using ShopTables::LevelWeight;

// Twenty heroes of 3 stars (1 to 20), five of 5 stars (21 to 25), hero 103 of 3 stars and two of 6.
std::vector<nlohmann::json> Heroes()
{
    std::vector<nlohmann::json> rows;
    for (int id = 1; id <= 25; ++id) rows.push_back(ContentTables::HeroRow(id, id <= 20 ? 3 : 5, "", 0));
    // Hero 103 shares the 3-star pool with 1 to 20, so it could be drawn if the PangTong flag did
    // not hide it. The 6-star heroes have no weight in the level rows and serve as owned heroes
    // for the spell test.
    rows.push_back(ContentTables::HeroRow(103, 3, "", 0));
    rows.push_back(ContentTables::HeroRow(201, 6, "", 0));
    rows.push_back(ContentTables::HeroRow(202, 6, "", 0));
    return rows;
}

std::vector<nlohmann::json> Charts()
{
    std::vector<nlohmann::json> rows;
    // Ids run past 9 so that the fill-up, which takes charts 1 to 9, can be told from an ordinary
    // draw.
    for (int id = 1; id <= 13; ++id) rows.push_back(ShopTables::Row<Table::ZhenTuCfg>({{"id", id}, {"star", 1}}));
    return rows;
}

int StarOf(int32_t heroId)
{
    const auto* row = Table::Find<Table::TbHero>(heroId);
    // An unknown id gives 0, which equals no star expected here, so the check fails instead of
    // dereferencing null.
    return row ? row->Star : 0;
}

class PackageCollectTest : public ShopTest {
protected:
    PackageCollectTest()
    {
        Load("3:100");
        HeroCollect::Instance().HeroCardMaxNum = 10;
    }
    void Load(const std::string& heroWeight)
    {
        std::vector<nlohmann::json> cards;
        for (int id = 1; id <= 8; ++id)
            cards.push_back(ShopTables::Row<Table::CardCfg>({{"id", id}, {"value", id}, {"color_type", 1}}));
        std::vector<nlohmann::json> spells;
        // Spells 1 to 4 have 2 stars and 5 to 8 have 3, so id <= 4 is enough to tell the star. The
        // level row weighs 3 stars alone.
        for (int id = 1; id <= 8; ++id)
            spells.push_back(ShopTables::Row<Table::FaShuCfg>({{"id", id}, {"star", id <= 4 ? 2 : 3}, {"Show", 1}}));
        LoadTables(
            {{"tbhero", Heroes()},
             {"tblevelhero", {LevelWeight(1, heroWeight), LevelWeight(2, "5:100")}},
             {"tbzhentu", Charts()},
             {"tblevelzhentu", {LevelWeight(1, "1:100")}},
             {"tbfashu", spells},
             {"tblevelfashu", {LevelWeight(1, "3:100")}},
             {"tbcard", cards},
             {"tbpackage",
              {ShopTables::Row<Table::PackageCfg>({{"id", 4}}), ShopTables::Row<Table::PackageCfg>({{"id", 5}})}},
             {"tblevelpackage", {LevelWeight(1, "4:50|5:50")}}});
        // Initialised after LoadTables, so the selectors work from the rows just loaded.
        selectors.Init();
    }
    PackageCollect& selectors = PackageCollect::Instance();
    BattleManager& run = BattleManager::Instance();
};

TEST_F(PackageCollectTest, TwoUsesInOneRoundDifferAndAReplayOfTheSeedGivesTheSame)
{
    const std::vector<int32_t> first = selectors.HeroSelect(3, 1, 6, 0);
    const std::vector<int32_t> second = selectors.HeroSelect(3, 1, 6, 0);
    // The key joins the round and the place. Two uses leave the counter at 3, not 2, and clearing
    // it makes the next two calls repeat the first two.
    EXPECT_EQ(*run.refreshCount->Find("1_6"), 3);
    EXPECT_NE(first, second);
    run.refreshCount->Clear();
    EXPECT_EQ(selectors.HeroSelect(3, 1, 6, 99), first);  // the refresh argument is not what seeds it
    EXPECT_EQ(selectors.HeroSelect(3, 1, 6, 0), second);
}

TEST_F(PackageCollectTest, HeroesExcludeTheOwnedTheLockedTheLastTavernAndPangTongsRival)
{
    HeroCollect& heroes = HeroCollect::Instance();
    // One hero is ruled out for each reason: 1 is owned, 2 is locked, 3 was in the last tavern,
    // and 103 is hidden by the flag. That leaves ids 4 to 20.
    heroes.AddHeroListId(std::make_shared<HeroInfo>(1), false);
    GameConfiguredMgr::Instance().remain = {2};
    *run.heroPubList = {3};
    HeroData::Instance().PangTong = true;
    std::set<int32_t> seen;
    // Twelve offers of three give 36 picks from 17 heroes, so an exclusion that stopped working
    // would very likely show up in seen.
    for (int i = 0; i < 12; ++i) {
        const std::vector<int32_t> ids = selectors.HeroSelect(3, 1, 6, 0);
        EXPECT_EQ(ids.size(), 3u);
        EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()).size(), ids.size());
        seen.insert(ids.begin(), ids.end());
    }
    for (int32_t excluded : {1, 2, 3, 103}) EXPECT_FALSE(seen.count(excluded)) << excluded;
    EXPECT_EQ(*run.heroPubList, std::vector<int32_t>{3}) << "only the tavern's draw replaces the list";

    const std::vector<int32_t> tavern = selectors.HeroSelect(3, 1, 3, 0);
    EXPECT_EQ(*run.heroPubList, tavern);
    // A tavern draw first excludes the stored list and then replaces it, so two taverns in a row
    // share no hero.
    for (int32_t id : selectors.HeroSelect(3, 1, 3, 0))
        EXPECT_EQ(std::count(tavern.begin(), tavern.end(), id), 0) << "the next tavern excludes this one's heroes";
}

TEST_F(PackageCollectTest, AStarGrantOfTheTavernMakesSureOfItsStarOnceAndIsUsedUp)
{
    // Both grants are set to show the order: the 5-star one is spent first and the 4-star one
    // waits.
    run.fiveStarHeros = 1;
    run.fourStarHeros = 1;
    std::vector<int32_t> ids = selectors.HeroSelect(3, 1, 6, 0);
    EXPECT_EQ(run.fiveStarHeros, 1) << "grants belong to the tavern";
    ids = selectors.HeroSelect(3, 1, 3, 0);
    ASSERT_EQ(ids.size(), 3u);
    // Round 1 weighs 3 stars alone, so the 5-star hero in the last slot can come only from the
    // grant.
    EXPECT_EQ(StarOf(ids[0]), 3);
    EXPECT_EQ(StarOf(ids[1]), 3);
    EXPECT_EQ(StarOf(ids[2]), 5);
    EXPECT_EQ(run.fiveStarHeros, 0);
    EXPECT_EQ(run.fourStarHeros, 1) << "one grant a call";

    run.fiveStarHeros = 1;
    // Of the 5-star heroes 21 to 25, one was in the tavern just before and is excluded, which
    // leaves four for the three slots.
    ids = selectors.HeroSelect(3, 2, 3, 0);  // round 2 draws only 5 stars
    EXPECT_EQ(ids.size(), 3u);
    for (int32_t id : ids) EXPECT_EQ(StarOf(id), 5);
    EXPECT_EQ(run.fiveStarHeros, 0) << "used even when the star was drawn anyway";
}

TEST_F(PackageCollectTest, ChartThirteenOnlyInThePackageRowAndTheFillUpTakesChartsOneToNine)
{
    // Asking for all 13 charts makes the result independent of luck: the tavern returns the other
    // 12 and comes up one short, while the package row does include 13.
    std::vector<int32_t> tavern = selectors.ZhenTuSelect(13, 1, 3, 0);
    EXPECT_EQ(std::count(tavern.begin(), tavern.end(), 13), 0);
    EXPECT_EQ(tavern.size(), 12u);
    *run.zhenTuPubList = {};
    const std::vector<int32_t> row = selectors.ZhenTuSelect(13, 1, 2, 0);
    EXPECT_EQ(std::count(row.begin(), row.end(), 13), 1);

    // Owning all 13 charts leaves the ordinary draw empty, so the three ids below must come from
    // the fill-up, without repeats.
    for (int id = 1; id <= 13; ++id) run.LtBag.push_back(std::make_shared<ShopItem>(id, EItemType::ZhenTu));
    const std::vector<int32_t> filled = selectors.ZhenTuSelect(3, 1, 7, 0);
    ASSERT_EQ(filled.size(), 3u);
    EXPECT_EQ(std::set<int32_t>(filled.begin(), filled.end()).size(), 3u);
    for (int32_t id : filled) EXPECT_TRUE(id >= 1 && id <= 9) << id;
}

TEST_F(PackageCollectTest, TheTelescopeOffersTheMostPlayedHandTypeInThePackageRow)
{
    run.telescope = true;
    // The 9 plays just make this hand type the most played; the 9 counted below is a chart id.
    run.GetPlayCardTypeInfo(PlayCardTypeEnum::TongHuaShun).PlayCardTypeCount = 9;
    // A plain draw of 2 from 13 charts would hold chart 9 about 15% of the time, so finding it
    // four times running points to the telescope. The count of exactly 1 also rules out a
    // duplicate from the ordinary draw.
    for (int i = 0; i < 4; ++i) {
        const std::vector<int32_t> ids = selectors.ZhenTuSelect(2, 1, 2, 0);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 9), 1);
    }
}

TEST_F(PackageCollectTest, TwoSixStarHeroesTurnThreeStarSpellsIntoTwoUnlessTheDrawGivesThree)
{
    HeroCollect& heroes = HeroCollect::Instance();
    heroes.AddHeroListId(std::make_shared<HeroInfo>(201), false);
    heroes.AddHeroListId(std::make_shared<HeroInfo>(202), false);
    std::set<bool> outcomes;
    for (int seed = 1; seed <= 40; ++seed) {
        SeedCollect::Instance().SetSeed(seed);
        run.refreshCount->Clear();
        // Builds a second generator from the seed the selector uses, so the test can predict its
        // roll: a 3 keeps the 3-star spells, and anything else lowers them. refreshCount is
        // cleared first because the prediction holds for the first use in a round.
        engine::Random draw(SeedCollect::Instance().getRandomSeed(run.LevelSum(), 3, 0));
        const bool lowered = draw.Range(3, 7) != 3;
        outcomes.insert(lowered);
        // Both spells must match the same prediction, so the roll is made once for the whole offer
        // and not per spell.
        for (int32_t id : selectors.FaShuSelect(2, 1, 9, 0)) EXPECT_EQ(id <= 4, lowered) << "seed " << seed;
    }
    EXPECT_EQ(outcomes.size(), 2u) << "both outcomes met";
}

TEST_F(PackageCollectTest, SoldiersAndDeckCards)
{
    const std::vector<int32_t> soldiers = selectors.SoldierSelect(6, 1, 3, 0);
    EXPECT_EQ(soldiers.size(), 6u);
    for (int32_t id : soldiers) EXPECT_TRUE(id >= 1 && id <= 8);

    GameCore& deck = GameCore::Instance();
    std::vector<int32_t> deckIds;
    for (int id = 1; id <= 5; ++id) deckIds.push_back(deck.AddCardInAllCard(Card::Create(id), false));
    // The cards at indexes 1 and 3 are lost, so a request for 5 gives just the three at 0, 2 and
    // 4. They are sorted because the draw order is not what is checked.
    deck.GetCard(deckIds[1])->SetIsLost(1);
    deck.GetCard(deckIds[3])->SetIsLost(1);
    std::vector<int32_t> taken = selectors.PackageSoldierSelect(5, 1, 4, 0);
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<int32_t>{deckIds[0], deckIds[2], deckIds[4]}));
    // Unlike HeroSelect, repeating this call with the same arguments gives the same cards.
    EXPECT_EQ(selectors.PackageSoldierSelect(2, 1, 4, 1), selectors.PackageSoldierSelect(2, 1, 4, 1));
}

TEST_F(PackageCollectTest, PackagesComeFromTheLevelRow)
{
    // Three packages come from two possible ids, so repeats within one offer are allowed.
    const std::vector<int32_t> ids = selectors.GetPackages(3);
    ASSERT_EQ(ids.size(), 3u);
    for (int32_t id : ids) EXPECT_TRUE(id == 4 || id == 5);
    // Jumping 5 rounds from the first makes the level 6, which has no row: the result is empty and
    // the missing id is logged.
    run.JumpRoundCount = 5;
    EXPECT_TRUE(selectors.GetPackages(3).empty());
    EXPECT_TRUE(log.Contains("获取package数据为空 id:6"));
}

}  // namespace
