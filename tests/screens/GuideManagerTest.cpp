/*
 * Exercises the tutorial guide from its start to its close, against a six-row table that stands in
 * for tbguide. Requests go in as OnStartGuide events or direct calls on the GuideManager
 * singleton. Results are read back from its public state, the saved preference, the events it
 * pushes and the log line it writes when a step opens. SetData has to run before a request, and
 * timed behaviour moves on only when a test advances the driver.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunScreenFixture.h"
#include "battle/run/DifficultyManager.h"
#include "core/events/EventMgr.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "screens/run/guide/GuideManager.h"
#include "ui/panels/UIManager.h"

namespace {

// Groups: 1 = steps 1-2, 2 = step 3, 3 = steps 4-5 (step 4 names an event), 4 = step 6 (names an
// event at the group's end).
const char* GuideTable = R"([
{"id": 1, "group": 1, "type": 1, "mask": 0, "position": "", "reverse": 0, "arrow_position": 0, "hand_position": "", "condition": "", "path": "", "area": "", "offset": "", "delay": 0, "panel": 0, "content": "", "complete_event": ""},
{"id": 2, "group": 1, "type": 1, "mask": 0, "position": "", "reverse": 0, "arrow_position": 0, "hand_position": "", "condition": "", "path": "", "area": "", "offset": "", "delay": 0, "panel": 0, "content": "", "complete_event": ""},
{"id": 3, "group": 2, "type": 1, "mask": 0, "position": "", "reverse": 0, "arrow_position": 0, "hand_position": "", "condition": "", "path": "", "area": "", "offset": "", "delay": 0, "panel": 0, "content": "", "complete_event": ""},
{"id": 4, "group": 3, "type": 1, "mask": 0, "position": "", "reverse": 0, "arrow_position": 0, "hand_position": "", "condition": "", "path": "", "area": "", "offset": "", "delay": 200, "panel": 0, "content": "", "complete_event": "RefreshLevelShow"},
{"id": 5, "group": 3, "type": 1, "mask": 0, "position": "", "reverse": 0, "arrow_position": 0, "hand_position": "", "condition": "", "path": "", "area": "", "offset": "", "delay": 200, "panel": 0, "content": "", "complete_event": ""},
{"id": 6, "group": 4, "type": 1, "mask": 0, "position": "", "reverse": 0, "arrow_position": 0, "hand_position": "", "condition": "", "path": "", "area": "", "offset": "", "delay": 0, "panel": 0, "content": "", "complete_event": "NotAnEvent"}
])";

// Both handlers append to one log, so a comparison checks the order and number of the events as
// well as their names.
struct Seen {
    std::vector<std::string> log;
    void Level(const engine::Args&) { log.push_back("RefreshLevelShow"); }
    void Done(const engine::Args&) { log.push_back("OnGuideComplete"); }
};

class GuideManagerTest : public RunScreenFixture {
protected:
    void SetUp() override
    {
        // The replacement table is set before the base SetUp and guide().Init() comes after it, so
        // the manager starts on these six rows.
        replacedTables = {{"tbguide", GuideTable}};
        RunScreenFixture::SetUp();
        guide().Init();
        EventMgr::Instance().RegistEvent(EventEnum::RefreshLevelShow, EventBinding(&seen, &Seen::Level));
        EventMgr::Instance().RegistEvent(EventEnum::OnGuideComplete, EventBinding(&seen, &Seen::Done));
    }
    static GuideManager& guide() { return GuideManager::Instance(); }
    static void Ask(int group) { EventMgr::Instance().PushEvent(EventEnum::OnStartGuide, engine::Args::Of(group)); }
    // The step the manager last asked the overlay to show (its log line), or 0.
    int Shown() const
    {
        // This text must match the manager's log line exactly; if the wording there changes,
        // Shown() returns 0 and the tests that expect 0 pass without proving anything. The search
        // runs from the newest line back, and atoi stops at the first character after the id that
        // is not a digit.
        const std::string mark = "开始执行引导 Id = ";
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            const auto at = it->find(mark);
            if (at != std::string::npos) return std::atoi(it->c_str() + at + mark.size());
        }
        return 0;
    }
    // The callback holds this, so it must not outlive the fixture; the id kept in hook is what
    // RemoveHook needs.
    void Capture()
    {
        hook = engine::Log::AddHook(
            [this](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
    }

    Seen seen;
    std::vector<std::string> lines;
    int hook = 0;
};

TEST_F(GuideManagerTest, ANewInstallRunsTheTutorialAndAFinishedOneNeverAgain)
{
    guide().SetData();
    EXPECT_TRUE(guide().BStartGuide());
    EXPECT_EQ(guide().CurGuideID, 1);
    EXPECT_EQ(guide().MAXGUIDEID, 6);
    // A group maps to its first step: group 3 holds steps 4 and 5, so the entry is 4.
    EXPECT_EQ(guide().DicGroup().at(3), 4);

    guide().CloseGuide();
    EXPECT_FALSE(guide().BStartGuide());
    EXPECT_EQ(guide().CurGuideID, 6);
    EXPECT_EQ(engine::Preferences::GetInt(GuideManager::GuideKey), 1);
    EXPECT_EQ(seen.log, std::vector<std::string>{"OnGuideComplete"});
    // Loading again reads the saved 1, so the tutorial stays off.
    guide().SetData();
    EXPECT_FALSE(guide().BStartGuide());
}

TEST_F(GuideManagerTest, OnlyTheGroupThatIsDueStarts)
{
    Capture();
    guide().SetData();
    Ask(2);
    EXPECT_EQ(Shown(), 3) << "group 2 may start while step 1 is current: row 1's group counts as current";

    lines.clear();
    guide().CurGuideID = 3;  // group 2 completed
    // With step 3 done, step 4 is next. Group 4 begins at step 6, so it is refused, while group 3
    // begins at 4 and is accepted below.
    for (int group : {2, 12, 19, 4}) Ask(group);
    EXPECT_EQ(Shown(), 0) << "neither a group already done, one without steps, nor one ahead of time";
    Ask(3);
    EXPECT_EQ(Shown(), 4);
    engine::Log::RemoveHook(hook);
}

TEST_F(GuideManagerTest, OnlyTheFirstDifficultiesRunTheTutorial)
{
    Capture();
    guide().SetData();
    const struct {
        int32_t difficulty;
        int shown;
    } cases[] = {{0, 1}, {1, 1}, {2, 0}, {5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // Clearing the lines and resetting the step keeps one case's start from counting in the
        // next.
        lines.clear();
        guide().CurGuideID = 1;
        DifficultyManager::Instance().SetDifficultyEx(c.difficulty);
        Ask(1);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_TRUE(guide().BStartGuide()) << "a gated request leaves the tutorial due";
    }
    engine::Log::RemoveHook(hook);
}

TEST_F(GuideManagerTest, NothingStartsOnceTheTutorialIsClosed)
{
    Capture();
    guide().SetData();
    guide().CloseGuide();
    Ask(1);
    EXPECT_EQ(Shown(), 0);
    engine::Log::RemoveHook(hook);
}

TEST_F(GuideManagerTest, StepsFollowAfterTheirDelayAndNamedEventsArePushedBeforeTheNextStep)
{
    Capture();
    guide().SetData();
    guide().CurGuideID = 3;
    Ask(3);
    ASSERT_EQ(Shown(), 4);
    // NextStep takes the id of the step just finished. Row 4 has a delay of 200, so its event is
    // due at 500 ms and step 5 at 600 ms; the checks fall at 450, 550 and 700 ms.
    guide().NextStep(4);
    EXPECT_TRUE(UIManager::Instance().HasMaskReason(EMaskType::Guide)) << "the mask covers the gap";
    driver->Seconds(0.45);
    EXPECT_TRUE(seen.log.empty()) << "pushed at delay + 300 ms";
    driver->Seconds(0.1);
    EXPECT_EQ(seen.log, std::vector<std::string>{"RefreshLevelShow"});
    EXPECT_EQ(Shown(), 4) << "the next step opens 100 ms later";
    driver->Seconds(0.15);
    EXPECT_EQ(Shown(), 5);
    EXPECT_FALSE(UIManager::Instance().HasMaskReason(EMaskType::Guide));

    guide().NextStep(5);
    EXPECT_EQ(guide().CurGuideID, 5) << "the group is complete: its highest step";
    // The default of 7 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::Preferences::GetInt(GuideManager::GuideKey, 7), 0) << "saved while it runs";

    guide().NextStep(6);
    EXPECT_FALSE(guide().BStartGuide()) << "past the last step the tutorial closes";
    EXPECT_EQ(engine::Preferences::GetInt(GuideManager::GuideKey), 1);
    engine::Log::RemoveHook(hook);
}

TEST_F(GuideManagerTest, AGroupCompletionPushesItsNamedEventOnlyWhenItIsAnEvent)
{
    guide().SetData();
    // The argument is a step id, not a group number: step 6 is the end of group 4. The empty log
    // also shows that completing the last group this way does not push OnGuideComplete.
    guide().GuideGroupComplete(6);
    EXPECT_EQ(guide().CurGuideID, 6);
    EXPECT_TRUE(seen.log.empty()) << "\"NotAnEvent\" names no event";
}

TEST_F(GuideManagerTest, ABarePushIsIgnoredWithAnErrorLine)
{
    guide().SetData();
    // Unlike Ask(), this sends no group argument.
    EventMgr::Instance().PushEvent(EventEnum::OnStartGuide);
    EXPECT_TRUE(HasError("GuideManager.OnStartGuide"));
}

}  // namespace
