// The boss banner and the city list during a run, opened through the run screen's own buttons on a
// fixed clock: the banner's final pose from the level select, its entrance when the boss round starts,
// its turning ring, its close and the tutorial's banter hook; the city list's rows against the
// defences the level select shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RunScreenFixture.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "battle/run/DifficultyManager.h"
#include "content/bosses/BossCollect.h"
#include "content/shop/PackageCollect.h"
#include "content/tributes/GongPinCollect.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventMgr.h"
#include "core/helpers/GameUtils.h"
#include "engine/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/run/guide/GuideManager.h"
#include "screens/run/popups/UIBossEnterPanel.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

// Presses run screen buttons by scene path, lets the driver pass frames, then reads places, alpha,
// text and event logs back from the scene. The set-up fills the level tables and starts level one
// before a screen opens; tests of the boss round then move the run to round three. Run, tables and
// panels are shared singletons, so state is changed first, then a panel opened or a refresh
// pushed, and frames must pass before the checks. A derived fixture edits the panel table ahead of
// the common set-up so that closed panels stay alive.
const std::string Panel = "Canvas/1/UIBattlePanel(Clone)";
const std::string Levels = Panel + "/LevelSelectPlane/Scroll/Viewport/LevelInfos";
const std::string Banner = "Canvas/3/UIBossEnterPanel(Clone)";
const std::string Band = Banner + "/Bg";
const std::string Cities = "Canvas/3/UICItyInfoPanel(Clone)";
constexpr const char* EntranceSound = "Audio/boss_jinchang";

// Keeps the pushes as text, so comparing the whole log with a one-element list proves both the
// argument and that there was a single push since the last clear.
struct Pushes {
    std::vector<std::string> log;
    void Guide(const engine::Args& args) { log.push_back("OnStartGuide " + std::to_string(args.Get<int32_t>(0))); }
};

