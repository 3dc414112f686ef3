#pragma once
// Rows for the shop, decree, tribute and chart tests: a record's row with every column at its
// default, then the overrides by JSON key; and the usual settings row.
#include <string>

#include <nlohmann/json.hpp>

#include "config/ContentRecords.h"
#include "config/ScreenRecords.h"
#include "config/SettingsRecords.h"

namespace ShopTables {

// Every column of the record at 0 or the empty text.
template <class Record>
nlohmann::json Defaults();
template <>
nlohmann::json Defaults<Table::JinNangCfg>();
template <>
nlohmann::json Defaults<Table::ZhenTuCfg>();
template <>
nlohmann::json Defaults<Table::ZhengLingCfg>();
template <>
nlohmann::json Defaults<Table::GongPinCfg>();
template <>
nlohmann::json Defaults<Table::PackageCfg>();
template <>
nlohmann::json Defaults<Table::CardCfg>();
template <>
nlohmann::json Defaults<Table::FaShuCfg>();
template <>
nlohmann::json Defaults<Table::GameCfg>();
template <>
nlohmann::json Defaults<Table::GuidePeizhiCfg>();

template <class Record>
nlohmann::json Row(const nlohmann::json& overrides)
{
    nlohmann::json row = Defaults<Record>();
    for (auto it = overrides.begin(); it != overrides.end(); ++it) row[it.key()] = it.value();
    return row;
}

// PubMaxCount 5, BagMaxCount 3, weights J 50, Z 50, S 40, refresh price 5, hero weapon 0.
nlohmann::json Settings(const nlohmann::json& overrides = {});
// A level weight row of id round + 10000.
nlohmann::json LevelWeight(int round, const std::string& weight);

}  // namespace ShopTables
