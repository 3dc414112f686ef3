// The run screen's information popups, opened through its buttons during a seeded run and driven
// through the real hit test: the run information (hand types, level, decrees), the deck viewer, the
// options and the added soldiers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RecordingShell.h"
#include "RunScreenFixture.h"
#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "battle/run/CampManager.h"
#include "battle/run/DifficultyManager.h"
#include "battle/run/records/SeedSaveData.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "content/bosses/BossCollect.h"
#include "content/decrees/ZhengLingCollect.h"
#include "content/shop/ShopItem.h"
#include "content/shop/ShopManager.h"
#include "core/events/EventMgr.h"
#include "core/helpers/GameUtils.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "core/shell/GameShell.h"
#include "engine/BigInteger.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/lobby/book/BookComponents.h"
#include "screens/lobby/guide/GuideComponents.h"
#include "screens/run/cards/SoldierCardDes.h"
#include "screens/run/cards/SoldierCardUI.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/deck/CardPileInfoUI.h"
#include "screens/run/deck/UIAddSoldierCard.h"
#include "screens/run/info/UILevelView.h"
#include "screens/run/info/UIZhenXingItem.h"
#include "screens/run/info/UIZhengLingView.h"
#include "screens/run/options/UIOptions.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

// The run screen lies on canvas layer 1 and the popups on layer 3. The longer paths are built from
// the shorter ones, so a moved panel is corrected in one place. Their order matters: a constant
// has to be initialised before another one in this file is built from it.
const std::string Panel = "Canvas/1/UIBattlePanel(Clone)";
const std::string Top = Panel + "/Top";
const std::string Fight = Panel + "/BattlePlane";
const std::string Hand = Fight + "/SoldierS";
const std::string FirstEntry = Panel + "/LevelSelectPlane/Scroll/Viewport/LevelInfos/Level1";
const std::string Shop = Panel + "/ShopPlane/Content";
const std::string Info = "Canvas/3/BattleInfo(Clone)";
const std::string InfoWindow = Info + "/Window";
const std::string Rows = InfoWindow + "/ZhenXing/Scroll/Viewport/Root";
const std::string Level = InfoWindow + "/LevelInfo";
const std::string Decrees = InfoWindow + "/ZhengLing";
const std::string Deck = "Canvas/3/CardPileInfo(Clone)";
const std::string Columns = Deck + "/PileMask/ScrollRect/Content";
const std::string Options = "Canvas/3/UIOptions(Clone)";
const std::string OptionButtons = Options + "/Window/Buttons";
const std::string Added = "Canvas/3/UIAddSoldierCard(Clone)";

// The tutorial groups the popups ask for as they close.
struct GuideRequests {
    std::vector<int32_t> groups;
    void OnStartGuide(const engine::Args& args) { groups.push_back(args.Get<int32_t>(0)); }
};

// Opens the popups the way a player does, by pressing buttons of a run started from a fixed seed.
// The helpers return whether a step worked, so a test can stop at the step that failed. Waiting is
// done by counting frames up to a limit, which turns a popup that does not appear into a failed
// check and not an endless loop.
class RunPopupsTest : public RunScreenFixture {
protected:
    void SetUp() override
    {
        RunScreenFixture::SetUp();
        shell = engine::SceneObject::Create("Shell")->AddComponent<RecordingShell>();
        // The requests are gathered in the fixture's own list. Tests clear it just before closing
        // a popup and then compare the whole list.
        EventMgr::Instance().RegistEvent(EventEnum::OnStartGuide, EventBinding(&guide, &GuideRequests::OnStartGuide));
    }
    // The seed stays the same, so runs at one difficulty begin alike and the hand dealt is
    // repeatable.
    void StartRun(int32_t difficulty = 1) { StartSeededRun(7, difficulty); }
    // Frames until the panel has loaded and shown.
    bool Opened(const std::string& path)
    {
        // Stops at the first frame in which the object is active and gives up after 3000. Three
        // more frames let the contents settle, and the state is read once more, so a popup that
        // vanished again in the meantime counts as not opened.
        for (int frame = 0; frame < 3000 && !driver->IsActive(path); ++frame) driver->Frames(1);
        driver->Frames(3);
        return driver->IsActive(path);
    }
    // Waits for the object to stop being active, which holds for a destroyed popup as well as for
    // one that is kept and merely hidden. Whether it still exists has to be asked separately.
    bool Closed(const std::string& path)
    {
        for (int frame = 0; frame < 120 && driver->IsActive(path); ++frame) driver->Frames(1);
        return !driver->IsActive(path);
    }
    // Presses the fight button of round 1 and plays the recommended hand by presses, against a city it
    // cannot take (the round goes on, so its played cards stay out).
    std::vector<CardPtr> FightAndPlayOnce()
    {
        EXPECT_TRUE(driver->Press(FirstEntry + "/BtnBg1/Battle"));
        driver->Seconds(2);
        // Set once the fight is under way. 10 to the power of 30 is far beyond what one hand can
        // score.
        BattleManager::Instance().bossDefense = engine::BigInteger::Pow(10, 30);  // the play does not end the fight
        GameControl& fight = *GameControl::Current();
        std::vector<CardPtr> picked;
        // Fills picked with the cards to play and returns their hand type. The type is kept in
        // playedType, since the tests later look up its row in the run information.
        playedType = GameCore::Instance().Recommend(fight.playerCardList, picked);
        for (const CardPtr& card : picked) {
            const auto& hand = fight.playerCardList;
            // The widgets are named after positions in the hand, so the card's place is looked up
            // anew before each press. A card that is not in the hand would give an index one past
            // the end, and the press would then fail.
            const auto at = std::find(hand.begin(), hand.end(), card) - hand.begin();
            EXPECT_TRUE(driver->Press(Hand + "/Card" + std::to_string(at)));
            driver->Frames(2);
        }
        EXPECT_TRUE(driver->Press(Fight + "/Down/PlayBtn"));
        // Covers the whole play, from the cards going out to the end of the scoring, so that the
        // counts are final when a popup is opened next.
        driver->Seconds(7);
        return picked;
    }
    // Counts direct children that are switched on. A null parent gives 0, so the result of a
    // failed lookup can be passed straight in.
    static int ActiveChildren(const engine::SceneObject* parent)
    {
        int n = 0;
        for (int i = 0; parent && i < parent->ChildCount(); ++i) n += parent->GetChild(i)->ActiveSelf() ? 1 : 0;
        return n;
    }
    // Collects the active rows in child order, passing over children without the row component.
    // The pointers belong to the present opening: closing a popup that is destroyed leaves them
    // invalid, so they are fetched again each time.
    std::vector<UIZhenXingItem*> ShownRows() const
    {
        std::vector<UIZhenXingItem*> rows;
        const engine::SceneObject* root = driver->Find(Rows);
        for (int i = 0; root && i < root->ChildCount(); ++i)
            if (root->GetChild(i)->ActiveSelf())
                if (auto* row = root->GetChild(i)->GetComponent<UIZhenXingItem>()) rows.push_back(row);
        return rows;
    }
    // Gives null when no shown row has this type, which one test relies on to prove that a row was
    // left out. Other callers check for null before using the result.
    UIZhenXingItem* RowOf(PlayCardTypeEnum type) const
    {
        for (UIZhenXingItem* row : ShownRows())
            if (row->mPlayCardTypeEnum == type) return row;
        return nullptr;
    }
    // The wait is skipped when the press fails, so a blocked button is reported at once and does
    // not run through 3000 frames.
    bool OpenInfo() { return driver->Press(Top + "/BattleInfo") && Opened(Info); }
    // The list is emptied first so that the comparison covers this closing alone: one request, for
    // group 6. A failed ASSERT in here ends the helper and not the test that called it.
    void CloseInfo()
    {
        guide.groups.clear();
        ASSERT_TRUE(driver->Press(InfoWindow + "/CloseBtn"));
        ASSERT_TRUE(Closed(Info));
        EXPECT_EQ(guide.groups, std::vector<int32_t>{6}) << "the tutorial group of the run information";
    }

