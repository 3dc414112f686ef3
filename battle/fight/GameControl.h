#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stand-in for the fight controller: only the boss-rule flags and card lists that dealing and
// scoring read; the fight controller replaces it.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/cards/Card.h"
#include "content/heroes/HeroInfo.h"

class GameControl {
public:
    // The fight in progress, or none.
    static GameControl* Instance();
    static GameControl* Current() { return Instance(); }
    static void SetInstance(std::unique_ptr<GameControl> fight);

    bool IsWeakened(int32_t cardId) const;
    bool IsHeroDisabled(const HeroInfoPtr& hero) const;

    std::vector<CardPtr> playerCardList;
    bool probHideCard = false;
    bool isPlayCardDealt = false;
    bool playCardBackHideCard = false;
    bool saleHeroReplyCard = false;
    bool weakenCardTypeCard = false;
    bool weakenPickedCard = false;
    bool alwaysClickOneCard = false;
    bool surplusOnePlayCard = false;
    bool bossFoldCountZero = false;
    std::vector<int32_t> hideCardList;
    std::vector<int32_t> weakenCardList;
    std::vector<HeroInfoPtr> disabledHeroList;
    bool initIsRefreshBattleUI = false;
};
