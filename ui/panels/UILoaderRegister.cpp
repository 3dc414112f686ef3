/*
 * Turns the rows of the UI table into registrations held by the panel manager; this class keeps no
 * copy. The table must be loaded, and the manager's registry must exist, before RegisterUI runs.
 */
#include "ui/panels/UILoaderRegister.h"

#include <charconv>
#include <utility>

#include "config/DataManager.h"
#include "core/log/RyxDebug.h"
#include "ui/panels/UILoaderInfo.h"
#include "ui/panels/UIManager.h"

namespace {

bool ParseLayer(const std::string& text, EUILayer& layer)
{
    int value = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "3" passes, while "3a" stops before the end, an empty
    // text is a parse error, and "-1" or "8" is out of range.
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 7) return false;
    layer = static_cast<EUILayer>(value);
    return true;
}

}  // namespace

void UILoaderRegister::RegisterUI()
{
    const Table::TbUI* table = Table::DataManager::Instance().GetData<Table::TbUI>();
    if (!table || table->DataList().empty()) {
        RyxDebug::LogError("没有获取到UI表的数据信息");
        return;
    }
    for (const Table::UICfg& row : table->DataList()) {
        EUILayer layer = EUILayer::MainUI;
        if (!ParseLayer(row.Layer, layer)) {
            RyxDebug::LogError("UI表 id " + std::to_string(row.Id) + ": layer \"" + row.Layer +
                               "\" is not a layer from 0 to 7");
            // One bad row costs only its own panel; the rows after it are still registered.
            continue;
        }
        Register(row.Id, "UIPrefabs/" + row.Path + ".prefab", layer, row.Destroy);
    }
}

void UILoaderRegister::Register(int uiID, std::string uiPath, EUILayer layer, bool isDestroy)
{
    UIManager::Instance().PushLoaderInfo(UILoaderInfo(uiID, std::move(uiPath), layer, isDestroy));
}

void UILoaderRegister::Dispose()
{
    // Empties the manager's registry, so later lookups of any id find nothing.
    UIManager::Instance().RemoveAllLoadInfo();
}