class BossBannerTest : public RunScreenFixture {
protected:
    void SetUp() override
    {
        RunScreenFixture::SetUp();
        audio = engine::SceneObject::Create("AudioManager")->AddComponent<AudioManager>();
        audio->Init();
        StartLevelOne(1, 20, {0, 0, 0});
        // Fixed ids keep the boss of a round known. The third entry runs from 3 at index 0 to 22
        // at index 19 and starts again at 3 at index 20.
        for (int level = 0; level < LevelConfig::LevelCount; ++level)
            LevelConfig::bossArr[level] = {1, 2, 3 + level % 20};
        for (auto& row : LevelConfig::gongPinArr) row = {2, 7, 0};
        PackageCollect::Instance().Init();
        GongPinCollect::Instance().Init();
        // The binding holds the address of the fixture's own log, which therefore has to outlive
        // the pushes of the test body.
        EventMgr::Instance().RegistEvent(EventEnum::OnStartGuide, EventBinding(&pushes, &Pushes::Guide));
    }
    void OpenRunScreen()
    {
        UIManager::Instance().Show(UIID::UIBattlePanel);
        driver->Seconds(0.3);  // the level select masks input for its first 0.2 s
    }
    // Through the options popup of the run screen's top bar.
    void OpenCityList()
    {
        // A failed ASSERT here leaves this helper but not the calling test, so callers still check
        // that the list is there before reading it.
        ASSERT_TRUE(driver->Press(Panel + "/Top/Options"));
        driver->Frames(3);
        ASSERT_TRUE(driver->Press("Canvas/3/UIOptions(Clone)/Window/Buttons/BtnBoss"));
        driver->Frames(5);
    }
    std::string Entry(int round) const { return Levels + "/Level" + std::to_string(round); }
    // A clip is recognised by a child of the audio manager's object that bears its name. The count
    // covers the children present at the moment of the call.
    int Sounds(const std::string& clip) const
    {
        int n = 0;
        for (engine::SceneObject* child : audio->Object().Children()) n += child->Name() == clip ? 1 : 0;
        return n;
    }
    // A missing ring gives NAN, which compares equal or near to nothing, so the caller's
    // expectation fails instead of a null pointer being followed.
    float RingAngle() const
    {
        engine::SceneObject* ring = driver->Find(Band + "/BossQuan");
        return ring ? ring->Rect().LocalEulerAngles().z : NAN;
    }
    // How far the ring turned while the time passed, in degrees (negative: clockwise).
    float RingTurn(double seconds)
    {
        // Euler angles wrap at 360, so the plain difference may be off by a full turn: from 10 to
        // 320 it is 310, which remainder brings to -50. The result is clear only for turns below
        // 180 degrees; the tests here wait at most one second, about 50 degrees.
        const float before = RingAngle();
        driver->Seconds(seconds);
        return std::remainder(RingAngle() - before, 360.f);
    }
    float ScaleOf(const std::string& path) const
    {
        engine::SceneObject* o = driver->Find(path);
        return o ? o->Rect().LocalScale().x : NAN;
    }
    // NAN stands for a missing object as well as for an object without an Image, so neither can
    // pass for a fully transparent picture.
    float AlphaOf(const std::string& path) const
    {
        engine::SceneObject* o = driver->Find(path);
        engine::Image* image = o ? o->GetComponent<engine::Image>() : nullptr;
        return image ? image->GetColor().a : NAN;
    }
    // Half a unit of slack on each axis absorbs rounding in the layout; the path in the message
    // tells which part is out of place.
    void ExpectPlace(const std::string& path, engine::Vector2 at) const
    {
        const engine::Vector2 got = driver->AnchoredPositionOf(path);
        EXPECT_NEAR(got.x, at.x, 0.5f) << path;
        EXPECT_NEAR(got.y, at.y, 0.5f) << path;
    }
    // The pose that both ways of opening must end in. The boss frame is left out and checked by
    // the tests themselves, against FrameAt from the level select and against FrameSlideTo during
    // the entrance.
    void ExpectFinalPose() const
    {
        EXPECT_FLOAT_EQ(driver->FillOf(Band), 1.f);
        ExpectPlace(Band + "/BossQuan", UIBossEnterPanel::RingAt);
        ExpectPlace(Band + "/LeftImg", UIBossEnterPanel::LeftAt);
        ExpectPlace(Band + "/RightImg", UIBossEnterPanel::RightAt);
        ExpectPlace(Band + "/BossDese", UIBossEnterPanel::RuleAt);
        EXPECT_FLOAT_EQ(AlphaOf(Band + "/LeftImg"), 1.f);
        EXPECT_FLOAT_EQ(AlphaOf(Band + "/RightImg"), 1.f);
        EXPECT_FLOAT_EQ(ScaleOf(Band + "/BossDese"), 1.f);
    }
    // The banter dialog opened, or was asked for while its template is not in the content yet.
    bool AskedForBanter() const
    {
        // The second half looks through the collected errors, so a caller that asks more than once
        // has to clear them in between.
        return UIManager::Instance().IsOpening(UIID::UIDiaglogPanel) || HasError("UIDiaglogPanel");
    }
    static std::string TextUnder(engine::SceneObject& row, const std::string& path)
    {
        engine::SceneObject* part = row.Find(path);
        engine::Text* text = part ? part->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : std::string("(none)");
    }
    UIBossEnterPanel* BannerComponent() const
    {
        engine::SceneObject* o = driver->Find(Banner);
        return o ? o->GetComponent<UIBossEnterPanel>() : nullptr;
    }

    AudioManager* audio = nullptr;
    Pushes pushes;
};

