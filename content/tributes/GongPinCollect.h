#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the tributes until they are built: the run's tributes, the row lookup, the ability
// dispatch by the row's Skill (abilities are registered by tests; a fired tribute leaves the list,
// except those of ShopHero and tribute 18), the save the shell calls at focus loss and the tribute
// draw of the run start, recorded.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/TableLookup.h"
#include "core/events/EventMgr.h"
#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class GongPinCollect : public Singleton<GongPinCollect> {
public:
    void Init() override {}
    void Dispose() override {}
    void SaveData() { StandInCalls::Record("GongPinCollect.SaveData"); }

    const Table::GongPinCfg* GetGongPinCard(int32_t id) const
    {
        return id == 0 ? nullptr : Table::Find<Table::TbGongPin>(id);
    }
    void GongPinSkill(int32_t id)
    {
        const Table::GongPinCfg* row = GetGongPinCard(id);
        if (!row) return;
        const auto it = abilities.find(row->Skill);
        if (it == abilities.end()) return;
        it->second();
        if (row->EventType == GongPinEnum::ShopHero || id == 18) return;
        const auto held = std::find(gongPinList.begin(), gongPinList.end(), id);
        if (held != gongPinList.end()) gongPinList.erase(held);
    }

    // Gains a tribute: it joins the owned list (the tributes' own rules are not built yet).
    void AddGongPin(int32_t id)
    {
        if (!GetGongPinCard(id)) return;
        gongPinList.push_back(id);
        EventMgr::Instance().PushEvent(EventEnum::RefreshLabel);
    }

    std::vector<int32_t> gongPinList;
    std::map<std::string, std::function<void()>> abilities;
    void RandomGongPinLevel(int count)
    {
        StandInCalls::Record("GongPinCollect.RandomGongPinLevel " + std::to_string(count));
    }
};
