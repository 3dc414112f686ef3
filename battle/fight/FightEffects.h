#pragma once
// The small shared moves of the fight and its scoring: pushing a display event, playing an effect
// sound, and testing a row's moment mask.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "config/ConfigEnums.h"
#include "content/heroes/HeroInfo.h"
#include "core/events/EventEnum.h"
#include "engine/Args.h"

namespace FightEffects {

void Push(EventEnum event, const engine::Args& args = {});
void Sound(const char* path);
// Harnesses that run fights faster than frames (benchmarks, whole-run checks) can turn the fight's
// effect sounds off: voices go back to their pool only as frames pass. On by default.
void SetSoundsOn(bool on);
// While a recorder is set, Sound hands it the clip instead of playing it (the scoring's computation).
void SetSoundRecorder(std::function<void(const char* path)> recorder);
bool HasMoment(MagicEventEnum mask, MagicEventEnum moment);
// The line-up's heroes whose row has the moment, with their positions, taken before any of them acts.
std::vector<std::pair<int32_t, HeroInfoPtr>> HeroesWith(MagicEventEnum moment);

}  // namespace FightEffects
