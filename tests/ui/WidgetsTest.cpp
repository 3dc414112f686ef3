/*
 * These tests run the reward item, reward dialog, hero card, frame animation and scaler widgets
 * against real tables, atlases and prefabs. The fixture loads that data, starts the panel manager
 * and the object pool, and makes a parent object for spawned widgets. A typical test spawns or
 * shows a widget, feeds it data, lets some frames pass so that pictures can arrive, then reads the
 * widget's public fields. Taps are simulated by invoking a button's onClick directly, and logged
 * errors are read from the fixture's error list, which is cleared just before the call under test.
 */
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/panels/UIID.h"
#include "ui/widgets/ScalerMatchSetting.h"
#include "ui/widgets/UICommonHeroCardItem.h"
#include "ui/widgets/UICommonItem.h"
#include "ui/widgets/UICommonRewardPanel.h"
#include "ui/widgets/UIFrameAnim.h"

namespace {

// Reads a whole asset as text. A file that can't be opened gives an empty string and no error
// here, so a wrong path shows up only later, as missing table rows.
std::string RealText(const std::string& address)
{
    std::ifstream in(std::string(KINGDOMS_BIN_DIR) + "/assets/" + address);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class WidgetsTest : public PanelFixture {
protected:
    // The order matters: the base fixture comes first, then the tables and asset files are put in
    // place before StartManager, and the pool and the layer are used only after it.
    void SetUp() override
    {
        PanelFixture::SetUp();
        tables["tbitem"] = RealText("Table/tbitem.json");
        tables["tbhero"] = RealText("Table/tbhero.json");
        AddCommonAtlas();
        AddRealFile("Atlas/Camp.spriteatlasv2");
        AddRealFile("Atlas/Camp.png");
        AddRealFile("UIPrefabs/UICommon/UICommonItem.prefab");
        AddRealFile("UIPrefabs/UICommon/UICommonHeroCardItem.prefab");
        AddRealFile("UIPrefabs/UICommonRewardPanel/UICommonRewardPanel.prefab");
        StartManager();
        ObjectPoolManager::Instance()->Init();
        list = engine::SceneObject::Create("List", Layer(0));
    }
    // Takes an item from the pool. The callback may run inside Spawn or during the next frame. If
    // neither happened, a second Spawn is made, and that one counts only if its callback runs at
    // once, as no frame follows it. The result can therefore be null and the caller should check
    // it.
    UICommonItem* Item()
    {
        UICommonItem* got = nullptr;
        ObjectPoolManager::Instance()->Spawn<UICommonItem>(UICommonItem::AssetPath, list,
                                                           [&](UICommonItem* i) { got = i; });
        Frames(1);
        if (!got)
            ObjectPoolManager::Instance()->Spawn<UICommonItem>(UICommonItem::AssetPath, list,
                                                               [&](UICommonItem* i) { got = i; });
        return got;
    }
    // Gives an empty name when the image or its sprite is null, so a missing picture fails a
    // comparison with a readable message and not with a null access.
    static std::string SpriteOf(const engine::Handle<engine::Image>& image)
    {
        return image && image->GetSprite() ? image->GetSprite()->Name() : "";
    }

    // The parent of each widget that the tests spawn from the pool.
    engine::SceneObject* list = nullptr;
};

TEST_F(WidgetsTest, TheItemIconFollowsItsRowAndValue)
{
    struct Case {
        const char* name;
        int64_t id, value;
        bool got;
        std::string sprite;  // of icon (icon1 for a two-part item)
        bool amountShown;
        std::string amount;
        engine::Vector2 size;  // of the shown icon, 0 for not checked
    };
    // Item 5 picks its picture by value and hides the amount: 25, 30 and 100 give pictures 1, 3
    // and 6. Item 7 is drawn in two parts, icon1 and icon2. The others show one icon with the
    // value as text.
    const std::vector<Case> cases = {
        {"gold bars", 1, 500, false, "icon_jintiao", true, "500", {120, 120}},
        {"voucher", 6, 3, true, "icon_mianguangquan", true, "3", {119, 119}},
        {"shopping card 30", 5, 30, false, "icon_gouwuka_3", false, "", {120, 120}},
        {"shopping card 25", 5, 25, false, "icon_gouwuka_1", false, "", {}},
        {"shopping card 100", 5, 100, false, "icon_gouwuka_6", false, "", {}},
        {"camp box", 7, 1, false, "camp_box_bottom", false, "", {}},
    };
    // One item serves all the cases in turn, so each row must also undo what the row before left
    // behind: the voucher turns the got mark on and the shopping card after it has to turn it off
    // and hide the amount.
    UICommonItem* item = Item();
    ASSERT_NE(item, nullptr);
    for (const Case& c : cases) {
        item->SetData(RewardsInfo(c.id, c.value), c.got);
        // The sprites are read only after two frames, which leaves time for pictures that load
        // across frames.
        Frames(2);
        EXPECT_EQ(item->mReward, RewardsInfo(c.id, c.value)) << c.name;
        EXPECT_EQ(item->gotObj->ActiveSelf(), c.got) << c.name;
        EXPECT_EQ(item->count->Object().ActiveSelf(), c.amountShown) << c.name;
        if (c.amountShown) {
            EXPECT_EQ(item->count->GetText(), c.amount) << c.name;
        }
        // For the two-part item the single icon must be hidden and the pair shown, so the
        // single-icon checks below would fail and are skipped.
        if (c.id == 7) {
            EXPECT_FALSE(item->icon->Object().ActiveSelf());
            EXPECT_TRUE(item->icon1->Object().ActiveSelf());
            EXPECT_EQ(SpriteOf(item->icon1), c.sprite);
            EXPECT_EQ(SpriteOf(item->icon2), "camp_box_top");
            EXPECT_FLOAT_EQ(item->icon1->Object().Rect().LocalScale().x, 0.56f);
            continue;
        }
        EXPECT_TRUE(item->icon->Object().ActiveSelf()) << c.name;
        EXPECT_EQ(SpriteOf(item->icon), c.sprite) << c.name;
        if (c.size.x > 0) {
            EXPECT_EQ(item->icon->Object().Rect().SizeDelta().x, c.size.x) << c.name;
        }
    }
}

// A valid row is set first so that there is something to preserve. The bad id must leave the
// amount at "5", not "7", while the got mark still follows the new flag. No frame passes after the
// second SetData, so the log entry and the mark have to come within the call itself.
TEST_F(WidgetsTest, AnUnknownItemIsLoggedAndChangesOnlyTheGotMark)
{
    UICommonItem* item = Item();
    item->SetData(RewardsInfo(1, 5), false);
    Frames(2);
    errors.clear();
    item->SetData(RewardsInfo(99, 7), true);
    EXPECT_TRUE(HasError("no item 99"));
    EXPECT_EQ(item->count->GetText(), "5");
    EXPECT_TRUE(item->gotObj->ActiveSelf());
}

// The data goes in as an id and value pair, and the click event must carry it as a RewardsInfo
// with the same two numbers. Comparing the whole vector also proves that one tap sends one event.
TEST_F(WidgetsTest, ATappedItemReportsItsReward)
{
    UICommonItem* item = Item();
    item->SetData(LongIdAndLongValue{2, 30}, false);
    std::vector<RewardsInfo> reported;
    struct Probe {
        std::vector<RewardsInfo>* seen;
        void On(const engine::Args& args) { seen->push_back(args.Get<RewardsInfo>(0)); }
    } probe{&reported};
    EventMgr::Instance().RegistEvent(EventEnum::OnClickItem, EventBinding(&probe, &Probe::On));
    item->button->onClick.Invoke();
    EXPECT_EQ(reported, std::vector<RewardsInfo>{RewardsInfo(2, 30)});
}

// Opens the dialog twice with the same rewards. With the flag false it shows the hint and no get
// button, and closing it must not run the callback. With the flag true it shows the get button,
// which runs the callback and closes the dialog.
TEST_F(WidgetsTest, TheRewardDialogShowsTheHintOrTheGetButtonAndDescribesTwoPartItems)
{
    bool got = false;
    const std::vector<RewardsInfo> rewards = {{1, 100}, {7, 1}};
    // The values are wrapped as std::string and std::function because std::any matches only the
    // exact stored type: a bare literal would be stored as a character pointer and a lambda as its
    // own type.
    UIManager::Instance().Show(UIID::UICommonRewardPanel,
                               engine::Args::Of(std::string("首通奖励"), std::string("通关后可领取"), false, rewards,
                                                std::function<void()>([&] { got = true; })));
    Frames(3);
    auto* panel = dynamic_cast<UICommonRewardPanel*>(UIManager::Instance().GetPanel(UIID::UICommonRewardPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title->GetText(), "首通奖励");
    EXPECT_TRUE(panel->tipsLb->Object().ActiveSelf());
    EXPECT_FALSE(panel->btnGet->Object().ActiveSelf());
    ASSERT_EQ(panel->ltItem.size(), 2u);

    panel->ltItem[0]->button->onClick.Invoke();
    EXPECT_FALSE(panel->tipsObj->ActiveSelf()) << "a wallet item shows no bubble";
    panel->ltItem[1]->button->onClick.Invoke();
    EXPECT_TRUE(panel->tipsObj->ActiveSelf());
    EXPECT_EQ(panel->desLb->GetText(), "随机获得一个阵营的奖励");
    panel->btnBg->onClick.Invoke();
    EXPECT_FALSE(panel->tipsObj->ActiveSelf());

    // Closing has to return both reward icons to the pool, hence the count of 2. Icons still
    // attached to the panel would not be counted as parked.
    panel->CloseUI(false);
    EXPECT_EQ(ObjectPoolManager::Instance()->ParkedCount(UICommonItem::AssetPath), 2)
        << "the icons go back to the pool";
    EXPECT_FALSE(got);

    UIManager::Instance().Show(UIID::UICommonRewardPanel,
                               engine::Args::Of(std::string("t"), std::string("hint"), true, rewards,
                                                std::function<void()>([&] { got = true; })));
    Frames(1);
    // The panel is looked up again after the second Show, as the pointer from before the close may
    // no longer be the open one.
    panel = dynamic_cast<UICommonRewardPanel*>(UIManager::Instance().GetPanel(UIID::UICommonRewardPanel));
    EXPECT_FALSE(panel->tipsLb->Object().ActiveSelf());
    EXPECT_TRUE(panel->btnGet->Object().ActiveSelf());
    panel->btnGet->onClick.Invoke();
    EXPECT_TRUE(got);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UICommonRewardPanel));
}

// SetCard is a template over the hero type. The tests need only the table id, which also tells
// which hero a tap reported.
struct Hero {
    int tableId = 0;
};

// Cards are set again while in use, so a new hero must replace the old tap action and not add to
// it. Heroes 1, 2 and 3 are set in a row, and one tap must give {3}; listeners that piled up would
// give three entries. The tap before the frames pass must do nothing.
TEST_F(WidgetsTest, AHeroCardSetThreeTimesRunsItsActionOncePerTapWithTheLastHero)
{
    UICommonHeroCardItem* card = nullptr;
    ObjectPoolManager::Instance()->Spawn<UICommonHeroCardItem>(UICommonHeroCardItem::AssetPath, list,
                                                               [&](UICommonHeroCardItem* c) { card = c; });
    Frames(1);
    ASSERT_NE(card, nullptr);
    std::vector<int> taps;
    for (int id : {1, 2, 3}) {
        card->SetCard<Hero>(std::make_shared<Hero>(Hero{id}),
                            [&](std::shared_ptr<Hero> hero, engine::SceneObject&) { taps.push_back(hero->tableId); });
    }
    card->btn->onClick.Invoke();
    EXPECT_TRUE(taps.empty()) << "a fresh card answers taps once its picture has come";
    Frames(2);
    card->btn->onClick.Invoke();
    EXPECT_EQ(taps, std::vector<int>{3});
}

// Covers two kinds of missing data: a hero id with no table row, and a star level with no
// background sprite. Both must be logged without a crash, also with a null tap action.
TEST_F(WidgetsTest, AHeroMissingFromTheTableIsLoggedAndSkipped)
{
    UICommonHeroCardItem* card = nullptr;
    ObjectPoolManager::Instance()->Spawn<UICommonHeroCardItem>(UICommonHeroCardItem::AssetPath, list,
                                                               [&](UICommonHeroCardItem* c) { card = c; });
    Frames(1);
    errors.clear();
    card->SetCard<Hero>(std::make_shared<Hero>(Hero{9999}), nullptr);
    EXPECT_TRUE(HasError("no hero 9999"));
    card->bgSprites.resize(1);  // only the 3-star background: a 4-star hero has none
    card->SetCardOf(2, nullptr);
    const auto* row = Table::DataManager::Instance().GetData<Table::TbHero>()->GetOrDefault(2);
    ASSERT_NE(row, nullptr);
    // Whether hero 2 needs the missing background depends on the real table, so the error is
    // expected only when its star level isn't 3.
    if (row->Star != 3) {
        EXPECT_TRUE(HasError("for which there is no card background"));
    }
}

// Uses five frames, 0 to 4. A total of 0.04 s is too short to advance and 0.06 s is enough, so the
// forward case stays at 0, then moves to 1 when 0.02 s is added. A run without looping finishes at
// 5, one past the last frame, and reports its end once. A looping run goes from 4 to 0, or from 0
// back to 4 in reverse, and reports no end.
TEST_F(WidgetsTest, FrameAnimationStepsAtMostOncePerFrameAndEndsOrWraps)
{
    engine::SceneObject* object = engine::SceneObject::Create("Anim", Layer(0));
    object->AddComponent<engine::Image>();
    auto* anim = object->AddComponent<UIFrameAnim>();
    for (int i = 0; i < 5; ++i)
        anim->SpriteFrames.push_back(engine::Sprite::FromBitmap(nullptr, "f" + std::to_string(i)));
    int ended = 0;
    // The listener gets back the value it was registered with, here 1, so adding it up counts the
    // calls.
    anim->AddAnimPlayEndListener([&](const std::any& caller) { ended += std::any_cast<int>(caller); }, std::any(1));
    struct Case {
        const char* name;
        bool loop, reverse;
        std::vector<float> steps;
        std::vector<int> frames;  // mCurFrame after each step
        int ends;
    };
    const std::vector<Case> cases = {
        {"forward", false, false, {0.04f, 0.02f, 0.06f, 0.06f, 0.06f, 0.06f}, {0, 1, 2, 3, 4, 5}, 1},
        {"two steps of time make one step", false, false, {0.1f, 0.1f}, {1, 2}, 0},
        {"looping wraps to 0", true, false, {0.06f, 0.06f, 0.06f, 0.06f, 0.06f}, {1, 2, 3, 4, 0}, 0},
        {"backwards wraps to the last", true, true, {0.06f}, {4}, 0},
    };
    for (const Case& c : cases) {
        ended = 0;
        anim->Loop = c.loop;
        // All cases share one animation. Time left over from the case before would make the first
        // step come early, so it is dropped before going back to frame 0.
        anim->mDelta = 0;
        anim->FramePlay(0);
        if (c.reverse) anim->PlayReverse();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            anim->Step(c.steps[i]);
            EXPECT_EQ(anim->mCurFrame, c.frames[i]) << c.name << ", step " << i;
        }
        EXPECT_EQ(ended, c.ends) << c.name;
    }
    anim->Loop = false;
    anim->Play();
    ended = 0;
    // The finished position is set after Play, and the counter is cleared after it too, so only
    // the Step below can account for the one end reported.
    anim->mCurFrame = 5;
    anim->Step(0.06f);
    EXPECT_EQ(ended, 1) << "Play after a finished run ends again at the next step";
}

// Width over height is 0.45 for 1080x2400, which matches width (0). It is 0.75 for 1536x2048 and
// 0.5625 for 1080x1920, and both match height (1). The canvas stays the same while the setting is
// made anew for each size, so the second case must overwrite the 0 left by the first.
TEST_F(WidgetsTest, TheScalerMatchesWidthOnNarrowScreensAndHeightOtherwise)
{
    engine::SceneObject* object = engine::SceneObject::Create("Scaled");
    object->AddComponent<engine::Canvas>();
    struct Case {
        int width, height;
        float match;
    };
    for (const Case& c : {Case{1080, 2400, 0.f}, Case{1536, 2048, 1.f}, Case{1080, 1920, 1.f}}) {
        auto* setting = object->AddComponent<ScalerMatchSetting>();
        setting->AutoSetMatch(c.width, c.height);
        EXPECT_EQ(object->GetComponent<engine::Canvas>()->MatchWidthOrHeight(), c.match) << c.width << "x" << c.height;
        engine::Destroy(setting);
    }
}

}  // namespace
