#include "content/families/TableCards.h"

#include "battle/fight/GameControl.h"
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

}  // namespace TableCards
