#pragma once
// The shop between rounds: the tavern (heroes, strategy cards, charts and soldier cards drawn by
// weight), the package row, the decree slot, the tavern refresh and its price, buying, buying and
// using and selling offers, the discount, and the boss refresh counters of the level select. Saved as
// "ShopSaveData", so a resumed run finds the same offers; within a round the offers are drawn once.
#include <cstdint>
#include <vector>

#include "content/shop/ShopItem.h"
#include "core/singleton/Singleton.h"

class ShopManager : public Singleton<ShopManager> {
public:
    void Init() override;
    void Dispose() override;
    // Rewrites "ShopSaveData" when the run has one.
    void SaveData();

    void EnterShop();
    std::vector<ShopItemPtr> GetPubItems(int32_t refresh);
    // The caller checks the gold before a paid refresh.
    void RefreshShop(bool isAd);
    // The offers are held by value: the caller's may be the row's own element, which buying removes.
    bool BuyItem(ESourceType eSourceType, ShopItemPtr item, bool isAd);
    // False when the gold, a hero slot or the use refuses it; nothing is paid then.
    bool BuyAndUseItem(ESourceType eSourceType, ShopItemPtr item);
    void SellItem(ShopItemPtr item);
    void AddCardSlotGetNewItem();
    void AddPackageSlotGetNewItem();
    // Shows "背包已满！" when the bag is full.
    bool CanAddBaiHuo() const;

    // Unless isTempChange, 2 less for each of the decrees 7 and 8 bought; never below 0.
    void SetRefreshGold(int32_t value, bool isTempChange);
    // Never below 0.
    void AddRefreshGold(int32_t value);
    // value is the percent taken off.
    void SetDiscount(int32_t value);
    void SetSoldierBuyCount(int32_t value) { SoldierBuyCount += value; }
    void SetRefreshBossCnt(int32_t value) { RefreshBossCnt = value; }
    void SetRefreshBossPrice(int32_t value) { RefreshBossPrice = value; }
    void AddBossRefreshCnt() { CurLevelBossRefreshCnt += 1; }
    void ResetBossRefreshCnt() { CurLevelBossRefreshCnt = 0; }
    bool GuideLevel() const;

    // The kind of tavern slot a draw from 0 to 100 + J + Z + S gives (Card: a soldier card).
    static EPubType PubSlotOf(int32_t draw, int32_t jinNangWeight, int32_t zhenTuWeight);
    // A tavern hero's weapon from a draw of 0 to 100, and its kind from a draw of 1 to 100.
    int32_t getHeroWeaponId(int32_t rate) const;
    int32_t getHeroType(int32_t rate) const;

    int32_t RefreshGold = 0;
    int32_t RefreshBossCnt = -1;
    int32_t RefreshBossPrice = 0;
    int32_t Discount = 100;
    ShopItemPtr BuyZhengLingItem;
    std::vector<ShopItemPtr> LtPackage;
    std::vector<ShopItemPtr> LtPub;
    bool startCardPackFree = false;
    bool mustAddZhengLing = false;
    bool adLockPub = false;
    int32_t CurLevelBossRefreshCnt = 0;
    int32_t RefreshTavernSum = 0;
    int32_t SoldierBuyCount = 0;
    int32_t curLevel = 0;
    int32_t curRound = 1;
    int32_t refreshCount = 0;

private:
    void FillPackages();
    // Draws a tavern, all free under startCardPackFree.
    std::vector<ShopItemPtr> DrawPub();
    void ApplyGuideShop();
    // Whether the bought item can be delivered: bag room for bag items, a slot for a hero, and a
    // decree that would take effect. Shows the refusal's toast.
    bool CanDeliver(ESourceType source, const ShopItem& item) const;
};
