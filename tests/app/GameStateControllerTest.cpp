/*
 * Checks the state machine's rules: which state counts as previous, when exit and entry run, and
 * what a change made inside an entry does. Most tests build a GameStateController directly,
 * without a booted root, and read the outcome from the machine and from the fixture's calls. The
 * nested case needs the real root, because there the entry panel asks for the next state while the
 * first is still being entered.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ShellFixture.h"
#include "app/GameStateController.h"
#include "app/GameStates.h"
#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"

namespace {

using GameStateControllerTest = ShellFixture;

// Counting one entry lets a test ignore whatever else the same change writes.
int Count(const std::vector<std::string>& calls, const std::string& call)
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

TEST_F(GameStateControllerTest, FirstChangeLeavesThePreviousStateNone)
{
    GameStateController machine;
    EXPECT_EQ(machine.CurGameState(), nullptr);
    machine.ChangeGameState(EGameState::Login);
    ASSERT_NE(machine.CurGameState(), nullptr);
    EXPECT_EQ(machine.CurGameState()->eGameState, EGameState::Login);
    EXPECT_EQ(machine.PreGameState(), EGameState::None);
}

TEST_F(GameStateControllerTest, ChangingToTheCurrentStateRunsItsEntryAgainWithoutAnExit)
{
    GameStateController machine;
    machine.ChangeGameState(EGameState::Login);
    // Starting from Login gives a previous state that differs from the current one, so a wrong
    // update on re-entry would show.
    machine.ChangeGameState(EGameState::EnterBattle);
    EXPECT_EQ(machine.PreGameState(), EGameState::Login);
    Mark();
    machine.ChangeGameState(EGameState::EnterBattle);
    // Entering the same state again must not make it its own previous state: it stays Login.
    EXPECT_EQ(machine.PreGameState(), EGameState::Login);
    EXPECT_EQ(Count(calls, "BattleManager.Init"), 1);
    EXPECT_EQ(Count(calls, "BattleManager.Dispose"), 0);
    EXPECT_EQ(Count(calls, "Enter EnterBattle"), 1);

    Mark();
    machine.ChangeGameState(EGameState::Login);
    EXPECT_EQ(machine.PreGameState(), EGameState::EnterBattle);
    // The old state's exit comes before anything the new state's entry writes.
    EXPECT_EQ(calls.front(), "BattleManager.Dispose");
}

TEST_F(GameStateControllerTest, ANestedChangeInsideAnEntryRunsToItsEndAtOnce)
{
    GameManager* root = Boot();
    Frames(1);  // the start hook enters CheckVersion; the entry panel moves on while it is made
    EXPECT_EQ(root->CurGameState(), EGameState::UpdateBundle);
    EXPECT_EQ(root->PreGameState(), EGameState::CheckVersion);
    auto checkVersion = std::find(calls.begin(), calls.end(), "Enter CheckVersion");
    auto updateBundle = std::find(calls.begin(), calls.end(), "Enter UpdateBundle");
    ASSERT_NE(checkVersion, calls.end());
    ASSERT_NE(updateBundle, calls.end());
    // Both iterators point into the same vector, so the smaller one was recorded first; the
    // asserts above rule out end().
    EXPECT_LT(checkVersion, updateBundle);
    // The start hook's lobby music plays once the machine has moved on.
    ASSERT_NE(AudioManager::Instance()->CurAudioSource(), nullptr);
    EXPECT_EQ(AudioManager::Instance()->CurAudioSource()->Clip(),
              AudioManager::Instance()->GetResource(AudioConst::MainBgm));
}

TEST_F(GameStateControllerTest, EveryStateWritesItsOwnValue)
{
    GameStateController machine;
    // The three states differ from one another, so each step is a real change and not a re-entry.
    for (EGameState state : {EGameState::Login, EGameState::EnterBattle, EGameState::UpdateBundle}) {
        machine.ChangeGameState(state);
        EXPECT_EQ(machine.CurGameState()->GameState(), state);
    }
}

}  // namespace
