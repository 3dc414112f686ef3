#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stand-in for the fight controller: only the boss-rule flags and card lists that dealing and
// scoring read; the fight controller replaces it.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/cards/Card.h"

class GameControl {
public:
    // The fight in progress, or none.
    static GameControl* Instance();
    static void SetInstance(std::unique_ptr<GameControl> fight);

    bool IsWeakened(int32_t cardId) const;

    std::vector<CardPtr> playerCardList;
    bool probHideCard = false;
    bool isPlayCardDealt = false;
    bool playCardBackHideCard = false;
    bool saleHeroReplyCard = false;
    bool weakenCardTypeCard = false;
    bool weakenPickedCard = false;
    bool alwaysClickOneCard = false;
    std::vector<int32_t> hideCardList;
    std::vector<int32_t> weakenCardList;
    bool initIsRefreshBattleUI = false;
};
