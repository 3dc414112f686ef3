/*
 * Pins the text forms of shop offers in both directions. A single offer is written as type,id, and
 * a list as comma-separated entries whose fields are split by colons and whose layout depends on
 * the leading type number. Reading a list looks up card and hero rows, so the fixture loads the
 * tables before each test and resets the singletons after it. A damaged entry is dropped with an
 * error line while its neighbours survive.
 */
#include <gtest/gtest.h>

#include <string>

#include "AssetTables.h"
#include "battle/cards/WaxSealBase.h"
#include "content/shop/ShopItemCodec.h"
#include "core/singleton/SingletonReset.h"
#include "engine/testing/LogCapture.h"

namespace {

// The authored card, enhancement, seal and hero tables (card rows 1 to 52); the other tables load empty.
class ShopItemCodecTest : public ::testing::Test {
protected:
    void SetUp() override { LoadAssetTables({"tbcard", "tbwaxseal", "tbstrengcard", "tbhero"}); }
    void TearDown() override { ResetSingletonsForTests(); }
};

// Leaves heroInfo and soliderCard unset; a test that writes a hero or soldier entry attaches them
// itself.
ShopItemPtr Offer(int32_t id, EItemType type, int32_t priceRate = 1)
{
    auto item = std::make_shared<ShopItem>(id, type);
    item->SetPriceRate(priceRate);
    return item;
}

TEST_F(ShopItemCodecTest, SingleOfferIsTypeCommaId)
{
    EXPECT_EQ(ClassExtend::ItemToString(Offer(31, EItemType::ZhengLing)), "3,31");
    // Null and the empty text stand for each other, here and in the reading direction below.
    EXPECT_EQ(ClassExtend::ItemToString(nullptr), "");
    ShopItemPtr back = ClassExtend::StringToItem("3,31");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ItemType(), EItemType::ZhengLing);
    EXPECT_EQ(back->ItemId(), 31);
    EXPECT_EQ(ClassExtend::StringToItem(""), nullptr);
}

TEST_F(ShopItemCodecTest, EmptyListIsTheEmptyText)
{
    // An empty list leaves no entry behind, so reading it back must not produce a blank offer.
    EXPECT_EQ(ClassExtend::ListToString({}), "");
    EXPECT_TRUE(ClassExtend::StringToList("").empty());
}

TEST_F(ShopItemCodecTest, EveryKindRoundTrips)
{
    auto hero = Offer(12, EItemType::Hero);
    hero->heroInfo = std::make_shared<HeroInfo>();
    hero->heroInfo->tableId = 12;
    hero->heroInfo->weaponId = 3;
    hero->heroInfo->HeroType = 2;
    hero->SetPriceRate(0);

    auto soldier = Offer(14, EItemType::Solider, 2);
    soldier->soliderCard = Card::Create(14);
    ASSERT_NE(soldier->soliderCard, nullptr);
    soldier->soliderCard->statusEnum = static_cast<StrengCardTypeEnum>(5);
    soldier->soliderCard->waxSealType = EWaxSealType::Red;
    soldier->soliderCard->Weapon = 1;

    // A hero entry is type, id, weapon, rate, hero type: 0:12:3:0:2. A soldier entry is type, id,
    // rate, status, seal, weapon: 5:14:2:5:2:1. Note that the rate comes fourth for heroes but
    // third elsewhere. The chart and the pack have just type, id and rate.
    const std::string text = "0:12:3:0:2,5:14:2:5:2:1,2:7:1,4:103:1";
    std::vector<ShopItemPtr> items = {hero, soldier, Offer(7, EItemType::ZhenTu), Offer(103, EItemType::Package)};
    EXPECT_EQ(ClassExtend::ListToString(items), text);

    std::vector<ShopItemPtr> back = ClassExtend::StringToList(text);
    ASSERT_EQ(back.size(), 4u);
    // Writing the parsed offers again compares whole entries at once; the checks below then show
    // that the values landed in the right members.
    EXPECT_EQ(ClassExtend::ListToString(back), text);
    ASSERT_NE(back[0]->heroInfo, nullptr);
    EXPECT_EQ(back[0]->heroInfo->tableId, 12);
    EXPECT_EQ(back[0]->heroInfo->weaponId, 3);
    EXPECT_EQ(back[0]->heroInfo->HeroType, 2);
    EXPECT_EQ(back[0]->heroInfo->PriceRate, 0);  // the offer's rate is also the hero's
    ASSERT_NE(back[1]->soliderCard, nullptr);
    EXPECT_EQ(back[1]->soliderCard->TableId, 14);
    EXPECT_EQ(back[1]->soliderCard->Weapon, 1);
    EXPECT_EQ(back[1]->PriceRate(), 2);
}

TEST_F(ShopItemCodecTest, HeroEntryOfFourFieldsHasHeroTypeZero)
{
    // The fifth field is optional: the first entry stops after the rate and gets type 0, the
    // second names type 3.
    std::vector<ShopItemPtr> back = ClassExtend::StringToList("0:5:0:1,0:6:0:1:3");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->heroInfo->HeroType, 0);
    EXPECT_EQ(back[1]->heroInfo->HeroType, 3);
}

TEST_F(ShopItemCodecTest, HeroEntryWhoseRowIsGoneIsDroppedWithAnErrorLine)
{
    // The capture has to exist before the call whose error line it should hold.
    LogCapture log;
    std::vector<ShopItemPtr> back = ClassExtend::StringToList("0:999:0:1,0:5:0:1");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->heroInfo->tableId, 5);
    EXPECT_TRUE(log.Contains("传入英雄Id不对，ID：999"));
}

TEST_F(ShopItemCodecTest, SoldierEntryCarriesTheSealOfItsType)
{
    // The fifth field, 2, is the red seal. Reading it must also build the seal object, not just
    // set the type; with 0 there is no object, as the last check shows.
    std::vector<ShopItemPtr> back = ClassExtend::StringToList("5:3:1:0:2:0");
    ASSERT_EQ(back.size(), 1u);
    const CardPtr& card = back[0]->soliderCard;
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->waxSealType, EWaxSealType::Red);
    ASSERT_NE(card->CurWaxSeal, nullptr);
    EXPECT_EQ(card->CurWaxSeal->CurWaxSealType(), EWaxSealType::Red);
    EXPECT_EQ(ClassExtend::StringToList("5:3:1:0:0:0")[0]->soliderCard->CurWaxSeal, nullptr);
}

TEST_F(ShopItemCodecTest, DamagedEntriesAreSkippedWithALogLine)
{
    struct Case {
        const char* text;
        std::size_t kept;
    };
    const Case cases[] = {
        {"2:7:1,garbage,4:1:1", 2},
        {"5:3:1:0", 0},        // a soldier needs six fields
        {"5:999:1:0:0:0", 0},  // no such card row
        {"0:5:0", 0},          // a hero needs four
        {"2:7", 0},            // any other kind needs three
        {"2:x:1,1:4:1", 1},
        {",,", 0},
    };
    for (const Case& c : cases) {
        // A new capture per case keeps an earlier error line from satisfying this one.
        LogCapture log;
        EXPECT_EQ(ClassExtend::StringToList(c.text).size(), c.kept) << c.text;
        EXPECT_GT(log.Count(engine::LogType::Error), 0) << c.text;
    }
    // The single form is strict as well: a wrong separator and a type that is no number each give
    // null and one error line, two in total.
    LogCapture log;
    EXPECT_EQ(ClassExtend::StringToItem("3;31"), nullptr);
    EXPECT_EQ(ClassExtend::StringToItem("a,1"), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

}  // namespace
