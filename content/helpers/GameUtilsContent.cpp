/*
 * Connects the core text helpers to content data: each overload finds the star, name or hand type
 * name and leaves the formatting to the GameUtils overload that takes plain values.
 */
#include "content/helpers/GameUtilsContent.h"

#include "battle/hands/GameCore.h"
#include "content/heroes/HeroCollect.h"
#include "core/helpers/GameUtils.h"

namespace GameUtils {

std::string GetHeroQualityName(const Table::HeroCfg& row)
{
    return GetHeroQualityName(row.Star, row.Name);
}

std::string GetHeroQualityName(const HeroInfo& hero)
{
    const Table::HeroCfg* row = HeroCollect::Instance().GetHero(hero.tableId);
    if (!row) return "";
    return GetHeroQualityName(row->Star, row->Name, HeroTypePrefix(hero.HeroType));
}

std::string GetZhenXingMax(std::string_view levelInfo)
{
    // The core helper cannot name hand types itself, so it gets the lookup as a callback.
    return GetZhenXingMax(levelInfo,
                          [](int32_t type) { return GameCore::CardTypeMap(static_cast<PlayCardTypeEnum>(type)); });
}

}  // namespace GameUtils
