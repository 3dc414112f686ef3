/*
 * Feeds JSON text to config tables and checks what comes back, both for texts that load and for
 * texts that must be refused. A test builds its own table, fills it with _LoadData and reads rows
 * through the lookup functions, the list, the map or ToString. Where a load has to fail and the
 * wording matters, LoadError turns the exception into its message so that tests can compare text.
 * Tables are local to a test, so no rows pass from one test to another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/Tables.h"

namespace {

using namespace Table;

// An empty result means the load succeeded. Only DeserializeError is caught; an exception of
// another type leaves the helper and fails the calling test. Taking the IVOFun base lets one
// helper serve different table types.
std::string LoadError(IVOFun& table, const std::string& text)
{
    try {
        table._LoadData(text);
    } catch (const DeserializeError& e) {
        return e.what();
    }
    return {};
}

TEST(DataTableTest, RowsKeepFileOrderAndAreFoundById)
{
    TbHead heads;
    // The ids come as 3, 1, 2 so that file order and id order differ and the checks below can tell
    // them apart. The third row also has a member, "note", that must not stop the load.
    heads._LoadData(
        R"([{"id": 3, "path": "tou_3"}, {"id": 1, "path": "tou_1"}, {"id": 2, "path": "tou_2", "note": 7}])");
    ASSERT_EQ(heads.DataList().size(), 3u);
    EXPECT_EQ(heads.DataList()[0].Id, 3);
    EXPECT_EQ(heads.DataList()[1].Id, 1);
    EXPECT_EQ(heads.DataList()[2].Path, "tou_2");
    EXPECT_EQ(heads.Get(1).Path, "tou_1");
    // Comparing addresses shows that the index operator and the list give the same row object, not
    // equal copies.
    EXPECT_EQ(&heads[3], &heads.DataList()[0]);
    EXPECT_EQ(heads.GetOrDefault(2), &heads.DataList()[2]);
    EXPECT_EQ(heads.GetOrDefault(4), nullptr);
    // The map is walked in ascending id order, 1, 2, 3, while the list above keeps 3, 1, 2.
    std::vector<int> ids;
    for (const auto& [id, row] : heads.DataMap()) ids.push_back(row->Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
}

TEST(DataTableTest, EmptyArrayIsAnEmptyTable)
{
    TbHero heroes;
    // An array without rows is valid input, unlike an empty text, which the malformed cases below
    // list as an error.
    heroes._LoadData("[]");
    EXPECT_TRUE(heroes.DataList().empty());
    EXPECT_EQ(heroes.GetOrDefault(1), nullptr);
}

TEST(DataTableTest, GetOfAMissingIdIsALookupErrorNamingTableAndId)
{
    TbHead heads;
    heads._LoadData(R"([{"id": 1, "path": "a"}])");
    // The exception is caught by hand because its message is checked as well as its type. FAIL
    // ends the test if Get returns. Get throws for an unknown id, whereas GetOrDefault gives a
    // null pointer.
    try {
        heads.Get(9);
        FAIL() << "expected a lookup error";
    } catch (const TableLookupError& e) {
        EXPECT_STREQ(e.what(), "tbhead: no row with id 9");
    }
}

// Every way a text can fail to fill a table, with the table, row and field the message names.
TEST(DataTableTest, MalformedTextsFailWithTableRowAndField)
{
    // The message is the start of the expected error, not necessarily all of it.
    struct Case {
        const char* text;
        const char* message;
    };
    // A message names the row by id and index once the id could be read, and by index alone when
    // the id itself is the bad field; indexes count from zero. Ids are compared after truncation:
    // 1.2 and 1.7 both become 1, so the second row is a duplicate of id 1, while the message still
    // shows 1.7 as the text spells it.
    const Case cases[] = {
        {R"([{"id": 1, "path": "a"}, {"id": 2}])", R"(tbhead: row id 2 (index 1): field "path": missing)"},
        {R"([{"id": 1, "path": 5}])", R"(tbhead: row id 1 (index 0): field "path": a string is required)"},
        {R"([{"id": "5", "path": "a"}])", R"(tbhead: row index 0: field "id": a number is required)"},
        {R"([{"path": "a"}])", R"(tbhead: row index 0: field "id": missing)"},
        {R"([{"id": null, "path": "a"}])", R"(tbhead: row index 0: field "id": a number is required)"},
        {R"([{"id": 1, "path": "a"}, 7])", R"(tbhead: row index 1: field "id": the row is not an object)"},
        {R"([{"id": 1, "path": "a"}, {"id": 1, "path": "b"}])", R"(tbhead: row id 1 (index 1): duplicate id 1)"},
        {R"([{"id": 1.2, "path": "a"}, {"id": 1.7, "path": "b"}])", R"(tbhead: row id 1.7 (index 1): duplicate id 1)"},
        {R"({"id": 1, "path": "a"})", "tbhead: the root is not an array of rows"},
        {R"([{"id": 1, "path": "a"})", "tbhead: the text is not valid JSON"},
        {"", "tbhead: the text is not valid JSON"},
        // Past the double range: the parser refuses the number; the message still names row and field.
        {R"([{"id": 1, "path": "a"}, {"id": 2, "path": 1e900}])",
         R"(tbhead: row id 2 (index 1): field "path": a number is out of range)"},
        {R"([{"id": -1e900, "path": "a"}])", R"(tbhead: row index 0: field "id": a number is out of range)"},
        {R"([{"id": 3, "path": [[1, 1e900]]}])",
         R"(tbhead: row id 3 (index 0): field "path": a number is out of range)"},
        {R"([1e900])", R"(tbhead: a number is out of range)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new table for each case keeps whatever an earlier failed load left behind out of the
        // result.
        TbHead heads;
        std::string error = LoadError(heads, c.text);
        // Only as many characters as the expected message has are compared, so further detail may
        // follow it. If the load wrongly succeeds, the error is empty and matches no case.
        EXPECT_EQ(error.substr(0, std::string(c.message).size()), c.message) << error;
    }
}

TEST(DataTableTest, KeysOutsideTheSnakeCaseHabitAreRequiredAsSpelled)
{
    const std::string good = R"([{"id": 1, "name": "简单", "des": "", "pic": "", "unlock": 1, "reward": "", "diff": "",
        "diff_pic": "", "base_ration": 1.25, "NoRewardCoin": 1, "CityDefenseLv": 1.5, "HeroRate": "",
        "ChangeCountLess": 0, "CostMore": 1, "BattleSolidersLess": 0, "unlock_camp": 2, "pass_reward": ""}])";
    // Loading the unchanged row first shows that it is complete, so the failure further down can
    // come only from the renamed key.
    TbDifficulty difficulties;
    difficulties._LoadData(good);
    const auto& row = difficulties.Get(1);
    EXPECT_EQ(row.NoRewardCoin, 1);
    EXPECT_FLOAT_EQ(row.CityDefenseLv, 1.5f);
    EXPECT_EQ(row.HeroRate, "");
    EXPECT_EQ(row.CostMore, 1);

    std::string snake = good;
    // 14 is the length of the key with its two quotes: 12 letters plus 2. The value after the
    // colon stays, so the row is still valid JSON.
    snake.replace(snake.find("\"NoRewardCoin\""), 14, "\"no_reward_coin\"");
    TbDifficulty broken;
    EXPECT_NE(LoadError(broken, snake).find("field \"NoRewardCoin\": missing"), std::string::npos);

    TbFaShu spells;
    // Key matching is case-sensitive. This row spells both "target" and "show" in lower case, and
    // the error has to name Target.
    EXPECT_NE(
        LoadError(spells, R"([{"id": 1, "boss_name": "", "description": "", "star": 1, "pic_path": "", "skill": "",
        "event_type": 0, "target": "", "show": 1}])")
            .find("field \"Target\": missing"),
        std::string::npos);

    TbGuidePeiZhi setups;
    EXPECT_NE(LoadError(setups, R"([{"id": 1, "level": 1, "round": 1, "type": 3, "gongpin": 0, "blood": 0, "boss": 0,
        "zheng_ling": 2, "package": "", "pub": ""}])")
                  .find("field \"zhengLing\": missing"),
              std::string::npos);
}

TEST(DataTableTest, EnumFieldsHoldAnyNumber)
{
    TbBossCard bosses;
    bosses._LoadData(R"([
        {"id": 3, "boss_name": "", "boss_des": "", "level": 1, "boss_image": "", "boss_reward_gold": 5,
         "raise_score_rate": 1.5, "event_type": 3072, "boss_skill": "", "boss_text": ""},
        {"id": 4, "boss_name": "", "boss_des": "", "level": 1, "boss_image": "", "boss_reward_gold": 5,
         "raise_score_rate": 2, "event_type": 99, "boss_skill": "", "boss_text": ""},
        {"id": 5, "boss_name": "", "boss_des": "", "level": 1, "boss_image": "", "boss_reward_gold": 5,
         "raise_score_rate": 2, "event_type": 0, "boss_skill": "", "boss_text": ""}])");
    // 3072 is 2048 + 1024, two bits in one number, and the row must report two flags from it.
    const auto both = bosses.Get(3).EventType;
    EXPECT_TRUE(HasFlag(both, MagicEventEnum::GameBegin));
    EXPECT_TRUE(HasFlag(both, MagicEventEnum::SettlementFront));
    EXPECT_FALSE(HasFlag(both, MagicEventEnum::PlayCardEnd));
    // The number 99 is kept as it is. It is below 1024, so it holds neither of the bits that make
    // up 3072, and the GameBegin check on the next line is false.
    EXPECT_EQ(static_cast<int>(bosses.Get(4).EventType), 99);
    EXPECT_FALSE(HasFlag(bosses.Get(4).EventType, MagicEventEnum::GameBegin));
    EXPECT_FALSE(HasFlag(bosses.Get(5).EventType, MagicEventEnum::SettlementFront));
}

TEST(DataTableTest, RecordsPrintTheirTextForm)
{
    TbHeroesCombination combos;
    combos._LoadData(R"([{"id": 2, "name": "五虎", "hero": "1,2,3"}])");
    // A comma follows each field, the last one included, and texts are printed without quotes. The
    // commas inside "1,2,3" therefore look just like the separators.
    EXPECT_EQ(combos.Get(2).ToString(), "{ id:2,name:五虎,hero:1,2,3,}");

    TbUI panels;
    panels._LoadData(
        R"([{"id": 24, "name": "登录", "path": "UILoginPanel/UILoginPanel", "layer": "1", "destroy": true}])");
    // The JSON value true is printed as True, with a capital letter.
    EXPECT_EQ(panels.Get(24).ToString(), "{ id:24,name:登录,path:UILoginPanel/UILoginPanel,layer:1,destroy:True,}");

    TbCard cards;
    cards._LoadData(R"([{"id": 7, "color_type": 3, "value": 7, "price": 2}])");
    // An enum field prints its member name, here Dun for 3, and the key color_type appears as
    // colorType.
    EXPECT_EQ(cards.Get(7).ToString(), "{ id:7,colorType:Dun,value:7,price:2,}");

    TbFaShu spells;
    spells._LoadData(R"([{"id": 1, "boss_name": "火攻", "description": "", "star": 1, "pic_path": "", "skill": "",
        "event_type": 3, "Target": "手牌", "Show": 1}])");
    // An event type of 3 sets two flags, and their names are joined by a comma and a space.
    EXPECT_EQ(spells.Get(1).ToString(),
              "{ id:1,bossName:火攻,description:,star:1,picPath:,skill:,eventType:PreSendCard, "
              "CardScoring,Target:手牌,Show:1,}");

    TbDifficulty difficulties;
    difficulties._LoadData(R"([{"id": 1, "name": "", "des": "", "pic": "", "unlock": 1, "reward": "", "diff": "",
        "diff_pic": "", "base_ration": 1.25, "NoRewardCoin": 0, "CityDefenseLv": 0, "HeroRate": "100,0,0,0",
        "ChangeCountLess": 0, "CostMore": 0, "BattleSolidersLess": 0, "unlock_camp": 0, "pass_reward": ""}])");
    // Snake case keys print in camel case, while keys such as NoRewardCoin keep their spelling. A
    // float of zero prints as 0, without a decimal point.
    EXPECT_EQ(difficulties.Get(1).ToString(),
              "{ id:1,name:,des:,pic:,unlock:1,reward:,diff:,diffPic:,baseRation:1.25,NoRewardCoin:0,CityDefenseLv:0,"
              "HeroRate:100,0,0,0,ChangeCountLess:0,CostMore:0,BattleSolidersLess:0,unlockCamp:0,passReward:,}");

    // A vector3 is built straight from a JSON object here, with no table involved.
    vector3 v(nlohmann::json::parse(R"({"x": 1.5, "y": -2, "z": 0.25})"));
    EXPECT_EQ(v.ToString(), "{ x:1.5,y:-2,z:0.25,}");
}

TEST(DataTableTest, TypeIdsAreFixedAndDistinct)
{
    // The id must equal what TypeIdOf gives for the class name as text, so changing that name in
    // one place only breaks this check.
    EXPECT_EQ(HeroCfg::__ID__, TypeIdOf("HeroCfg"));
    EXPECT_NE(HeroCfg::__ID__, GameCfg::__ID__);
    TbHead heads;
    heads._LoadData(R"([{"id": 1, "path": "a"}])");
    EXPECT_EQ(heads.Get(1).GetTypeId(), HeadCfg::__ID__);
}

}  // namespace
