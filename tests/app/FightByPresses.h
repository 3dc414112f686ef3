#pragma once
// The fight plane played as a player plays it, by presses on the cards and buttons of the battle panel.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "engine/testing/UiDriver.h"

namespace FightByPresses {

inline const std::string Panel = "Canvas/1/UIBattlePanel(Clone)";
inline const std::string Plane = Panel + "/BattlePlane";
inline const std::string Hand = Plane + "/SoldierS";
inline const std::string Buttons = Plane + "/Down";

// Presses each card of the hand in turn (raising a lowered one, lowering a raised one).
inline bool PressCards(engine::UiDriver& driver, const std::vector<CardPtr>& cards)
{
    const std::vector<CardPtr>& hand = GameControl::Current()->playerCardList;
    for (const CardPtr& card : cards) {
        const auto at = std::find(hand.begin(), hand.end(), card) - hand.begin();
        if (!driver.Press(Hand + "/Card" + std::to_string(at))) return false;
        driver.Frames(2);
    }
    return true;
}

// One move of the recommended play, the raised cards lowered first: while it is a pair or less and
// folds remain, the (up to five) lowest other cards are folded; otherwise its cards are raised and
// played.
inline bool PlayRecommended(engine::UiDriver& driver)
{
    GameControl& fight = *GameControl::Current();
    const BattleManager& run = BattleManager::Instance();
    std::vector<CardPtr> raised;
    for (const CardPtr& card : fight.selectedCardList)
        if (std::find(fight.playerCardList.begin(), fight.playerCardList.end(), card) != fight.playerCardList.end())
            raised.push_back(card);
    if (!PressCards(driver, raised)) return false;
    std::vector<CardPtr> picked;
    const PlayCardTypeEnum type = GameCore::Instance().Recommend(fight.playerCardList, picked);
    if (type <= PlayCardTypeEnum::YiDui && run.CurrentFoldCount < run.CurrentCanFoldCount() &&
        GameCore::Instance().CardGroupRemain() > 0) {
        std::vector<CardPtr> spare;
        for (const CardPtr& card : fight.playerCardList)
            if (std::find(picked.begin(), picked.end(), card) == picked.end()) spare.push_back(card);
        GameCore::SortByNum(spare);
        if (spare.size() > 5) spare.resize(5);
        return PressCards(driver, spare) && driver.Press(Buttons + "/FoldBtn");
    }
    if (picked.empty()) picked.push_back(fight.playerCardList.front());
    return PressCards(driver, picked) && driver.Press(Buttons + "/PlayBtn");
}

}  // namespace FightByPresses
