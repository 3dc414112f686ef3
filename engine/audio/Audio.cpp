/*
 * Owns the single back end and the cache of clips loaded for it. Backend() is the way in: it runs
 * Init when nothing is running and makes sure the frame hook exists, which then calls Update with
 * unscaled time. Init and Shutdown both drop the clips and raise the generation, which is how
 * holders of old ids find out that those are stale.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

namespace {

// SDL's "dummy" and "disk" drivers open without a real device, so the mixer would start on them;
// Auto takes them as a wish for silence.
bool SilentRequested()
{
    const char* audio = std::getenv("KINGDOMS_AUDIO");
    if (audio && std::string_view(audio) == "silent") return true;
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver && (std::string_view(driver) == "dummy" || std::string_view(driver) == "disk");
}

}  // namespace

Audio& Audio::Instance()
{
    static Audio audio;
    return audio;
}

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::Init(AudioMode mode)
{
    // The old back end goes first, since the mixer's destructor halts channels and closes audio
    // for the whole process.
    backend.reset();
    clips.clear();
    ++generation;
    if (mode == AudioMode::Auto && SilentRequested()) mode = AudioMode::Silent;
    if (mode != AudioMode::Silent) backend = MixerAudio::Open();
    // Also reached when Mixer was asked for but could not open, so a back end exists after every
    // Init.
    if (!backend) backend = std::make_unique<SilentAudio>();
}

void Audio::Shutdown()
{
    backend.reset();
    clips.clear();
    ++generation;
}

AudioBackend& Audio::Backend()
{
    if (!backend) Init(AudioMode::Auto);
    Install();
    return *backend;
}

const char* Audio::BackendName()
{
    return Backend().Name();
}

std::shared_ptr<const AudioClip> Audio::LoadClip(std::string_view path)
{
    if (auto it = clips.find(path); it != clips.end()) return it->second;
    // Comes before generation is read below, because it may run Init, which raises the generation
    // and clears the cache.
    AudioBackend& b = Backend();
    std::shared_ptr<const AudioClip> clip;
    if (const auto file = Resources::Resolve(path)) {
        const int id = b.LoadClip(*file);
        if (id >= 0) clip = std::make_shared<AudioClip>(std::string(path), id, generation, b.ClipLength(id));
    }
    if (!clip && reportedMissing.emplace(path).second) {
        Log::Warning("audio: no clip \"" + std::string(path) + "\"");
    }
    // A miss is cached as null too, so the disk is not searched again until the clips are cleared.
    clips.emplace(std::string(path), clip);
    return clip;
}

void Audio::Install()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    AddFrameHook(FramePhase::Poll, "audio", [] { Instance().Update(static_cast<float>(Time::UnscaledDeltaTime())); });
}

void Audio::Update(float deltaTime)
{
    if (backend) backend->Update(deltaTime);
}

}  // namespace engine
