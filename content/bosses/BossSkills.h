#pragma once
// The 24 boss abilities, each a short function registered under the name a boss row gives in
// BossSkill. A fight flag acts from the moment its ability runs until the fight ends.
#include "content/bosses/BossCollect.h"

namespace BossSkills {

// Adds the abilities in their registration order.
void Register(HandlerTable<BossCollect::BossSkilllHandle>& table);

}  // namespace BossSkills
