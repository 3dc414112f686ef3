/*
 * Stands in for a sound device by keeping time instead of playing. LoadClip stores a length in
 * seconds for each file, Play copies it into a voice, and Update counts elapsed time until the
 * voice ends, so IsPlaying turns false by itself as long as Update is called. Clip and voice ids
 * are indexes into their vectors, and a closed voice's slot is used again.
 */
#include "engine/audio/SilentAudio.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

// Builds the number byte by byte, so the result does not depend on the machine's byte order or on
// alignment.
std::uint32_t ReadLe32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

// Divides the size of the "data" chunk by the byte rate from "fmt ": 176400 bytes at 88200 a
// second last 2.0. The result is 0 for anything that is not a WAV file, and also when "data" comes
// before "fmt ".
double SilentAudio::WavLength(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return 0.0;
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) return 0.0;
    std::uint32_t byteRate = 0;
    // Walk the chunks; a damaged size ends the walk rather than looping.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) return 0.0;
        const std::uint32_t size = ReadLe32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < sizeof fmt || !in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) return 0.0;
            byteRate = ReadLe32(fmt + 8);
            // Skips the rest of the chunk. RIFF pads odd sizes with one byte, hence size & 1; the
            // check above keeps the subtraction from wrapping. A size of 18 skips 2 bytes.
            in.seekg(size - sizeof fmt + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            return byteRate > 0 ? static_cast<double>(size) / byteRate : 0.0;
        } else {
            in.seekg(static_cast<std::streamoff>(size) + (size & 1), std::ios::cur);
        }
    }
    return 0.0;
}

int SilentAudio::LoadClip(const std::string& file)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return -1;
    // A file of another format still loads, with length 0.
    clips.push_back(WavLength(file));
    return static_cast<int>(clips.size()) - 1;
}

double SilentAudio::ClipLength(int clip) const
{
    return clip >= 0 && clip < static_cast<int>(clips.size()) ? clips[clip] : 0.0;
}

SilentAudio::Voice* SilentAudio::Find(int voice)
{
    // Bad ids and closed voices both give null, which callers treat as nothing to do. The pointer
    // is for use at once, since OpenVoice may grow the vector and move its elements.
    if (voice < 0 || voice >= static_cast<int>(voices.size()) || !voices[voice].open) return nullptr;
    return &voices[voice];
}

const SilentAudio::Voice* SilentAudio::Find(int voice) const
{
    return const_cast<SilentAudio*>(this)->Find(voice);
}

int SilentAudio::OpenVoice()
{
    for (size_t i = 0; i < voices.size(); ++i) {
        if (!voices[i].open) {
            // Replaces the whole slot, so nothing of the previous voice's state carries over.
            voices[i] = Voice{.open = true};
            return static_cast<int>(i);
        }
    }
    voices.push_back(Voice{.open = true});
    return static_cast<int>(voices.size()) - 1;
}

void SilentAudio::CloseVoice(int voice)
{
    if (Voice* v = Find(voice)) *v = Voice{};
}

void SilentAudio::Play(int voice, int clip, bool loop, float volume)
{
    Voice* v = Find(voice);
    if (!v || clip < 0 || clip >= static_cast<int>(clips.size())) return;
    v->playing = true;
    v->loop = loop;
    v->length = clips[clip];
    // Playing again on a busy voice starts the count from zero.
    v->elapsed = 0.0;
    v->volume = volume;
}

void SilentAudio::Stop(int voice)
{
    if (Voice* v = Find(voice)) v->playing = false;
}

void SilentAudio::SetVolume(int voice, float volume)
{
    if (Voice* v = Find(voice)) v->volume = volume;
}

bool SilentAudio::IsPlaying(int voice) const
{
    const Voice* v = Find(voice);
    return v && v->playing;
}

void SilentAudio::Update(float deltaTime)
{
    for (Voice& v : voices) {
        // A looping voice is not timed, so it plays until Stop or CloseVoice.
        if (!v.open || !v.playing || v.loop) continue;
        v.elapsed += deltaTime > 0.f ? deltaTime : 0.f;
        // A clip of length 0 counts as playing until the next Update and ends there, even when the
        // frame time is 0.
        if (v.elapsed >= v.length) v.playing = false;
    }
}

}  // namespace engine
