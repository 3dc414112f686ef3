#pragma once
// Runs a hook moment on the roster: every owned hero whose row names the moment, left to right over the
// line-up as it stood (a hook may change the roster), with a new context that fill completes; a hero
// whose effect took is shown with its result (HeroCardScoreShow).
#include <functional>

#include "battle/fight/RoundData.h"

namespace RosterHooks {

void Run(MagicEventEnum moment, const std::function<void(RoundData&)>& fill = nullptr);

}  // namespace RosterHooks