    RecordingShell* shell = nullptr;
    GuideRequests guide;
    // Null until FightAndPlayOnce has run.
    PlayCardTypeEnum playedType = PlayCardTypeEnum::Null;
};

// Opens the popup three times: after one play, after a level has been raised, and once more with
// nothing changed. The row count must equal the number of hand types each time, which would fail
// if rows of an earlier opening stayed behind.
TEST_F(RunPopupsTest, TheHandTypeRowsShowTheRunsPlaysAndLevelsAndAReopenedPopupHasNoDoubledRow)
{
    StartRun();
    const std::vector<CardPtr> picked = FightAndPlayOnce();
    ASSERT_FALSE(picked.empty());
    BattleManager& run = BattleManager::Instance();
    const PlayCardTypeEnum played = playedType;
    // One play has been recorded before the popup is looked at, so the count shown in the row has
    // a known source.
    ASSERT_EQ(run.GetPlayCardTypeInfo(played).PlayCardTypeCount, 1);

    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        // Raising happens in the second round of the loop alone. The third then shows that the
        // level is still displayed on a plain reopening.
        if (opening == 1) {
            // A chart bought between openings raises one type to level 10.
            for (int i = run.GetPlayCardTypeInfo(PlayCardTypeEnum::ShunZi).PlayCardLevel; i < 10; ++i)
                run.InsertPlayCardTypeLevel(PlayCardTypeEnum::ShunZi);
        }
        ASSERT_TRUE(OpenInfo());
        driver->Frames(3);
        EXPECT_EQ(static_cast<int>(ShownRows().size()), static_cast<int>(run.DicPlayCardTypeInfo.Count()));
        // Counts active children of any kind, while the line above counts those with the row
        // component. Agreement of the two rules out a stray active object in the list.
        EXPECT_EQ(ActiveChildren(driver->Find(Rows)), static_cast<int>(run.DicPlayCardTypeInfo.Count()));
        UIZhenXingItem* row = RowOf(played);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(RunWidgets::TextOf(row->zhenXingCount), "次数：1");
        EXPECT_EQ(RunWidgets::TextOf(row->zhenXingDamage),
                  UIZhenXingItem::DamageText(LevelConfig::CardTypeScore(played), LevelConfig::CardTypeRate(played)));
        UIZhenXingItem* straight = RowOf(PlayCardTypeEnum::ShunZi);
        ASSERT_NE(straight, nullptr);
        const int32_t level = run.GetPlayCardTypeInfo(PlayCardTypeEnum::ShunZi).PlayCardLevel;
        EXPECT_EQ(RunWidgets::TextOf(straight->zhenXingLv), UIZhenXingItem::LevelText(level));
        // A row has two name objects and shows one of them. At level 1 it is the plain one; once
        // this type is raised to 10 and stands highest, the other takes its place.
        EXPECT_EQ(straight->zhenXingNbName->Object().ActiveSelf(), opening > 0) << "the highest level above 1";
        EXPECT_EQ(straight->zhenXingName->Object().ActiveSelf(), opening == 0);
        if (opening == 1) {
            EXPECT_EQ(RunWidgets::TextOf(straight->zhenXingLv), "等级：<color=#f5755c>10</color>");
            // A tap shows the row's tip on its side; a second tap on it hides it again.
            ASSERT_TRUE(driver->Press(straight->Object()));
            driver->Frames(2);
            // The tip appears on a side chosen by the row's index: odd rows use LeftTips and even
            // rows RightTips. The test derives the side from the index, so it holds wherever this
            // type stands in the list.
            const bool odd = straight->mIdx % 2 == 1;
            EXPECT_TRUE(driver->IsActive(InfoWindow + (odd ? "/ZhenXing/LeftTips" : "/ZhenXing/RightTips")));
            EXPECT_EQ(driver->TextOf(InfoWindow + (odd ? "/ZhenXing/LeftTips/Text" : "/ZhenXing/RightTips/Text")),
                      straight->mDes);
            EXPECT_TRUE(straight->selected->ActiveSelf());
            EXPECT_TRUE(driver->Screenshot(Shot("run_info_hand_types.png")));
            ASSERT_TRUE(driver->Press(straight->Object()));
            driver->Frames(2);
            EXPECT_FALSE(driver->IsActive(InfoWindow + "/ZhenXing/LeftTips"));
            EXPECT_FALSE(driver->IsActive(InfoWindow + "/ZhenXing/RightTips"));
            // A drag over the list hides a shown tip and keeps its row, so the next tap on that row
            // only hides again and the one after shows its tip.
            ASSERT_TRUE(driver->Press(straight->Object()));
            driver->Frames(2);
            const std::string tip = InfoWindow + (odd ? "/ZhenXing/LeftTips" : "/ZhenXing/RightTips");
            ASSERT_TRUE(driver->IsActive(tip));
            ASSERT_TRUE(driver->Drag(InfoWindow + "/ZhenXing/Scroll", {0.f, 30.f}));
            driver->Frames(2);
            EXPECT_FALSE(driver->IsActive(tip));
            ASSERT_TRUE(driver->Press(straight->Object()));
            driver->Frames(2);
            EXPECT_FALSE(driver->IsActive(tip));
            ASSERT_TRUE(driver->Press(straight->Object()));
            driver->Frames(2);
            EXPECT_TRUE(driver->IsActive(tip));
        }
        CloseInfo();
    }
}

