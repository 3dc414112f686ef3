/*
 * Pins the text that ToString gives for the config enums, both for values built from several
 * members and for plain ones. The first test covers combined and unmatched values, the second
 * walks three enums from 0 upward against lists of expected names.
 */
#include <gtest/gtest.h>

#include "config/ConfigEnums.h"

namespace {

TEST(ConfigEnumsTest, TextFormTakesMembersFromTheHighestBitsDown)
{
    struct Case {
        int value;
        const char* text;
    };
    // 3072 is 1024 + 2048, and the smaller member is printed first. 1048576 lies one bit above
    // EnterPackage, so it comes out as digits, as does -1.
    const Case magic[] = {
        {0, "Null"},
        {1, "PreSendCard"},
        {3, "PreSendCard, CardScoring"},
        {3072, "SettlementFront, GameBegin"},
        {524288, "EnterPackage"},
        {1048576, "1048576"},
        {-1, "-1"},
    };
    for (const auto& c : magic) EXPECT_EQ(ToString(static_cast<MagicEventEnum>(c.value)), c.text) << c.value;

    EXPECT_EQ(ToString(WeaponEventEnum::Add | WeaponEventEnum::PlayCardEnd), "Add, PlayCardEnd");
    EXPECT_EQ(ToString(CardTypeEnum::Dun), "Dun");
    EXPECT_EQ(ToString(CardTypeEnum::Count), "Count");
    // Count takes part in the split like any other member, so 7 prints as two names rather than as
    // a number.
    EXPECT_EQ(ToString(static_cast<CardTypeEnum>(7)), "Fu, Count");
    EXPECT_EQ(ToString(StrengCardTypeEnum::WanNeng), "WanNeng");
    EXPECT_EQ(ToString(StrengCardTypeEnum::BaiZhan), "BaiZhan");
    EXPECT_EQ(ToString(PackageTypeEnum::Package), "Package");
    EXPECT_EQ(ToString(GongPinEnum::SkipBlind), "SkipBlind");
    EXPECT_EQ(ToString(HeroTalkType::Death), "Death");
    EXPECT_EQ(ToString(MoneyEnum::MianGuangQuan), "MianGuangQuan");
    EXPECT_EQ(ToString(static_cast<GongPinEnum>(99)), "99");
}

TEST(ConfigEnumsTest, EveryMemberPrintsAsItsOwnName)
{
    // Position in each list is the enum's numeric value, so renumbering a member breaks the match.
    const char* streng[] = {"Null",    "JiangLi", "BeiLv",    "WanNeng", "BoLi",
                            "GangTie", "ShiTou",  "HuangJin", "XingYun", "BaiZhan"};
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(ToString(static_cast<StrengCardTypeEnum>(i)), streng[i]);
    const char* money[] = {"Null", "JinTiao", "ZuanShi", "LanXingFu", "Exp", "GouWuKa", "MianGuangQuan"};
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(ToString(static_cast<MoneyEnum>(i)), money[i]);
    const char* pack[] = {"Null", "JinNang", "Hero", "ZhenTu", "Soldier", "FaShu", "Package"};
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(ToString(static_cast<PackageTypeEnum>(i)), pack[i]);
}

}  // namespace
