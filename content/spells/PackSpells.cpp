/*
 * Picks which shown cards of a pack are destroyed or which rank they take, drawing from a
 * generator seeded only by the level, so each call within a level starts the same sequence again.
 */
#include "content/spells/PackSpells.h"

#include <set>

#include "battle/run/BattleManager.h"
#include "battle/run/DrawSite.h"
#include "battle/run/SeedCollect.h"
#include "content/families/TableCardEvents.h"
#include "content/families/TableCards.h"
#include "engine/Random.h"

namespace PackSpells {

namespace {

engine::Random PackStream()
{
    return engine::Random(SeedCollect::Instance().getRandomSeed(BattleManager::Instance().Level, DrawSite::FaShu, 0));
}

}  // namespace

std::vector<CardPtr> ChooseDestroyed(int32_t count)
{
    std::vector<CardPtr> live;
    for (const CardPtr& card : TableCards::OnTable())
        if (card && card->IsLost == 0) live.push_back(card);
    const auto m = static_cast<int32_t>(live.size());
    engine::Random random = PackStream();
    // Returning here is also what keeps the loop below finite when too few cards are live.
    if (count >= m) return live;
    std::vector<CardPtr> chosen;
    std::set<int32_t> ids;
    // Repeated draws are thrown away by CardValue, so the live cards need at least count different
    // values.
    while (static_cast<int32_t>(chosen.size()) < count) {
        const CardPtr& card = live[static_cast<std::size_t>(random.Range(0, m))];
        if (ids.insert(card->CardValue).second) chosen.push_back(card);
    }
    return chosen;
}

int32_t ChangedRank()
{
    engine::Random random = PackStream();
    return 1 + random.Range(0, 13);
}

void ChangeShownRanks()
{
    ShownRanksChanged changed{ChangedRank(), {}};
    for (const CardPtr& card : TableCards::OnTable()) {
        if (!card || card->IsOut != 0) continue;
        card->ChangeCardValue(changed.rank);
        changed.changed.push_back(card->CardValue);
    }
    // Sent even when no card changed, with an empty list.
    PushPayload<EventEnum::OnChangeSoldiersValue>(std::move(changed));
}

}  // namespace PackSpells
