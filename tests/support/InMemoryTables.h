#pragma once
// The configuration tables read from texts a test gives, by file name; a table not given is empty.
#include <functional>
#include <map>
#include <string>

#include "config/DataManager.h"

inline void LoadTables(const std::map<std::string, std::string>& tables)
{
    Table::DataManager& data = Table::DataManager::Instance();
    data.SetTextLoader([&tables](const std::string& fileName, std::function<void(const std::string*)> done) {
        auto it = tables.find(fileName);
        const std::string text = it == tables.end() ? "[]" : it->second;
        done(&text);
    });
    data.Init();
    data.InitTable();
}
