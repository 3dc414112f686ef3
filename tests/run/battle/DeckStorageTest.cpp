/*
 * Checks how deck values written through DeckStorage wait in a queue and when they reach the
 * engine's Preferences. Reads through Storage() see the queued value at once, while the plain
 * GetString, GetInt and HasKey read Preferences directly, so the tests compare the two views. The
 * queue empties when a frame runs, on Flush, on some app events and when the deck is disposed.
 * Several tests change Preferences behind the queue, and there the later of the two changes has to
 * win.
 */
#include <gtest/gtest.h>

#include "BattleTables.h"
#include "battle/deck/DeckStorage.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "core/save/PlayerDataManager.h"
#include "engine/Preferences.h"
#include "engine/scene/AppEvents.h"
#include "engine/scene/FrameLoop.h"

namespace {

using engine::Preferences::GetInt;
using engine::Preferences::GetString;
using engine::Preferences::HasKey;

class DeckStorageTest : public BattleTest {
protected:
    static DeckStorage& Storage() { return DeckStorage::Instance(); }
    // Keys as an earlier frame left them.
    static void Stored()
    {
        // These go straight to Preferences and not through the queue, so PendingKeys afterwards
        // lists just what the test itself queues.
        engine::Preferences::SetString("allCardArr", "earlier deck");
        engine::Preferences::SetString("cardPointerArr", "1");
        engine::Preferences::SetInt("cardindex", 0);
    }
};

TEST_F(DeckStorageTest, WritesOfOneKeyInAFrameReachStorageOnceWithTheLastValue)
{
    Stored();
    int made = 0;
    for (int i = 0; i < 5; ++i) {
        // The text is made after the loop has ended, so i is captured by value. Five makers are
        // queued under one key and the last replaces the others: made ends at 1 and the text is
        // "deck 4".
        Storage().SetStringLater("allCardArr", [&made, i] {
            ++made;
            return "deck " + std::to_string(i);
        });
    }
    Storage().SetInt("cardindex", 1);
    Storage().SetInt("cardindex", 2);
    EXPECT_EQ(GetString("allCardArr"), "earlier deck") << "nothing reaches storage inside the frame";
    EXPECT_EQ(Storage().GetInt("cardindex"), 2) << "reads see the queued value";

    engine::FrameLoop().RunFrame();
    EXPECT_EQ(GetString("allCardArr"), "deck 4");
    EXPECT_EQ(GetInt("cardindex"), 2);
    EXPECT_EQ(made, 1) << "the deck text is made once";
    EXPECT_TRUE(Storage().PendingKeys().empty());
}

TEST_F(DeckStorageTest, KeysReachStorageInTheOrderOfTheirLastWrites)
{
    Stored();
    Storage().SetString("cardPointerArr", "1");
    Storage().SetString("allCardArr", "a");
    Storage().SetInt("cardindex", 0);
    // The second write moves its key from the front of the queue to the back instead of updating
    // it in place.
    Storage().SetString("cardPointerArr", "1,2");
    EXPECT_EQ(Storage().PendingKeys(), (std::vector<std::string>{"allCardArr", "cardindex", "cardPointerArr"}));
    // A delete is a queued change too: it takes the last place under its key, and HasKey through
    // the queue already answers false.
    Storage().DeleteKey("cardindex");
    EXPECT_EQ(Storage().PendingKeys(), (std::vector<std::string>{"allCardArr", "cardPointerArr", "cardindex"}));
    EXPECT_FALSE(Storage().HasKey("cardindex"));
    Storage().Flush();
    EXPECT_EQ(GetString("cardPointerArr"), "1,2");
    EXPECT_FALSE(HasKey("cardindex"));
}

// A round begins with "cardindex" and "handCards" deleted: its first writes wait for the frame's commit
// with the rest, so a kill before it leaves the deck the last frame stored.
TEST_F(DeckStorageTest, AKeyThatStorageDoesNotHoldWaitsForTheFrameLikeTheOthers)
{
    Stored();
    // Storage now lacks "cardindex" and still holds "cardPointerArr", so the queue mixes both
    // kinds of key.
    engine::Preferences::DeleteKey("cardindex");
    Storage().SetString("cardPointerArr", "2,1");
    Storage().SetInt("cardindex", 8);
    Storage().SetString("handCards", "1,2");
    EXPECT_FALSE(HasKey("cardindex"));
    EXPECT_FALSE(HasKey("handCards"));
    EXPECT_EQ(GetString("cardPointerArr"), "1") << "nothing queued before them reaches storage either";
    EXPECT_EQ(Storage().GetInt("cardindex"), 8);
    EXPECT_EQ(Storage().GetString("handCards"), "1,2");
    EXPECT_EQ(Storage().PendingKeys(), (std::vector<std::string>{"cardPointerArr", "cardindex", "handCards"}));
    Storage().Flush();
    EXPECT_EQ(GetInt("cardindex"), 8);
    EXPECT_EQ(GetString("handCards"), "1,2");
    EXPECT_EQ(GetString("cardPointerArr"), "2,1");
}

TEST_F(DeckStorageTest, AWriteAfterAChangeUnderneathIsKept)
{
    for (const bool deleted : {true, false}) {
        Stored();
        // This write goes out of date when storage changes behind it. Alone it would give way to
        // that change; the second write is newer than both and must win.
        Storage().SetString("allCardArr", "old run");
        if (deleted)
            engine::Preferences::DeleteKey("allCardArr");  // the run is cleared, as the save gateway does
        else
            engine::Preferences::SetString("allCardArr", "written underneath");
        Storage().SetString("allCardArr", "new run");
        EXPECT_EQ(Storage().GetString("allCardArr"), "new run") << deleted;
        Storage().Flush();
        EXPECT_EQ(GetString("allCardArr"), "new run") << deleted;
    }
}

// A new run's deck queued and the run cleared in the same frame: the clear is the later change.
TEST_F(DeckStorageTest, AClearAfterAWriteToAKeyStorageDidNotHoldWins)
{
    // Stored() is not called, so the keys are absent both before and after the clear. Comparing
    // storage contents alone could not reveal the clear, yet the queued values must be dropped.
    Storage().SetString("allCardArr", "new run");
    Storage().SetInt("cardindex", 3);
    PlayerDataManager::Instance().ClearGameData();
    Storage().Flush();
    EXPECT_FALSE(HasKey("allCardArr"));
    EXPECT_FALSE(HasKey("cardindex"));
}

TEST_F(DeckStorageTest, AChangeMadeInStorageAfterAWriteWasQueuedIsKept)
{
    engine::Preferences::SetString("allCardArr", "stored deck");
    engine::Preferences::SetInt("cardindex", 4);
    Storage().SetString("allCardArr", "queued deck");
    Storage().SetInt("cardindex", 9);
    engine::Preferences::DeleteKey("allCardArr");  // a run cleared underneath, as the save gateway does
    engine::Preferences::SetInt("cardindex", 5);
    // The read gives way as well: it answers with the emptied storage, not with "queued deck".
    EXPECT_EQ(Storage().GetString("allCardArr"), "");
    Storage().Flush();
    EXPECT_FALSE(HasKey("allCardArr"));
    EXPECT_EQ(GetInt("cardindex"), 5);
}

TEST_F(DeckStorageTest, EveryCardChangeOfAFrameStoresTheDeckOnce)
{
    BattleManager::Instance().CampId = 1;
    GameCore& deck = GameCore::Instance();
    deck.Init();
    // Empties the queue of what Init wrote, so that built is the baseline and the pending list
    // below holds the card changes alone.
    Storage().Flush();
    const std::string built = GetString("allCardArr");
    ASSERT_FALSE(built.empty());

    for (int id = 1; id <= 52; ++id) deck.GetCard(id)->SetStrengCardTypeEnum(StrengCardTypeEnum::JiangLi, true);
    // Setting the field queues no store. The deck text must therefore show the deck as it was at
    // the last store, even though it is written later by Flush.
    deck.GetCard(5)->HeroScore = 3;  // changed after the last store: not part of what is stored
    EXPECT_EQ(GetString("allCardArr"), built);
    EXPECT_EQ(Storage().PendingKeys(), std::vector<std::string>{"allCardArr"});
    Storage().Flush();
    const std::string stored = GetString("allCardArr");
    EXPECT_NE(stored, built);
    EXPECT_EQ(stored.find("\"HeroScore\":3"), std::string::npos);
    deck.Save();
    EXPECT_NE(Storage().GetString("allCardArr").find("\"HeroScore\":3"), std::string::npos);
}

TEST_F(DeckStorageTest, FocusLossAndQuitWriteAtOnce)
{
    Stored();
    for (const engine::AppEvent event :
         {engine::AppEvent::FocusLost, engine::AppEvent::Paused, engine::AppEvent::Quit}) {
        // The event's own number is the value, which ties the stored result to the event being
        // tried.
        Storage().SetInt("cardindex", static_cast<int32_t>(event));
        // FocusGained must leave the queue alone, so the write that follows is due to the tried
        // event.
        engine::SendAppEvent(engine::AppEvent::FocusGained);
        EXPECT_FALSE(Storage().PendingKeys().empty());
        engine::SendAppEvent(event);
        EXPECT_TRUE(Storage().PendingKeys().empty());
        EXPECT_EQ(GetInt("cardindex"), static_cast<int32_t>(event));
    }
}

TEST_F(DeckStorageTest, DisposingTheDeckWritesAtOnce)
{
    BattleManager::Instance().CampId = 3;
    GameCore::Instance().Init();
    // No frame runs and Flush is not called here, so Dispose itself has to empty the queue.
    GameCore::Instance().Dispose();
    EXPECT_TRUE(Storage().PendingKeys().empty());
    EXPECT_FALSE(GetString("allCardArr").empty());
    EXPECT_FALSE(GetString("cardPointerArr").empty());
}

}  // namespace
