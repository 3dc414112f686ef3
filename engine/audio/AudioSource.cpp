/*
 * Puts an AudioVoice on a scene object: paths become clips through Audio::LoadClip, and Play is
 * passed on only while the component is active and enabled.
 */
#include "engine/audio/AudioSource.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/scene/Properties.h"

namespace engine {

void AudioSource::SetClip(std::string_view path)
{
    voice.SetClip(Audio::Instance().LoadClip(path));
}

void AudioSource::Play()
{
    if (IsActiveAndEnabled()) voice.Play();
}

void AudioSource::Awake()
{
    if (playOnAwake) voice.Play();
}

void AudioSource::Deserialize(const Properties& properties)
{
    std::string path;
    if (properties.Read("clip", path) && !path.empty()) SetClip(path);
    bool loop = false;
    if (properties.Read("loop", loop)) voice.SetLoop(loop);
    float volume = 1.f;
    if (properties.Read("volume", volume)) voice.SetVolume(volume);
    // Awake reads this flag, so the properties must be loaded before it runs for the flag to
    // count.
    properties.Read("playOnAwake", playOnAwake);
}

}  // namespace engine
