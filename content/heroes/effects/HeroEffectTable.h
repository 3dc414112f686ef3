#pragma once
// The names of the hero effect, removal and display handlers in their registration order (the
// configuration's list of them), and the handler registered under each: its body where it is built,
// else one that changes nothing and reports the name as not built.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/heroes/HeroCollect.h"

namespace HeroEffectTable {

extern const std::array<std::string_view, 154>& SkillNames;
extern const std::array<std::string_view, 48>& ShowSkillNames;

HeroCollect::SkillHandle SkillHandler(std::string_view name);
HeroCollect::ShowSkillHandle ShowSkillHandler(std::string_view name);
// The registered names whose body is not built yet, in registration order.
std::vector<std::string> SkillsNotBuiltYet();
std::vector<std::string> ShowsNotBuiltYet();

}  // namespace HeroEffectTable
