#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stand-in for the bosses: the fields that dealing and the fight read and write, the row lookup, the
// ability dispatch by the row's BossSkill (abilities are registered by tests), the event mask, the
// random disabled hero, the city defence (the given defence unchanged) and the boss draw of the run
// start, which opens the run screen (recorded); the bosses replace it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/hands/PlayCardTypeEnum.h"
#include "config/TableLookup.h"
#include "core/singleton/Singleton.h"
#include "engine/BigInteger.h"

class BossCollect : public Singleton<BossCollect> {
public:
    void Init() override {}
    void Dispose() override {}
    // Opens the run screen, or resets it when it is open, then offers the beginner's choice.
    void InitBossLevel();

    const Table::BossCardCfg* GetBossCard(int32_t id) const { return Table::Find<Table::TbBossCard>(id); }
    MagicEventEnum BossEventEnum(int32_t id) const
    {
        const Table::BossCardCfg* row = GetBossCard(id);
        return row ? row->EventType : MagicEventEnum::Null;
    }
    void BossSkill(int32_t id)
    {
        const Table::BossCardCfg* row = GetBossCard(id);
        if (!row) return;
        const auto it = abilities.find(row->BossSkill);
        if (it != abilities.end()) it->second();
    }
    engine::BigInteger BossAddDefense(const engine::BigInteger& defense, int32_t /*bossId*/, int32_t /*level*/) const
    {
        return defense;
    }
    // Empties the fight's disabled heroes and disables the first hero of the line-up.
    void RandomHeroDisabled();

    std::string weakenCardColor;
    int32_t clickCardValue = 0;
    PlayCardTypeEnum cardType = PlayCardTypeEnum::Null;
    std::vector<int32_t> weakenPlayCardList;
    std::map<std::string, std::function<void()>> abilities;
};
