#pragma once
// The looping background music with a one-second cross-fade, and the one-shot effects of every screen
// on a pool of audio sources. It applies the player's two volumes, trims idle sources and counts the
// streak of scoring sounds that speeds up the scoring display (Global::playCaedSpeed).
//
// Sources are held by handle: a fade or the upkeep never touches a source that was destroyed
// elsewhere. The volumes are those of the settings record of the player whose id the save gateway
// holds: read at Init (player 0 before login) and read again whenever that id changes, so the
// logged-in player's saved volumes apply after a restart.
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton/SceneSingleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Handle.h"

class AudioManager : public SceneSingleton<AudioManager> {
public:
    enum class Fade { In = 0, Out = 1 };

    static constexpr float FadeSeconds = 1.f;
    static constexpr float TrimSeconds = 30.f;
    static constexpr size_t KeptIdleSources = 10;

    // Keeps the manager's object across scenes, reads the volumes and empties the lists.
    void Init();
    // Switches the music; the track that plays already keeps playing untouched.
    void PlayBackground(const std::string& path);
    // Plays an effect (the empty name is the open-button sound) on a pooled or new source, placed
    // under the manager's object, or under the parent of node when one is given.
    engine::Handle<engine::AudioSource> AddSoundEffect(std::string audioName = {}, bool isLoop = false,
                                                       engine::SceneObject* node = nullptr);
    // Both store the value in the settings record at once.
    void SetSoundVolume(float value);
    void SetEffectVolume(float value);
    // Once a frame: effect volumes, finished effects back to the pool, the idle trim.
    void Tick();
    // The built-in sound of a path; none when missing.
    std::shared_ptr<const engine::AudioClip> GetResource(std::string_view path) const;

    float MusicVolume() const { return musicVolume; }
    float EffectVolume() const { return effectVolume; }
    engine::AudioSource* CurAudioSource() const { return curAudioSource.Get(); }
    const std::list<engine::Handle<engine::AudioSource>>& SoundEffects() const { return soundEffects; }
    const std::deque<engine::Handle<engine::AudioSource>>& SoundEffectsPools() const { return soundEffectsPools; }
    size_t StreakLength() const { return sameSoundEffectStack.size(); }

protected:
    void OnDestroy() override;

private:
    void ApplySettings();
    void CountStreak(std::string_view path);
    engine::AudioSource* TakeSource(engine::SceneObject* node);

    float musicVolume = 0.f;
    float effectVolume = 0.f;
    engine::Handle<engine::AudioSource> curAudioSource;
    std::list<engine::Handle<engine::AudioSource>> soundEffects;
    std::deque<engine::Handle<engine::AudioSource>> soundEffectsPools;
    std::vector<std::string> sameSoundEffectStack;
    std::vector<std::string> filterNames;
    float tempTime = 0.f;
    int64_t settingsPlayer = 0;
};
