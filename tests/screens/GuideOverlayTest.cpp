/*
 * Opens tutorial steps from a guide table built in code, then checks what the overlay shows, which
 * touches it lets through and how progress moves. The fixture swaps that table in, loads the
 * manager from it and places two click-counting buttons; ShowStep opens a step through the
 * manager, and the driver supplies time and touches. The tests compare the panel's state, the
 * click counters and CurGuideID, which some set by hand so that a later group starts from known
 * progress. The last test drives the dialogue panel instead and records the event it sends.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RunScreenFixture.h"
#include "core/events/EventMgr.h"
#include "engine/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/guide/GuideManager.h"
#include "screens/run/guide/UIDiaglogPanel.h"
#include "screens/run/guide/UIGuidePanel.h"
#include "ui/panels/EUILayer.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

// One guide row as JSON. The text box height is derived from the id, so each step has its own:
// step 4 gets "0:400", and the layout test expects its box at {0, 400}.
std::string Row(int id, int group, int type, const std::string& path, int reverse = 0, int arrow = 0,
                const std::string& hand = "", const std::string& offset = "")
{
    // The strings go in unescaped, so a path, hand or offset holding a quote or a backslash would
    // break the JSON.
    return R"({"id": )" + std::to_string(id) + R"(, "group": )" + std::to_string(group) + R"(, "type": )" +
           std::to_string(type) + R"(, "mask": 1, "position": "0:)" + std::to_string(100 * id) + R"(", "reverse": )" +
           std::to_string(reverse) + R"(, "arrow_position": )" + std::to_string(arrow) + R"(, "hand_position": ")" +
           hand + R"(", "condition": "", "path": ")" + path + R"(", "area": "300:120", "offset": ")" + offset +
           R"(", "delay": 0, "panel": 0, "content": "步骤)" + std::to_string(id) + R"(", "complete_event": ""})";
}

const std::string TargetPath = "Canvas/1/Target";
const std::string MissingPath = "Canvas/1/Gone";
const std::string Overlay = "Canvas/5/UIGuidePanel(Clone)";
// Serves both as the button's anchored position and as the expected hole centre, so the two must
// share one origin and scale.
constexpr engine::Vector2 TargetAt{200, -300};

// Steps 1-9 one of each layout (group 1), then groups that lose or refuse their target.
std::string GuideTable()
{
    // Groups are 1 to 9, 10 and 11, 12 alone, and 13 and 14. Where a step that loses its target
    // has a follower (11 or 14), the tests can tell a group given up from a group going on.
    const std::vector<std::string> rows = {
        Row(1, 1, 1, ""),
        Row(2, 1, 2, TargetPath),
        Row(3, 1, 3, TargetPath),
        Row(4, 1, 4, TargetPath, 0, 1),
        Row(5, 1, 5, TargetPath),
        Row(6, 1, 6, ""),
        Row(7, 1, 3, TargetPath, 1, 0, "-100:50", "10:-20"),
        Row(8, 1, 4, TargetPath, 0, 0),
        Row(9, 1, 7, TargetPath),
        Row(10, 2, 3, MissingPath),
        Row(11, 2, 1, ""),
        Row(12, 3, 5, MissingPath),
        Row(13, 4, 3, TargetPath),
        Row(14, 4, 1, ""),
    };
    std::string text = "[";
    // The separator precedes each row but the first, which leaves no trailing comma for the JSON
    // parser to reject.
    for (size_t i = 0; i < rows.size(); ++i) text += (i ? ",\n" : "\n") + rows[i];
    return text + "\n]";
}

// Listener that keeps the first argument of each event it receives, so a test can check both the
// number of events and their order.
struct Pushes {
    std::vector<int> groups;
    void Guide(const engine::Args& args) { groups.push_back(args.Get<int32_t>(0)); }
};

class GuideOverlayTest : public RunScreenFixture {
protected:
    void SetUp() override
    {
        // The order matters: the replacement is in place before the base SetUp, and the manager
        // takes its data after it, so the ids used in the tests are the rows above.
        replacedTables = {{"tbguide", GuideTable()}};
        RunScreenFixture::SetUp();
        GuideManager::Instance().Init();
        GuideManager::Instance().SetData();
        target = MakeButton("Target", TargetAt, {300, 120}, targetClicks);
        // Far enough from the target that no point lies in both: the target reaches up to y -240,
        // the neighbour down to y 340.
        neighbour = MakeButton("Neighbour", {-250, 400}, {300, 120}, neighbourClicks);
    }

    // The counter is captured by reference, so it must outlive the button. The parent is the
    // function layer, which is what makes an object named "Target" answer to TargetPath.
    engine::SceneObject* MakeButton(const std::string& name, engine::Vector2 at, engine::Vector2 size, int& clicks)
    {
        engine::SceneObject* made =
            engine::SceneObject::Create(name, UIManager::Instance().LayerObject(EUILayer::FunctionUI));
        made->Rect().SetAnchoredPosition(at);
        made->Rect().SetSizeDelta(size);
        made->AddComponent<engine::Image>();
        made->AddComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
        return made;
    }

    // Opens the step as the manager does and waits for the overlay and its short input mask.
    UIGuidePanel* ShowStep(int id, bool settle = true)
    {
        GuideManager::Instance().StartGuide(id);
        // Gives the panel at most 30 frames to open. On a timeout nothing fails here; Panel() is
        // still returned and may be null, so callers assert on it or on Open().
        for (int frame = 0; frame < 30 && !Open(); ++frame) driver->Frames(1);
        // Tests that time the search for a target pass settle = false, because this quarter second
        // would count towards the 500 ms.
        if (settle) driver->Seconds(0.25);
        return Panel();
    }
    static bool Open() { return UIManager::Instance().IsOpening(UIID::UIGuidePanel); }
    static UIGuidePanel* Panel()
    {
        // Null when there is no such panel or it has another type.
        return dynamic_cast<UIGuidePanel*>(UIManager::Instance().GetPanel(UIID::UIGuidePanel));
    }
    bool Active(const std::string& inside) const { return driver->IsActive(Overlay + "/" + inside); }
    // The screen point of a place given in the canvas's reference units.
    static engine::Vector2 ScreenOf(engine::Vector2 canvas)
    {
        // A hundred canvas units make one world unit: TargetAt {200, -300} becomes the world point
        // {2, -3, 0} before it is projected.
        return engine::WorldToScreenPoint({canvas.x / 100.f, canvas.y / 100.f, 0});
    }

    engine::SceneObject* target = nullptr;
    engine::SceneObject* neighbour = nullptr;
    int targetClicks = 0;
    int neighbourClicks = 0;
};

// Allows half a unit of rounding on each axis, and checks both axes even when the first is off.
void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 0.5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.5f) << what;
}

TEST_F(GuideOverlayTest, EachStepTypeLaysOutItsLayersHolePointerAndTextBox)
{
    struct Case {
        int step;
        bool plain, arrow, hand, continueButton;
        engine::Vector2 holeCenter, holeSize;
        std::optional<engine::Vector2> pointerAt;  // the hand, or the arrow of a type 4 step
        const char* arrowShown;                    // "Down", "Up" or none
        const char* textBox;                       // the one box shown, or none
    };
    // The hand's size. With no position in the row, the hand stands half its width right of the
    // target's centre and half its height below: {200 + 85, -300 - 95} = {285, -395}.
    const engine::Vector2 hand{170, 190};
    // Step 7 covers the overrides: its offset "10:-20" moves the hole centre to {210, -320}, its
    // hand position "-100:50" replaces the derived place, and reverse picks the mirrored box.
    // Steps 4 and 8 differ in arrow_position alone: 1 puts the "Down" arrow at y -420, 0 the "Up"
    // arrow at y -180.
    const std::vector<Case> cases = {
        {1, true, false, false, true, {0, 0}, {0, 0}, std::nullopt, nullptr, "Character"},
        {2,
         false,
         false,
         true,
         false,
         TargetAt,
         {300, 120},
         TargetAt + engine::Vector2{hand.x / 2, -hand.y / 2},
         nullptr,
         nullptr},
        {3,
         false,
         false,
         true,
         false,
         TargetAt,
         {300, 120},
         TargetAt + engine::Vector2{hand.x / 2, -hand.y / 2},
         nullptr,
         "Character"},
        {4, true, true, false, true, TargetAt, {300, 120}, TargetAt - engine::Vector2{0, 120}, "Down", "Character"},
        {5, true, false, false, true, TargetAt, {300, 120}, std::nullopt, nullptr, "Character"},
        {6, true, false, false, true, {0, 0}, {1080, 1920}, std::nullopt, nullptr, "NoCharacter"},
        {7,
         false,
         false,
         true,
         false,
         TargetAt + engine::Vector2{10, -20},
         {300, 120},
         engine::Vector2{-100, 50},
         nullptr,
         "CharacterReverse"},
        {8, true, true, false, true, TargetAt, {300, 120}, TargetAt + engine::Vector2{0, 120}, "Up", "Character"},
    };
    const std::vector<std::string> boxes = {"Character", "CharacterReverse", "NoCharacter"};
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        UIGuidePanel* panel = ShowStep(c.step);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->guideId, c.step);
        EXPECT_EQ(Active("NormalMask"), c.plain);
        EXPECT_EQ(Active("Arrow"), c.arrow);
        EXPECT_EQ(Active("Hand"), c.hand);
        EXPECT_EQ(Active("NormalBtn"), c.continueButton);
        EXPECT_FALSE(Active("CircleMask"));
        ExpectNear(panel->HoleCenter(), c.holeCenter, "hole centre");
        ExpectNear(panel->HoleSize(), c.holeSize, "hole size");
        if (c.pointerAt) {
            ExpectNear(driver->AnchoredPositionOf(Overlay + (c.hand ? "/Hand" : "/Arrow")), *c.pointerAt, "pointer");
        }
        if (c.arrowShown) {
            EXPECT_TRUE(Active(std::string("Arrow/") + c.arrowShown));
            // The two arrow images exclude each other, so the one not expected must be off as
            // well.
            EXPECT_FALSE(Active(std::string("Arrow/") + (std::string(c.arrowShown) == "Up" ? "Down" : "Up")));
        }
        // The null test comes first because a std::string must not be compared with a null
        // pointer. For step 2 it makes the expected value false for all three boxes.
        for (const std::string& box : boxes) EXPECT_EQ(Active(box), c.textBox && box == c.textBox) << box;
        if (c.textBox) {
            EXPECT_EQ(driver->TextOf(Overlay + "/" + c.textBox + "/Content"), "步骤" + std::to_string(c.step));
            ExpectNear(driver->AnchoredPositionOf(Overlay + "/" + c.textBox), {0, 100.f * static_cast<float>(c.step)},
                       "text box");
        }
        // Closing also matters to the next round: ShowStep waits for Open(), and with the old step
        // still up it would return at once. The panel pointer is read once more after the close,
        // so the object has to survive it.
        UIManager::Instance().Close(UIID::UIGuidePanel);
        driver->Frames(1);
        ExpectNear(panel->HoleSize(), {0, 0}, "a closed overlay resets its hole");
    }

    // Another type changes only the text: the layers stay as the step before left them.
    ShowStep(1);
    UIManager::Instance().Close(UIID::UIGuidePanel);
    ShowStep(9);
    EXPECT_TRUE(Active("NormalBtn"));
    EXPECT_FALSE(Active("Hand"));
    EXPECT_EQ(driver->TextOf(Overlay + "/Character/Content"), "步骤9");
}

TEST_F(GuideOverlayTest, AHandStepTakesEveryTouchButOneInsideItsTarget)
{
    ShowStep(3);
    ASSERT_TRUE(Open());
    EXPECT_FALSE(driver->Press("Canvas/1/Neighbour")) << "the overlay takes the touch";
    // The same spot as a bare screen touch, then the middle of the screen. PressScreen's result is
    // not looked at here, so the click counter and the unchanged step carry the check.
    driver->PressScreen(ScreenOf({-250, 400}));
    driver->PressScreen(ScreenOf({0, 0}));
    EXPECT_EQ(neighbourClicks, 0);
    EXPECT_TRUE(Open());
    EXPECT_EQ(Panel()->guideId, 3);

    ASSERT_TRUE(driver->Press(TargetPath)) << "the target is reachable through the hole";
    EXPECT_EQ(targetClicks, 1);
    EXPECT_FALSE(Open()) << "the step is done";
    // The follower opens a moment after the close, not in the same frame, hence the check for a
    // closed panel before the wait and an open one after it.
    driver->Seconds(0.2);
    ASSERT_TRUE(Open()) << "the next step of the group follows";
    EXPECT_EQ(Panel()->guideId, 4);
}

TEST_F(GuideOverlayTest, AHandOnlyStepAdvancesOnlyByATouchReleasedInsideItsTarget)
{
    UIGuidePanel* panel = ShowStep(2);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Active("NormalBtn")) << "no continue button";
    EXPECT_FALSE(Active("Character") || Active("CharacterReverse") || Active("NoCharacter")) << "no text";

    // This point lies outside both buttons, so the overlay alone decides what the touch does.
    driver->PressScreen(ScreenOf({-300, -700}));
    EXPECT_TRUE(Open()) << "a touch elsewhere";
    driver->Drag(TargetPath, {500, 400});
    EXPECT_TRUE(Open()) << "pressed inside, released outside";
    driver->DragScreen(ScreenOf({-300, -700}), ScreenOf(TargetAt));
    EXPECT_TRUE(Open()) << "pressed outside, released inside: the target never had the touch";
    // Checked after all three failed gestures: none may count as a click, and none may move the
    // step.
    EXPECT_EQ(targetClicks, 0);
    EXPECT_EQ(panel->guideId, 2);

    ASSERT_TRUE(driver->Press(TargetPath));
    EXPECT_FALSE(Open());
    driver->Seconds(0.2);
    EXPECT_EQ(Panel()->guideId, 3);
}

TEST_F(GuideOverlayTest, ATextStepHasNoHoleAndGoesOnByContinue)
{
    ShowStep(1);
    // Step 1 has an empty path and a zero-sized hole, so even the button that later steps point at
    // is covered.
    EXPECT_FALSE(driver->Press(TargetPath)) << "nothing lies open under a text step";
    EXPECT_EQ(targetClicks, 0);
    EXPECT_TRUE(Open());
    ASSERT_TRUE(driver->Press(Overlay + "/NormalBtn"));
    EXPECT_FALSE(Open());
    driver->Seconds(0.2);
    EXPECT_EQ(Panel()->guideId, 2);
}

TEST_F(GuideOverlayTest, SkipEndsTheTutorialForGood)
{
    ShowStep(3);
    ASSERT_TRUE(driver->Press(Overlay + "/SkipBtn"));
    EXPECT_FALSE(Open());
    EXPECT_FALSE(GuideManager::Instance().BStartGuide());
    // The skip is also written to the preferences, under the manager's own key, besides switching
    // the running guide off.
    EXPECT_EQ(engine::Preferences::GetInt(GuideManager::GuideKey, 0), 1);
    // Five times the 0.2 s after which other tests see a follower, so a step still queued would
    // have shown by now.
    driver->Seconds(1);
    EXPECT_FALSE(Open());
}

// A target that is not on screen (its path names nothing, or the object lies off the screen, or it went
// away under the step) never holds the player: a hand step gives its group up at the next look, 500 ms
// on, with an error naming the step; the input mask is down again.
TEST_F(GuideOverlayTest, AHandStepWhoseTargetIsNotOnScreenGivesUpItsGroupAfterHalfASecond)
{
    struct Case {
        const char* what;
        int step;
        std::function<void()> before;  // run before the step opens
        std::function<void()> during;  // run once it shows
        std::string path;
    };
    // In the second case x = 3000 is far beyond the right edge, 540 units from the centre on a
    // canvas 1080 wide. The third hides the target only once the overlay is open.
    const std::vector<Case> cases = {
        {"no such object", 10, nullptr, nullptr, MissingPath},
        {"off the screen", 13,
         [this] {
             target->Rect().SetAnchoredPosition({3000, -300});
         },
         nullptr, TargetPath},
        {"gone while shown", 13, nullptr, [this] { target->SetActive(false); }, TargetPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier rounds move or hide the target, so each one starts by putting it back.
        target->SetActive(true);
        target->Rect().SetAnchoredPosition(TargetAt);
        // Needed for the third case: it expects the very message the second has already logged
        // (step 13, same path) and would otherwise pass on the old one.
        errors.clear();
        GuideManager& guide = GuideManager::Instance();
        // Progress stands just before the group: 9 for step 10, 12 for step 13. Giving up must
        // carry it to the group's last id, 11 or 14.
        guide.CurGuideID = c.step - 1;
        if (c.before) c.before();
        ShowStep(c.step, false);
        ASSERT_TRUE(Open());
        if (c.during) c.during();
        // Two waits of 0.3 s straddle the 500 ms look: after the first the step must still be up,
        // after the second it must be gone.
        driver->Seconds(0.3);
        EXPECT_TRUE(Open()) << "still looking";
        driver->Seconds(0.3);
        EXPECT_FALSE(Open());
        EXPECT_TRUE(
            HasError("引导 Id = " + std::to_string(c.step) + ": 还是没找到 path = " + c.path + " ,直接跳过改步骤"))
            << ::testing::PrintToString(errors);
        EXPECT_EQ(guide.CurGuideID, c.step + 1) << "the group is complete";
        EXPECT_FALSE(UIManager::Instance().HasMaskReason(EMaskType::Guide));
        driver->Seconds(1);
        EXPECT_FALSE(Open()) << "the rest of the group is not shown";
    }
}

TEST_F(GuideOverlayTest, ATargetThatComesLateIsPlacedAtTheNextLook)
{
    target->SetActive(false);
    UIGuidePanel* panel = ShowStep(3, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(UIManager::Instance().HasMaskReason(EMaskType::Guide)) << "the mask covers the search";
    driver->Seconds(0.3);
    // The target appears at about 0.3 s, between two looks, so the hole can be placed by the look
    // at 500 ms, before the second wait ends at 0.6 s.
    target->SetActive(true);
    driver->Seconds(0.3);
    ASSERT_TRUE(Open());
    ExpectNear(panel->HoleCenter(), TargetAt, "hole");
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    ASSERT_TRUE(driver->Press(TargetPath));
    EXPECT_EQ(targetClicks, 1);
    EXPECT_FALSE(Open());
}

TEST_F(GuideOverlayTest, AHighlightWithoutItsTargetKeepsItsContinue)
{
    ShowStep(12);
    // Long enough for several looks of 500 ms. A hand step would have been dropped at the first of
    // them.
    driver->Seconds(2.5);
    ASSERT_TRUE(Open()) << "a highlight is not given up";
    ExpectNear(Panel()->HoleSize(), {0, 0}, "no hole over nothing");
    ASSERT_TRUE(driver->Press(Overlay + "/NormalBtn"));
    EXPECT_FALSE(Open());
    // Step 12 is the whole of its group, so continuing completes the group and progress becomes
    // 12.
    EXPECT_EQ(GuideManager::Instance().CurGuideID, 12);
}

TEST_F(GuideOverlayTest, ARefusedActionDoesNotCompleteItsStep)
{
    // Added after the counting listener from MakeButton and run on each click, so the second press
    // below is refused just like the first.
    target->GetComponent<engine::Button>()->onClick.AddListener([] { GuideManager::Instance().RefuseAction(); });
    GuideManager& guide = GuideManager::Instance();
    guide.CurGuideID = 12;
    ShowStep(13);
    ASSERT_TRUE(driver->Press(TargetPath));
    EXPECT_EQ(targetClicks, 1);
    EXPECT_TRUE(Open()) << "the refused step stays";
    EXPECT_EQ(Panel()->guideId, 13);
    ASSERT_TRUE(driver->Press(TargetPath)) << "and can be tried again";
    EXPECT_TRUE(Open());

    // The refusal closed the target's panel: the overlay goes, the group still due.
    target->SetActive(false);
    // Two frames are enough here, against half a second for a target lost without a click. This
    // way out also logs no error and leaves the progress alone.
    driver->Frames(2);
    EXPECT_FALSE(Open());
    driver->Seconds(1);
    EXPECT_FALSE(Open());
    EXPECT_EQ(guide.CurGuideID, 12) << "group 4 did not complete";
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    EXPECT_TRUE(guide.BStartGuide());
}

// A buy button closes its popup in its own click, before the overlay hears of the touch: the step is
// done all the same (or, when the buy was refused, left for its group's next occasion).
TEST_F(GuideOverlayTest, ATargetThatItsOwnClickClosesStillCompletesItsStep)
{
    for (const bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "refused" : "accepted");
        int clicks = 0;
        // Takes the same name, and so the same path, as the fixture's button. That one is switched
        // off next, which leaves this as the active object at TargetPath.
        engine::SceneObject* closing = MakeButton("Target", TargetAt, {300, 120}, clicks);
        target->SetActive(false);
        // The listener destroys the object that owns it, so it holds a handle and not a raw
        // pointer. The refusal is reported first, while the button still exists.
        engine::Handle<engine::SceneObject> self(closing);
        closing->GetComponent<engine::Button>()->onClick.AddListener([self, refuse] {
            if (refuse) GuideManager::Instance().RefuseAction();
            engine::Destroy(self.Get());
        });
        GuideManager& guide = GuideManager::Instance();
        guide.CurGuideID = 12;
        ShowStep(13);
        ASSERT_TRUE(driver->Press(TargetPath));
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(Open());
        driver->Seconds(0.3);
        if (refuse) {
            EXPECT_FALSE(Open());
            EXPECT_EQ(guide.CurGuideID, 12) << "the group is still due";
        } else {
            ASSERT_TRUE(Open()) << "the next step of the group";
            EXPECT_EQ(Panel()->guideId, 14);
            // Closes step 14 so that the refused round starts with no overlay open; progress is
            // set back to 12 at the top of the round.
            UIManager::Instance().Close(UIID::UIGuidePanel);
        }
        EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    }
}

TEST_F(GuideOverlayTest, TheBanterAlternatesHeroAndBossAndItsLastPressAsksForGroupFifteen)
{
    Pushes pushes;
    EventMgr::Instance().RegistEvent(EventEnum::OnStartGuide, EventBinding(&pushes, &Pushes::Guide));
    int unused = 0;
    engine::SceneObject* hero = MakeButton("Hero", {-300, 600}, {200, 260}, unused);
    engine::SceneObject* boss = MakeButton("Boss", {100, 300}, {300, 300}, unused);
    UIManager::Instance().Show(UIID::UIDiaglogPanel, engine::Args::Of(engine::Handle<engine::SceneObject>(hero),
                                                                      engine::Handle<engine::SceneObject>(boss)));
    const std::string dialog = "Canvas/5/UIDiaglogPanel(Clone)";
    for (int frame = 0; frame < 30 && !UIManager::Instance().IsOpening(UIID::UIDiaglogPanel); ++frame)
        driver->Frames(1);
    ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::UIDiaglogPanel));
    // One more frame after opening before the bubbles' positions are read.
    driver->Frames(1);
    // Each bubble keeps its speaker's height and is shifted 200 to the right: the hero's from -300
    // to -100, the boss's from 100 to 300.
    ExpectNear(driver->AnchoredPositionOf(dialog + "/HeroBubble"), {-300 + 280 - 80, 600}, "hero bubble");
    ExpectNear(driver->AnchoredPositionOf(dialog + "/BossBubble"), {100 + 280 - 80, 300}, "boss bubble");

    const std::vector<std::pair<const char*, const char*>> lines = {{"HeroBubble", "速速开城投降!"},
                                                                    {"BossBubble", "无谋鼠辈，安敢犯我边境"},
                                                                    {"HeroBubble", "哪里来的嘤嘤怪"},
                                                                    {"BossBubble", "气煞我也！吃我一计"}};
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string speaking = lines[i].first;
        const std::string silent = speaking == "HeroBubble" ? "BossBubble" : "HeroBubble";
        EXPECT_TRUE(driver->IsActive(dialog + "/" + speaking));
        EXPECT_FALSE(driver->IsActive(dialog + "/" + silent));
        EXPECT_EQ(driver->TextOf(dialog + "/" + speaking + "/Text"), lines[i].second);
        // Checked before each of the four presses, so an event sent by any press but the last
        // fails the test.
        EXPECT_TRUE(pushes.groups.empty());
        ASSERT_TRUE(driver->Press(dialog + "/NextBtn"));
    }
    driver->Frames(2);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIDiaglogPanel));
    // Comparing the whole list also rules out a second event.
    EXPECT_EQ(pushes.groups, std::vector<int>{UIDiaglogPanel::GuideGroup});
}

}  // namespace
