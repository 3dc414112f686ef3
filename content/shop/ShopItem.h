#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// One offer of the run: a tavern slot, a package or decree slot, a bag item or a choice inside a pack.
// Stands in for the full offer until the shop is built: the fields and the price rate the codecs use.
#include <cstdint>

#include "battle/cards/Card.h"
#include "content/heroes/HeroInfo.h"
#include "content/shop/EItemType.h"

class ShopItem {
public:
    ShopItem(int32_t itemId, EItemType itemType) : itemType(itemType), itemId(itemId) {}
    ShopItem(int32_t itemId, int32_t itemType) : ShopItem(itemId, static_cast<EItemType>(itemType)) {}

    EItemType ItemType() const { return itemType; }
    int32_t ItemId() const { return itemId; }
    int32_t PriceRate() const { return priceRate; }
    // Also sets the carried hero's rate.
    void SetPriceRate(int32_t rate)
    {
        priceRate = rate;
        if (heroInfo) heroInfo->PriceRate = rate;
    }

    int32_t itemIndex = 0;
    HeroInfoPtr heroInfo;
    CardPtr soliderCard;

private:
    EItemType itemType;
    int32_t itemId;
    int32_t priceRate = 1;
};

using ShopItemPtr = std::shared_ptr<ShopItem>;
