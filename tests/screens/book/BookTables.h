#pragma once
// Table texts for the book's tests: each row is the first row of the shipped table with the given
// columns replaced, so a test names only the columns it is about.
#include <fstream>
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

namespace BookTables {

inline std::string Rows(const std::string& table, std::initializer_list<nlohmann::json> rows)
{
    std::ifstream in(std::string(KINGDOMS_BIN_DIR) + "/assets/Table/" + table + ".json");
    const nlohmann::json shipped = nlohmann::json::parse(in, nullptr, false);
    const nlohmann::json base = shipped.is_array() && !shipped.empty() ? shipped[0] : nlohmann::json::object();
    nlohmann::json text = nlohmann::json::array();
    for (const nlohmann::json& columns : rows) {
        nlohmann::json row = base;
        for (auto it = columns.begin(); it != columns.end(); ++it) row[it.key()] = it.value();
        text.push_back(row);
    }
    return text.dump();
}

}  // namespace BookTables
