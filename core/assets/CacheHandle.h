#pragma once
// One asset the loader holds: the address it was asked for, the catalogue's handle of the load, the
// asset decoded as the kind first asked for, and the groups that asked for it.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/assets/ModelNameEnum.h"
#include "engine/content/ContentAsset.h"

struct CacheHandle {
    std::string assetName;
    engine::ContentHandle handle;
    std::shared_ptr<const void> asset;
    std::type_index kind = typeid(void);
    std::vector<ModelNameEnum> modelNameList;
};
