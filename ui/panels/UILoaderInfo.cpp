/*
 * Stores a panel's registration and derives its short name once.
 */
#include "ui/panels/UILoaderInfo.h"

#include <utility>

UILoaderInfo::UILoaderInfo(int uiId, std::string uiPath, EUILayer layer, bool isDestroy)
    : UIID(uiId), Layer(layer), UIPath(std::move(uiPath)), IsDestroy(isDestroy)
{
    // Reads the member, because the parameter has been moved from. "UIPrefabs/A.prefab" gives
    // "A.prefab".
    const std::size_t slash = UIPath.rfind('/');
    uiName = slash == std::string::npos ? UIPath : UIPath.substr(slash + 1);
}
