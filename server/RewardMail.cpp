/*
 * Stores each reward mail as one row, its attachments as a JSON text, and counts a player's rows;
 * both functions first make sure that the table exists.
 */
#include "server/RewardMail.h"

#include <nlohmann/json.hpp>

namespace {

// Repeating this is harmless, as an existing table is left alone, so neither function depends on
// the other having run first.
void EnsureTable(GameDatabase& db)
{
    db.Exec(R"sql(
CREATE TABLE IF NOT EXISTS reward_mails(
  id INTEGER PRIMARY KEY AUTOINCREMENT, player_id INTEGER NOT NULL, title TEXT NOT NULL,
  content TEXT NOT NULL, attachments TEXT NOT NULL, created_ms INTEGER NOT NULL);
)sql");
}

}  // namespace

namespace RewardMail {

void Send(GameDatabase& db, int64_t player, const std::string& title, const std::string& content,
          const std::vector<LongIdAndLongValue>& attachments, int64_t nowMs)
{
    EnsureTable(db);
    nlohmann::json items = nlohmann::json::array();
    // No attachments still give "[]", which satisfies the NOT NULL column.
    for (const LongIdAndLongValue& item : attachments) items.push_back({{"type", item.Id}, {"num", item.Value}});
    db.Prepare("INSERT INTO reward_mails(player_id, title, content, attachments, created_ms) VALUES(?, ?, ?, ?, ?)")
        .Bind(1, player)
        .Bind(2, title)
        .Bind(3, content)
        .Bind(4, items.dump())
        .Bind(5, nowMs)
        .Step();
}

int64_t CountFor(GameDatabase& db, int64_t player)
{
    EnsureTable(db);
    auto query = db.Prepare("SELECT COUNT(*) FROM reward_mails WHERE player_id = ?");
    query.Bind(1, player);
    return query.Step() ? query.Int(0) : 0;
}

}  // namespace RewardMail
