#pragma once
// The back end with no device (tests, headless runs, machines without sound): voices play in
// game time for the length of their clip, so "is playing" behaves as with real sound.
// Lengths are read from WAV headers; a clip of another format counts as zero seconds long, so a
// one-shot of it ends at the next update.
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudio : public AudioBackend {
public:
    const char* Name() const override { return "silent"; }
    int LoadClip(const std::string& file) override;
    double ClipLength(int clip) const override;
    int OpenVoice() override;
    void CloseVoice(int voice) override;
    void Play(int voice, int clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void Update(float deltaTime) override;

    // Reads the length of a WAV file from its header; 0 when it is not one.
    static double WavLength(const std::string& file);

private:
    struct Voice {
        bool open = false;
        bool playing = false;
        bool loop = false;
        double length = 0.0;
        double elapsed = 0.0;
        float volume = 1.f;
    };

    Voice* Find(int voice);
    const Voice* Find(int voice) const;

    std::vector<double> clips;
    std::vector<Voice> voices;
};

}  // namespace engine
