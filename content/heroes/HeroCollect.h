#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stand-in for the hero roster: the line-up, the row lookup and the effect dispatch by name that
// adding a soldier uses, and the shell's calls (recorded); the hero roster replaces it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/fight/RoundData.h"
#include "config/TableLookup.h"
#include "content/heroes/HeroInfo.h"
#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class HeroCollect : public Singleton<HeroCollect> {
public:
    using Handler = std::function<RoundDataPtr(RoundDataPtr)>;

    void Init() override { StandInCalls::Record("HeroCollect.Init"); }
    void SaveData() { StandInCalls::Record("HeroCollect.SaveData"); }
    void Dispose() override {}
    const Table::HeroCfg* GetHero(int32_t id) const { return Table::Find<Table::TbHero>(id); }
    RoundDataPtr HeroSkill(RoundDataPtr data) const
    {
        if (!data || !data->heroInfo) return data;
        const Table::HeroCfg* row = GetHero(data->heroInfo->tableId);
        if (!row) return data;
        const auto it = handlers.find(row->Skill);
        return it == handlers.end() ? data : it->second(data);
    }

    std::vector<HeroInfoPtr> heroCardList;  // empty slots hold none
    std::map<std::string, Handler> handlers;
};
