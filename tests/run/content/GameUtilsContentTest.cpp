/*
 * Checks the display text built for a hero, which is its name wrapped in the colour of its star,
 * and for the best hand type in a list, named with its level.
 */
#include <gtest/gtest.h>

#include <string>

#include "AssetTables.h"
#include "config/DataManager.h"
#include "content/helpers/GameUtilsContent.h"
#include "content/heroes/HeroCollect.h"
#include "core/helpers/GameUtils.h"
#include "core/singleton/SingletonReset.h"
#include "engine/testing/LogCapture.h"

namespace {

// A hero table of three rows; the other tables load empty.
class GameUtilsContentTest : public ::testing::Test {
protected:
    void SetUp() override { LoadAssetTables({"tbhero"}); }
    void TearDown() override { ResetSingletonsForTests(); }
};

TEST_F(GameUtilsContentTest, HeroNamesInTheColourOfTheirStarWithTheKindInFront)
{
    const Table::HeroCfg* row = HeroCollect::Instance().GetHero(1);
    ASSERT_NE(row, nullptr);
    // The expected text comes from the loaded row, so a change of star or name in the table does
    // not break the test.
    const std::string colour = "<color=" + std::string(GameUtils::GetHeroQualityColor(row->Star)) + ">";
    EXPECT_EQ(GameUtils::GetHeroQualityName(*row), colour + row->Name + "</color>");

    HeroInfo hero;
    hero.tableId = 1;
    hero.HeroType = 1;
    EXPECT_EQ(GameUtils::GetHeroQualityName(hero), colour + "[永恒]" + row->Name + "</color>");
    hero.HeroType = 0;
    EXPECT_EQ(GameUtils::GetHeroQualityName(hero), colour + row->Name + "</color>");

    LogCapture log;
    // No row has this id, so the name comes back empty, without colour tags.
    hero.tableId = 987654;
    EXPECT_EQ(GameUtils::GetHeroQualityName(hero), "");
}

TEST_F(GameUtilsContentTest, BestHandTypeIsNamedWithItsLevel)
{
    EXPECT_EQ(GameUtils::GetZhenXingMax("3:2:5,7:4:5"), "方型阵(等级：2)");
    EXPECT_EQ(GameUtils::GetZhenXingMax("5:1:0"), "单兵(等级：0)");
    // An empty list names no hand type.
    EXPECT_EQ(GameUtils::GetZhenXingMax(""), "");
}

}  // namespace
