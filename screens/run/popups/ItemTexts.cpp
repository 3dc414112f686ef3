/*
 * Fills description templates, and joins a hero's skill text with its weapon text.
 */
#include "screens/run/popups/ItemTexts.h"

#include "battle/weapons/WeaponCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/ShopItem.h"

namespace ItemTexts {

std::string FormatArg(std::string format, const std::string& value)
{
    // The search goes on past the inserted text, so a value containing "{0}" cannot loop forever.
    for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size()))
        format.replace(at, 3, value);
    return format;
}

std::string HeroDescription(const ShopItem& hero)
{
    return FormatArg(hero.Desc(), HeroCollect::Instance().HeroShowSkill(hero.heroInfo)) +
           WeaponCollect::Instance().GetHeroWeaponDes(hero.heroInfo);
}

}  // namespace ItemTexts
