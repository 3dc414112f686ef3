#pragma once
// The formation charts: a chart raises the level of the hand type whose number is its id, chart 13
// all twelve. Using one records it, runs the heroes' chart hooks and, used by the player, counts it
// for the heroes that pay per chart.
#include <cstdint>
#include <vector>

#include "config/ContentRecords.h"
#include "content/shop/ShopItem.h"
#include "core/singleton/Singleton.h"

class ZhenTuCollect : public Singleton<ZhenTuCollect> {
public:
    static constexpr int32_t kAllTypesChart = 13;

    void Init() override {}
    void Dispose() override {}

    // The item ids of the bag's charts, in bag order; a new list at each call.
    std::vector<int32_t> ZhenTuList() const;
    // None (logged "阵图Id不对：") for an id without a row.
    const Table::ZhenTuCfg* GetZhenTuCfg(int32_t id) const;
    // isHero: applied by a hero effect (a toast instead of the level animation, not counted as used).
    void UseZhenTuCard(int32_t cardId, bool isHero);
    // Runs the UseZhenTu hook of every roster hero that has one, left to right.
    void ExcuteHero(int32_t cardId);
    std::vector<ShopItemPtr> GetCanBuyZhenTuItem(int32_t site, int32_t count);
    std::vector<const Table::ZhenTuCfg*> GetRandomList(int32_t seed) const;
    // A hand type from 1 to 9, unseeded.
    static int32_t getRandomPlayCardTypeEnum();
};
