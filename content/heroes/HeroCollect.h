#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stand-in for the hero roster: the line-up, the row lookup, the effect dispatch by name that the
// fight's hook points call (handlers are registered by tests), the repeat counts and elite ranks of
// the scoring, the removal and the hero places, and the shell's calls (recorded); the hero roster
// replaces it.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/fight/RoundData.h"
#include "config/TableLookup.h"
#include "content/heroes/HeroData.h"
#include "content/heroes/HeroInfo.h"
#include "core/events/EventMgr.h"
#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class HeroCollect : public Singleton<HeroCollect> {
public:
    using Handler = std::function<RoundDataPtr(RoundDataPtr)>;

    void Init() override { StandInCalls::Record("HeroCollect.Init"); }
    void SaveData() { StandInCalls::Record("HeroCollect.SaveData"); }
    void SetData() { StandInCalls::Record("HeroCollect.SetData"); }
    void Dispose() override {}
    const Table::HeroCfg* GetHero(int32_t id) const { return Table::Find<Table::TbHero>(id); }

    // Runs the handler named by the hero row's Skill; the record comes back unchanged for a name
    // without a handler or a hero that the fight has disabled.
    RoundDataPtr HeroSkill(RoundDataPtr data) const;

    // Line-up heroes whose row's Skill is the name.
    int32_t hasTwoSameHero(const std::string& skill) const
    {
        int32_t count = 0;
        for (const HeroInfoPtr& hero : heroCardList) {
            const Table::HeroCfg* row = hero ? GetHero(hero->tableId) : nullptr;
            if (row && row->Skill == skill) ++count;
        }
        return count;
    }
    static bool isElite(int32_t rank) { return HeroData::Instance().ChangeElite || rank > 10 || rank == 1; }

    void RemoveHeroListId(const HeroInfoPtr& hero)
    {
        const auto it = std::find(heroCardList.begin(), heroCardList.end(), hero);
        if (it == heroCardList.end()) return;
        heroCardList.erase(it);
        EventMgr::Instance().PushEvent(EventEnum::RemoveHero, engine::Args::Of(hero->tableId));
    }
    void SetHeroMaxNum(int32_t num)
    {
        heroMaxNum += num;
        EventMgr::Instance().PushEvent(EventEnum::OnHeroSlotAdd);
    }

    std::vector<HeroInfoPtr> heroCardList;  // empty slots hold none
    std::map<std::string, Handler> handlers;
    int32_t heroMaxNum = 0;
};
