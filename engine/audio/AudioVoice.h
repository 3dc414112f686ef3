#pragma once
// One sound at a time: a clip, looping or not, at a volume. The voice is taken from the back end
// at the first Play and given back when this object goes. A voice with no clip plays nothing.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioVoice {
public:
    AudioVoice() = default;
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Changing the clip stops the current sound.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    void SetLoop(bool on) { loop = on; }
    bool Loop() const { return loop; }
    // Clamped to 0..1; a playing sound takes it at once.
    void SetVolume(float volume);
    float Volume() const { return volume; }

    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    bool HasVoice() const;

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1.f;
    int voice = -1;
    int generation = -1;
};

}  // namespace engine
