/*
 * Applies and queries charts through the ZhenTuCollect singleton, using thirteen one-star rows and
 * two heroes of which only the first carries the chart hook. The results are read back from the
 * hand type levels in BattleManager, from the recorded events and toasts, and from the lists of
 * used cards. The second argument of UseZhenTuCard selects the path: false reports the change as a
 * level-up event, true shows a toast instead and keeps the chart out of the heroes' set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopFixture.h"
#include "battle/fight/RoundData.h"
#include "battle/run/BattleManager.h"
#include "content/formations/ZhenTuCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/strategy/JinNangCollect.h"

namespace {

constexpr int kUseZhenTu = static_cast<int>(MagicEventEnum::UseZhenTu);

class ZhenTuTest : public ShopTest {
protected:
    ZhenTuTest()
    {
        std::vector<nlohmann::json> charts;
        for (int id = 1; id <= 13; ++id)
            charts.push_back(ShopTables::Row<Table::ZhenTuCfg>(
                {{"id", id}, {"star", 1}, {"description", "阵图" + std::to_string(id)}}));
        // Hero 1 listens for the chart event under a skill name, while hero 2 has a different
        // event number and acts as the control that must stay silent.
        LoadTables({{"tbzhentu", charts},
                    {"tbhero",
                     {ContentTables::HeroRow(1, 3, "ChartWatcher", kUseZhenTu), ContentTables::HeroRow(2, 3, "", 1)}}});
        HeroCollect& heroes = HeroCollect::Instance();
        heroes.HeroCardMaxNum = 5;
        heroes.AddHeroListId(std::make_shared<HeroInfo>(1), false);
        heroes.AddHeroListId(std::make_shared<HeroInfo>(2), false);
    }
    int32_t Level(PlayCardTypeEnum type) { return run.GetPlayCardTypeInfo(type).PlayCardLevel; }

    ZhenTuCollect& charts = ZhenTuCollect::Instance();
    BattleManager& run = BattleManager::Instance();
};

TEST_F(ZhenTuTest, ChartThirteenRaisesEveryHandTypeOnceWithOneAnimation)
{
    std::vector<int32_t> before;
    // Types start at 1 but the vector at 0, so type 12 is compared with before[11].
    for (int type = 1; type <= 12; ++type) before.push_back(Level(static_cast<PlayCardTypeEnum>(type)));
    charts.UseZhenTuCard(13, false);
    for (int type = 1; type <= 12; ++type) EXPECT_EQ(Level(static_cast<PlayCardTypeEnum>(type)), before[type - 1] + 1);
    const auto seen = Seen(EventEnum::ZhenFaUpLevel);
    ASSERT_EQ(seen.size(), 1u);
    // Thirteen lies outside the twelve hand types. The single event carries the chart's own number
    // and zero for both levels, because it stands for all twelve changes.
    EXPECT_EQ(seen[0].Get<PlayCardTypeEnum>(0), static_cast<PlayCardTypeEnum>(13));
    EXPECT_EQ(seen[0].Get<int32_t>(1), 0);
    EXPECT_EQ(seen[0].Get<int32_t>(2), 0);
}

TEST_F(ZhenTuTest, APlayersChartAnimatesTheLevelChangeAndCountsAsUsed)
{
    run.GetPlayCardTypeInfo(PlayCardTypeEnum::ShunZi).PlayCardLevel = 2;
    charts.UseZhenTuCard(5, false);
    const auto seen = Seen(EventEnum::ZhenFaUpLevel);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Get<PlayCardTypeEnum>(0), PlayCardTypeEnum::ShunZi);
    EXPECT_EQ(seen[0].Get<int32_t>(1), 2);
    EXPECT_EQ(seen[0].Get<int32_t>(2), 3);
    EXPECT_EQ(JinNangCollect::Instance().usedJinNangList, (std::vector<std::string>{"ZhenTu:5"}));
    EXPECT_TRUE(HeroData::Instance().UseZhenTuIds.Contains(5));
}

TEST_F(ZhenTuTest, AChartAppliedByAHeroToastsFiresTheHooksAndIsNotCountedForTheHeroes)
{
    int32_t hookedWith = 0;
    HeroCollect& heroes = HeroCollect::Instance();
    // An existing handler table is kept; one is created only when none is set, since Add needs a
    // table.
    if (!heroes.heroSkillDic) heroes.heroSkillDic = std::make_unique<HandlerTable<HeroCollect::SkillHandle>>();
    heroes.heroSkillDic->Add("ChartWatcher", [&](RoundDataPtr data) {
        hookedWith = data->ZhenTuId;
        data->IsTakeEffect = true;
        return data;
    });
    charts.UseZhenTuCard(4, true);
    EXPECT_TRUE(Seen(EventEnum::ZhenFaUpLevel).empty());
    EXPECT_TRUE(Toasted("阵图4"));
    // The chart still enters usedJinNangList below, so the two records differ for a chart applied
    // by a hero.
    EXPECT_FALSE(HeroData::Instance().UseZhenTuIds.Contains(4));
    EXPECT_EQ(JinNangCollect::Instance().usedJinNangList, (std::vector<std::string>{"ZhenTu:4"}));
    EXPECT_EQ(hookedWith, 4);
    ASSERT_EQ(Seen(EventEnum::HeroCardScoreShow).size(), 1u);  // only the hero with the chart hook
}

TEST_F(ZhenTuTest, TheBagListAndAMissingChart)
{
    // Id 3 appears under two item types, so the result {3, 9} proves that the list filters by type
    // and keeps bag order.
    run.LtBag = {std::make_shared<ShopItem>(3, EItemType::ZhenTu), std::make_shared<ShopItem>(3, EItemType::JinNang),
                 std::make_shared<ShopItem>(9, EItemType::ZhenTu)};
    EXPECT_EQ(charts.ZhenTuList(), (std::vector<int32_t>{3, 9}));
    EXPECT_EQ(charts.GetZhenTuCfg(40), nullptr);
    EXPECT_TRUE(log.Contains("阵图Id不对：40"));
    // The argument does not cap the length: 5 still returns all thirteen charts. Repeating the
    // call with the same argument gives the same order.
    EXPECT_EQ(charts.GetRandomList(5).size(), 13u);
    EXPECT_EQ(charts.GetRandomList(5), charts.GetRandomList(5));
}

}  // namespace
