#include "content/heroes/effects/HeroEffectBodies.h"

namespace HeroEffectBodies {

HeroCollect::SkillHandle Skill(std::string_view)
{
    return nullptr;
}

HeroCollect::ShowSkillHandle ShowSkill(std::string_view)
{
    return nullptr;
}

}  // namespace HeroEffectBodies
