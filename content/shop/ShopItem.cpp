/*
 * Answers what an offer costs, what it sells for and how screens show it, by switching on its kind
 * and looking its id up in that kind's table. Heroes are the exception: their data comes from the
 * carried HeroInfo and their prices from HeroCollect. Prices build on each other: RowPrice reads
 * the table, Price applies the offer's rate, and FinalPrice adds the shop's discount and the run's
 * surcharge. Nothing is cached, so a change of rate, discount or level shows at the next call. A
 * missing row or hero gives 0 or empty text instead of failing.
 */
#include "content/shop/ShopItem.h"

#include <cmath>
#include <limits>

#include "battle/fight/GameControl.h"
#include "battle/run/BattleManager.h"
#include "config/DataManager.h"
#include "config/TableLookup.h"
#include "content/helpers/GameUtilsContent.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/ShopManager.h"
#include "content/strategy/JinNangCollect.h"
#include "content/tributes/GongPinCollect.h"

namespace {

// Returned as it stands by both Price and SellPrice, before any rate or halving.
constexpr int32_t kSoldierWithoutRowPrice = 3;

// Clamps to the int32 range, so a huge price times its rate ends at the largest int32 instead of
// wrapping to a negative price.
int32_t Saturated(int64_t value)
{
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// The row's buy price of every kind that has one; none for heroes, spells, tributes and bosses.
std::optional<int32_t> RowPrice(EItemType type, int32_t id)
{
    // Only a soldier without its row gives nullopt, which tells the callers to use the fixed
    // price. A missing row of another kind, and a kind without a case here, give 0.
    switch (type) {
        case EItemType::JinNang:
            if (const auto* row = Table::Find<Table::TbJinNang>(id)) return row->Buy;
            return 0;
        case EItemType::ZhenTu:
            if (const auto* row = Table::Find<Table::TbZhenTu>(id)) return row->Buy;
            return 0;
        case EItemType::ZhengLing:
            if (const auto* row = Table::Find<Table::TbZhengLing>(id)) return row->Buy;
            return 0;
        case EItemType::Package:
            if (const auto* row = Table::Find<Table::TbPackage>(id)) return row->Buy;
            return 0;
        case EItemType::Weapon:
            if (const auto* row = Table::Find<Table::TbWeapon>(id)) return row->Price;
            return 0;
        case EItemType::Solider:
            if (const auto* row = Table::Find<Table::TbCard>(id)) return row->Price;
            return std::nullopt;
        default:
            return 0;
    }
}

}  // namespace

// Heroes return early, so this offer's rate is not multiplied in here; SetPriceRate hands it to
// the HeroInfo instead. For the rest, a row price of 6 at rate 0 gives 0. The product is formed in
// 64 bits before it is clamped.
int32_t ShopItem::Price() const
{
    if (itemType == EItemType::Hero) return heroInfo ? HeroCollect::Instance().GetBuyPice(*heroInfo) : 0;
    const std::optional<int32_t> price = RowPrice(itemType, itemId);
    if (!price) return kSoldierWithoutRowPrice;
    return Saturated(static_cast<int64_t>(*price) * priceRate);
}

// Starts from the row price and not from Price(), so an item obtained at rate 0 still sells for
// half its row: 7 gives 3.
int32_t ShopItem::SellPrice() const
{
    if (itemType == EItemType::Hero) return heroInfo ? HeroCollect::Instance().GetSellPrice(*heroInfo) : 0;
    const std::optional<int32_t> price = RowPrice(itemType, itemId);
    if (!price) return kSoldierWithoutRowPrice;
    return *price / 2;
}

// The column holding the image differs by table: MagicName for heroes, decrees and weapons,
// LabelImage for tributes, PicPath for spells. Soldiers have no case and give empty text.
std::string ShopItem::Icon() const
{
    switch (itemType) {
        case EItemType::Hero:
            if (const auto* row = heroInfo ? Table::Find<Table::TbHero>(heroInfo->tableId) : nullptr)
                return row->MagicName;
            return "";
        case EItemType::JinNang:
            if (const auto* row = Table::Find<Table::TbJinNang>(itemId)) return row->Image;
            return "";
        case EItemType::ZhenTu:
            if (const auto* row = Table::Find<Table::TbZhenTu>(itemId)) return row->Image;
            return "";
        case EItemType::ZhengLing:
            if (const auto* row = Table::Find<Table::TbZhengLing>(itemId)) return row->MagicName;
            return "";
        case EItemType::Package:
            if (const auto* row = Table::Find<Table::TbPackage>(itemId)) return row->Image;
            return "";
        case EItemType::FaShu:
            if (const auto* row = Table::Find<Table::TbFaShu>(itemId)) return row->PicPath;
            return "";
        case EItemType::Weapon:
            if (const auto* row = Table::Find<Table::TbWeapon>(itemId)) return row->MagicName;
            return "";
        case EItemType::GongPin:
            if (const auto* row = Table::Find<Table::TbGongPin>(itemId)) return row->LabelImage;
            return "";
        default:
            return "";
    }
}

// A hero's name is built by GameUtils from the whole HeroInfo, not read from its row, so two
// heroes of one id can be named differently. Soldiers give empty text here too.
std::string ShopItem::Name() const
{
    switch (itemType) {
        case EItemType::Hero:
            return heroInfo ? GameUtils::GetHeroQualityName(*heroInfo) : "";
        case EItemType::JinNang:
            if (const auto* row = Table::Find<Table::TbJinNang>(itemId)) return row->BossName;
            return "";
        case EItemType::ZhenTu:
            if (const auto* row = Table::Find<Table::TbZhenTu>(itemId)) return row->BossName;
            return "";
        case EItemType::ZhengLing:
            if (const auto* row = Table::Find<Table::TbZhengLing>(itemId)) return row->Name;
            return "";
        case EItemType::Package:
            if (const auto* row = Table::Find<Table::TbPackage>(itemId)) return row->Name;
            return "";
        case EItemType::FaShu:
            if (const auto* row = Table::Find<Table::TbFaShu>(itemId)) return row->BossName;
            return "";
        case EItemType::Weapon:
            if (const auto* row = Table::Find<Table::TbWeapon>(itemId)) return row->Name;
            return "";
        case EItemType::GongPin:
            if (const auto* row = Table::Find<Table::TbGongPin>(itemId)) return row->LabelName;
            return "";
        default:
            return "";
    }
}

// JinNang and tribute texts come from their collections instead of straight from a row. A
// soldier's text is built from the carried card and from whether GameControl::Weakens holds for
// it, so it can change during a run.
std::string ShopItem::Desc() const
{
    switch (itemType) {
        case EItemType::Hero:
            if (const auto* row = heroInfo ? Table::Find<Table::TbHero>(heroInfo->tableId) : nullptr)
                return row->MagicDes;
            return "";
        case EItemType::JinNang:
            return JinNangCollect::Instance().JinNangDes(itemId);
        case EItemType::ZhenTu:
            if (const auto* row = Table::Find<Table::TbZhenTu>(itemId)) return row->Description;
            return "";
        case EItemType::ZhengLing:
            if (const auto* row = Table::Find<Table::TbZhengLing>(itemId)) return row->MagicDes;
            return "";
        case EItemType::Package:
            if (const auto* row = Table::Find<Table::TbPackage>(itemId)) return row->Des;
            return "";
        case EItemType::Solider:
            return soliderCard ? soliderCard->SoldierDes(GameControl::Weakens(*soliderCard)) : "";
        case EItemType::FaShu:
            if (const auto* row = Table::Find<Table::TbFaShu>(itemId)) return row->Description;
            return "";
        case EItemType::Weapon:
            if (const auto* row = Table::Find<Table::TbWeapon>(itemId)) return row->MagicDes;
            return "";
        case EItemType::GongPin:
            return GongPinCollect::Instance().GongPinDes(itemId);
        default:
            return "";
    }
}

int32_t ShopItem::FinalPrice() const
{
    // Neither the shop's discount nor the CostMore surcharge below is applied to a hero; the
    // roster's price is final.
    if (itemType == EItemType::Hero) return heroInfo ? HeroCollect::Instance().GetBuyPice(*heroInfo) : 0;
    // Single precision, product first: 7 at 80 is 5.6, paid as 5.
    const float discounted =
        static_cast<float>(Price()) * static_cast<float>(ShopManager::Instance().Discount) / 100.0f;
    // Even two extreme int32 factors multiply to about 2^62, so the floored value fits in 64 bits
    // before the clamp.
    const int32_t b = Saturated(static_cast<int64_t>(std::floor(discounted)));
    // Leaves before the surcharge, so a free offer stays free under CostMore, as does one that the
    // discount brings below 1.
    if (b <= 0) return 0;
    const BattleManager& run = BattleManager::Instance();
    // Level 1 adds nothing; at level 4 a discounted price of 5 becomes 5 + 4 - 1 = 8.
    return run.CostMore ? Saturated(static_cast<int64_t>(b) + run.Level - 1) : b;
}

// Decided by kind: a JinNang needs a positive BuyUse in its row, ZhenTu and weapons always
// qualify, and a spell depends on the bag.
bool ShopItem::CanBuyAndUse() const
{
    switch (itemType) {
        case EItemType::JinNang: {
            const auto* row = Table::Find<Table::TbJinNang>(itemId);
            return row && row->BuyUse > 0;
        }
        case EItemType::ZhenTu:
        case EItemType::Weapon:
            return true;
        case EItemType::FaShu: {
            const BattleManager& run = BattleManager::Instance();
            const Table::GameCfg* settings = Table::DataManager::Instance().GameConfig();
            // Room is the configured size plus the run's extra slots: 2 + 1 holds 3, so two items
            // in the bag pass and three do not. A missing configuration counts as 0.
            const int64_t room = static_cast<int64_t>(settings ? settings->BagMaxCount : 0) + run.bagAddCount;
            return static_cast<int64_t>(run.LtBag.size()) < room;
        }
        default:
            return false;
    }
}
