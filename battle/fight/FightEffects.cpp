/*
 * Gives the fight its event push, its sound output and the list of heroes that act at a given
 * moment. A recorder, when set, takes precedence over both playback and the soundsOn switch.
 */
#include "battle/fight/FightEffects.h"

#include "content/heroes/HeroCollect.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventMgr.h"

namespace FightEffects {
namespace {
bool soundsOn = true;
std::function<void(const char*)> soundRecorder;
}  // namespace

void Push(EventEnum event, const engine::Args& args)
{
    EventMgr::Instance().PushEvent(event, args);
}

void SetSoundsOn(bool on)
{
    soundsOn = on;
}

void SetSoundRecorder(std::function<void(const char* path)> recorder)
{
    soundRecorder = std::move(recorder);
}

void Sound(const char* path)
{
    if (soundRecorder) {
        soundRecorder(path);
        return;
    }
    if (!soundsOn) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect(path);
}

bool HasMoment(MagicEventEnum mask, MagicEventEnum moment)
{
    // The enum values are bit masks: mask 6 contains moment 2, because 6 & 2 is 2, but not moment
    // 1.
    return (static_cast<int32_t>(mask) & static_cast<int32_t>(moment)) != 0;
}

std::vector<std::pair<int32_t, HeroInfoPtr>> HeroesWith(MagicEventEnum moment)
{
    HeroCollect& heroes = HeroCollect::Instance();
    // The copied line-up keeps positions and heroes steady while the list is built; empty slots
    // are skipped but still count in the positions.
    const std::vector<HeroInfoPtr> lineUp = heroes.heroCardList;
    std::vector<std::pair<int32_t, HeroInfoPtr>> acting;
    for (size_t i = 0; i < lineUp.size(); ++i) {
        if (!lineUp[i]) continue;
        const Table::HeroCfg* row = heroes.GetHero(lineUp[i]->tableId);
        if (row && HasMoment(row->EventType, moment)) acting.emplace_back(static_cast<int32_t>(i), lineUp[i]);
    }
    return acting;
}

}  // namespace FightEffects
