#include "battle/fight/FightEffects.h"

#include "core/audio/AudioManager.h"
#include "core/events/EventMgr.h"

namespace FightEffects {
namespace {
bool soundsOn = true;
}

void Push(EventEnum event, const engine::Args& args)
{
    EventMgr::Instance().PushEvent(event, args);
}

void SetSoundsOn(bool on)
{
    soundsOn = on;
}

void Sound(const char* path)
{
    if (!soundsOn) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect(path);
}

bool HasMoment(MagicEventEnum mask, MagicEventEnum moment)
{
    return (static_cast<int32_t>(mask) & static_cast<int32_t>(moment)) != 0;
}

}  // namespace FightEffects
