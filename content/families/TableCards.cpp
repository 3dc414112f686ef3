/*
 * Gives callers copies of the current fight's hand and selection, and applies card changes back to
 * the fight, the deck and the screens. Without a fight the lists are empty and Destroy does
 * nothing.
 */
#include "content/families/TableCards.h"

#include <algorithm>

#include "battle/fight/GameControl.h"
#include "content/heroes/HeroCollect.h"
#include "core/events/EventMgr.h"

namespace TableCards {

std::vector<CardPtr> OnTable()
{
    const GameControl* fight = GameControl::Current();
    return fight ? fight->playerCardList : std::vector<CardPtr>{};
}

std::vector<CardPtr> Selected()
{
    const GameControl* fight = GameControl::Current();
    return fight ? fight->selectedCardList : std::vector<CardPtr>{};
}

std::vector<int32_t> DeckIds(const std::vector<CardPtr>& cards)
{
    std::vector<int32_t> ids;
    for (const CardPtr& card : cards)
        if (card) ids.push_back(card->CardValue);
    return ids;
}

void Refresh(const std::vector<CardPtr>& cards)
{
    EventMgr::Instance().PushEvent(EventEnum::InvertSoldierRefreshShow, engine::Args::Of(DeckIds(cards)));
}

void Destroy(const std::vector<CardPtr>& cards)
{
    GameControl* fight = GameControl::Current();
    if (!fight) return;
    const auto remove = [](std::vector<CardPtr>& list, const CardPtr& card) {
        if (auto it = std::find(list.begin(), list.end(), card); it != list.end()) list.erase(it);
    };
    // Walks a copy, because the loop erases from the hand and the heroes' effects may change it
    // too.
    const std::vector<CardPtr> table = fight->playerCardList;
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        const CardPtr card = *it;
        // Cards that are not in the hand are passed over: they are neither lost nor shown to the
        // heroes.
        if (std::find(cards.begin(), cards.end(), card) == cards.end()) continue;
        remove(fight->playerCardList, card);
        remove(fight->selectedCardList, card);
        // The card is out of both lists and marked lost before the heroes act, so their effects
        // see the state after the removal.
        card->SetIsLost(1);
        HeroCollect::Instance().RunMoment(MagicEventEnum::RemoveSoldier, card);
    }
}

}  // namespace TableCards
