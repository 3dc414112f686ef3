/*
 * Turns text such as "1:100,2:5" into the rewards {1, 100} and {2, 5}, in the order of the text.
 */
#include "net/RewardsCodec.h"

#include "core/codecs/DelimitedText.h"

namespace ClassExtend {

std::vector<RewardsInfo> CommonStringToRewardsList(std::string_view text)
{
    std::vector<RewardsInfo> rewards;
    auto entries = DelimitedText::Split(text, ',');
    DelimitedText::SkippedEntries skipped("CommonStringToRewardsList");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto fields = DelimitedText::Split(entries[i], ':');
        // The size test comes first so a short entry is never indexed. Fields after the second are
        // ignored: "1:100:9" gives {1, 100}.
        auto type = fields.size() >= 2 ? DelimitedText::ParseInt64(fields[0]) : std::nullopt;
        auto count = fields.size() >= 2 ? DelimitedText::ParseInt64(fields[1]) : std::nullopt;
        if (!type || !count) {
            skipped.Add(i, entries[i]);
            continue;
        }
        rewards.emplace_back(*type, *count);
    }
    return rewards;
}

}  // namespace ClassExtend
