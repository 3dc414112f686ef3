#include "core/assets/AssetCatalogInit.h"

#include <utility>

#include "core/shell/StandInCalls.h"
#include "core/timer/Timer.h"

namespace AssetCatalogInit {

void Init(std::function<void()> callback)
{
    StandInCalls::Record("AssetCatalogInit.Init");
    Timer::Instance().CallLater([callback = std::move(callback)] {
        if (callback) callback();
    });
}

}  // namespace AssetCatalogInit
