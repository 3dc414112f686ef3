/*
 * Resets the singletons, then starts the table manager on a loader that serves the named tables
 * from disk and an empty array for the rest.
 */
#include "AssetTables.h"

#include <fstream>
#include <functional>
#include <sstream>

#include "config/DataManager.h"
#include "core/singleton/SingletonReset.h"

void LoadAssetTables(const std::set<std::string>& names)
{
    ResetSingletonsForTests();
    Table::DataManager& data = Table::DataManager::Instance();
    data.SetTextLoader([names](const std::string& fileName, std::function<void(const std::string*)> done) {
        static const std::string empty = "[]";
        if (!names.count(fileName)) return done(&empty);
        // A file that cannot be opened reaches the manager as empty text, not as "[]".
        std::ifstream in(std::string(KINGDOMS_BIN_DIR) + "/assets/Table/" + fileName + ".json");
        std::stringstream text;
        text << in.rdbuf();
        const std::string loaded = text.str();
        done(&loaded);
    });
    data.Init();
    data.InitTable();
}
