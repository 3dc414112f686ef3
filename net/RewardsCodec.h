#pragma once
// Reward lists of configuration texts: entries id:value joined by ",". A damaged entry is skipped with
// an error line.
#include <string_view>
#include <vector>

#include "protocol/records/RunRecords.h"

namespace ClassExtend {

std::vector<RewardsInfo> CommonStringToRewardsList(std::string_view text);

}  // namespace ClassExtend
