#pragma once
// A system mail with attachments for a player: the weekly ranking rewards. The mail's attachments
// are (type, num) pairs; the player's mail list shows and pays them.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/records/IdAndValue.h"
#include "server/GameDatabase.h"

namespace RewardMail {

void Send(GameDatabase& db, int64_t player, const std::string& title, const std::string& content,
          const std::vector<LongIdAndLongValue>& attachments, int64_t nowMs);
// Mails sent to the player so far.
int64_t CountFor(GameDatabase& db, int64_t player);

}  // namespace RewardMail
