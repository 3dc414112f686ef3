#include "engine/audio/Audio.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/AppData.h"
#include "engine/Log.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/SilentAudio.h"

namespace engine {

namespace {

bool SilentRequested()
{
    const char* audio = std::getenv("KINGDOMS_AUDIO");
    if (audio && std::string_view(audio) == "silent") return true;
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver && (std::string_view(driver) == "dummy" || std::string_view(driver) == "disk");
}

// Resource paths stay inside the resources folder.
bool SafeRelative(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    std::filesystem::path p{std::string(path)};
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return path.find('\\') == std::string_view::npos && path.find(':') == std::string_view::npos;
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
    backend.reset();
    clips.clear();
    ++generation;
    if (mode == AudioMode::Auto && SilentRequested()) mode = AudioMode::Silent;
    if (mode != AudioMode::Silent) backend = MixerAudio::Open();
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
    return *backend;
}

const char* Audio::BackendName() { return Backend().Name(); }

void Audio::SetResourceRoot(std::string folder)
{
    resourceRoot = std::move(folder);
    clips.clear();
}

std::string Audio::FileFor(std::string_view path) const
{
    const std::string root = resourceRoot.empty() ? AppData::BinaryFolder() + "/resources" : resourceRoot;
    const std::string base = root + "/" + std::string(path);
    std::error_code ec;
    if (std::filesystem::path(base).has_extension() && std::filesystem::is_regular_file(base, ec)) return base;
    for (const char* ext : {".ogg", ".wav", ".mp3", ".flac"}) {
        if (std::filesystem::is_regular_file(base + ext, ec)) return base + ext;
    }
    return {};
}

std::shared_ptr<const AudioClip> Audio::LoadClip(std::string_view path)
{
    if (auto it = clips.find(path); it != clips.end()) return it->second;
    AudioBackend& b = Backend();
    std::shared_ptr<const AudioClip> clip;
    const std::string file = SafeRelative(path) ? FileFor(path) : std::string();
    if (!file.empty()) {
        const int id = b.LoadClip(file);
        if (id >= 0) clip = std::make_shared<AudioClip>(std::string(path), id, generation, b.ClipLength(id));
    }
    if (!clip && reportedMissing.emplace(path).second) {
        Log::Warning("audio: no clip \"" + std::string(path) + "\"");
    }
    clips.emplace(std::string(path), clip);
    return clip;
}

void Audio::Update(float deltaTime)
{
    if (backend) backend->Update(deltaTime);
}

}  // namespace engine
