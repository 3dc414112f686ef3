#pragma once
// The decrees of a run: which are available (a bought decree opens the next of its chain), which are
// bought, the decree the shop offers at each level, and their 20 effects. A decree acts once when
// bought; after a resume only ChangeBossSkillCostCoin acts again, since the run state keeps the rest.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/decrees/ZhengLingData.h"
#include "content/families/HandlerTable.h"
#include "core/codecs/OrderedMap.h"
#include "core/singleton/Singleton.h"
#include "engine/Random.h"

class ZhengLingCollect : public Singleton<ZhengLingCollect> {
public:
    using ZhengLingExecuteHandle = std::function<void(const std::string& param, bool reTrigger)>;

    // The decree the tutorial buys at the start of every run.
    static constexpr int32_t kGuideZhengLingId = 31;

    void Init() override;
    void Dispose() override;
    void RegisterFunc();
    void LoadConfig();
    void LoadUnlockData();
    // Rewrites "ZhengLingSaveData" when the run has one.
    void SaveData();

    // Whether buying the decree would take effect: available, not bought, with a registered effect.
    // Shows "政令已购买!" for a bought one and logs an error for an unregistered effect.
    bool CanBuyZhengLing(int32_t zhengLingId) const;
    // Runs the decree's effect and records it as bought; false (nothing changed) when it cannot be.
    bool BuyZhengLing(int32_t zhengLingId);
    // The decree offered at the current level; 0 when none.
    int32_t CreateZhengLing();
    // False when the name has no effect (nothing runs).
    bool ExecuteZhengLing(const std::string& funcName, const std::string& param, bool reTrigger);
    void UnlockAndAddNewZhengLing(const ZhengLingData& data);
    bool HadBuyZhengLing(int32_t zhengLingId) const;
    // The available decrees not yet bought, in a seeded order.
    std::vector<ZhengLingDataPtr> GetRandomZhenlingList(engine::Random& random) const;
    int32_t GetRefreshCount(int32_t round, const std::string& site) const;

    const std::vector<int32_t>& BuyZhengLings() const { return buyZhengLings; }
    const HandlerTable<ZhengLingExecuteHandle>& Effects() const { return dicFunc; }
    const OrderedMap<int32_t, ZhengLingDataPtr>& UnlockZhengLingDic() const { return unlockZhengLingDic; }

    std::vector<int32_t> buyZhengLings;
    std::function<void(int32_t)> OnBuyZhengLing;
    int32_t HandCardAddValue = 0;

private:
    HandlerTable<ZhengLingExecuteHandle> dicFunc;
    std::vector<ZhengLingDataPtr> allZhengLings;
    OrderedMap<int32_t, ZhengLingDataPtr> unlockZhengLingDic;
};