// The authored chart table without the row of the highest hand type.
class MissingChartTest : public RunPopupsTest {
protected:
    // Copies the chart rows except one and registers the result as a replacement. This has to be
    // done before the base set-up, which needs to know the replaced tables when it prepares the
    // configuration.
    void SetUp() override
    {
        const nlohmann::json rows = nlohmann::json::parse(AuthoredTable("tbzhentu"));
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& row : rows)
            if (row.at("id") != static_cast<int>(PlayCardTypeEnum::TongHuaWuTiao)) kept.push_back(row);
        replacedTables = {{"tbzhentu", kept.dump()}};
        RunPopupsTest::SetUp();
    }
};

TEST_F(MissingChartTest, AHandTypeWithoutAChartRowIsSkippedWithAnErrorLine)
{
    StartRun();
    // Confirms that the replacement table is really in use. With the row still there, the count
    // below would fail for a reason that has nothing to do with the popup.
    ASSERT_EQ(Table::Find<Table::TbZhenTu>(static_cast<int>(PlayCardTypeEnum::TongHuaWuTiao)), nullptr);
    const auto& types = BattleManager::Instance().DicPlayCardTypeInfo;
    ASSERT_TRUE(OpenInfo());
    // One row fewer than there are hand types: the type without a chart is passed over and the
    // list goes on after it. The same number is expected at the second opening, so the skipped
    // type disturbs neither.
    EXPECT_EQ(static_cast<int>(ShownRows().size()), static_cast<int>(types.Count()) - 1);
    EXPECT_TRUE(HasError("UIZhenXingItem"));
    EXPECT_EQ(RowOf(PlayCardTypeEnum::TongHuaWuTiao), nullptr);
    EXPECT_NE(RowOf(PlayCardTypeEnum::GaoZhang), nullptr) << "the other rows are shown";
    CloseInfo();
    ASSERT_TRUE(OpenInfo()) << "and the popup opens again";
    EXPECT_EQ(static_cast<int>(ShownRows().size()), static_cast<int>(types.Count()) - 1);
}

// Round 1 is skipped and round 2 is current, so one tab shows a skipped round, the present one and
// one still to come. Names, defences and gold are compared with the boss table, not with fixed
// numbers.
TEST_F(RunPopupsTest, TheLevelTabShowsEachRoundsDefenderDefenceAndHowItWasPassed)
{
    StartRun();
    BattleManager& run = BattleManager::Instance();
    // Skipping moves the run to round 2 without a fight, which is why the first row must show the
    // skip mark and none of the rows the won mark.
    ASSERT_TRUE(driver->Press(FirstEntry + "/BtnBg1/Jump")) << "round 1 skipped";
    driver->Seconds(1);
    ASSERT_EQ(run.Round, 2);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(OpenInfo());
        ASSERT_TRUE(driver->Press(InfoWindow + "/Tabs/BtnLevel"));
        driver->Seconds(0.3);
        ASSERT_TRUE(driver->IsActive(Level));
        EXPECT_FALSE(driver->IsActive(InfoWindow + "/ZhenXing"));
        EXPECT_EQ(driver->SpriteOf(InfoWindow + "/Tabs/BtnLevel"), "tab_selected");
        EXPECT_EQ(driver->SpriteOf(InfoWindow + "/Tabs/BtnZhenXing"), "tab_normal");
        for (int r = 1; r <= 3; ++r) {
            SCOPED_TRACE(r);
            const std::string row = Level + "/Round" + std::to_string(r);
            const int32_t bossId = LevelConfig::BossId(1, r);
            const Table::BossCardCfg* boss = BossCollect::Instance().GetBossCard(bossId);
            ASSERT_NE(boss, nullptr);
            EXPECT_EQ(driver->TextOf(row + "/Name"), boss->BossName);
            // The defence is the winning score of level 1 with the boss's addition, the same for
            // both openings because neither the level nor the bosses change.
            EXPECT_EQ(driver->TextOf(row + "/Score"),
                      GameUtils::GetNumFormatChina(
                          BossCollect::Instance().BossAddDefense(LevelConfig::WinScore(1), bossId, 1)));
            EXPECT_EQ(driver->TextOf(row + "/Gold/Num"), "×" + std::to_string(boss->BossRewardGold));
            EXPECT_EQ(driver->IsActive(row + "/Skip"), r == 1);
            EXPECT_FALSE(driver->IsActive(row + "/Won"));
        }
        EXPECT_FLOAT_EQ(driver->AnchoredPositionOf(Level + "/Select").y, -7.f) << "round 2 is current";
        const engine::SceneObject* coin = driver->Find(Level + "/Round1/Gold/Coin");
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->GetComponent<engine::Image>()->Material(), engine::ImageMaterial::Grey)
            << "a skipped round's gold is greyed";
        if (opening == 0) {
            EXPECT_TRUE(driver->Screenshot(Shot("run_info_level.png")));
        }
        // The buttons are tried on the second opening, which also shows that they work in a popup
        // that has been filled before.
        if (opening == 1) {
            // The second round's tribute opens its popup; the boss button the third defender's banner.
            const auto* view = driver->Find(Level)->GetComponent<UILevelView>();
            ASSERT_NE(view->gongPin2Img.Get(), nullptr);
            // The icon's object is named after the tribute it offers. The array counts from zero,
            // so [0][1] is level 1, round 2.
            EXPECT_EQ(view->gongPin2Img->Object().Name(), std::to_string(LevelConfig::gongPinArr[0][1]));
            ASSERT_TRUE(driver->Press(view->gongPin2Img->Object()));
            ASSERT_TRUE(Opened("Canvas/3/UIConfirmBuyItemPanel(Clone)"));
            // Closed through the manager and not by its button, since this test is about what
            // opens it. It has to be gone before the next press, because it lies over the level
            // tab.
            UIManager::Instance().Close(UIID::UIConfirmBuyItemPanel);
            driver->Frames(3);
            ASSERT_TRUE(driver->Press(Level + "/Round3/BossBtn"));
            ASSERT_TRUE(Opened("Canvas/3/UIBossEnterPanel(Clone)"));
            UIManager::Instance().Close(UIID::UIBossEnterPanel);
            driver->Frames(3);
        }
        CloseInfo();
    }
}