TEST_F(BossBannerTest, TheLevelSelectsBossButtonShowsTheFinalPoseAtOnceWithTheRingTurning)
{
    // Replaces the round-one run of the set-up. This has to come before the run screen opens,
    // which then shows round three as the current one.
    StartLevelOne(3, 20, {1, 1, 0});  // the boss round is current: its entry is not masked
    OpenRunScreen();
    const int32_t bossId = LevelConfig::BossId(1, 3);
    const Table::BossCardCfg* boss = BossCollect::Instance().GetBossCard(bossId);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(driver->Press(Entry(3) + "/HeroInfo/HeroImg"));
    driver->Frames(3);
    ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::UIBossEnterPanel));
    // Three frames after the press are far too few for the entrance, which still has the left
    // picture at alpha 0 after 0.6 s, so a full pose here means that it was skipped.
    ExpectFinalPose();
    ExpectPlace(Band + "/BossFrame", UIBossEnterPanel::FrameAt);
    EXPECT_EQ(driver->TextOf(Band + "/RightImg/Name"), boss->BossName);
    EXPECT_EQ(driver->TextOf(Band + "/BossDese/BossDesTxt"), boss->BossDes);
    EXPECT_EQ(driver->SpriteOf(Band + "/BossFrame/BossImg"), "Hero/" + boss->BossImage + ".png");
    EXPECT_EQ(Sounds(EntranceSound), 0) << "no entrance, no entrance sound";
    EXPECT_NEAR(RingTurn(1.0), 10 * UIBossEnterPanel::RingStepDegrees, 1.f) << "5 degrees every 0.1 s";
    EXPECT_TRUE(driver->Screenshot(Shot("run_boss_banner.png")));

    // Drops whatever was pushed while the banner opened, so that the comparison below sees the
    // close alone.
    pushes.log.clear();
    ASSERT_TRUE(driver->Press(Banner + "/BgBtn"));
    driver->Frames(2);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIBossEnterPanel));
    EXPECT_EQ(pushes.log, std::vector<std::string>{"OnStartGuide 14"});
    EXPECT_FALSE(AskedForBanter()) << "no tutorial, no banter";
}

TEST_F(BossBannerTest, TheBossRoundOpensWithTheEntranceAndItsSoundOnce)
{
    StartSeededRun(7, 1);
    BattleManager& run = BattleManager::Instance();
    // The run is moved to the boss round by hand, without playing rounds one and two. The level
    // select shows the change after the refresh event, and the wait outlasts its input mask.
    run.Round = 3;
    run.roundState = {1, 1, 0};
    EventMgr::Instance().PushEvent(EventEnum::RefreshLevelSelectPlane);
    driver->Seconds(0.3);
    ASSERT_TRUE(driver->Press(Entry(3) + "/BtnBg2/Battle"));
    UIManager& ui = UIManager::Instance();
    // Steps one frame at a time and stops at the first frame with the banner open, so the checks
    // below still meet the entrance at its start. After 300 frames the loop gives up and the
    // ASSERT reports it.
    for (int frame = 0; frame < 300 && !ui.IsOpening(UIID::UIBossEnterPanel); ++frame) driver->Frames(1);
    ASSERT_TRUE(ui.IsOpening(UIID::UIBossEnterPanel)) << "the fight's boss round opens the banner";
    driver->Frames(1);
    UIBossEnterPanel* banner = BannerComponent();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isPlayPanelAni);
    // A frame of the entrance has already passed, so the fill may be a little above zero; the
    // limit only has to tell the start from the full band.
    EXPECT_LT(driver->FillOf(Band), 0.2f);
    ExpectPlace(Band + "/BossQuan", {UIBossEnterPanel::RingFrom.x, UIBossEnterPanel::RingFrom.y});
    ExpectPlace(Band + "/LeftImg", UIBossEnterPanel::LeftFrom);
    ExpectPlace(Band + "/RightImg", UIBossEnterPanel::RightFrom);
    EXPECT_FLOAT_EQ(AlphaOf(Band + "/LeftImg"), 0.f);
    EXPECT_FLOAT_EQ(ScaleOf(Band + "/BossDese"), 0.f);
    EXPECT_EQ(Sounds(EntranceSound), 1);

    // Stops between the two stages of the entrance: the slide is over, while the side pictures are
    // still invisible.
    driver->Seconds(0.6);  // the band is filled and the ring and the picture have slid in
    EXPECT_FLOAT_EQ(driver->FillOf(Band), 1.f);
    ExpectPlace(Band + "/BossQuan", UIBossEnterPanel::RingAt);
    ExpectPlace(Band + "/BossFrame", UIBossEnterPanel::FrameSlideTo);
    EXPECT_FLOAT_EQ(AlphaOf(Band + "/LeftImg"), 0.f) << "the decorations come next";
    EXPECT_TRUE(driver->Screenshot(Shot("run_boss_banner_entrance.png")));

    // About 1.8 s after the first checks the flag is down and the pose equals the one shown at
    // once from the level select.
    driver->Seconds(1.2);
    EXPECT_FALSE(banner->isPlayPanelAni);
    ExpectFinalPose();
    EXPECT_EQ(Sounds(EntranceSound), 1) << "played once";
    EXPECT_NEAR(RingTurn(0.5), 5 * UIBossEnterPanel::RingStepDegrees, 1.f);
}

