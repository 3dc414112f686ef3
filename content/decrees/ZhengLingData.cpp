/*
 * Looks up a decree's row once, derives its availability from that row, and runs the effect by
 * passing the row's Function and Param1 to ZhengLingCollect.
 */
#include "content/decrees/ZhengLingData.h"

#include "config/TableLookup.h"
#include "content/decrees/ZhengLingCollect.h"
#include "core/log/RyxDebug.h"

ZhengLingData::ZhengLingData(int32_t id) : zhengLingId(id), cfg(Table::Find<Table::TbZhengLing>(id))
{
    bUnlock = cfg && cfg->Unlock > 0;
}

bool ZhengLingData::Excute(bool reTrigger)
{
    if (!cfg) return false;
    // Set before the effect runs, so the decree counts as used whatever the call returns.
    bUse = true;
    RyxDebug::Log("执行政令 : Function = " + cfg->Function + ", param = " + cfg->Param1);
    return ZhengLingCollect::Instance().ExecuteZhengLing(cfg->Function, cfg->Param1, reTrigger);
}
