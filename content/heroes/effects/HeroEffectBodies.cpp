/*
 * Builds the two tables of handler bodies once, by running each family's Register over them, and
 * answers lookups by name. Skill and ShowSkill both go through Built, so the first lookup of
 * either kind fills both tables. A name without a body gives an empty handle, which the caller
 * must test before calling.
 */
#include "content/heroes/effects/HeroEffectBodies.h"

#include "content/heroes/effects/HeroEffectFamilies.h"

namespace HeroEffectBodies {

namespace {

struct Bodies {
    HeroEffectKit::SkillTable skills;
    HeroEffectKit::ShowTable shows;
    Bodies()
    {
        FixedScoringEffects::Register(skills, shows);
        GrowingCounterEffects::Register(skills, shows);
        GoldEffects::Register(skills, shows);
        ItemEffects::Register(skills, shows);
        DeckEffects::Register(skills, shows);
        HandLimitEffects::Register(skills, shows);
        RosterEffects::Register(skills, shows);
        RunFlagEffects::Register(skills, shows);
        RemovalEffects::Register(skills, shows);
    }
};

const Bodies& Built()
{
    // Filled on the first call and kept; a Register that looked a name up through here would
    // re-enter this initialisation, which is undefined.
    static const Bodies bodies;
    return bodies;
}

}  // namespace

HeroCollect::SkillHandle Skill(std::string_view name)
{
    const HeroCollect::SkillHandle* body = Built().skills.Find(name);
    return body ? *body : nullptr;
}

HeroCollect::ShowSkillHandle ShowSkill(std::string_view name)
{
    const HeroCollect::ShowSkillHandle* body = Built().shows.Find(name);
    return body ? *body : nullptr;
}

}  // namespace HeroEffectBodies
