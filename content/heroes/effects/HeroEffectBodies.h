#pragma once
// The hero handler bodies that are built, by handler name; the handler files of each family of hero
// effects add theirs here.
#include <string_view>

#include "content/heroes/HeroCollect.h"

namespace HeroEffectBodies {

// None while the name has no body.
HeroCollect::SkillHandle Skill(std::string_view name);
HeroCollect::ShowSkillHandle ShowSkill(std::string_view name);

}  // namespace HeroEffectBodies
