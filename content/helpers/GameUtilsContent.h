#pragma once
// The common helpers that take a hero row, an owned hero or a run's level info: they need the hero
// table and the hand-type names, which live above the core helpers they build on.
#include <string>
#include <string_view>

#include "config/ContentRecords.h"
#include "content/heroes/HeroInfo.h"

namespace GameUtils {

// The row's name in the colour of its star.
std::string GetHeroQualityName(const Table::HeroCfg& row);
// The hero's name in the colour of its row's star, its kind ("[永恒]", "[易腐]", "[租借]") in front;
// the empty text (and an error line from the lookup) when the table has no such hero.
std::string GetHeroQualityName(const HeroInfo& hero);
// The best hand type's name and level of a level-info text ("type:level:count" entries).
std::string GetZhenXingMax(std::string_view levelInfo);

}  // namespace GameUtils
