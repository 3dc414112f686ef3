#pragma once
// One decree of the run: its row, whether its chain made it available, and whether it was run.
#include <cstdint>
#include <memory>

#include "config/ContentRecords.h"

class ZhengLingData {
public:
    // The row of that id (none when the table has none); available when the row's Unlock is above 0.
    explicit ZhengLingData(int32_t id);

    int32_t ZhengLingId() const { return zhengLingId; }
    const Table::ZhengLingCfg* Cfg() const { return cfg; }
    bool Unlock() const { return bUnlock; }
    bool Active() const { return bActive; }
    bool Use() const { return bUse; }

    // Runs the row's effect; false when its effect name is not registered.
    bool Excute(bool reTrigger);
    bool Buy() { return Excute(false); }
    void UnlockZhengLing() { bUnlock = bActive = true; }
    void ActiveZhengLing(bool active) { bActive = active; }

private:
    int32_t zhengLingId = 0;
    const Table::ZhengLingCfg* cfg = nullptr;
    bool bUnlock = false;
    bool bActive = true;
    bool bUse = false;
};

using ZhengLingDataPtr = std::shared_ptr<ZhengLingData>;
