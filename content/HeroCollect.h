#pragma once
// Stand-in for the hero roster: the line-up, the row lookup and the effect dispatch by name that
// adding a soldier uses, and the shell's calls (recorded); the hero roster replaces it.
#include "battle/BattleConfig.h"
#include "battle/RoundData.h"
#include "content/HeroInfo.h"
#include "core/Singleton.h"
#include "core/StandInCalls.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class HeroCollect : public Singleton<HeroCollect> {
public:
    using Handler = std::function<RoundDataPtr(RoundDataPtr)>;

    void Init() override { StandInCalls::Record("HeroCollect.Init"); }
    void SaveData() { StandInCalls::Record("HeroCollect.SaveData"); }
    void Dispose() override {}
    const HeroCfg* GetHero(int32_t id) const { return BattleConfig::FindHero(id); }
    RoundDataPtr HeroSkill(RoundDataPtr data) const
    {
        if (!data || !data->heroInfo) return data;
        const HeroCfg* row = GetHero(data->heroInfo->tableId);
        if (!row) return data;
        const auto it = handlers.find(row->Skill);
        return it == handlers.end() ? data : it->second(data);
    }

    std::vector<HeroInfoPtr> heroCardList;  // empty slots hold none
    std::map<std::string, Handler> handlers;
};
