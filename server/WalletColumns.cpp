/*
 * Maps asset ids to player columns and changes a balance in one UPDATE, so no separate read is
 * needed.
 */
#include "server/WalletColumns.h"

#include <string>

#include "server/GameDatabase.h"

const char* WalletColumns::Of(int64_t type)
{
    switch (type) {
        case 1:
            return "ingot";
        case 2:
            return "diamond";
        case 3:
            return "lx_fu";
        case 4:
            return "xp";
        case 6:
            return "ad_card";
        default:
            return nullptr;
    }
}

bool WalletColumns::Add(GameDatabase& db, int64_t player, int64_t type, int64_t amount)
{
    const char* column = Of(type);
    // The total stops at zero: 30 with -50 added ends at 0, so a caller charging a price must
    // check the balance itself.
    if (!column) return false;
    // The column name comes from the fixed list above, never from the request.
    db.Prepare(std::string("UPDATE players SET ") + column + " = MAX(0, " + column + " + ?) WHERE id = ?")
        .Bind(1, amount)
        .Bind(2, player)
        .Step();
    return true;
}
