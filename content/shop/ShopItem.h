#pragma once
// One offer of the run: a tavern slot, a package or decree slot, a bag item or a choice inside a pack.
// It names the item by kind and id, carries the hero or soldier card it delivers, and answers what the
// shop and bag screens show of it.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/cards/Card.h"
#include "content/heroes/HeroInfo.h"
#include "content/shop/EItemType.h"

// Declared for the screens' vocabulary; nothing reads them.
enum class EPubType : int { Hero = 0, JinNang = 1, Card = 2, ZhenTu = 3 };
enum class EPackageType : int { Hero = 0, ZhenTu = 1, Solider = 2, Fashu = 3, JinNang = 4, Weapon = 5 };
enum class EBagItemType : int { ZhenTu = 0, JinNang = 1 };

class ShopItem {
public:
    ShopItem(int32_t itemId, EItemType itemType) : itemType(itemType), itemId(itemId) {}
    ShopItem(int32_t itemId, int32_t itemType) : ShopItem(itemId, static_cast<EItemType>(itemType)) {}

    EItemType ItemType() const { return itemType; }
    int32_t ItemId() const { return itemId; }
    int32_t PriceRate() const { return priceRate; }
    // Also sets the carried hero's rate; 0 makes the offer free.
    void SetPriceRate(int32_t rate)
    {
        priceRate = rate;
        if (heroInfo) heroInfo->PriceRate = rate;
    }

    // The row price times the rate (heroes: the roster's buy price); 0 for a missing row, except a
    // soldier without a card row, which costs 3.
    int32_t Price() const;
    // Half the row price, rounded down, whatever the rate.
    int32_t SellPrice() const;
    std::string Icon() const;
    std::string Name() const;
    std::string Desc() const;
    // What is paid: the price at the shop's discount, plus the level's surcharge under CostMore.
    int32_t FinalPrice() const;
    // Whether the buy dialog offers buying and using at once.
    bool CanBuyAndUse() const;

    int32_t itemIndex = 0;
    HeroInfoPtr heroInfo;
    CardPtr soliderCard;

private:
    EItemType itemType;
    int32_t itemId;
    int32_t priceRate = 1;
};

using ShopItemPtr = std::shared_ptr<ShopItem>;
