/*
 * Drives AudioManager through real frames with silent audio and a hand-stepped clock, so fades,
 * pooling and trimming come out the same on each run. The fixture builds the singleton on empty
 * preferences and hooks its Tick into the frame loop; a test then calls the manager, runs some
 * frames and inspects sources, pools and the stored settings text. At the starting step of 1/60 s,
 * 30 frames are half a second and 70 frames outlast a music fade. Sources are mostly held through
 * Handle, which turns false once its object is gone, so a test can ask about a source that may
 * have been destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "core/singleton/SingletonReset.h"
#include "engine/Clock.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::AudioSource;
using engine::Handle;

// Scene, loop and clock are members, so they exist before SetUp runs and outlive TearDown, where
// the hook and the clock are unhooked from the engine's global state.
class AudioManagerTest : public ::testing::Test {
protected:
    // The order matters: old singletons, settings and preferences go first, because Init takes the
    // volumes from the stored record and the tests expect the 0.3 defaults. Clock and silent audio
    // are in place before the manager is created.
    void SetUp() override
    {
        ResetSingletonsForTests();
        Global::ResetDefaults();
        engine::Preferences::DeleteAll();
        engine::Time::Reset();
        clock = std::make_shared<engine::TestClock>(1.0 / 60.0);
        engine::Time::SetClock(clock);
        engine::Audio::Instance().Init(engine::AudioMode::Silent);
        // The hook asks for the instance on each tick instead of capturing the fixture's pointer.
        // One test replaces the manager and another destroys it, after which Instance() returns
        // null and the tick is skipped.
        tickHook = engine::AddFrameHook(engine::FramePhase::Tick, "audio test", [] {
            if (AudioManager* audio = AudioManager::Instance()) audio->Tick();
        });
        audio = AudioManager::Instance();
        audio->Init();
    }
    // The frame hook and the clock are global and would otherwise carry over into the next test.
    void TearDown() override
    {
        engine::RemoveFrameHook(tickHook);
        engine::Time::SetClock(nullptr);
        ResetSingletonsForTests();
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) loop.RunFrame();
    }
    // Counts the sources on the manager's own object, which is where music plays. Effects sit on
    // objects of their own, so they don't add to this number.
    int MusicSources() const { return static_cast<int>(audio->Object().GetComponents<AudioSource>().size()); }

    engine::Scene scene;
    engine::FrameLoop loop;
    std::shared_ptr<engine::TestClock> clock;
    AudioManager* audio = nullptr;
    int tickHook = 0;
};

// Warnings are counted before the unknown name is looked up, so that last lookup can't disturb the
// count of zero.
TEST_F(AudioManagerTest, EverySoundNameResolvesToABuiltInClip)
{
    LogCapture log;
    for (const char* name : AudioConst::All) EXPECT_NE(audio->GetResource(name), nullptr) << name;
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(audio->GetResource("Audio/no_such_sound"), nullptr);
}

// With no stored record, both volumes start at 0.3 and are written back under the key of player 0.
// The text is compared exactly, so field order and number format are part of the check.
TEST_F(AudioManagerTest, TheVolumesComeFromTheSettingsRecord)
{
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(audio->EffectVolume(), 0.3f);
    EXPECT_EQ(engine::Preferences::GetString("0_GameSettingSaveData"), R"({"volume":0.3,"effVolume":0.3})");
    EXPECT_TRUE(audio->Object().KeepAcrossScenes());
}

TEST_F(AudioManagerTest, MusicFadesInAndTheSameTrackKeepsPlayingUntouched)
{
    audio->PlayBackground(AudioConst::MainBgm);
    AudioSource* music = audio->CurAudioSource();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->Loop());
    // Half a second in, the volume must lie strictly between silence and the target of 0.3. The
    // wide bounds leave the shape of the fade open.
    Frames(30);
    EXPECT_GT(music->Volume(), 0.05f);
    EXPECT_LT(music->Volume(), 0.25f);
    Frames(40);
    EXPECT_FLOAT_EQ(music->Volume(), 0.3f);

    // 0.05 serves as a marker: had the second request for the same track restarted the fade or the
    // source, the volume would have moved away from it within five frames.
    music->SetVolume(0.05f);
    audio->PlayBackground(AudioConst::MainBgm);
    Frames(5);
    EXPECT_EQ(audio->CurAudioSource(), music);
    EXPECT_FLOAT_EQ(music->Volume(), 0.05f);
    EXPECT_EQ(MusicSources(), 1);
}

// Both sources exist halfway through the cross-fade, one falling and one rising. When it ends the
// old source is destroyed, not merely silenced, which the false handle and the source count of 1
// show.
TEST_F(AudioManagerTest, ANewTrackCrossFadesAndTheOldSourceGoes)
{
    audio->PlayBackground(AudioConst::MainBgm);
    Frames(70);
    Handle<AudioSource> lobby = audio->CurAudioSource();
    audio->PlayBackground(AudioConst::BattleBgm);
    Handle<AudioSource> battle = audio->CurAudioSource();
    ASSERT_NE(lobby, battle);
    Frames(30);
    ASSERT_TRUE(lobby);
    EXPECT_LT(lobby->Volume(), 0.25f);
    EXPECT_GT(lobby->Volume(), 0.05f);
    EXPECT_GT(battle->Volume(), 0.05f);
    Frames(40);
    EXPECT_FALSE(lobby);
    EXPECT_FLOAT_EQ(battle->Volume(), 0.3f);
    EXPECT_EQ(MusicSources(), 1);
}

// Destroys a source in both roles: first the current music while it fades in, then the outgoing
// one in the middle of a cross-fade. A fade that went on using a dead source would show up as a
// logged exception or error, and the last track must still reach 0.3.
TEST_F(AudioManagerTest, FadesNeverTouchADestroyedSource)
{
    LogCapture log;
    audio->PlayBackground(AudioConst::MainBgm);
    Frames(10);
    engine::Destroy(audio->CurAudioSource());
    Frames(10);
    audio->PlayBackground(AudioConst::BattleBgm);
    Frames(10);
    Handle<AudioSource> fadingOut = audio->CurAudioSource();
    audio->PlayBackground(AudioConst::EndlessBattleBgm);
    Frames(10);
    engine::Destroy(fadingOut.Get());
    Frames(80);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_EQ(MusicSources(), 1);
    EXPECT_FLOAT_EQ(audio->CurAudioSource()->Volume(), 0.3f);
}

struct StreakCase {
    const char* name;
    std::vector<const char*> sounds;
    float speed;
};

// The speed rises by 0.2 at the 2nd, 6th and 10th scoring sound in a row and stops at 2, which 18
// sounds reach. A different sound ends the streak but leaves the speed alone: two scores, another
// sound and two more scores give 1 + 0.2 + 0.2 = 1.4.
TEST_F(AudioManagerTest, ScoringSoundStreakRaisesTheScoringSpeed)
{
    const char* score = AudioConst::Card_Score;
    const char* fire = AudioConst::Huo_Yan_Dian_Ran;
    const char* other = AudioConst::Play_Card;
    auto scores = [&](int n) { return std::vector<const char*>(n, score); };
    const std::vector<StreakCase> cases = {
        {"one", scores(1), 1.f},
        {"two", scores(2), 1.2f},
        {"five", scores(5), 1.2f},
        {"six", scores(6), 1.4f},
        {"ten", scores(10), 1.6f},
        {"eighteen", scores(18), 2.f},
        {"capped", scores(30), 2.f},
        {"fire keeps the streak", {score, fire, score}, 1.2f},
        {"another sound ends it", {score, other, score}, 1.f},
        {"a new streak counts again", {score, score, other, score, score}, 1.4f},
    };
    for (const StreakCase& c : cases) {
        Global::playCaedSpeed = 1.f;
        // The same manager serves all cases, so a non-scoring sound first ends the streak left by
        // the previous case. The speed is a global that this doesn't touch, hence its separate
        // reset.
        audio->AddSoundEffect(other);
        for (const char* sound : c.sounds) audio->AddSoundEffect(sound);
        EXPECT_FLOAT_EQ(Global::playCaedSpeed, c.speed) << c.name;
    }
}

// A finished effect moves from the active list to the pool and loses its clip. The next request
// takes that same source out again and renames its object after the new sound, so an object's name
// tells what it last played.
TEST_F(AudioManagerTest, FinishedEffectsReturnToThePoolAndAreReused)
{
    Handle<AudioSource> first = audio->AddSoundEffect();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Object().Name(), AudioConst::Button_Open);
    EXPECT_EQ(first->Object().Parent(), &audio->Object());
    EXPECT_EQ(first->Clip(), audio->GetResource(AudioConst::Button_Open));
    EXPECT_EQ(audio->SoundEffects().size(), 1u);
    Frames(10);
    EXPECT_TRUE(audio->SoundEffects().empty());
    ASSERT_EQ(audio->SoundEffectsPools().size(), 1u);
    EXPECT_EQ(first->Clip(), nullptr);

    Handle<AudioSource> again = audio->AddSoundEffect(AudioConst::Get_Coin);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->Object().Name(), AudioConst::Get_Coin);
    EXPECT_TRUE(audio->SoundEffectsPools().empty());
}

// The node passed in is a sibling, not the parent: the effect lands under Panel, beside Button.
TEST_F(AudioManagerTest, AnEffectNextToANodeGoesUnderThatNodesParent)
{
    engine::SceneObject* panel = engine::SceneObject::Create("Panel");
    engine::SceneObject* button = engine::SceneObject::Create("Button", panel);
    Handle<AudioSource> effect = audio->AddSoundEffect(AudioConst::Button_Close, false, button);
    EXPECT_EQ(effect->Object().Parent(), panel);
}

// An effect whose object was destroyed from outside must leave the active list without being
// pooled, or a later request would be handed a dead source.
TEST_F(AudioManagerTest, ADestroyedEffectIsDroppedWithoutEnteringThePool)
{
    Handle<AudioSource> effect = audio->AddSoundEffect(AudioConst::Level_Win);
    engine::Destroy(&effect->Object());
    Frames(1);
    EXPECT_TRUE(audio->SoundEffects().empty());
    EXPECT_TRUE(audio->SoundEffectsPools().empty());
}

// All 25 effects end within the first ten frames and are pooled. The trim then destroys the 15
// oldest, indexes 0 to 14, and keeps 15 to 24. A further 31 seconds must not shrink a pool that is
// already down to ten.
TEST_F(AudioManagerTest, TheTrimKeepsTheTenNewestIdleSources)
{
    std::vector<Handle<AudioSource>> effects;
    for (int i = 0; i < 25; ++i) effects.push_back(audio->AddSoundEffect(AudioConst::Button_Select));
    Frames(10);
    ASSERT_EQ(audio->SoundEffectsPools().size(), 25u);
    clock->SetStep(1.0);
    Frames(30);  // past 30 s since the manager started
    EXPECT_EQ(audio->SoundEffectsPools().size(), 10u);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(static_cast<bool>(effects[i]), i >= 15) << i;

    Frames(31);
    EXPECT_EQ(audio->SoundEffectsPools().size(), 10u);
    for (int i = 15; i < 25; ++i) EXPECT_TRUE(effects[i]) << i;
}

// Pins the boundary with one-second frames: after 30 of them all twelve idle sources remain, and
// the 31st cuts the pool to ten.
TEST_F(AudioManagerTest, NoTrimBeforeThirtySeconds)
{
    for (int i = 0; i < 12; ++i) audio->AddSoundEffect(AudioConst::Button_Select);
    clock->SetStep(1.0);
    Frames(30);
    EXPECT_EQ(audio->SoundEffectsPools().size(), 12u);
    Frames(1);
    EXPECT_EQ(audio->SoundEffectsPools().size(), 10u);
}

// An effect volume reaches playing sources through the manager's tick, so the old value still
// holds until a frame has run, while the stored record changes at once. The local named loop hides
// the fixture's frame loop here, but Frames still runs the member.
TEST_F(AudioManagerTest, PlayingEffectsTakeANewEffectVolumeInTheNextFrame)
{
    Handle<AudioSource> loop = audio->AddSoundEffect(AudioConst::Dao_Guang, true);
    Frames(2);
    audio->SetEffectVolume(0.7f);
    EXPECT_FLOAT_EQ(loop->Volume(), 0.3f);
    Frames(1);
    EXPECT_FLOAT_EQ(loop->Volume(), 0.7f);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(engine::Preferences::GetString("0_GameSettingSaveData"), R"({"volume":0.3,"effVolume":0.7})");
}

// Unlike effects, the music source takes its new volume inside the setter, with no frame in
// between.
TEST_F(AudioManagerTest, AMusicVolumeChangeAppliesAtOnceAndIsStored)
{
    audio->PlayBackground(AudioConst::MainBgm);
    Frames(70);
    audio->SetSoundVolume(0.5f);
    EXPECT_FLOAT_EQ(audio->CurAudioSource()->Volume(), 0.5f);
    EXPECT_EQ(engine::Preferences::GetString("0_GameSettingSaveData"), R"({"volume":0.5,"effVolume":0.3})");
}

TEST_F(AudioManagerTest, VolumesAreStoredAsSetAndClampedOnlyForTheMixer)
{
    audio->PlayBackground(AudioConst::MainBgm);
    Frames(70);
    audio->SetSoundVolume(1.5f);
    audio->SetEffectVolume(-0.5f);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 1.5f);
    EXPECT_FLOAT_EQ(audio->EffectVolume(), -0.5f);
    EXPECT_FLOAT_EQ(audio->CurAudioSource()->Volume(), 1.f);
    EXPECT_EQ(engine::Preferences::GetString("0_GameSettingSaveData"), R"({"volume":1.5,"effVolume":-0.5})");
    Handle<AudioSource> effect = audio->AddSoundEffect(AudioConst::Button_Open);
    ASSERT_TRUE(effect);
    EXPECT_FLOAT_EQ(effect->Volume(), 0.f);
}

// First stores 0.8 for player 42 and returns to player 0, so the fade starts towards 0.3.
// Switching back in mid-fade must redirect it: a fade that kept the target from its start would
// end at 0.3, or overwrite the 0.8 just read.
TEST_F(AudioManagerTest, AFadeRunningWhenThePlayersVolumesAreReadEndsAtThePlayersVolume)
{
    PlayerDataManager::Instance().SetPlayerId(42);
    // The manager notices a changed player id in its tick, so a frame has to pass before a volume
    // is stored under the new player's key.
    Frames(1);
    audio->SetSoundVolume(0.8f);
    PlayerDataManager::Instance().SetPlayerId(0);
    Frames(1);
    audio->PlayBackground(AudioConst::BattleBgm);
    Frames(20);  // fading in towards 0.3
    PlayerDataManager::Instance().SetPlayerId(42);
    Frames(70);
    EXPECT_FLOAT_EQ(audio->CurAudioSource()->Volume(), 0.8f);
}

TEST_F(AudioManagerTest, TheLoggedInPlayersVolumesApplyAfterARestart)
{
    PlayerDataManager::Instance().SetPlayerId(42);
    Frames(1);
    audio->SetSoundVolume(0.8f);
    audio->SetEffectVolume(0.6f);
    EXPECT_EQ(engine::Preferences::GetString("42_GameSettingSaveData"), R"({"volume":0.8,"effVolume":0.6})");

    // A restart: fresh managers, the lobby music before login, then the login.
    engine::Destroy(&audio->Object());
    Frames(1);
    // Preferences are left alone here, so the record of player 42 survives the restart. The
    // fixture's pointer refers to the destroyed manager until it is assigned anew.
    ResetSingletonsForTests();
    audio = AudioManager::Instance();
    audio->Init();
    audio->PlayBackground(AudioConst::MainBgm);
    Frames(70);
    EXPECT_FLOAT_EQ(audio->CurAudioSource()->Volume(), 0.3f);

    PlayerDataManager::Instance().SetPlayerId(42);
    Frames(1);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(audio->EffectVolume(), 0.6f);
    EXPECT_FLOAT_EQ(audio->CurAudioSource()->Volume(), 0.8f);
}

// A source is handed out even for an unknown sound, so callers get a live handle with no clip. It
// goes to the pool like a finished effect, and the whole episode logs one warning.
TEST_F(AudioManagerTest, AMissingSoundPlaysNothing)
{
    LogCapture log;
    Handle<AudioSource> effect = audio->AddSoundEffect("Audio/no_such_effect");
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->Clip(), nullptr);
    Frames(2);
    EXPECT_EQ(audio->SoundEffectsPools().size(), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

// Instance() doesn't create a replacement after the manager is destroyed. The three frames also
// run the tick hook against the null instance, with music and an effect still under way at the
// time of destruction.
TEST_F(AudioManagerTest, OnceDestroyedThereIsNoManager)
{
    audio->PlayBackground(AudioConst::MainBgm);
    audio->AddSoundEffect();
    engine::Destroy(&audio->Object());
    Frames(3);
    EXPECT_EQ(AudioManager::Instance(), nullptr);
}

}  // namespace
