/*
 * Follows panels through the panel manager, from the table row to loading, showing, closing and
 * the later removal of kept ones, and checks the input mask as well. Most tests compare the shared
 * log line by line, because the order of lifecycle calls, callbacks and close events is what other
 * code relies on. A first opening needs a frame to load, while a panel that is already loaded
 * opens inside Show. Closing either destroys the panel or keeps it hidden until a timed sweep.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "PanelFixture.h"
#include "core/audio/AudioManager.h"
#include "ui/panels/UILoaderRegister.h"

namespace {

using Lines = std::vector<std::string>;

class UIManagerTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        StartManager();
        // The binding needs this object, so it is built here and not with the member. OnClose
        // writes to the panels' own log, which places the event among the Hide and Dispose lines.
        closed.emplace(this, &UIManagerTest::OnClose);
        EventMgr::Instance().RegistEvent(EventEnum::OnCloseUI, *closed);
    }
    void OnClose(const engine::Args& args) { Log().push_back("OnCloseUI " + std::to_string(args.Get<int>(0))); }
    UIManager& Manager() { return UIManager::Instance(); }
    // Shown and through the load frame.
    void Open(int id)
    {
        // The last argument turns the opening sound off. The frame matters only for a panel that
        // is not loaded yet.
        Manager().Show(id, {}, nullptr, false);
        Frames(1);
    }

    std::optional<EventBinding> closed;
};

TEST_F(UIManagerTest, RegistryTakesEachRowsAddressLayerAndTheFirstRegistrationOfAnId)
{
    const UILoaderInfo* kept = Manager().GetLoaderInfo(kKept);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->UIPath, "UIPrefabs/Test/Kept.prefab");
    EXPECT_EQ(kept->UIName(), "Kept.prefab");
    EXPECT_EQ(kept->Layer, EUILayer::MainUI);
    EXPECT_FALSE(kept->IsDestroy);
    // The table already registered this id, so the whole second registration is ignored, its
    // address as well as its layer and destroy flag.
    UILoaderRegister::Instance().Register(kDestroyed, "UIPrefabs/Test/Other.prefab", EUILayer::FloatingUI, false);
    const UILoaderInfo* repeated = Manager().GetLoaderInfo(kDestroyed);
    ASSERT_NE(repeated, nullptr);
    EXPECT_EQ(repeated->UIPath, "UIPrefabs/Test/Destroyed.prefab");
    EXPECT_EQ(repeated->Layer, EUILayer::FunctionUI);
    EXPECT_EQ(Manager().GetLoaderInfo(62), nullptr) << "a row whose layer is no number is left out";
    // A path without a slash is its own name.
    EXPECT_EQ(UILoaderInfo(1, "plain", EUILayer::PopUI, true).UIName(), "plain");
}

TEST_F(UIManagerTest, AnEmptyUiTableRegistersNothingAndSaysSo)
{
    // SetUp already started the manager with the full table, so it is started over. The reset also
    // drops the event manager, which therefore needs its Init again first.
    Manager().Dispose();
    tables["tbui"] = "[]";
    ResetSingletonsForTests();
    EventMgr::Instance().Init();
    StartManager();
    EXPECT_TRUE(HasError("没有获取到UI表的数据信息"));
    // The empty table has already logged an error; clearing it ties the single error below to
    // Show.
    errors.clear();
    Manager().Show(kKept);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("未注册UI -->4"), std::string::npos);
}

TEST_F(UIManagerTest, TheMaskAndTheLayersSitUnderTheUiRoot)
{
    engine::SceneObject* mask = Manager().GetGlobalMask();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->Parent(), uiRoot);
    // The mask comes after the layers and the tips root among the children, and starts hidden.
    EXPECT_EQ(mask->GetSiblingIndex(), uiRoot->ChildCount() - 1);
    EXPECT_FALSE(mask->ActiveSelf());
    EXPECT_EQ(Manager().LayerObject(EUILayer::TopUI), uiRoot->GetChild(8));
    EXPECT_EQ(Manager().LayerObject(EUILayer::Error), uiRoot->GetChild(6));
}

TEST_F(UIManagerTest, FirstOpeningLoadsUnderTheLayerThenInitShowAndCallbackInOrder)
{
    UIBase* delivered = nullptr;
    Manager().Show(kKept, engine::Args::Of(std::string("a")), [&](UIBase* panel) {
        delivered = panel;
        // Written from inside the callback, this line shows that Init and Show have run and that
        // the object is active by then.
        Log().push_back("callback visible=" + std::to_string(panel->Object().ActiveSelf()));
    });
    EXPECT_TRUE(Log().empty()) << "the template arrives in a later frame";
    EXPECT_TRUE(Manager().IsLoading(kKept));
    EXPECT_FALSE(Manager().IsOpening(kKept));
    Frames(1);
    EXPECT_EQ(Log(), (Lines{"Init 4", "Show 4 a", "callback visible=1"}));
    ASSERT_NE(delivered, nullptr);
    EXPECT_EQ(delivered->Object().Parent(), Layer(0));
    EXPECT_EQ(delivered->Object().Name(), "Kept(Clone)");
    EXPECT_TRUE(Manager().IsOpening(kKept));
}

TEST_F(UIManagerTest, ShowingAnOpenPanelAgainChangesNothing)
{
    Open(kKept);
    Log().clear();
    bool called = false;
    // For an open panel the new arguments and the callback are both dropped, not kept for a later
    // opening.
    Manager().Show(kKept, engine::Args::Of(std::string("new")), [&](UIBase*) { called = true; });
    Frames(1);
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(called);
}

TEST_F(UIManagerTest, TwoShowsInOneFrameLoadOnceAndShowTheFirstArguments)
{
    int callbacks = 0;
    Manager().Show(kKept, engine::Args::Of(std::string("first")), [&](UIBase*) { ++callbacks; });
    // The different steps tell the cases apart: 1 means the first callback ran, 10 the second and
    // 11 both.
    Manager().Show(kKept, engine::Args::Of(std::string("second")), [&](UIBase*) { callbacks += 10; });
    // The extra frame would bring out a second load or a late second Show.
    Frames(2);
    EXPECT_EQ(Log(), (Lines{"Init 4", "Show 4 first"}));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(fake->ReadCount("UIPrefabs/Test/Kept.prefab"), 1);
    EXPECT_EQ(Layer(0)->ChildCount(), 1);
}

TEST_F(UIManagerTest, ACloseWhileLoadingDoesNothingAndThePanelOpensWhenLoaded)
{
    Manager().Show(kDestroyed);
    // Close acts on loaded panels and does not cancel a pending load, so the opening still
    // completes.
    Manager().Close(kDestroyed);
    EXPECT_TRUE(Log().empty());
    Frames(1);
    EXPECT_EQ(Log(), (Lines{"Init 5", "Show 5"}));
    EXPECT_TRUE(Manager().IsOpening(kDestroyed));
}

TEST_F(UIManagerTest, ClosingADestroyedPanelHidesDisposesDestroysAndAnnounces)
{
    Open(kDestroyed);
    // A handle turns false once its object is destroyed, where a plain pointer would dangle.
    engine::Handle<UIBase> panel = Manager().GetPanel(kDestroyed);
    Log().clear();
    Manager().Close(kDestroyed);
    // The event comes last, so its listeners run after the panel has been hidden and disposed.
    EXPECT_EQ(Log(), (Lines{"Hide 5", "Dispose 5", "OnCloseUI 5"}));
    EXPECT_FALSE(panel);
    EXPECT_EQ(Manager().GetPanel(kDestroyed), nullptr);
    Log().clear();
    Open(kDestroyed);
    EXPECT_EQ(Log(), (Lines{"Init 5", "Show 5"})) << "a new instance gets Init again";
}

TEST_F(UIManagerTest, AKeptPanelIsHiddenAndReopenedWithoutInitInItsPlace)
{
    Open(kKept);
    Manager().Show(12, {}, nullptr, false);
    Frames(1);
    // A plain pointer will do here, since closing a kept panel leaves the object alive.
    UIBase* kept = Manager().GetPanel(kKept);
    Log().clear();
    Manager().Close(kKept);
    EXPECT_EQ(Log(), (Lines{"Hide 4", "OnCloseUI 4"}));
    EXPECT_FALSE(kept->Object().ActiveSelf());
    Log().clear();
    // No frame runs before the check, because nothing has to be loaded.
    Manager().Show(kKept, {}, nullptr, false);
    EXPECT_EQ(Log(), (Lines{"Show 4"})) << "a loaded panel opens before Show returns";
    EXPECT_TRUE(kept->Object().ActiveSelf());
}

TEST_F(UIManagerTest, ClosingAKeptPanelTwiceListsItTwiceAndTheSweepDisposesItOnce)
{
    Open(kKept);
    engine::Handle<UIBase> panel = Manager().GetPanel(kKept);
    Manager().Close(kKept);
    // The second close adds another entry for the same panel, so the sweep meets it again after
    // destroying it and must not dispose it twice.
    Manager().Close(kKept);
    EXPECT_EQ(Manager().KeptCount(), 2);
    Log().clear();
    Seconds(31);
    EXPECT_EQ(Log(), (Lines{"Dispose 4"}));
    EXPECT_FALSE(panel);
    EXPECT_EQ(Manager().KeptCount(), 0);
}

TEST_F(UIManagerTest, TheSweepComes30SecondsAfterTheFirstKeptCloseWhateverCameLater)
{
    Open(kKept);
    Manager().Close(kKept);
    // The countdown began at the close above. With the 1.2 s below it passes 30 s, and a later
    // close does not restart it.
    Seconds(29);
    Open(28);  // another kept panel (the loading slide), closed just before the sweep
    Manager().Close(28);
    engine::Handle<UIBase> late = Manager().GetPanel(28);
    engine::Handle<UIBase> early = Manager().GetPanel(kKept);
    Seconds(1.2);
    EXPECT_FALSE(early);
    EXPECT_FALSE(late) << "closed at second 29, destroyed about a second later";

    Open(kKept);
    // The list was emptied by the sweep, so this close starts a new countdown: the panel is still
    // there after 29 s and gone after 30.5 s.
    Manager().Close(kKept);
    engine::Handle<UIBase> fresh = Manager().GetPanel(kKept);
    Seconds(29);
    EXPECT_TRUE(fresh) << "one closed right after a sweep lives about 30 s";
    Seconds(1.5);
    EXPECT_FALSE(fresh);
}

TEST_F(UIManagerTest, AKeptPanelReopenedBeforeTheSweepOnlyLeavesTheList)
{
    Open(kKept);
    Manager().Close(kKept);
    // The entry stays listed while the panel is open again. The sweep then drops the entry and
    // leaves the open panel alone.
    Manager().Show(kKept, {}, nullptr, false);
    Log().clear();
    Seconds(31);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(Manager().IsOpening(kKept));
    EXPECT_EQ(Manager().KeptCount(), 0);
}

TEST_F(UIManagerTest, CloseAllClosesTheLastOpenedFirstWithoutSound)
{
    Open(kKept);
    Open(kDestroyed);
    Log().clear();
    Manager().CloseAllUI();
    // Panel 5 was opened last and goes first. Panel 4 is a kept one, so it has no Dispose line.
    EXPECT_EQ(Log(), (Lines{"Hide 5", "Dispose 5", "OnCloseUI 5", "Hide 4", "OnCloseUI 4"}));
    EXPECT_TRUE(Manager().OpenIds().empty());
}

TEST_F(UIManagerTest, ClosingWhatIsNotLoadedIsSilent)
{
    errors.clear();
    // Panel 4 is registered but not loaded and 999 is not registered at all; neither close logs an
    // error, though showing an unregistered id does.
    Manager().Close(kKept);
    Manager().Close(999);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(UIManagerTest, ATemplateWithoutAPanelOrThatDoesNotLoadDropsTheOpeningAndCanBeTriedAgain)
{
    bool called = false;
    Manager().Show(kNoPanel, {}, [&](UIBase*) { called = true; });
    Manager().Show(kMissing, {}, [&](UIBase*) { called = true; });
    // Both requests fail in this frame. The loading mark has to be cleared on failure, or a later
    // Show would be taken for a repeat of one still under way.
    Frames(1);
    EXPECT_FALSE(called);
    EXPECT_FALSE(Manager().IsLoading(kNoPanel));
    EXPECT_FALSE(Manager().IsLoading(kMissing));
    EXPECT_EQ(Layer(3)->ChildCount(), 0) << "an instance without a panel component is not left behind";
    // The file appears after the failed attempt, so the next opening has to try the load again and
    // not remember the failure.
    fake->AddFile("UIPrefabs/Test/Missing.prefab", R"({"name": "Missing", "components": [{"type": "TestPanel"}]})");
    Open(kMissing);
    EXPECT_TRUE(Manager().IsOpening(kMissing));
}

TEST_F(UIManagerTest, PanelsCloseThemselvesThroughCloseUI)
{
    Open(kDestroyed);
    Log().clear();
    // The panel closes through the manager, so the log is the same as for Manager().Close.
    Manager().GetPanel(kDestroyed)->CloseUI(false);
    EXPECT_EQ(Log(), (Lines{"Hide 5", "Dispose 5", "OnCloseUI 5"}));
}

TEST_F(UIManagerTest, OpeningAndClosingPlayTheirSoundsOnlyWhenAsked)
{
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    // Each sound played leaves a child named after its clip under the audio object, so the names
    // give the sounds in playing order.
    auto sounds = [audio] {
        std::vector<std::string> names;
        for (engine::SceneObject* child : audio->Object().Children()) names.push_back(child->Name());
        return names;
    };
    Manager().Show(kDestroyed, {}, nullptr, true);
    Frames(1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Audio/anniu_kaiqi"});
    Manager().GetPanel(kDestroyed)->CloseUI(true);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Audio/anniu_kaiqi", "Audio/anniu_guanbi"}));
    EXPECT_FALSE(Manager().IsOpening(kDestroyed)) << "closed first, then the sound";
    Open(kDestroyed);
    Manager().GetPanel(kDestroyed)->CloseUI(false);
    // Still two: opening and closing with the flag off add no sound.
    EXPECT_EQ(sounds().size(), 2u);
}

TEST_F(UIManagerTest, MaskReasonsFollowTheirRules)
{
    engine::SceneObject* mask = Manager().GetGlobalMask();
    struct Case {
        const char* name;
        std::function<void(UIManager&)> steps;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"show", [](UIManager& m) { m.ShowMask(EMaskType::Game); }, true},
        {"hide of another reason keeps it",
         [](UIManager& m) {
             m.ShowMask(EMaskType::Game);
             // Guide was not set, so hiding it has no effect on the mask.
             m.HideMask(EMaskType::Guide);
         },
         true},
        {"hide of one reason hides for all",
         [](UIManager& m) {
             m.ShowMask(EMaskType::Guide);
             m.ShowMask(EMaskType::Game);
             // The Guide reason is still set, yet hiding Game takes the mask away: it does not
             // wait for the last reason to go.
             m.HideMask(EMaskType::Game);
         },
         false},
        {"a reason is shown once",
         [](UIManager& m) {
             m.ShowMask(EMaskType::Function);
             // Reasons are not counted, so one hide undoes two shows.
             m.ShowMask(EMaskType::Function);
             m.HideMask(EMaskType::Function);
         },
         false},
    };
    for (const Case& c : cases) {
        // The cases share one manager and some end with a reason still set, so the three reasons
        // are cleared before each.
        for (EMaskType reason : {EMaskType::Function, EMaskType::Game, EMaskType::Guide}) Manager().HideMask(reason);
        c.steps(Manager());
        EXPECT_EQ(mask->ActiveSelf(), c.shown) << c.name;
    }
}

TEST_F(UIManagerTest, AShowAndHideTimerClearsItsReasonWhenItEndsEvenAfterAReshow)
{
    engine::SceneObject* mask = Manager().GetGlobalMask();
    Manager().ShowAndHideMask(EMaskType::Game, 0.5f);
    EXPECT_TRUE(mask->ActiveSelf());
    // Hiding by hand does not cancel the running timer. It fires at 0.5 s, between the checks at
    // 0.3 s and 0.6 s, and clears the reason that was set anew here.
    Manager().HideMask(EMaskType::Game);
    Manager().ShowMask(EMaskType::Game);
    Seconds(0.3);
    EXPECT_TRUE(mask->ActiveSelf());
    Seconds(0.3);
    EXPECT_FALSE(mask->ActiveSelf());
    EXPECT_FALSE(Manager().HasMaskReason(EMaskType::Game));
}

TEST_F(UIManagerTest, ADelayedMaskShowsOnlyIfItsReasonIsStillSet)
{
    engine::SceneObject* mask = Manager().GetGlobalMask();
    // The reason is set at once, but the mask appears after the delay of 0.2 s.
    Manager().ShowMask(EMaskType::Guide, 0.2f);
    EXPECT_FALSE(mask->ActiveSelf());
    Seconds(0.3);
    EXPECT_TRUE(mask->ActiveSelf());
    Manager().HideMask(EMaskType::Guide);
    Manager().ShowMask(EMaskType::Guide, 0.2f);
    // This removes the reason before the delay ends; the delayed step then finds it missing and
    // leaves the mask hidden.
    Manager().HideMask(EMaskType::Guide);
    Seconds(0.3);
    EXPECT_FALSE(mask->ActiveSelf());
}

TEST_F(UIManagerTest, DisposeClosesEverythingAndDropsTheRegistry)
{
    Open(kKept);
    Open(kDestroyed);
    Log().clear();
    Manager().Dispose();
    // The manager closes the panels as CloseAllUI does, last opened first, and the close events
    // still reach listeners. The kept panel gets Hide without Dispose, and can no longer be looked
    // up afterwards.
    EXPECT_EQ(Log(), (Lines{"Hide 5", "Dispose 5", "OnCloseUI 5", "Hide 4", "OnCloseUI 4"}));
    EXPECT_EQ(Manager().GetLoaderInfo(kKept), nullptr);
    EXPECT_EQ(Manager().GetPanel(kKept), nullptr);
    UILoaderRegister::Instance().Dispose();  // after the manager dropped it: nothing to clear
}

}  // namespace
