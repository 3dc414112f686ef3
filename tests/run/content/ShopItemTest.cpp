/*
 * Checks what a shop offer derives from its table row: list price, sell price, amount paid, texts,
 * and whether it can be used straight from the shop. The amount paid also depends on the discount
 * in ShopManager and on the surcharge and level in BattleManager, so tests set those singletons
 * before asking. Bag room, which decides for spells, comes from BattleManager too. Missing rows
 * are covered along the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopFixture.h"
#include "battle/run/BattleManager.h"
#include "content/shop/ShopItem.h"
#include "content/shop/ShopManager.h"

namespace {

class ShopItemTest : public ShopTest {
protected:
    ShopItemTest()
    {
        // Odd prices such as 7, 9 and 11 make the rounding visible, and strategy cards 1 and 2
        // differ in buy_use for the use-at-once test.
        LoadTables(
            {{"tbjinnang",
              {ShopTables::Row<Table::JinNangCfg>({{"id", 1}, {"buy", 7}, {"buy_use", 1}, {"boss_name", "锦囊1"}}),
               ShopTables::Row<Table::JinNangCfg>({{"id", 2}, {"buy", 7}, {"buy_use", 0}})}},
             {"tbzhentu",
              {ShopTables::Row<Table::ZhenTuCfg>({{"id", 5}, {"buy", 9}, {"description", "顺子"}}),
               ShopTables::Row<Table::ZhenTuCfg>({{"id", 6}, {"buy", 75}})}},
             {"tbpackage", {ShopTables::Row<Table::PackageCfg>({{"id", 4}, {"buy", 6}, {"name", "包"}})}},
             {"tbcard", {ShopTables::Row<Table::CardCfg>({{"id", 1}, {"value", 1}, {"price", 4}})}},
             {"tbfashu", {ShopTables::Row<Table::FaShuCfg>({{"id", 1}, {"pic_path", "fashu_1"}})}},
             {"tbweapon", {ContentTables::WeaponRow(5, 11)}}});
    }
    // A rate of 0 makes the offer free; the default 1 keeps the row's price.
    static ShopItem Item(EItemType type, int id, int rate = 1)
    {
        ShopItem item(id, type);
        item.SetPriceRate(rate);
        return item;
    }
    BattleManager& run = BattleManager::Instance();
    ShopManager& shop = ShopManager::Instance();
};

TEST_F(ShopItemTest, PricesSellPricesAndWhatIsPaid)
{
    struct Case {
        const char* what;
        EItemType type;
        int id;
        int rate;
        int discount;
        bool costMore;
        int level;
        int price;
        int sell;
        int paid;
    };
    // Fractions are cut: 7 * 80 / 100 = 5.6 is paid as 5, and 7 sells for 3. The surcharge at
    // level 3 lifts that 5 to 7 but leaves a price of 0 at 0. The sell price comes from the row
    // and ignores the rate: a chart of 9 at rate 2 costs 18 and still sells for 4.
    const std::vector<Case> cases = {
        {"strategy card at 80 percent", EItemType::JinNang, 1, 1, 80, false, 1, 7, 3, 5},
        {"the same with the level surcharge", EItemType::JinNang, 1, 1, 80, true, 3, 7, 3, 7},
        {"a free offer stays free under the surcharge", EItemType::JinNang, 1, 0, 100, true, 3, 0, 3, 0},
        {"rate 2 doubles the price, not the sell price", EItemType::ZhenTu, 5, 2, 100, false, 1, 18, 4, 18},
        {"a pack", EItemType::Package, 4, 1, 50, false, 1, 6, 3, 3},
        {"a soldier of its card row", EItemType::Solider, 1, 1, 100, false, 1, 4, 2, 4},
        {"a soldier without a card row costs 3 at any rate", EItemType::Solider, 99, 0, 100, false, 1, 3, 3, 3},
        {"a weapon", EItemType::Weapon, 5, 1, 100, false, 1, 11, 5, 11},
        {"a spell is never priced", EItemType::FaShu, 1, 1, 100, true, 4, 0, 0, 0},
        {"a missing row", EItemType::ZhenTu, 77, 1, 100, true, 4, 0, 0, 0},
        {"a tribute", EItemType::GongPin, 1, 1, 100, false, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These settings live in singletons and outlast a case, so each case sets all three;
        // otherwise the surcharge of one would leak into the next.
        shop.Discount = c.discount;
        run.CostMore = c.costMore;
        run.Level = c.level;
        const ShopItem item = Item(c.type, c.id, c.rate);
        EXPECT_EQ(item.Price(), c.price);
        EXPECT_EQ(item.SellPrice(), c.sell);
        EXPECT_EQ(item.FinalPrice(), c.paid);
    }
}

TEST_F(ShopItemTest, TheDiscountIsAppliedToTheProductInSinglePrecision)
{
    // 75 * 84 / 100 is 63 exactly; 75 * (84 / 100) in single precision is just below it and would pay 62.
    shop.Discount = 84;
    EXPECT_EQ(Item(EItemType::ZhenTu, 6).FinalPrice(), 63);
}

TEST_F(ShopItemTest, BuyAndUseIsOfferedForChartsWeaponsUsableCardsAndSpellsWithBagRoom)
{
    EXPECT_TRUE(Item(EItemType::JinNang, 1).CanBuyAndUse());
    EXPECT_FALSE(Item(EItemType::JinNang, 2).CanBuyAndUse());
    EXPECT_TRUE(Item(EItemType::ZhenTu, 5).CanBuyAndUse());
    EXPECT_TRUE(Item(EItemType::Weapon, 5).CanBuyAndUse());
    EXPECT_FALSE(Item(EItemType::Package, 4).CanBuyAndUse());
    EXPECT_TRUE(Item(EItemType::FaShu, 1).CanBuyAndUse());
    // Three charts fill the bag and close the offer for the spell; one extra place from
    // bagAddCount opens it again.
    for (int i = 0; i < 3; ++i) run.LtBag.push_back(std::make_shared<ShopItem>(5, EItemType::ZhenTu));
    EXPECT_FALSE(Item(EItemType::FaShu, 1).CanBuyAndUse());
    run.bagAddCount = 1;
    EXPECT_TRUE(Item(EItemType::FaShu, 1).CanBuyAndUse());
}

TEST_F(ShopItemTest, TextsComeFromTheRows)
{
    // The column differs by kind: a strategy card takes its name from boss_name, a pack from name.
    EXPECT_EQ(Item(EItemType::JinNang, 1).Name(), "锦囊1");
    EXPECT_EQ(Item(EItemType::ZhenTu, 5).Desc(), "顺子");
    EXPECT_EQ(Item(EItemType::Package, 4).Name(), "包");
    EXPECT_EQ(Item(EItemType::FaShu, 1).Icon(), "fashu_1");
    // A missing row gives an empty text rather than a failure, and so does the icon of a boss
    // offer.
    EXPECT_EQ(Item(EItemType::ZhenTu, 77).Name(), "");
    EXPECT_EQ(Item(EItemType::Boss, 1).Icon(), "");
}

}  // namespace
