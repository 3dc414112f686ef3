#pragma once
// The wallet totals of a lobby answer ("ingot", "diamond", "lxFu", "adCard", and after vouchers are
// spent "adExpiredDate" and "adExpiredDays") written over the wallet held in memory. A member the answer
// lacks, or holds as another kind, keeps the wallet's amount: a partial answer never zeroes the wallet.
#include <string>

namespace WalletAnswer {

// False, changing nothing, when the text is not a JSON object or no wallet is held. Pushes nothing.
bool Apply(const std::string& data);

}  // namespace WalletAnswer
