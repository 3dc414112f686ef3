/*
 * Gives every handler name something callable: the body from HeroEffectBodies, or else a fallback
 * that reports the name and passes the round through unchanged or shows empty text. The two
 * not-built lists ask the same lookup, so they name the configured handlers that get the fallback.
 */
#include "content/heroes/effects/HeroEffectTable.h"

#include <string>

#include "config/HandlerNames.h"
#include "content/families/UnbuiltEffect.h"
#include "content/heroes/effects/HeroEffectBodies.h"

namespace HeroEffectTable {

// The array sizes are part of the types, so a changed number of configured names stops compiling
// until the sizes here and in the header follow.
const std::array<std::string_view, 154>& SkillNames = Table::HandlerNames::HeroSkills;
const std::array<std::string_view, 48>& ShowSkillNames = Table::HandlerNames::HeroShowSkills;

std::vector<std::string> SkillsNotBuiltYet()
{
    std::vector<std::string> names;
    for (std::string_view name : SkillNames)
        if (!HeroEffectBodies::Skill(name)) names.emplace_back(name);
    return names;
}

std::vector<std::string> ShowsNotBuiltYet()
{
    std::vector<std::string> names;
    for (std::string_view name : ShowSkillNames)
        if (!HeroEffectBodies::ShowSkill(name)) names.emplace_back(name);
    return names;
}

HeroCollect::SkillHandle SkillHandler(std::string_view name)
{
    if (HeroCollect::SkillHandle body = HeroEffectBodies::Skill(name)) return body;
    // The name is copied into a string because the handler can outlive the characters the view
    // points to.
    return [name = std::string(name)](RoundDataPtr data) {
        UnbuiltEffect::Report("HeroCollect", name);
        return data;
    };
}

HeroCollect::ShowSkillHandle ShowSkillHandler(std::string_view name)
{
    if (HeroCollect::ShowSkillHandle body = HeroEffectBodies::ShowSkill(name)) return body;
    return [name = std::string(name)](const HeroInfoPtr&) {
        UnbuiltEffect::Report("HeroCollect", name);
        return std::string();
    };
}

}  // namespace HeroEffectTable
