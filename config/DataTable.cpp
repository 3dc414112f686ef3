#include "config/DataTable.h"

#include <optional>

#include <nlohmann/json.hpp>

namespace Table {

namespace {

using Json = nlohmann::json;

// How a row is named in an error: by its id when the row has a numeric "id", else by its index.
std::string RowName(const Json* id, size_t index)
{
    if (id && id->is_number()) return "row id " + id->dump() + " (index " + std::to_string(index) + ")";
    return "row index " + std::to_string(index);
}

std::string RowName(const Json& row, size_t index)
{
    auto it = row.is_object() ? row.find("id") : row.end();
    return RowName(it != row.end() ? &*it : nullptr, index);
}

// Where the parser is, so that a number too large for a double (which the parser itself refuses)
// is reported at its row and field like any other malformed value.
struct ParsePosition {
    size_t row = 0;  // rows read so far: the index of the one being read
    bool inRow = false;
    std::string field;
    std::optional<Json> id;

    bool Track(int depth, Json::parse_event_t event, const Json& parsed)
    {
        using Event = Json::parse_event_t;
        if (depth == 1) {
            if (event == Event::object_start || event == Event::array_start) {
                inRow = true;
                field.clear();
                id.reset();
            } else if (event == Event::object_end || event == Event::array_end || event == Event::value) {
                inRow = false;
                ++row;
            }
        } else if (depth == 2 && event == Event::key) {
            field = parsed.get<std::string>();
        } else if (depth == 2 && event == Event::value && field == "id") {
            id = parsed;
        }
        return true;
    }
};

}  // namespace

void TableBase::ThrowMissing(int id) const
{
    throw TableLookupError(key + ": no row with id " + std::to_string(id));
}

// Only a failed parse pays for tracking the position: the second pass runs the tracker up to the
// same error, so the fast pass needs no per-value callback.
DeserializeError TableBase::OutOfRangeError(const std::string& data) const
{
    ParsePosition at;
    try {
        const Json ignored = Json::parse(
            data, [&at](int depth, Json::parse_event_t event, Json& parsed) { return at.Track(depth, event, parsed); });
    } catch (const Json::out_of_range& e) {
        std::string where = at.inRow ? RowName(at.id ? &*at.id : nullptr, at.row) + ": " : std::string();
        if (at.inRow && !at.field.empty()) where += "field \"" + at.field + "\": ";
        return DeserializeError(key + ": " + where + "a number is out of range (" + e.what() + ")");
    } catch (const Json::exception& e) {
        return DeserializeError(key + ": " + e.what());
    }
    return DeserializeError(key + ": a number is out of range");
}

void TableBase::_LoadData(std::string data)
{
    Json root;
    try {
        root = Json::parse(data);
    } catch (const Json::parse_error& e) {
        throw DeserializeError(key + ": the text is not valid JSON (" + e.what() + ")");
    } catch (const Json::out_of_range&) {
        throw OutOfRangeError(data);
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
