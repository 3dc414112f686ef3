/*
 * Plays one clip through a back end voice that is opened at the first Play and kept for later
 * ones. The voice id is stored with the audio generation it came from. HasVoice compares that with
 * the current one, so after Audio::Init or Shutdown an old id is ignored instead of reaching a new
 * back end.
 */
#include "engine/audio/AudioVoice.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

AudioVoice::~AudioVoice()
{
    if (HasVoice()) Audio::Instance().Backend().CloseVoice(voice);
}

bool AudioVoice::HasVoice() const
{
    return voice >= 0 && generation == Audio::Instance().Generation();
}

void AudioVoice::SetClip(std::shared_ptr<const AudioClip> c)
{
    // Setting the same clip again leaves its sound running.
    if (c == clip) return;
    Stop();
    clip = std::move(c);
}

void AudioVoice::SetVolume(float v)
{
    volume = v > 0.f ? (v < 1.f ? v : 1.f) : 0.f;
    if (HasVoice()) Audio::Instance().Backend().SetVolume(voice, volume);
}

void AudioVoice::Play()
{
    Audio& audio = Audio::Instance();
    // A clip from an older generation carries an id of a back end that is gone; it stays silent
    // until loaded anew.
    if (!clip || clip->Generation() != audio.Generation()) return;
    AudioBackend& backend = audio.Backend();
    if (!HasVoice()) {
        voice = backend.OpenVoice();
        generation = audio.Generation();
    }
    backend.Play(voice, clip->Id(), loop, volume);
}

void AudioVoice::Stop()
{
    if (HasVoice()) Audio::Instance().Backend().Stop(voice);
}

bool AudioVoice::IsPlaying() const
{
    return HasVoice() && Audio::Instance().Backend().IsPlaying(voice);
}

}  // namespace engine