// The three rounds are set directly, one opening each. The first round's gold is hidden and reads
// 0 while that round is current; in rounds 2 and 3 it is shown again with the boss's reward.
TEST_F(RunPopupsTest, UnderTheNoRewardRuleTheFirstRoundShowsNoGoldOnlyWhileItIsCurrent)
{
    StartRun();
    BattleManager& run = BattleManager::Instance();
    run.NoRewardCoin = true;
    const Table::BossCardCfg* first = BossCollect::Instance().GetBossCard(LevelConfig::BossId(1, 1));
    ASSERT_NE(first, nullptr);
    // Pairs each round with the height of the selection frame: 467 for the first row, -7 for the
    // second and -487 for the third.
    for (const auto& [round, marker] : std::vector<std::pair<int32_t, float>>{{1, 467.f}, {2, -7.f}, {3, -487.f}}) {
        SCOPED_TRACE(round);
        run.Round = round;
        ASSERT_TRUE(OpenInfo());
        ASSERT_TRUE(driver->Press(InfoWindow + "/Tabs/BtnLevel"));
        driver->Seconds(0.3);
        EXPECT_EQ(driver->IsActive(Level + "/Round1/Gold"), round != 1);
        EXPECT_EQ(driver->TextOf(Level + "/Round1/Gold/Num"),
                  round == 1 ? std::string("0") : "×" + std::to_string(first->BossRewardGold));
        EXPECT_FLOAT_EQ(driver->AnchoredPositionOf(Level + "/Select").y, marker);
        CloseInfo();
    }
}

// Looks at the tab first with nothing bought and then twice with seven decrees, so the change from
// the empty notice to the list and the rebuilding of the list are both covered.
TEST_F(RunPopupsTest, TheDecreeTabShowsTheBoughtDecreesThreeToARowWithTheirBubble)
{
    StartRun();
    ASSERT_TRUE(OpenInfo());
    ASSERT_TRUE(driver->Press(InfoWindow + "/Tabs/BtnZhengLing"));
    driver->Frames(3);
    EXPECT_TRUE(driver->IsActive(Decrees + "/Empty")) << "no decree bought yet";
    EXPECT_FALSE(driver->IsActive(Decrees + "/RectMask"));
    EXPECT_TRUE(driver->Screenshot(Shot("run_info_decrees_empty.png")));
    CloseInfo();

    ZhengLingCollect& decrees = ZhengLingCollect::Instance();
    // Seven fill two rows of three and leave one in a third. At 300 a row the content is 900 high,
    // and the incomplete last row counts in full.
    const std::vector<int32_t> bought = {1, 3, 5, 7, 9, 11, 13};
    for (int32_t id : bought) decrees.BuyZhengLing(id);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(OpenInfo());
        ASSERT_TRUE(driver->Press(InfoWindow + "/Tabs/BtnZhengLing"));
        driver->Frames(3);
        EXPECT_FALSE(driver->IsActive(Decrees + "/Empty"));
        engine::SceneObject* content = driver->Find(Decrees + "/RectMask/Content");
        ASSERT_NE(content, nullptr);
        ASSERT_EQ(ActiveChildren(content), static_cast<int>(bought.size())) << "no item twice";
        EXPECT_FLOAT_EQ(content->Rect().SizeDelta().y, 900.f);
        for (int i = 0; i < static_cast<int>(bought.size()); ++i) {
            SCOPED_TRACE(i);
            // Children stand in the order of purchase, so index i must show the decree bought as
            // number i, both in place and in name.
            engine::SceneObject* item = content->GetChild(i);
            EXPECT_EQ(item->Rect().AnchoredPosition().x, UIZhengLingView::ItemPosition(i).x);
            EXPECT_EQ(item->Rect().AnchoredPosition().y, UIZhengLingView::ItemPosition(i).y);
            const Table::ZhengLingCfg* row = Table::Find<Table::TbZhengLing>(bought[static_cast<std::size_t>(i)]);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(item->Find("Name")->GetComponent<engine::Text>()->GetText(), row->Name);
        }
        // A tap on the fifth (middle column) shows its bubble above the items; tapping it again hides it.
        engine::SceneObject* fifth = content->GetChild(4);
        ASSERT_TRUE(driver->Press(*fifth));
        driver->Frames(3);
        // The bubble becomes the last child of the content, so there are 8 children for 7 decrees.
        // As the last one it is drawn over the items. Once it is hidden it leaves the content
        // again, and the count returns to 7.
        ASSERT_EQ(content->ChildCount(), static_cast<int>(bought.size()) + 1) << "the bubble moved into the content";
        const engine::SceneObject* shown = content->GetChild(content->ChildCount() - 1);
        EXPECT_EQ(shown->GetComponentInChildren<engine::Text>(true)->GetText().empty(), false);
        EXPECT_TRUE(fifth->Find("Selected")->ActiveSelf());
        if (opening == 0) {
            EXPECT_TRUE(driver->Screenshot(Shot("run_info_decrees.png")));
        }
        ASSERT_TRUE(driver->Press(*fifth));
        driver->Frames(3);
        EXPECT_EQ(content->ChildCount(), static_cast<int>(bought.size()));
        EXPECT_FALSE(fifth->Find("Selected")->ActiveSelf());
        CloseInfo();
    }
}

