/*
 * Tests the Animator's trigger-driven states and the AudioSource's playing time. The animator test
 * records state changes through a listener and compares their order. The audio tests write a short
 * silent WAV to a temporary folder, point Resources at it, and advance time through the driver.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "WidgetFixture.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/widgets/Animator.h"

namespace engine {
namespace {

class AnimatorTest : public WidgetFixture {};

TEST_F(AnimatorTest, TriggersFollowTransitionsAndWaitWhenNoneApplies)
{
    SceneObject* obj = Node(layer, "Chest", {0, 0}, {10, 10});
    auto* anim = obj->AddComponent<Animator>();
    std::vector<std::string> seen;
    anim->onStateChanged.AddListener([&](const std::string& s) { seen.push_back(s); });
    anim->AddTransition("open", "Idle", "Open");
    anim->AddTransition("close", "Open", "Idle");
    // The star matches whatever state is current, so reset also works from Open.
    anim->AddTransition("reset", "*", "Idle");
    anim->Play("Idle");
    anim->SetTrigger("close");  // nothing goes from Idle on close: it waits
    EXPECT_TRUE(anim->IsTriggerSet("close"));
    anim->SetTrigger("open");  // Idle -> Open, and then the waiting close applies
    // The first Idle comes from Play; the one trigger call then causes both later changes.
    EXPECT_EQ(seen, (std::vector<std::string>{"Idle", "Open", "Idle"}));
    EXPECT_FALSE(anim->IsTriggerSet("close"));
    anim->SetTrigger("close");
    // Without this, the waiting close would fire as soon as open is reached, and the state would
    // end at Idle.
    anim->ResetTrigger("close");
    anim->SetTrigger("open");
    EXPECT_TRUE(anim->IsInState("Open"));
    anim->SetTrigger("reset");
    EXPECT_EQ(anim->CurrentState(), "Idle");
}

class AudioSourceTest : public WidgetFixture {
protected:
    AudioSourceTest()
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("kingdoms-audiosource-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "Audio");
        WriteWav(folder / "Audio/click.wav", 0.25);
        Resources::SetRoot(folder.string());
        // Clips loaded from an earlier root must not answer for names in this one.
        Audio::Instance().ForgetClips();
    }
    ~AudioSourceTest() override
    {
        Resources::SetRoot({});
        Audio::Instance().ForgetClips();
        std::filesystem::remove_all(folder);
    }
    static void WriteWav(const std::filesystem::path& file, double seconds)
    {
        const std::uint32_t rate = 8000;
        // One byte per sample, so 0.25 s at 8000 Hz is 2000 bytes.
        const std::uint32_t bytes = static_cast<std::uint32_t>(seconds * rate);
        std::ofstream out(file, std::ios::binary);
        // WAV numbers are little-endian, so the low byte goes first on any machine.
        auto u32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 0xff));
        };
        auto u16 = [&](std::uint16_t v) { out.put(char(v & 0xff)).put(char(v >> 8)); };
        out.write("RIFF", 4);
        // The RIFF size leaves out its own first 8 bytes: 36 header bytes plus the data, 2036 for
        // the click.
        u32(36 + bytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        // The byte rate equals the sample rate because one mono 8-bit sample is one byte.
        u32(rate);
        u16(1);
        u16(8);
        out.write("data", 4);
        u32(bytes);
        // 8-bit WAV samples are unsigned, with silence at 0x80 and not at 0.
        for (std::uint32_t i = 0; i < bytes; ++i) out.put(char(0x80));
    }
    std::filesystem::path folder;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthAndStopsWithItsObject)
{
    SceneObject* obj = Node(layer, "Sound", {0, 0}, {10, 10});
    auto* source = obj->AddComponent<AudioSource>();
    source->SetClip("Audio/click");
    ASSERT_TRUE(source->Clip());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Just past the clip's 0.25 seconds, so a source without loop has stopped.
    driver->Seconds(0.3);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    // Four clip lengths, so still playing means it has looped.
    driver->Seconds(1.0);
    EXPECT_TRUE(source->IsPlaying());
    obj->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();  // an inactive source stays quiet
    EXPECT_FALSE(source->IsPlaying());

    SceneObject* other = Node(layer, "Other", {0, 0}, {10, 10});
    auto* missing = other->AddComponent<AudioSource>();
    missing->SetClip("Audio/none");
    // With no clip found under this name, Play leaves the source stopped.
    missing->Play();
    EXPECT_FALSE(missing->IsPlaying());
}

}  // namespace
}  // namespace engine
