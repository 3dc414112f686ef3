#pragma once
// What plays sound: clips loaded from files and voices that each play one clip at a time.
// Ids are small non-negative integers; -1 means none.
#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;

    // -1 when the file cannot be read as sound.
    virtual int LoadClip(const std::string& file) = 0;
    // Seconds; 0 when unknown.
    virtual double ClipLength(int clip) const = 0;

    virtual int OpenVoice() = 0;
    virtual void CloseVoice(int voice) = 0;
    virtual void Play(int voice, int clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;

    // Once a frame with the frame time.
    virtual void Update(float /*deltaTime*/) {}
};

}  // namespace engine