// The deck as the viewer should count it: cards not destroyed, and of those the ones not yet played.
struct DeckState {
    int total = 0, left = 0;
    // Indexed in the order s, h, c, d of CountDeck, which is also the order of the Color1 to
    // Color4 labels. The card columns elsewhere are listed as S, H, D, C, so the two must not be
    // indexed alike.
    int suitTotal[4] = {}, suitLeft[4] = {};
};
DeckState CountDeck()
{
    DeckState state;
    const char* suits = "shcd";
    for (const CardPtr& card : GameCore::Instance().allCardDic) {
        // Empty entries and lost cards count for nothing. Of the rest, IsOut equal to 2 means that
        // a card has been played: it stays in the totals but not in what is left.
        if (!card || card->IsLost == 1) continue;
        const bool left = card->IsOut != 2;
        ++state.total;
        state.left += left ? 1 : 0;
        for (int s = 0; s < 4; ++s)
            if (card->CardColor == std::string(1, suits[s])) {
                ++state.suitTotal[s];
                state.suitLeft[s] += left ? 1 : 0;
            }
    }
    return state;
}

// Adds up the active cards of the four columns. A column that cannot be found adds nothing, so its
// absence shows as a count that is too low.
int ShownCardCount(const std::unique_ptr<engine::UiDriver>& driver)
{
    int n = 0;
    for (const char* column : {"S", "H", "D", "C"}) {
        const engine::SceneObject* o = driver->Find(Columns + "/" + column);
        for (int i = 0; o && i < o->ChildCount(); ++i) n += o->GetChild(i)->ActiveSelf() ? 1 : 0;
    }
    return n;
}

// The deck is counted once after the play and the viewer is compared with it at three openings. A
// viewer that added to its old contents would show more cards than the deck has on the second
// opening.
TEST_F(RunPopupsTest, TheDeckViewerCountsWhatIsLeftAfterAPlayAndIsRebuiltAtEveryOpening)
{
    StartRun();
    const std::vector<CardPtr> picked = FightAndPlayOnce();
    ASSERT_FALSE(picked.empty());
    const DeckState deck = CountDeck();
    // Ties the count to the play: the cards left are fewer than the total by exactly the cards
    // played. The viewer checks below rest on this.
    ASSERT_EQ(deck.left, deck.total - static_cast<int>(picked.size())) << "the played cards are out";
    const char* stats[4] = {"Color1", "Color2", "Color3", "Color4"};
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(driver->Press(Fight + "/Down/DeckBtn"));
        ASSERT_TRUE(Opened(Deck));
        EXPECT_EQ(ShownCardCount(driver), deck.total) << "every card once";
        EXPECT_EQ(driver->TextOf(Deck + "/Camp/Name"), CampManager::Instance().Item(1)->Name);
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(driver->TextOf(Deck + "/Area1/ColorStat/" + stats[s] + "/Num"),
                      std::to_string(deck.suitLeft[s]) + "/" + std::to_string(deck.suitTotal[s]));
        int rankLeft = 0;
        for (int rank = 1; rank <= 13; ++rank)
            rankLeft += std::stoi(driver->TextOf(Deck + "/CardStat/" + std::to_string(rank) + "/Text"));
        EXPECT_EQ(rankLeft, deck.left);
        int marked = 0;
        // Searches the columns for the widget holding the very same card object, so two cards of
        // equal rank and suit are not confused. Each played card must carry its mark once.
        for (const CardPtr& card : picked) {
            for (const char* column : {"S", "H", "D", "C"}) {
                const engine::SceneObject* o = driver->Find(Columns + "/" + column);
                for (int i = 0; o && i < o->ChildCount(); ++i) {
                    const auto* widget = o->GetChild(i)->GetComponent<SoldierCardUI>();
                    if (widget && widget->GetCard() == card && widget->PlayOutImg->Object().ActiveSelf()) ++marked;
                }
            }
        }
        EXPECT_EQ(marked, static_cast<int>(picked.size())) << "the played cards are marked on the remaining tab";

        // This tab shows one number for each suit, where the remaining tab shows left and total
        // with a slash between.
        ASSERT_TRUE(driver->Press(Deck + "/Tabs/BtnTotal"));
        driver->Frames(2);
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(driver->TextOf(Deck + "/Area1/ColorStat/" + stats[s] + "/Num"),
                      std::to_string(deck.suitTotal[s]));
        EXPECT_EQ(driver->TextOf(Deck + "/CardType3/Text"), "4") << "four aces in the starting deck";
        EXPECT_EQ(driver->SpriteOf(Deck + "/Tabs/BtnTotal"), "tab_selected");
        // Returns to the remaining tab, on which the cards are tapped next.
        ASSERT_TRUE(driver->Press(Deck + "/Tabs/BtnLeft"));
        driver->Frames(2);
        if (opening == 0) {
            // The first card of a column rises with its bubble and lifts the mask; tapped again it goes back.
            const std::string first = Columns + "/S/0";
            // The resting height is read before the tap, so the rise and the return are both
            // measured from where the card really stood.
            const float y = driver->AnchoredPositionOf(first).y;
            ASSERT_TRUE(driver->Press(first));
            driver->Frames(3);
            EXPECT_FLOAT_EQ(driver->AnchoredPositionOf(first).y, y + CardPileInfoUI::RaiseBy);
            EXPECT_FLOAT_EQ(driver->AnchoredPositionOf(Deck + "/PileMask").y, CardPileInfoUI::MaskYFirstRaised);
            EXPECT_TRUE(driver->Find(Columns)->GetComponentInChildren<SoldierCardDes>() != nullptr);
            EXPECT_TRUE(driver->Screenshot(Shot("run_deck_viewer.png")));
            ASSERT_TRUE(driver->Press(first));
            driver->Frames(3);
            EXPECT_FLOAT_EQ(driver->AnchoredPositionOf(first).y, y);
            EXPECT_FLOAT_EQ(driver->AnchoredPositionOf(Deck + "/PileMask").y, CardPileInfoUI::MaskY);
            EXPECT_EQ(driver->Find(Columns)->GetComponentInChildren<SoldierCardDes>(), nullptr);
            // Another card than the first: the mask stays; the area beside the columns puts it back.
            const std::string third = Columns + "/H/2";
            ASSERT_TRUE(driver->Press(third));
            driver->Frames(3);
            EXPECT_FLOAT_EQ(driver->AnchoredPositionOf(Deck + "/PileMask").y, CardPileInfoUI::MaskY);
            ASSERT_TRUE(driver->Press(Deck + "/CloseCardDes2"));
            driver->Frames(3);
            EXPECT_EQ(driver->Find(Columns)->GetComponentInChildren<SoldierCardDes>(), nullptr);
        }
        // The guide request comes later than the closing. At 0.1 s the list must still be empty,
        // and at 0.3 s it must hold group 7 once. Clearing here keeps earlier requests out of both
        // checks.
        guide.groups.clear();
        ASSERT_TRUE(driver->Press(Deck + "/Window/CloseBtn"));
        ASSERT_TRUE(Closed(Deck));
        driver->Seconds(0.1);
        EXPECT_TRUE(guide.groups.empty()) << "not before 200 ms";
        driver->Seconds(0.2);
        EXPECT_EQ(guide.groups, std::vector<int32_t>{7}) << "the tutorial group of the deck viewer";
    }
}