TEST_F(BossBannerTest, ClosingDuringTheTutorialsBossStepOpensTheBanterOnlyAtLevelOneRoundThree)
{
    GuideManager::Instance().SetData();
    ASSERT_TRUE(GuideManager::Instance().BStartGuide());
    // A step of the tutorial with a place in the run, and whether closing the banner there should
    // ask for the banter.
    struct Case {
        int32_t step, level, round;
        bool banter;
    };
    // The first case meets all three conditions; the others change the step, the level or the
    // round alone, so dropping any one condition from the panel fails a case.
    for (const Case& c : {Case{29, 1, 3, true}, Case{28, 1, 3, false}, Case{29, 2, 3, false}, Case{29, 1, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.step) + " " + std::to_string(c.level) + "/" + std::to_string(c.round));
        GuideManager::Instance().CurGuideID = c.step;
        BattleManager::Instance().Level = c.level;
        BattleManager::Instance().Round = c.round;
        UIManager::Instance().Show(UIID::UIBossEnterPanel, engine::Args::Of(false, int32_t{5}));
        driver->Frames(3);
        pushes.log.clear();
        // The first case may leave an error that names the dialog. Left in place, it would make
        // AskedForBanter true for the three cases that expect false.
        errors.clear();
        ASSERT_TRUE(driver->Press(Banner + "/BgBtn"));
        driver->Frames(2);
        EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIBossEnterPanel));
        // The guide push belongs to closing as such: it is the same in all four cases, with or
        // without banter.
        EXPECT_EQ(pushes.log, std::vector<std::string>{"OnStartGuide 14"});
        EXPECT_EQ(AskedForBanter(), c.banter);
        // Closed by hand so that the next case does not find the dialog of this one still open.
        UIManager::Instance().Close(UIID::UIDiaglogPanel);
        driver->Frames(1);
    }
}

// Panels kept between openings (a table may keep them): a kept banner must not add a second endless
// turn to the first, nor a kept city list the rows of an earlier opening to the new ones.
class KeptBossBannerTest : public BossBannerTest {
protected:
    void SetUp() override
    {
        std::string table = AuthoredTable("tbui");
        for (const std::string path : {"UIBossEnterPanel/UIBossEnterPanel", "UICItyInfoPanel/UICItyInfoPanel"}) {
            const std::string row = R"("path": ")" + path + R"(", "layer": "3", "destroy": true)";
            const auto at = table.find(row);
            // The search needs the row's exact wording. If the table is laid out differently the
            // set-up fails here, rather than letting the tests run on panels that are destroyed
            // after all.
            ASSERT_NE(at, std::string::npos) << path;
            table.replace(at, row.size(), R"("path": ")" + path + R"(", "layer": "3", "destroy": false)");
        }
        // Put in place before the common set-up runs, so that the run screens start with the
        // edited table.
        replacedTables["tbui"] = table;
        BossBannerTest::SetUp();
    }
};

TEST_F(KeptBossBannerTest, ACityListOpenedAgainBeforeItsRowsArrivedShowsEachLevelOnce)
{
    UIManager& ui = UIManager::Instance();
    ui.Show(UIID::UICityInfoPanel);
    for (int frame = 0; frame < 60 && !ui.IsOpening(UIID::UICityInfoPanel); ++frame) driver->Frames(1);
    ASSERT_TRUE(ui.IsOpening(UIID::UICityInfoPanel));
    // This pointer is used again after the close and the second opening, which works because the
    // panel is kept and its objects stay alive.
    engine::SceneObject* rows = ui.GetPanel(UIID::UICityInfoPanel)->Object().Find("Window/Root");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->ChildCount(), 0) << "the rows' template is still loading";
    // Closes and reopens while the first request for the template is still pending. If both
    // openings filled the list, it would hold twice LevelCount rows.
    ui.Close(UIID::UICityInfoPanel);
    ui.Show(UIID::UICityInfoPanel);
    driver->Frames(5);
    EXPECT_EQ(rows->ChildCount(), LevelConfig::LevelCount);
}

