/*
 * Plays one music track and any number of effects through engine audio sources. Init comes first,
 * as it installs the audio engine and loads the volumes. PlayBackground replaces the current music
 * source and leaves both volume ramps to routines. An effect source travels from the idle pool, or
 * from a new object, into the list of playing effects, and Tick brings it back once it is silent.
 * Without Tick the pool is never refilled and a change of player goes unnoticed.
 */
#include "core/audio/AudioManager.h"

#include <algorithm>

#include "core/audio/AudioConst.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kStreakStep = 0.2f;
constexpr float kStreakCap = 2.f;

// Volumes are kept as the player set them; the mixer gets them within 0..1 (NaN as silence).
float MixerVolume(float volume)
{
    // The test is written as "> 0" because a comparison with NaN is false, which sends NaN to 0
    // along with negative values; 1.7 becomes 1.
    return volume > 0.f ? std::min(volume, 1.f) : 0.f;
}

// Moves the source's volume between silence and the music volume over seconds of game time; an Out
// fade then destroys the source. The music volume is read at every step, so a fade running when the
// player's settings are read again ends at the player's volume. Ends quietly when the source is gone.
engine::Routine FadeVolume(engine::Handle<engine::AudioSource> source, float seconds, AudioManager::Fade type,
                           engine::Handle<AudioManager> owner)
{
    // The owner is held by handle too: if the manager goes while a fade runs, the volume reads as
    // 0.
    auto volume = [owner] { return owner ? MixerVolume(owner->MusicVolume()) : 0.f; };
    if (seconds <= 0.f) {
        const float end = type == AudioManager::Fade::In ? volume() : 0.f;
        if (engine::AudioSource* playing = source.Get()) playing->SetVolume(end);
        // Destroys the component only. Music sources sit on the manager's own object, which has to
        // survive.
        if (type == AudioManager::Fade::Out) engine::Destroy(source.Get());
        co_return;
    }
    // The fade runs on i from 0 to 1. With one second and frames of 0.1 s, i grows by 0.1 a step,
    // so the first step of an In fade sets a tenth of the music volume.
    const float step = 1.f / seconds;
    float i = 0.f;
    while (i <= 1.f) {
        const float advance = step * static_cast<float>(engine::Time::DeltaTime());
        i += advance;
        engine::AudioSource* playing = source.Get();
        // Fetched again after every wait, since the source may have been destroyed in the
        // meantime.
        if (!playing) co_return;
        const float start = type == AudioManager::Fade::In ? 0.f : volume();
        const float end = type == AudioManager::Fade::In ? volume() : 0.f;
        // The last step usually overshoots, say from 0.95 to 1.05; the clamp makes it land exactly
        // on the end volume.
        playing->SetVolume(start + std::clamp(i, 0.f, 1.f) * (end - start));
        co_await engine::WaitSeconds(advance);
    }
    if (type == AudioManager::Fade::Out) engine::Destroy(source.Get());
}

}  // namespace

void AudioManager::Init()
{
    engine::Audio::Install();
    Object().SetKeepAcrossScenes(true);
    ApplySettings();
    soundEffects.clear();
    soundEffectsPools.clear();
    sameSoundEffectStack.clear();
    filterNames = {AudioConst::Huo_Yan_Dian_Ran};
    tempTime = 0.f;
}

void AudioManager::ApplySettings()
{
    PlayerDataManager& gateway = PlayerDataManager::Instance();
    // Remembered so that Tick can tell when another player's settings are due.
    settingsPlayer = gateway.PlayerId();
    const GameSettingSaveData settings = gateway.GetGameSettingSaveData();
    musicVolume = settings.volume;
    effectVolume = settings.effVolume;
    if (engine::AudioSource* music = curAudioSource.Get()) music->SetVolume(MixerVolume(musicVolume));
}

std::shared_ptr<const engine::AudioClip> AudioManager::GetResource(std::string_view path) const
{
    return engine::Audio::Instance().LoadClip(path);
}

void AudioManager::PlayBackground(const std::string& path)
{
    std::shared_ptr<const engine::AudioClip> clip = GetResource(path);
    if (engine::AudioSource* playing = curAudioSource.Get()) {
        // Compares the clip objects, not the paths. Returning here keeps a repeated request from
        // restarting the track.
        if (playing->Clip() == clip) return;
        // The routine gets its own copy of the handle, so it goes on fading the old source after
        // curAudioSource is pointed at the new one below.
        StartRoutine(FadeVolume(curAudioSource, FadeSeconds, Fade::Out, engine::Handle<AudioManager>(this)));
    }
    engine::AudioSource* music = Object().AddComponent<engine::AudioSource>();
    curAudioSource = music;
    music->SetClip(clip);
    music->SetLoop(true);
    music->SetVolume(MixerVolume(musicVolume));
    music->Play();
    StartRoutine(FadeVolume(curAudioSource, FadeSeconds, Fade::In, engine::Handle<AudioManager>(this)));
}