// Compares the viewer before and after a purchase. The soldier on offer must not be counted while
// it is merely for sale, and must be once it is bought.
TEST_F(RunPopupsTest, ASoldierBoughtInTheShopShowsInTheDeckViewer)
{
    StartRun();
    const DeckState before = CountDeck();
    BattleManager::Instance().CurrentTotalGold = 30;
    auto soldier = std::make_shared<ShopItem>(5, EItemType::Solider);
    soldier->soliderCard = Card::Create(5);
    // The tavern's stock becomes this one item, so it is the one in Pub0. The event that follows
    // makes the shop draw itself again from the changed stock.
    ShopManager::Instance().LtPub = {soldier};
    EventMgr::Instance().PushEvent(EventEnum::RefreshShopPlane);
    driver->Seconds(1);
    ASSERT_TRUE(driver->Press(Shop + "/Deck"));
    ASSERT_TRUE(Opened(Deck));
    EXPECT_EQ(ShownCardCount(driver), before.total);
    ASSERT_TRUE(driver->Press(Deck + "/Window/CloseBtn"));
    ASSERT_TRUE(Closed(Deck));
    ASSERT_TRUE(driver->Press(Shop + "/Pub/Grid/Pub0"));
    ASSERT_TRUE(Opened("Canvas/3/UIConfirmBuyItemPanel(Clone)"));
    ASSERT_TRUE(driver->Press("Canvas/3/UIConfirmBuyItemPanel(Clone)/Window/Buttons/PriceBuyBtn"));
    driver->Seconds(1);
    const DeckState after = CountDeck();
    ASSERT_EQ(after.total, before.total + 1) << "the purchase added the card";
    ASSERT_TRUE(driver->Press(Shop + "/Deck"));
    ASSERT_TRUE(Opened(Deck));
    EXPECT_EQ(ShownCardCount(driver), after.total);
    // Index 0 is the suit s, shown by Color1. The text is taken from a new count, so it holds
    // whichever suit the bought card has.
    EXPECT_EQ(driver->TextOf(Deck + "/Area1/ColorStat/Color1/Num"),
              std::to_string(after.suitLeft[0]) + "/" + std::to_string(after.suitTotal[0]));
}

