#pragma once
// The SDL2_mixer back end. Every voice owns one mixer channel for its whole life, so a voice's
// "is playing" never reports another voice's sound; channels are added as voices open.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class MixerAudio : public AudioBackend {
public:
    // Null when no device can be opened.
    static std::unique_ptr<MixerAudio> Open();
    ~MixerAudio() override;

    const char* Name() const override { return "mixer"; }
    int LoadClip(const std::string& file) override;
    double ClipLength(int clip) const override;
    int OpenVoice() override;
    void CloseVoice(int voice) override;
    void Play(int voice, int clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    MixerAudio() = default;
    bool Valid(int voice) const;

    std::vector<Mix_Chunk*> chunks;
    std::vector<double> lengths;
    std::vector<bool> channelUsed;
    int bytesPerSecond = 0;
};

}  // namespace engine
