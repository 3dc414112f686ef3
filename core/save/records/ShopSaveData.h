/*
 * Carries the shop's state as one flat record of counters, a lock flag and three texts, built
 * empty or through the long constructor. It neither parses nor checks anything, so the code that
 * reads the offer texts has to decode them.
 */
#pragma once
// The in-run shop's counters and offers, stored so a resumed run finds the same shop. The offer rows
// are held in the offer-list code of the delimited-string codecs.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Record.h"

struct ShopSaveData {
    ShopSaveData() = default;
    // Parameters follow the member order. Neighbouring counters share the type int32_t, so two
    // swapped arguments still compile and land in the wrong fields; the texts are taken by value
    // and moved in.
    ShopSaveData(int32_t refreshGold, int32_t refreshBossCnt, int32_t refreshBossPrice, int32_t discount,
                 std::string buyZhengLingItem, std::string ltPackages, std::string ltPub,
                 int32_t curLevelBossRefreshCnt, int32_t refreshTavernSum, int32_t soldierBuyCount, int32_t curLevel,
                 int32_t curRound, int32_t refreshCount, bool adLockPub)
        : RefreshGold(refreshGold),
          RefreshBossCnt(refreshBossCnt),
          RefreshBossPrice(refreshBossPrice),
          Discount(discount),
          BuyZhengLingItem(std::move(buyZhengLingItem)),
          LtPackages(std::move(ltPackages)),
          LtPub(std::move(ltPub)),
          CurLevelBossRefreshCnt(curLevelBossRefreshCnt),
          RefreshTavernSum(refreshTavernSum),
          SoldierBuyCount(soldierBuyCount),
          CurLevel(curLevel),
          CurRound(curRound),
          RefreshCount(refreshCount),
          AdLockPub(adLockPub)
    {}

    int32_t RefreshGold = 0;
    int32_t RefreshBossCnt = 0;
    int32_t RefreshBossPrice = 0;
    int32_t Discount = 0;
    std::string BuyZhengLingItem;
    std::string LtPackages;
    std::string LtPub;
    int32_t CurLevelBossRefreshCnt = 0;
    int32_t RefreshTavernSum = 0;
    int32_t SoldierBuyCount = 0;
    int32_t CurLevel = 0;
    int32_t CurRound = 0;
    int32_t RefreshCount = 0;
    bool AdLockPub = false;

    friend bool operator==(const ShopSaveData&, const ShopSaveData&) = default;
};
// Fields are listed by name, so a new member has to be added here too, while the defaulted
// comparison picks it up by itself.
KINGDOMS_RECORD(ShopSaveData, RefreshGold, RefreshBossCnt, RefreshBossPrice, Discount, BuyZhengLingItem, LtPackages,
                LtPub, CurLevelBossRefreshCnt, RefreshTavernSum, SoldierBuyCount, CurLevel, CurRound, RefreshCount,
                AdLockPub)
