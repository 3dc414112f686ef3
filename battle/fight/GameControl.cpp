#include "battle/fight/GameControl.h"

#include <algorithm>

namespace {
std::unique_ptr<GameControl>& Live()
{
    static std::unique_ptr<GameControl> current;
    return current;
}
}  // namespace

GameControl* GameControl::Instance()
{
    return Live().get();
}
void GameControl::SetInstance(std::unique_ptr<GameControl> fight)
{
    Live() = std::move(fight);
}

bool GameControl::IsWeakened(int32_t cardId) const
{
    return std::find(weakenCardList.begin(), weakenCardList.end(), cardId) != weakenCardList.end();
}

bool GameControl::IsHeroDisabled(const HeroInfoPtr& hero) const
{
    return std::find(disabledHeroList.begin(), disabledHeroList.end(), hero) != disabledHeroList.end();
}
