#pragma once
// Each family of hero effects adds its built handlers, under their own names, to the two tables.
#include "content/heroes/effects/HeroEffectKit.h"

namespace FixedScoringEffects {
void Register(HeroEffectKit::SkillTable& skills, HeroEffectKit::ShowTable& shows);
}

namespace GrowingCounterEffects {
void Register(HeroEffectKit::SkillTable& skills, HeroEffectKit::ShowTable& shows);
}
