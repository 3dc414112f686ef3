#pragma once
// A sound source on a scene object: a clip, looping or not, at a volume. It stops when its object
// goes inactive or is destroyed. Template properties: "clip" (a resource path such as
// "Audio/anniu_kaiqi"), "loop", "volume", "playOnAwake".
#include <memory>
#include <string_view>

#include "engine/audio/AudioVoice.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    void SetClip(std::shared_ptr<const AudioClip> clip) { voice.SetClip(std::move(clip)); }
    // Null for a missing clip (logged once by the audio system).
    void SetClip(std::string_view path);
    const std::shared_ptr<const AudioClip>& Clip() const { return voice.Clip(); }
    void SetLoop(bool on) { voice.SetLoop(on); }
    bool Loop() const { return voice.Loop(); }
    void SetVolume(float volume) { voice.SetVolume(volume); }
    float Volume() const { return voice.Volume(); }

    void Play();
    void Stop() { voice.Stop(); }
    bool IsPlaying() const { return voice.IsPlaying(); }

protected:
    void Awake() override;
    void OnDisable() override { voice.Stop(); }
    void OnDestroy() override { voice.Stop(); }
    void Deserialize(const Properties& properties) override;

private:
    AudioVoice voice;
    bool playOnAwake = false;
};

}  // namespace engine