TEST_F(KeptBossBannerTest, ABannerOpenedAgainTurnsItsRingAtOneSpeed)
{
    StartLevelOne(3, 20, {1, 1, 0});
    OpenRunScreen();
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(driver->Press(Entry(3) + "/HeroInfo/HeroImg"));
        driver->Frames(3);
        ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::UIBossEnterPanel));
        // One turn makes five steps, about 25 degrees, in half a second; a second one left over
        // from an earlier opening would make it about 50.
        EXPECT_NEAR(RingTurn(0.5), 5 * UIBossEnterPanel::RingStepDegrees, 1.f);
        ASSERT_TRUE(driver->Press(Banner + "/BgBtn"));
        driver->Frames(2);
        ASSERT_FALSE(UIManager::Instance().IsOpening(UIID::UIBossEnterPanel));
        UIBase* keptPanel = UIManager::Instance().GetPanel(UIID::UIBossEnterPanel);
        ASSERT_NE(keptPanel, nullptr) << "kept, not destroyed";
        engine::SceneObject* kept = &keptPanel->Object();
        // Read through the kept panel itself while it is closed. The angle must then match exactly
        // after half a second, since a running turn would have moved it by five steps.
        const float hidden = kept->Find("Bg/BossQuan")->Rect().LocalEulerAngles().z;
        driver->Seconds(0.5);
        EXPECT_FLOAT_EQ(kept->Find("Bg/BossQuan")->Rect().LocalEulerAngles().z, hidden) << "a hidden ring stands still";
    }
}

TEST_F(BossBannerTest, TheCityListShowsTwentyFiveLevelsWithTheDefencesOfTheLevelSelect)
{
    OpenRunScreen();
    OpenCityList();
    ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::UICityInfoPanel));
    engine::SceneObject* root = driver->Find(Cities + "/Window/Root");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->ChildCount(), LevelConfig::LevelCount);
    int shown = 0;
    for (int i = 0; i < root->ChildCount(); ++i) shown += root->GetChild(i)->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 25);
    // Rows count from 0, so index 25 is the row after level 25: it exists but stays hidden.
    EXPECT_FALSE(root->GetChild(25)->ActiveSelf()) << "the last score entry has no city";
    const Table::DifficultyCfg* difficulty = DifficultyManager::Instance().Item(1);
    ASSERT_NE(difficulty, nullptr);
    EXPECT_EQ(driver->TextOf(Cities + "/Window/DifficultyDes"), difficulty->Des);
    EXPECT_NE(driver->TextOf(Cities + "/Window/DifficultyTitle").find(difficulty->Name), std::string::npos);
    EXPECT_TRUE(driver->Screenshot(Shot("run_city_list.png")));
    ASSERT_TRUE(driver->Press(Cities + "/Window/CloseBtn"));
    driver->Frames(2);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UICityInfoPanel));

    // The level select shows the boss round's defence of the level the run stands at.
    for (int32_t level : {1, 2, 8, 9, 17, 25}) {
        SCOPED_TRACE(level);
        BattleManager::Instance().SetLevel(level);
        EventMgr::Instance().PushEvent(EventEnum::RefreshLevelSelectPlane);
        driver->Frames(3);
        // The level select's text is read back into a number, because the list prints the same
        // defence in another format; line by line the two texts need not match.
        const engine::BigInteger shownByLevelSelect =
            engine::BigInteger::Parse(driver->TextOf(Entry(3) + "/HaemalNumber"));
        OpenCityList();
        engine::SceneObject* rows = driver->Find(Cities + "/Window/Root");
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->ChildCount(), LevelConfig::LevelCount) << "rebuilt, not added to";
        // Level 1 is row 0 and level 25 is row 24.
        engine::SceneObject* row = rows->GetChild(level - 1);
        EXPECT_EQ(TextUnder(*row, "Level/Text"), std::to_string(level));
        EXPECT_EQ(TextUnder(*row, "Defense"), GameUtils::GetNumFormatChina(shownByLevelSelect));
        // Closed again so that the next level opens the list anew and its rows are built from the
        // changed run.
        UIManager::Instance().Close(UIID::UICityInfoPanel);
        driver->Frames(1);
    }
}

}  // namespace
