/*
 * Declares one Register per family, all with the same signature, so that the Bodies constructor
 * can run them in turn over one shared pair of tables. A family without display handlers still
 * takes the second table and ignores it, as ItemEffects does. A new family needs a declaration
 * here and a call in that constructor, or its handlers are not found.
 */
#pragma once
// Each family of hero effects adds its built handlers, under their own names, to the two tables.
#include "content/heroes/effects/HeroEffectKit.h"

namespace FixedScoringEffects {
void Register(HeroEffectKit::SkillTable& skills, HeroEffectKit::ShowTable& shows);
}

namespace GrowingCounterEffects {
void Register(HeroEffectKit::SkillTable& skills, HeroEffectKit::ShowTable& shows);
}

namespace GoldEffects {
void Register(HeroEffectKit::SkillTable& skills, HeroEffectKit::ShowTable& shows);
}

namespace ItemEffects {
void Register(HeroEffectKit::SkillTable& skills, HeroEffectKit::ShowTable& shows);
}

namespace DeckEffects {
void Register(HeroEffectKit::SkillTable& skills, HeroEffectKit::ShowTable& shows);
}

namespace HandLimitEffects {
void Register(HeroEffectKit::SkillTable& skills, HeroEffectKit::ShowTable& shows);
}

namespace RosterEffects {
void Register(HeroEffectKit::SkillTable& skills, HeroEffectKit::ShowTable& shows);
}

namespace RunFlagEffects {
void Register(HeroEffectKit::SkillTable& skills, HeroEffectKit::ShowTable& shows);
}

namespace RemovalEffects {
void Register(HeroEffectKit::SkillTable& skills, HeroEffectKit::ShowTable& shows);
}
