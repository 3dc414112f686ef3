#include "config/DataTable.h"

#include <nlohmann/json.hpp>

namespace Table {

namespace {

// How a row is named in an error: by its id when the row has a numeric "id", else by its index.
std::string RowName(const nlohmann::json& row, size_t index)
{
    if (row.is_object()) {
        auto it = row.find("id");
        if (it != row.end() && it->is_number())
            return "row id " + it->dump() + " (index " + std::to_string(index) + ")";
    }
    return "row index " + std::to_string(index);
}

}  // namespace

void TableBase::ThrowMissing(int id) const
{
    throw TableLookupError(key + ": no row with id " + std::to_string(id));
}

void TableBase::_LoadData(std::string data)
{
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(data);
    } catch (const nlohmann::json::parse_error& e) {
        throw DeserializeError(key + ": the text is not valid JSON (" + e.what() + ")");
    }
    if (!root.is_array()) throw DeserializeError(key + ": the root is not an array of rows");
    Reserve(root.size());
    for (size_t i = 0; i < root.size(); ++i) {
        const auto& row = root[i];
        int id = 0;
        try {
            id = AppendRow(row);
        } catch (const DeserializeError& e) {
            throw DeserializeError(key + ": " + RowName(row, i) + ": " + e.what());
        }
        if (!MapLastRow(id))
            throw DeserializeError(key + ": " + RowName(row, i) + ": duplicate id " + std::to_string(id));
    }
}

}  // namespace Table
