/*
 * Tests clip loading and voice playback against a silent back end, and once against a real mixer
 * on SDL's dummy driver. Each test gets a freshly written WAV file under a folder named after the
 * process, which serves as the resource root. The audio system and the resource root are shared by
 * the whole process, so the fixture sets both up and restores them. Silent playback moves only
 * when a test calls Update, which keeps the timing exact.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioVoice.h"

using namespace engine;

namespace {

// WAV numbers are little-endian, so the low byte goes first whatever the byte order of the
// machine.
void Put16(std::ofstream& out, std::uint16_t v)
{
    out.put(char(v & 0xff)).put(char(v >> 8));
}
void Put32(std::ofstream& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 0xff));
}

// A mono 16-bit 22050 Hz WAV of silence, with an extra chunk before the data to walk past.
void WriteWav(const std::filesystem::path& file, double seconds)
{
    std::filesystem::create_directories(file.parent_path());
    const std::uint32_t rate = 22050;
    // Two bytes for each sample: 0.5 s gives 11025 samples and 22050 bytes.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(seconds * rate) * 2;
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: the WAVE tag, then the fmt, LIST and data
    // chunks with their 8-byte headers. For 0.5 s that is 48 + 22050 = 22098.
    Put32(out, 4 + 8 + 16 + 8 + 4 + 8 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, rate);
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("LIST", 4);
    // The chunk states its real size of 3, while four bytes follow. A reader has to skip the pad
    // byte too, or it looks for the data chunk one byte early.
    Put32(out, 3);
    out.write("abc\0", 4);  // odd size, padded
    out.write("data", 4);
    Put32(out, dataBytes);
    for (std::uint32_t i = 0; i < dataBytes; ++i) out.put(0);
}

class AudioTest : public testing::Test {
protected:
    void SetUp() override
    {
        Log::SetEcho(false);
        root = std::filesystem::temp_directory_path() / ("kingdoms-audio-" + std::to_string(::getpid()));
        WriteWav(root / "Audio/beep.wav", 0.5);
        Audio::Instance().Init(AudioMode::Silent);
        Resources::SetRoot(root.string());
        // Clips are shared by path, so one cached by an earlier test would otherwise hide this
        // test's file.
        Audio::Instance().ForgetClips();
        hook = Log::AddHook([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Warning) warnings.push_back(message);
        });
    }
    void TearDown() override
    {
        Log::RemoveHook(hook);
        Resources::SetRoot({});
        // Replaces whatever back end the test left behind, such as the mixer.
        Audio::Instance().Init(AudioMode::Silent);
        std::filesystem::remove_all(root);
    }

    std::filesystem::path root;
    std::vector<std::string> warnings;
    int hook = 0;
};

TEST_F(AudioTest, ClipsByPathAreSharedAndKnowTheirLength)
{
    auto a = Audio::Instance().LoadClip("Audio/beep");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, Audio::Instance().LoadClip("Audio/beep"));
    EXPECT_EQ(a->Path(), "Audio/beep");
    EXPECT_NEAR(a->Length(), 0.5, 1e-3);
    EXPECT_TRUE(Audio::Instance().LoadClip("Audio/beep.wav"));
    EXPECT_STREQ(Audio::Instance().BackendName(), "silent");
}

TEST_F(AudioTest, MissingOrEscapingClipPlaysNothingAndLogsOnce)
{
    EXPECT_FALSE(Audio::Instance().LoadClip("Audio/nothing"));
    EXPECT_FALSE(Audio::Instance().LoadClip("Audio/nothing"));
    // The second request for the same missing path adds no warning. The two refused paths below,
    // one climbing out of the root and one absolute, add one each, making 3.
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(Audio::Instance().LoadClip("../Audio/beep"));
    EXPECT_FALSE(Audio::Instance().LoadClip((root / "Audio/beep.wav").string()));
    EXPECT_EQ(warnings.size(), 3u);

    AudioVoice v;
    v.SetClip(Audio::Instance().LoadClip("Audio/nothing"));
    v.Play();
    EXPECT_FALSE(v.IsPlaying());
}

TEST_F(AudioTest, SilentVoicesPlayForTheClipLengthInGameTime)
{
    auto clip = Audio::Instance().LoadClip("Audio/beep");
    AudioVoice once, looped;
    once.SetClip(clip);
    looped.SetClip(clip);
    looped.SetLoop(true);
    once.Play();
    looped.Play();
    EXPECT_TRUE(once.IsPlaying());
    Audio::Instance().Update(0.3f);
    EXPECT_TRUE(once.IsPlaying());
    // 0.3 + 0.3 = 0.6 s is past the 0.5 s clip, so the single play has ended while the looped one
    // goes on.
    Audio::Instance().Update(0.3f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    looped.Stop();
    EXPECT_FALSE(looped.IsPlaying());
    once.Play();  // replay from the start
    // Still playing at 0.4 s only because Play began again at zero.
    Audio::Instance().Update(0.4f);
    EXPECT_TRUE(once.IsPlaying());
    once.SetClip(nullptr);  // a new clip stops the sound
    EXPECT_FALSE(once.IsPlaying());
}

TEST_F(AudioTest, AnyNumberOfVoicesAndVolumeClamped)
{
    auto clip = Audio::Instance().LoadClip("Audio/beep");
    std::vector<std::unique_ptr<AudioVoice>> voices;
    for (int i = 0; i < 40; ++i) {
        voices.push_back(std::make_unique<AudioVoice>());
        voices.back()->SetClip(clip);
        voices.back()->SetLoop(true);
        voices.back()->Play();
    }
    int playing = 0;
    for (const auto& v : voices) playing += v->IsPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 40);
    voices[3]->Stop();
    // Erasing index 5 leaves indexes 3 and 4 in place, so the checks below still look at the same
    // voices. The new voice may take over a freed slot without waking the stopped one or silencing
    // its neighbour.
    voices.erase(voices.begin() + 5);  // its voice goes back to the back end
    AudioVoice again;
    again.SetClip(clip);
    again.Play();
    EXPECT_TRUE(again.IsPlaying());
    EXPECT_FALSE(voices[3]->IsPlaying());
    EXPECT_TRUE(voices[4]->IsPlaying());
    again.SetVolume(3.f);
    EXPECT_FLOAT_EQ(again.Volume(), 1.f);
    again.SetVolume(-1.f);
    EXPECT_FLOAT_EQ(again.Volume(), 0.f);
}

TEST_F(AudioTest, VoicesOfAReplacedBackEndGoQuiet)
{
    AudioVoice v;
    v.SetClip(Audio::Instance().LoadClip("Audio/beep"));
    v.SetLoop(true);
    v.Play();
    // Even the same mode builds a new back end, which cuts off voices and clips made under the old
    // one.
    Audio::Instance().Init(AudioMode::Silent);
    EXPECT_FALSE(v.IsPlaying());
    v.Play();  // the clip belongs to the old back end
    EXPECT_FALSE(v.IsPlaying());
}

TEST_F(AudioTest, MixerBackEndPlaysOnTheDummyDriver)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The variable must be set before Init, since SDL reads it when it opens the audio device.
    Audio::Instance().Init(AudioMode::Auto);
    EXPECT_STREQ(Audio::Instance().BackendName(), "silent");  // the dummy driver counts as no device
    Audio::Instance().Init(AudioMode::Mixer);
    ::unsetenv("SDL_AUDIODRIVER");
    // Stops the test here if no mixer was made, as the checks below would then say nothing about
    // it.
    ASSERT_STREQ(Audio::Instance().BackendName(), "mixer");
    auto clip = Audio::Instance().LoadClip("Audio/beep");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 0.5, 0.01);
    AudioVoice a, b;
    a.SetClip(clip);
    a.SetLoop(true);
    b.SetClip(clip);
    b.SetLoop(true);
    a.Play();
    b.Play();
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying());
    a.Stop();
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying());
}

}  // namespace