engine::AudioSource* AudioManager::TakeSource(engine::SceneObject* node)
{
    // A pooled handle may point to a source destroyed since; such entries are dropped until a live
    // one turns up. A reused source stays under the parent it already has, so node matters only
    // when a new object is created.
    while (!soundEffectsPools.empty()) {
        engine::Handle<engine::AudioSource> idle = soundEffectsPools.front();
        soundEffectsPools.pop_front();
        if (engine::AudioSource* source = idle.Get()) {
            source->SetClip(std::shared_ptr<const engine::AudioClip>());
            return source;
        }
    }
    engine::SceneObject* parent = node ? node->Parent() : &Object();
    return engine::SceneObject::Create("AudioSource", parent)->AddComponent<engine::AudioSource>();
}

engine::Handle<engine::AudioSource> AudioManager::AddSoundEffect(std::string audioName, bool isLoop,
                                                                 engine::SceneObject* node)
{
    if (audioName.empty()) audioName = AudioConst::Button_Open;
    engine::AudioSource* source = TakeSource(node);
    if (!source) return {};
    source->Object().SetName(audioName);
    source->SetClip(GetResource(audioName));
    source->SetLoop(isLoop);
    source->SetVolume(MixerVolume(effectVolume));
    CountStreak(audioName);
    source->Play();
    soundEffects.emplace_back(source);
    return soundEffects.back();
}

void AudioManager::CountStreak(std::string_view path)
{
    // Filtered sounds neither extend nor end the streak.
    if (std::find(filterNames.begin(), filterNames.end(), path) != filterNames.end()) return;
    if (path != AudioConst::Card_Score) {
        // Ends the streak but leaves the speed gained so far in Global::playCaedSpeed.
        sameSoundEffectStack.clear();
        return;
    }
    if (sameSoundEffectStack.empty()) {
        sameSoundEffectStack.emplace_back(path);
        return;
    }
    sameSoundEffectStack.emplace_back(path);
    // The stack holds at least two entries here, so the subtraction cannot wrap. The 2nd scoring
    // sound gives n = 0 and the 6th gives n = 4: the speed rises by 0.2 on the 2nd, 6th, 10th and
    // so on, up to 2.
    const size_t n = sameSoundEffectStack.size() - 2;
    if (n % 4 == 0) Global::playCaedSpeed += kStreakStep;
    Global::playCaedSpeed = std::min(Global::playCaedSpeed, kStreakCap);
}

void AudioManager::SetSoundVolume(float value)
{
    musicVolume = value;
    if (engine::AudioSource* music = curAudioSource.Get()) music->SetVolume(MixerVolume(musicVolume));
    PlayerDataManager& gateway = PlayerDataManager::Instance();
    // Reads the whole record and changes one field, so that saving does not overwrite the other
    // settings.
    GameSettingSaveData settings = gateway.GetGameSettingSaveData();
    settings.volume = musicVolume;
    gateway.SaveByJsonEx(PlayerDataConst::GameSettingSaveData, settings);
}

void AudioManager::SetEffectVolume(float value)
{
    // Effects already playing take up the new volume at the next Tick.
    effectVolume = value;
    PlayerDataManager& gateway = PlayerDataManager::Instance();
    GameSettingSaveData settings = gateway.GetGameSettingSaveData();
    settings.effVolume = effectVolume;
    gateway.SaveByJsonEx(PlayerDataConst::GameSettingSaveData, settings);
}

void AudioManager::Tick()
{
    if (PlayerDataManager::Instance().PlayerId() != settingsPlayer) ApplySettings();

    for (auto it = soundEffects.begin(); it != soundEffects.end();) {
        engine::AudioSource* source = it->Get();
        if (!source) {
            // erase returns the following element, so the iterator advances only on the path that
            // keeps the entry.
            it = soundEffects.erase(it);
            continue;
        }
        source->SetVolume(MixerVolume(effectVolume));
        if (!source->IsPlaying()) {
            source->SetClip(std::shared_ptr<const engine::AudioClip>());
            soundEffectsPools.push_back(*it);
            it = soundEffects.erase(it);
            continue;
        }
        ++it;
    }

    tempTime += static_cast<float>(engine::Time::DeltaTime());
    if (tempTime > TrimSeconds) {
        // Removes the longest idle sources first: a pool of 14 loses the 4 at its front. Here the
        // whole object goes, because each effect source was created on an object of its own.
        while (soundEffectsPools.size() > KeptIdleSources) {
            engine::Handle<engine::AudioSource> oldest = soundEffectsPools.front();
            soundEffectsPools.pop_front();
            if (engine::AudioSource* source = oldest.Get()) engine::Destroy(&source->Object());
        }
        tempTime = 0.f;
    }
}

void AudioManager::OnDestroy()
{
    soundEffects.clear();
    curAudioSource.Reset();
    soundEffectsPools.clear();
    sameSoundEffectStack.clear();
    SceneSingleton<AudioManager>::OnDestroy();
}
