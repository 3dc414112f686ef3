#pragma once
// What an opened pack offers: its kind's seeded draw of heroes, strategy cards, charts or spells (by
// id), new soldier cards, and for strategy-card and spell packs the deck's own cards they act on. The
// pack plane shows these; a headless player picks from them.
#include <cstdint>
#include <vector>

#include "battle/cards/Card.h"
#include "config/ConfigEnums.h"

namespace Table {
class PackageCfg;
}

namespace PackOffers {

struct Offers {
    std::vector<int32_t> ids;
    // The soldier pack's new cards (offers), or the strategy-card and spell packs' targets.
    std::vector<CardPtr> cards;
};

// The draw of a pack of this row opened from (source, index) at the run's current round; a kind that
// offers nothing gives nothing.
Offers Draw(const Table::PackageCfg& row, int32_t index, int32_t source);

}  // namespace PackOffers
