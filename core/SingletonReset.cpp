#include "core/SingletonReset.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::function<void()>>& Resets()
{
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

namespace singleton_detail {

void RegisterReset(std::function<void()> reset)
{
    Resets().push_back(std::move(reset));
}

}  // namespace singleton_detail

void ResetSingletonsForTests()
{
    // A destructor may touch another singleton and make it again: go on until none is left, a few rounds at most.
    for (int round = 0; round < 8 && !Resets().empty(); ++round) {
        std::vector<std::function<void()>> resets = std::move(Resets());
        Resets().clear();
        for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
    }
}
