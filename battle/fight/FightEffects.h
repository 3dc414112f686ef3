#pragma once
// The small shared moves of the fight and its scoring: pushing a display event, playing an effect
// sound, and testing a row's moment mask.
#include "config/ConfigEnums.h"
#include "core/events/EventEnum.h"
#include "engine/Args.h"

namespace FightEffects {

void Push(EventEnum event, const engine::Args& args = {});
void Sound(const char* path);
bool HasMoment(MagicEventEnum mask, MagicEventEnum moment);

}  // namespace FightEffects
