#pragma once
// The seeded draws every content family shares: the insertion shuffle of a family's rows, the star
// draw over a level weight row and the pick of one row per drawn star.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/TableLookup.h"
#include "core/helpers/WeightUtils.h"
#include "core/log/RyxDebug.h"
#include "engine/Random.h"

namespace SeededDraws {

// Visits the items in order and inserts each at a position drawn from 0 to the result's length
// (inclusive), moving the later ones back: the first lands at 0 and every place depends on all later
// draws. One generator value per item.
template <class T>
std::vector<T> InsertionShuffle(const std::vector<T>& items, engine::Random& random)
{
    std::vector<T> result;
    result.reserve(items.size());
    for (const T& item : items) {
        const int32_t at = random.Range(0, static_cast<int32_t>(result.size()) + 1);
        result.insert(result.begin() + at, item);
    }
    return result;
}

// The rows of a table, by address, in table order.
template <class TableType>
std::vector<const typename TableType::Record*> RowsOf()
{
    std::vector<const typename TableType::Record*> rows;
    for (const auto& row : Table::Rows<TableType>()) rows.push_back(&row);
    return rows;
}

void LogMissingWeightRow(std::string_view table, int32_t id);

// The draw stream of an item effect, seeded from (round LevelSum, site, the effect's use counter just
// taken): each use within a round draws afresh, and a replay of the run draws alike.
engine::Random ItemStream(int32_t site, int32_t counter);

// Draws up to count stars from the Weight of the level weight row round + 10000 with the seed of
// (round, site, refresh); shorter after ten failed attempts. None (logged) when the row is missing.
template <class LevelTable>
std::optional<std::vector<int32_t>> DrawStars(int32_t count, int32_t round, int32_t site, int32_t refresh)
{
    const int32_t id = round + 10000;
    const auto* row = Table::Find<LevelTable>(id);
    if (!row) {
        LogMissingWeightRow(LevelTable::ClassName, id);
        return std::nullopt;
    }
    return WeightUtils::getWeightIds(row->Weight, count, round, site, refresh);
}

// For each star in order, the first row of the shuffled list with that star that accept lets through;
// a star no row answers adds nothing. accept sees the picks made so far.
template <class Row, class StarOf, class Accept>
std::vector<const Row*> PickPerStar(const std::vector<int32_t>& stars, const std::vector<const Row*>& shuffled,
                                    StarOf starOf, Accept accept)
{
    std::vector<const Row*> picked;
    for (int32_t star : stars) {
        for (const Row* row : shuffled) {
            if (row && starOf(*row) == star && accept(*row, picked)) {
                picked.push_back(row);
                break;
            }
        }
    }
    return picked;
}

}  // namespace SeededDraws
