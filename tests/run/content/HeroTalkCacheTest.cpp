/*
 * Tests how the talk cache turns the hero table's text columns into lines and picks one for a
 * hero. The constructor loads the hero and text rows first and then calls Init, which builds the
 * dictionaries from them. Tests read those dictionaries directly, or set a roster with Own and ask
 * GetHeroTalkText. The cache is a singleton, and an edit to its tables lasts until Dispose and a
 * new Init.
 */
#include <gtest/gtest.h>

#include <set>

#include "ContentTables.h"
#include "config/TableLookup.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroTalkCache.h"

namespace {

using ContentTables::HeroRow;
using ContentTables::TextRow;

class HeroTalkCacheTest : public ContentTest {
protected:
    HeroTalkCacheTest()
    {
        // Semicolons separate groups and asterisks the members of one: for hero 1, companions 5
        // and 6 get texts 101 and 102, and 7 gets 103. Id 999 has no text row; hero 4 has a valid
        // text but talk type 0.
        ContentTables::Load(
            {{"tbhero",
              {HeroRow(1, 3, "", 0, {{"hero_talk_type", 1}, {"hero_cp_id", "5*6;7"}, {"hero_text", "101*102;103"}}),
               HeroRow(2, 3, "", 0, {{"hero_talk_type", 2}, {"hero_text", "104*;105*999"}}),
               HeroRow(3, 3, "", 0, {{"hero_talk_type", 2}, {"hero_text", "999"}}),
               HeroRow(4, 3, "", 0, {{"hero_talk_type", 0}, {"hero_text", "101"}}), HeroRow(5, 3, "", 0),
               HeroRow(6, 3, "", 0), HeroRow(7, 3, "", 0)}},
             {"tbtext",
              {TextRow(101, "一"), TextRow(102, "二"), TextRow(103, "三"), TextRow(104, "四"), TextRow(105, "五")}}});
        talk.Init();
    }
    const Table::HeroCfg& Row(int id) { return *Table::Find<Table::TbHero>(id); }
    void Own(std::initializer_list<int32_t> ids)
    {
        // Replaces the roster; the order of the ids is the left-to-right order of the heroes.
        HeroCollect::Instance().heroCardList.clear();
        for (int32_t id : ids) HeroCollect::Instance().heroCardList.push_back(std::make_shared<HeroInfo>(id));
    }

    HeroTalkCache& talk = HeroTalkCache::Instance();
};

TEST_F(HeroTalkCacheTest, CompanionGroupsShareTheirGroupsLines)
{
    EXPECT_EQ((*talk.heroCpIdDic)[1], (std::vector<int32_t>{5, 6, 7}));
    EXPECT_EQ((*talk.heroCpIdTalkDic)[1][5], (std::vector<std::string>{"一", "二"}));
    EXPECT_EQ((*talk.heroCpIdTalkDic)[1][6], (std::vector<std::string>{"一", "二"}));
    EXPECT_EQ((*talk.heroCpIdTalkDic)[1][7], (std::vector<std::string>{"三"}));
    EXPECT_EQ(talk.heroIdTalkDic[2], (std::vector<std::string>{"四", "五"})) << "empty parts and rowless ids skipped";
    EXPECT_TRUE(log.Contains("英雄说话初始化完成"));
}

TEST_F(HeroTalkCacheTest, TheLeftmostOwnedCompanionDecides)
{
    // Hero 2 is no companion of hero 1, so 7 is the leftmost that counts, ahead of 5.
    Own({2, 7, 5});
    EXPECT_EQ(talk.GetHeroTalkText(Row(1)), "三");
    Own({6, 7});
    const std::string line = talk.GetHeroTalkText(Row(1));
    EXPECT_TRUE(line == "一" || line == "二") << line;
    Own({2, 3});
    EXPECT_EQ(talk.GetHeroTalkText(Row(1)), "");
}

TEST_F(HeroTalkCacheTest, OwnLinesArePickedAndAHeroWithoutLinesSaysNothing)
{
    std::set<std::string> said;
    // The pick varies between calls; if both lines are equally likely, 40 draws miss one of them
    // about once in 2^39 runs.
    for (int i = 0; i < 40; ++i) said.insert(talk.GetHeroTalkText(Row(2)));
    EXPECT_EQ(said, (std::set<std::string>{"四", "五"}));
    EXPECT_EQ(talk.GetHeroTalkText(Row(3)), "") << "all its text ids lack rows";
    EXPECT_EQ(talk.GetHeroTalkText(Row(4)), "") << "no talk type";
}

TEST_F(HeroTalkCacheTest, TheTablesAreBuiltOnceUntilDisposed)
{
    // The emptied list is a marker: it stays empty if Init keeps the tables and holds two lines
    // again after a rebuild.
    talk.heroIdTalkDic[2].clear();
    talk.Init();
    EXPECT_TRUE(talk.heroIdTalkDic[2].empty()) << "a second Init keeps the tables";
    talk.Dispose();
    talk.Init();
    EXPECT_EQ(talk.heroIdTalkDic[2].size(), 2u);
}

}  // namespace