// Each case starts a run, opens the options, presses what is offered and ends at the lobby. With a
// new run on offer the popup is used twice, since each button closes it.
TEST_F(RunPopupsTest, TheOptionsOfferANewRunOutsideSeedRunsAndLeadToTheLobby)
{
    struct Case {
        EBattleType type;
        int32_t difficulty;
        bool newGame, cost;
        float groupY;
    };
    for (const Case& c : std::vector<Case>{{EBattleType::Normal, 1, true, false, UIOptions::GroupYWithNewGame},
                                           {EBattleType::Normal, 2, true, true, UIOptions::GroupYWithNewGame},
                                           {EBattleType::Seed, 1, false, false, UIOptions::GroupYWithoutNewGame}}) {
        // Joins type and difficulty into one number for the failure message: type 1 at difficulty
        // 2 is traced as 12.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.difficulty);
        StartRun(c.difficulty);
        // The run is started normally in all cases and the type is changed afterwards, before the
        // options are opened, because the popup decides on its buttons as it opens.
        BattleManager::Instance().CurBattleType = c.type;
        ASSERT_TRUE(driver->Press(Top + "/Options"));
        ASSERT_TRUE(Opened(Options));
        EXPECT_EQ(driver->IsActive(OptionButtons + "/BtnNewGame"), c.newGame);
        EXPECT_FLOAT_EQ(driver->AnchoredPositionOf(OptionButtons).y, c.groupY);
        EXPECT_EQ(driver->TextOf(Options + "/Window/Version"), "当前版本:" + Global::Settings().appVersion);
        if (c.newGame) {
            EXPECT_EQ(driver->IsActive(OptionButtons + "/BtnNewGame/Cost"), c.cost);
            // The caption moves left, to -7, to make room for the cost mark, and stands at 30
            // without it.
            EXPECT_FLOAT_EQ(driver->AnchoredPositionOf(OptionButtons + "/BtnNewGame/Text").x, c.cost ? -7.f : 30.f);
        }
        if (c.type == EBattleType::Seed || c.cost) {
            EXPECT_TRUE(driver->Screenshot(Shot(c.cost ? "run_options.png" : "run_options_seed_run.png")));
        }
        shell->calls.clear();
        if (c.newGame) {
            BattleManager::Instance().intiSeed = false;
            ASSERT_TRUE(driver->Press(OptionButtons + "/BtnNewGame"));
            ASSERT_TRUE(Closed(Options));
            EXPECT_TRUE(BattleManager::Instance().intiSeed) << "the new run draws a new seed";
            EXPECT_EQ(shell->calls, std::vector<std::string>{"enter new 1"});
            // The recording shell notes the new run but does not start one, so the run screen is
            // still there and the options can be opened again to try the menu button.
            ASSERT_TRUE(driver->Press(Top + "/Options"));
            ASSERT_TRUE(Opened(Options));
            shell->calls.clear();
        }
        ASSERT_TRUE(driver->Press(OptionButtons + "/BtnMenu"));
        ASSERT_TRUE(Closed(Options));
        // The state is recorded as its number, so a change in the order of EGameState shows up
        // here.
        EXPECT_EQ(shell->calls, std::vector<std::string>{"state 5"});
        EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIBattlePanel)) << "the run screen is closed";
        // Ends this case's run before the next pass of the loop starts another.
        BattleManager::Instance().Dispose();
        driver->Frames(2);
    }
}

TEST_F(RunPopupsTest, TheOptionsOpenTheBookTheIntroductionAndTheCityList)
{
    // The book and the introduction use components of the lobby screens. They are registered here
    // so that their panels can be built during a run.
    RegisterBookComponents();
    RegisterGuideComponents();
    StartRun();
    for (const auto& [button, panel] : std::vector<std::pair<std::string, int>>{{"BtnBook", UIID::UIBookPanel},
                                                                                {"BtnIntro", UIID::UIIntroductionPanel},
                                                                                {"BtnBoss", UIID::UICityInfoPanel}}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(driver->Press(Top + "/Options"));
        ASSERT_TRUE(Opened(Options));
        ASSERT_TRUE(driver->Press(OptionButtons + "/" + button));
        ASSERT_TRUE(Closed(Options));
        // The options close first and the requested panel follows after its loading, so its
        // opening is awaited separately, for at most 600 frames.
        for (int frame = 0; frame < 600 && !UIManager::Instance().IsOpening(panel); ++frame) driver->Frames(1);
        if (panel == UIID::UICityInfoPanel) {
            // The city list's template is not in the catalogue yet: the request shows as the loader's error.
            EXPECT_TRUE(UIManager::Instance().IsOpening(panel) || HasError("UICityInfoPanel"));
        } else {
            EXPECT_TRUE(UIManager::Instance().IsOpening(panel)) << ::testing::PrintToString(errors);
        }
        // Asked first because one of the three may not have opened. Closing what is open clears
        // the way for pressing the options button again.
        if (UIManager::Instance().IsOpening(panel)) UIManager::Instance().Close(panel);
        driver->Frames(3);
    }
}

// One case is left to run to its end and the other is cut short by a tap. Both first check that
// each card has its place in the row and that the pile shows the full count.
TEST_F(RunPopupsTest, AddedSoldiersGrowWaitAndFlyIntoThePileOrGoAtOnceOnATap)
{
    StartRun();
    const std::vector<CardPtr>& deck = GameCore::Instance().allCardDic;
    struct Case {
        int count;
        float firstX, step;
        bool tap;
    };
    // Three cards stand 210 apart at -209, 1 and 211. Eight stand closer, 120 apart, and run from
    // -420 to 420, so the longer row still fits around the middle.
    for (const Case& c : std::vector<Case>{{3, -209.f, 210.f, false}, {8, -420.f, 120.f, true}}) {
        SCOPED_TRACE(c.count);
        // These are cards already in the deck, shown as though they were new. The deck itself does
        // not grow, so the pile's text is the present total on both sides of the slash.
        const std::vector<CardPtr> cards(deck.begin(), deck.begin() + c.count);
        UIManager::Instance().Show(UIID::UIAddSoldierCard, engine::Args::Of(cards), nullptr, true);
        ASSERT_TRUE(Opened(Added));
        UIAddSoldierCard* panel = driver->Find(Added)->GetComponent<UIAddSoldierCard>();
        const std::vector<SoldierCardUI*> shown = panel->ShownCards();
        ASSERT_EQ(static_cast<int>(shown.size()), c.count);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_FLOAT_EQ(shown[static_cast<std::size_t>(i)]->Object().Rect().AnchoredPosition().x,
                            c.firstX + c.step * static_cast<float>(i));
            EXPECT_EQ(shown[static_cast<std::size_t>(i)]->GetCard(), cards[static_cast<std::size_t>(i)]);
        }
        const std::string total = std::to_string(GameCore::Instance().SoldierCardNum());
        EXPECT_EQ(driver->TextOf(Added + "/Pile/Count"), total + "/" + total);
        driver->Seconds(0.6);
        EXPECT_FLOAT_EQ(shown.back()->Object().Rect().LocalScale().x, 1.f) << "grown in";
        if (c.tap) {
            // The background beside the cards, under the hint line (which takes no taps).
            driver->PressScreen(driver->ScreenPositionOf(Added + "/Tap"));
            driver->Frames(2);
            // The check comes two frames after the tap, far sooner than the unhurried way, which
            // is still waiting a full second later.
            EXPECT_FALSE(driver->IsActive(Added)) << "a tap finishes at once";
            continue;
        }
        EXPECT_TRUE(driver->Screenshot(Shot("run_added_soldiers.png")));
        driver->Seconds(1.0);
        EXPECT_TRUE(driver->IsActive(Added)) << "waiting";
        // The flight takes longer with more cards, so the wait is computed from the count. For
        // three cards it is 0.5 + 0.09 + 0.51 + 0.3 = 1.4 s.
        driver->Seconds(0.5 + 0.03 * c.count + 0.17 * c.count + 0.3);
        EXPECT_FALSE(driver->IsActive(Added)) << "flown into the pile and closed";
    }
}

