#pragma once
// The wallet as the players table keeps it: one column per asset id (the MoneyEnum numbers 1 gold
// bars, 2 diamonds, 3 tickets, 4 experience, 6 ad-free vouchers).
#include <cstdint>

class GameDatabase;

namespace WalletColumns {

// The column of an asset id, or none for an id the wallet does not hold.
const char* Of(int64_t type);
// Adds amount (negative takes away) to that asset, the total kept at 0 or more; false for an id
// without a column.
bool Add(GameDatabase& db, int64_t player, int64_t type, int64_t amount);

}  // namespace WalletColumns
