#pragma once
// The request ids of calls that charge the player, kept in the preference store under the player's key
// from before the call goes out until an answer to it has been handled (applied or refused). The same
// call (path and body) made again while its id is kept, at the next start after a kill or after every
// answer was lost, takes the same id: the server answers it with the answer it stored, so one charge
// gives one outcome. Ids of other calls stay kept for the next time their call is made.
#include <string>
#include <string_view>

namespace KeptRequests {

// The kept id of this call, or a new one, kept (committed unless the caller holds a transaction)
// before it returns.
std::string Open(std::string_view path, const std::string& body);
// The call has its answer: its id is no longer kept.
void Close(std::string_view path, const std::string& body);

}  // namespace KeptRequests