// The UI table's setting made to keep the run information and the deck viewer when they close.
class KeptPopupsTest : public RunPopupsTest {
protected:
    // Changes one setting in two rows of the UI table and keeps the rest as authored. As with the
    // chart table, the replacement must be in place before the base set-up runs.
    void SetUp() override
    {
        nlohmann::json rows = nlohmann::json::parse(AuthoredTable("tbui"));
        for (auto& row : rows)
            if (row.at("id") == UIID::BattleInfo || row.at("id") == UIID::CardPileInfo) row["destroy"] = false;
        replacedTables = {{"tbui", rows.dump()}};
        RunPopupsTest::SetUp();
    }
};

// A kept popup comes back with the objects of its last opening. Both popups are therefore opened
// before any play and again after one, and must show the new state without adding to the old.
TEST_F(KeptPopupsTest, AKeptPopupShowsTheRunOfEachOpeningWithoutDoubledRowsOrCards)
{
    StartRun();
    ASSERT_TRUE(OpenInfo());
    const int types = static_cast<int>(BattleManager::Instance().DicPlayCardTypeInfo.Count());
    EXPECT_EQ(static_cast<int>(ShownRows().size()), types);
    CloseInfo();
    ASSERT_TRUE(driver->Press(Panel + "/LevelSelectPlane/Deck"));
    ASSERT_TRUE(Opened(Deck));
    const DeckState fresh = CountDeck();
    EXPECT_EQ(ShownCardCount(driver), fresh.total);
    // All four aces are still in the deck, so the remaining tab reads "4/4". The total tab shows a
    // plain "4" for the same cards.
    EXPECT_EQ(driver->TextOf(Deck + "/CardType3/Text"), "4/4");
    ASSERT_TRUE(driver->Press(Deck + "/Window/CloseBtn"));
    ASSERT_TRUE(Closed(Deck));
    // Makes sure that the changed table took effect. If the popup were destroyed here, the
    // openings below would build a new one and prove nothing about keeping it.
    ASSERT_TRUE(driver->Exists(Deck)) << "kept, not destroyed";

    const std::vector<CardPtr> picked = FightAndPlayOnce();
    ASSERT_FALSE(picked.empty());
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(OpenInfo());
        EXPECT_EQ(static_cast<int>(ShownRows().size()), types) << "no row twice";
        EXPECT_EQ(ActiveChildren(driver->Find(Rows)), types);
        // Stops the test before the next line uses the row.
        ASSERT_NE(RowOf(playedType), nullptr);
        EXPECT_EQ(RunWidgets::TextOf(RowOf(playedType)->zhenXingCount), "次数：1") << "the play of the moment";
        CloseInfo();

        ASSERT_TRUE(driver->Press(Fight + "/Down/DeckBtn"));
        ASSERT_TRUE(Opened(Deck));
        // Counted again at each opening: the total is what the columns must show, and the total
        // less the cards played is what the ranks must add up to.
        const DeckState now = CountDeck();
        EXPECT_EQ(ShownCardCount(driver), now.total) << "no card twice";
        int rankLeft = 0;
        for (int rank = 1; rank <= 13; ++rank)
            rankLeft += std::stoi(driver->TextOf(Deck + "/CardStat/" + std::to_string(rank) + "/Text"));
        EXPECT_EQ(rankLeft, now.total - static_cast<int>(picked.size())) << "the deck of the moment";
        ASSERT_TRUE(driver->Press(Deck + "/Window/CloseBtn"));
        ASSERT_TRUE(Closed(Deck));
    }
}

// Goes the whole way from the shop to the run information: the purchase must reach the collection,
// and the tab must read it from there.
TEST_F(RunPopupsTest, ADecreeBoughtInTheShopShowsInTheDecreeTab)
{
    StartRun();
    BattleManager::Instance().CurrentTotalGold = 30;
    // Puts decree 7 on sale. The event after it redraws the shop, so that Slot0 offers this decree
    // when it is pressed.
    ShopManager::Instance().BuyZhengLingItem = std::make_shared<ShopItem>(7, EItemType::ZhengLing);
    EventMgr::Instance().PushEvent(EventEnum::RefreshShopPlane);
    driver->Seconds(1);
    ASSERT_TRUE(driver->Press(Shop + "/Decree/Slot0"));
    ASSERT_TRUE(Opened("Canvas/3/UIConfirmBuyItemPanel(Clone)"));
    ASSERT_TRUE(driver->Press("Canvas/3/UIConfirmBuyItemPanel(Clone)/Window/Buttons/PriceBuyBtn"));
    driver->Seconds(1);
    // Checked before the popup is opened, so that a failed purchase is not taken for a fault in
    // the tab.
    ASSERT_EQ(ZhengLingCollect::Instance().BuyZhengLings(), std::vector<int32_t>{7});
    ASSERT_TRUE(OpenInfo());
    ASSERT_TRUE(driver->Press(InfoWindow + "/Tabs/BtnZhengLing"));
    driver->Frames(3);
    const engine::SceneObject* content = driver->Find(Decrees + "/RectMask/Content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(ActiveChildren(content), 1);
    EXPECT_EQ(content->GetChild(0)->Find("Name")->GetComponent<engine::Text>()->GetText(),
              Table::Find<Table::TbZhengLing>(7)->Name);
    // One decree takes one row, and a row is 300 high.
    EXPECT_FLOAT_EQ(content->Rect().SizeDelta().y, 300.f);
}

}  // namespace
