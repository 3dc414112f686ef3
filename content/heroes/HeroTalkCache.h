#pragma once
// The speech lines heroes say on the battle screen, read once from the hero table: lines a hero says
// beside a companion it is owned with (UseSkill) and lines of its own (Death).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/ContentRecords.h"
#include "core/singleton/Singleton.h"

class HeroTalkCache : public Singleton<HeroTalkCache> {
public:
    // Builds the tables unless the companion table exists.
    void Init() override;
    // Drops the companion tables; the next Init builds all three anew.
    void Dispose() override;

    // One line for the hero, or the empty text: a Death hero picks one of its own lines; a UseSkill
    // hero speaks to the leftmost owned companion.
    std::string GetHeroTalkText(const Table::HeroCfg& heroCfg) const;

    std::optional<std::map<int32_t, std::vector<int32_t>>> heroCpIdDic;
    std::optional<std::map<int32_t, std::map<int32_t, std::vector<std::string>>>> heroCpIdTalkDic;
    std::map<int32_t, std::vector<std::string>> heroIdTalkDic;
};
