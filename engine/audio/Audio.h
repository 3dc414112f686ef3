#pragma once
// The audio system: picks a back end, finds clips by path among the built-in resources
// ("Audio/anniu_kaiqi" is resources/Audio/anniu_kaiqi with any extension, see Resources.h) and
// advances the back end once a frame. A missing clip plays nothing and is logged once per path.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend;

enum class AudioMode {
    Auto,    // the mixer when a device opens; silent when none does or KINGDOMS_AUDIO=silent
    Silent,  // tests and headless runs
    Mixer,
};

class Audio {
public:
    static Audio& Instance();
    ~Audio();

    // Replaces any back end already running; clips and voices of the old one go quiet.
    void Init(AudioMode mode = AudioMode::Auto);
    void Shutdown();
    // Runs Init(Auto) on first use when nobody chose.
    AudioBackend& Backend();
    const char* BackendName();
    // Bumped at each Init, so that stale clip and voice ids are never used on a new back end.
    int Generation() const { return generation; }

    // Forgets loaded clips (after the resources folder changed).
    void ForgetClips() { clips.clear(); }

    // Null when the path names no readable clip.
    std::shared_ptr<const AudioClip> LoadClip(std::string_view path);

    void Update(float deltaTime);
    // Adds the audio step to the frame loop (once), in real time; the first use does too.
    static void Install();

private:
    Audio();

    std::unique_ptr<AudioBackend> backend;
    int generation = 0;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    std::set<std::string, std::less<>> reportedMissing;
};

}  // namespace engine
