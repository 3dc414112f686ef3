/*
 * Plays clips through SDL_mixer, with ids that are plain indexes: a clip id points into chunks and
 * lengths, a voice id is both the slot in channelUsed and the mixer channel. Open brings up the
 * SDL audio subsystem, then the mixer, then the device, and undoes those steps if the device
 * fails. Chunks are kept until the destructor, so clip ids hold as long as the back end does.
 */
#include "engine/audio/MixerAudio.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/Log.h"

namespace engine {

namespace {

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64. Negative values and NaN become 0; a negative
// number passed to Mix_Volume would only query the volume.
int MixVolume(float volume)
{
    if (!(volume > 0.f)) return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.f) * MIX_MAX_VOLUME));
}

// The sound libraries print pages of their own errors to stderr while they look for a device that is
// not there; the probe keeps them quiet and reports the outcome in one log line instead.
class QuietStderr {
public:
    QuietStderr() : saved(dup(STDERR_FILENO))
    {
        int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // If stderr could not be saved it is left alone, as there would be nothing to restore it
        // from.
        if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr()
    {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved;
};

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open()
{
    std::string failure;
    {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = std::string("no audio system (") + SDL_GetError() + ")";
        } else {
            Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
            if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
                // The error text is copied before the shutdown calls below, which could change it.
                failure = std::string("no audio device (") + Mix_GetError() + ")";
                Mix_Quit();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    // Logged after the block above, when stderr is back in place.
    if (!failure.empty()) {
        Log::Info("audio: " + failure + ", sound is off");
        return nullptr;
    }
    std::unique_ptr<MixerAudio> mixer(new MixerAudio());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        // The device may have settled on other values than those asked for, so the rate comes from
        // what was opened: 44100 Hz, 2 channels and 16 bits give 176400 bytes a second.
        mixer->bytesPerSecond = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    }
    // Drops the mixer's default channels; OpenVoice adds them one by one, which keeps channel
    // numbers equal to voice ids.
    Mix_AllocateChannels(0);
    return mixer;
}

MixerAudio::~MixerAudio()
{
    // Channels must stop before the chunks they may be playing are freed.
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudio::LoadClip(const std::string& file)
{
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return -1;
    chunks.push_back(chunk);
    // Mix_LoadWAV converts the sound to the device format, so bytes divide straight into seconds:
    // 352800 at 176400 a second is 2.0.
    lengths.push_back(bytesPerSecond > 0 ? static_cast<double>(chunk->alen) / bytesPerSecond : 0.0);
    return static_cast<int>(chunks.size()) - 1;
}

double MixerAudio::ClipLength(int clip) const
{
    return clip >= 0 && clip < static_cast<int>(lengths.size()) ? lengths[clip] : 0.0;
}

bool MixerAudio::Valid(int voice) const
{
    return voice >= 0 && voice < static_cast<int>(channelUsed.size()) && channelUsed[voice];
}

int MixerAudio::OpenVoice()
{
    // Reuses the lowest closed channel before adding one, so the channel count stays at the most
    // voices open at once.
    auto free = std::find(channelUsed.begin(), channelUsed.end(), false);
    if (free != channelUsed.end()) {
        *free = true;
        return static_cast<int>(free - channelUsed.begin());
    }
    channelUsed.push_back(true);
    Mix_AllocateChannels(static_cast<int>(channelUsed.size()));
    return static_cast<int>(channelUsed.size()) - 1;
}

void MixerAudio::CloseVoice(int voice)
{
    if (!Valid(voice)) return;
    // Stops the sound now, so that the next voice given this channel does not start out playing
    // it.
    Mix_HaltChannel(voice);
    channelUsed[voice] = false;
}

void MixerAudio::Play(int voice, int clip, bool loop, float volume)
{
    if (!Valid(voice) || clip < 0 || clip >= static_cast<int>(chunks.size())) return;
    // Set before playing, so the sound does not begin at the level left by the last one.
    Mix_Volume(voice, MixVolume(volume));
    if (Mix_PlayChannel(voice, chunks[clip], loop ? -1 : 0) < 0) {
        Log::Warning(std::string("audio: cannot play (") + Mix_GetError() + ")");
    }
}

void MixerAudio::Stop(int voice)
{
    if (Valid(voice)) Mix_HaltChannel(voice);
}

void MixerAudio::SetVolume(int voice, float volume)
{
    if (Valid(voice)) Mix_Volume(voice, MixVolume(volume));
}

bool MixerAudio::IsPlaying(int voice) const
{
    return Valid(voice) && Mix_Playing(voice) != 0;
}

}  // namespace engine
