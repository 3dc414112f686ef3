#pragma once
// The spells: one-shot items cast from the shop, a spell pack or the bag. A cast runs the handler named
// by the spell row's Skill; the handlers change the cards on the table, the deck, the roster or the
// gold. Seeded draws come from the spell stream: the spell's use counter in the round, then a generator
// of (LevelSum, 9, counter), so two casts in one round draw apart and a replayed run draws alike.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/run/DrawSite.h"
#include "config/ContentRecords.h"
#include "content/families/HandlerTable.h"
#include "content/shop/ShopItem.h"
#include "core/singleton/Singleton.h"
#include "engine/Random.h"

class FaShuCollect : public Singleton<FaShuCollect> {
public:
    // -1: refused, nothing changed and the spell stays; else used, and the milliseconds the caller
    // lets the spell's animations run before it goes on.
    using DoSkillHandle = std::function<int32_t()>;

    static constexpr int32_t kRefused = -1;
    static constexpr int32_t kStreamSite = Site(DrawSite::FaShu);
    // Shown when a spell that destroys shown cards of a pack is cast while no pack is open.
    static constexpr const char* kNeedsPackMessage = "请在打开卡包时使用此法术";

    FaShuCollect();
    void Init() override;
    void Dispose() override;
    void RegisterFunction();

    int32_t Execute(int32_t itemId);
    // An unknown id, or no run (no spell table): refused with an error line. A row whose Skill has no
    // handler casts nothing: 0.
    int32_t Execute(const ShopItemPtr& shopItem);
    // The offered rows (Show 1) in the seeded insertion order.
    std::vector<const Table::FaShuCfg*> GetRandomList(int32_t seed) const;
    // The counter under "fs_" round "_" site: 0 at its first use, 3 more at each later one.
    int32_t GetRefreshCount(int32_t round, const std::string& site);

    // Empty between runs.
    std::unique_ptr<HandlerTable<DoSkillHandle>> mSkillDic;
    std::vector<std::string> typeList;

private:
    engine::Random Stream(const std::string& name);

    int32_t ShiMo();
    int32_t YanJun();
    int32_t ZhouYu();
    int32_t AddGoldWaxSeal();
    int32_t GuangHuan();
    int32_t YouLing();
    int32_t FuWen();
    int32_t ZhanBu();
    int32_t LingZhi();
    int32_t HuoJi();
    int32_t ShengMingShiZiZhang();
    int32_t AddRedWaxSeal();
    int32_t YaoFa();
    int32_t AddBlueWaxSeal();
    int32_t AddPurpleWaxSeal();
    int32_t YinMiShengWu();
    int32_t XinLing();
};
