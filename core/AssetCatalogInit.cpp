/*
 * Puts the callback off through the timer's CallLater instead of running it inside Init; an empty
 * callback is skipped.
 */
#include "core/AssetCatalogInit.h"

#include <utility>

#include "core/StandInCalls.h"
#include "core/Timer.h"

namespace AssetCatalogInit {

void Init(std::function<void()> callback)
{
    StandInCalls::Record("AssetCatalogInit.Init");
    Timer::Instance().CallLater([callback = std::move(callback)] {
        if (callback) callback();
    });
}

}  // namespace AssetCatalogInit
