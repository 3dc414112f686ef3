#include "battle/fight/GameControl.h"

#include <algorithm>

namespace {
std::unique_ptr<GameControl>& Current()
{
    static std::unique_ptr<GameControl> current;
    return current;
}
}  // namespace

GameControl* GameControl::Instance()
{
    return Current().get();
}
void GameControl::SetInstance(std::unique_ptr<GameControl> fight)
{
    Current() = std::move(fight);
}

bool GameControl::IsWeakened(int32_t cardId) const
{
    return std::find(weakenCardList.begin(), weakenCardList.end(), cardId) != weakenCardList.end();
}
