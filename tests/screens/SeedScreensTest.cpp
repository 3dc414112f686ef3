// The seed-challenge screens against a local game server: the tab with its rows, the rules hint, the
// creation from a finished run and its stakes, the own challenges, the records and the detail.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "LobbyServerFixture.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "content/helpers/GameUtilsContent.h"
#include "core/helpers/EngineUtils.h"
#include "engine/Preferences.h"
#include "engine/scene/Template.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Toggle.h"
#include "net/GameConfiguredMgr.h"
#include "screens/lobby/seeds/BattleSeedObj.h"
#include "screens/lobby/seeds/SeedEntries.h"
#include "screens/lobby/seeds/UICreateSeedMode.h"
#include "screens/lobby/seeds/UIMainSeedView.h"
#include "screens/lobby/seeds/UISeedBattleHint.h"
#include "screens/lobby/seeds/UISeedBattleInfo.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIID.h"
#include "ui/widgets/UICommonHeroCardItem.h"

namespace {

using Json = nlohmann::json;

// The helpers act as players through direct API calls to the test server, while the panels run as
// the player last passed to LogIn. That lets one test play both sides of a challenge.
class SeedScreensTest : public LobbyServerFixture {
protected:
    // Set in the constructor because googletest runs it before SetUp, so the base fixture's set-up
    // already finds the flag.
    SeedScreensTest() { clockOfTheServer = true; }
    // The lobby's seed tab alone: its node of the lobby template, at its place under the lobby's root and
    // views (whose paths its references name), shown under the main layer.
    engine::SceneObject* SeedTab()
    {
        std::ifstream in(std::string(KINGDOMS_BIN_DIR) + "/assets/UIPrefabs/UIMainPanel/UIMainPanel.prefab");
        // Parsing without exceptions gives a discarded value for a missing or broken file. The
        // lookup below then finds no object, and the missing seed tab is reported instead of a
        // throw.
        const Json lobby = Json::parse(in, nullptr, false);
        // Returns a pointer into the tree it is given, or null when no child has the name, so
        // lobby has to outlive views and view.
        const auto child = [](const Json& at, const std::string& name) -> const Json* {
            if (at.is_object() && at.contains("children"))
                for (const Json& c : at["children"])
                    if (c.value("name", "") == name) return &c;
            return nullptr;
        };
        const Json* views = child(lobby, "Views");
        const Json* view = views ? child(*views, "SeedView") : nullptr;
        if (!view) {
            ADD_FAILURE() << "the lobby template has no seed tab";
            return nullptr;
        }
        // The tab is forced active in a copy, so it shows whatever state the template gives it.
        Json shown = *view;
        shown["active"] = true;
        // Only name, rect and children are carried over for the root and for Views. Their other
        // template entries stay behind, while the path Views/SeedView and the frames around the
        // tab remain as in the lobby.
        Json skeleton = {{"name", lobby["name"]}, {"rect", lobby["rect"]}, {"children", Json::array()}};
        if (const Json* background = child(lobby, "Bg")) skeleton["children"].push_back(*background);
        skeleton["children"].push_back({{"name", "Views"}, {"rect", (*views)["rect"]}, {"children", {shown}}});
        auto parsed = engine::Template::Parse(skeleton.dump(), "UIMainPanel");
        if (!parsed) {
            ADD_FAILURE() << parsed.error;
            return nullptr;
        }
        engine::SceneObject* made = engine::Instantiate(*parsed.value, layer);
        driver->Frames(3);
        return made->Find("Views/SeedView");
    }
    Player Seeded(const std::string& name, int diamond, int lxFu) { return SeedPlayer(server, name, diamond, lxFu); }
    Json Call(const Player& player, const std::string& path, const Json& body)
    {
        return CallAs(server, player, path, body);
    }
    // A run of seed 4242 won in order to (stage, level) and lost there.
    std::string FinishedRun(const Player& player, int stage, int level, const std::string& score, int stageType = 1)
    {
        // The request names seed 0, and the server answers with the 4242 that SetUp has fixed. The
        // uniqueId of the answer ties the reports below to this run.
        const Json seed = Call(player, "/api/sd/get", {{"stageType", stageType}, {"stageMode", 1}, {"seed", 0}});
        const std::string run = seed["data"]["uniqueId"];
        std::vector<Json> entries = ClimbingRounds(stage, level, true);
        int ts = 1;
        for (Json& entry : entries) {
            // The climbing rounds get the fields that the screens show later: the jokers 3, 5, 7
            // become three hero cards and country 10002 appears as camp 2. ts counts 1, 2, 3 in
            // report order, and each round goes out in a call of its own with the same score.
            entry.update(Json{{"ts", ts++},
                              {"uniqueId", run},
                              {"maxScore", score},
                              {"jokers", {3, 5, 7}},
                              {"country", 10002},
                              {"levelInfos", {"3:2:5"}}});
            EXPECT_EQ(Call(player, "/api/bh/report", Json{{"stageInfos", {entry}}})["code"], 0);
        }
        return run;
    }
    void SetUp() override
    {
        // The base set-up comes first, since the server has to exist before it takes the seed. The
        // three stakes are set on the client here and reappear as expendNum in the creation panel.
        LobbyServerFixture::SetUp();
        server.Control("/test/seed", R"({"seed":4242})");
        GameConfiguredMgr::Instance().createModels = {5, 10, 20};
    }
    template <class T>
    T* Opened(int id)
    {
        // The wait also stores the panel it finds. A timeout records a failure but still returns
        // null, so callers assert before using the result.
        T* panel = nullptr;
        EXPECT_TRUE(FramesUntil([&] { return (panel = Panel<T>(id)) != nullptr; })) << id;
        driver->Frames(10);
        return panel;
    }
};

// Follows one challenge through three logins: A turns a finished run into it, B sees it, joins and
// loses, and A then finds the lost attempt. The amounts chain through the test: A's 30 lxFu less
// the stake of 5 leave 25, and B's 500 diamonds less the cost of 50 leave 450. Later steps depend
// on the earlier ones, so the order matters.
TEST_F(SeedScreensTest, OnePlayerCreatesAChallengeOnScreenAndAnotherSeesJoinsAndIsRecorded)
{
    // B's name carries markup so that the lists can prove they show it literally.
    const Player a = Seeded("创建者", 0, 30), b = Seeded("<b>挑战者</b>", 500, 0);
    FinishedRun(a, 3, 2, "88000");
    LogIn(a);
    GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    // The client's wallet is set by hand to the server's 30, so the 25 after the creation can be
    // compared on both sides.
    wallet->LanXingFu = 30;

    // A: the finished runs, then the stakes.
    UIManager::Instance().Show(UIID::UICreateSeedBattle);
    auto* create = Opened<UIBase>(UIID::UICreateSeedBattle);
    ASSERT_NE(create, nullptr);
    const std::string runs = create->Object().Path() + "/Window/Runs/Viewport/Content";
    // Row 0 without row 1 means that the list has arrived and holds just the one finished run.
    ASSERT_TRUE(FramesUntil([&] { return driver->IsActive(runs + "/0") && !driver->IsActive(runs + "/1"); }));
    driver->Frames(10);
    EXPECT_EQ(driver->TextOf(runs + "/0/Level"), "3/2");
    // 88000 / 10000 = 8.8, shown with the unit for ten thousand.
    EXPECT_EQ(driver->TextOf(runs + "/0/Score"), "8.8万");
    EXPECT_EQ(driver->TextOf(runs + "/0/Camp"), Table::Find<Table::TbCamp>(2)->Name);
    ASSERT_TRUE(driver->Screenshot(Shot("seed_create.png")));
    ASSERT_TRUE(driver->Press(runs + "/0/Create"));
    auto* mode = Opened<UICreateSeedMode>(UIID::UICreateSeedMode);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->expendNum, (std::array<int, 3>{5, 10, 20}));
    EXPECT_EQ(mode->allAwardsTxt[0]->GetText(), "x5000");
    // Three cards, one for each joker of the reported run.
    ASSERT_TRUE(FramesUntil([&] { return mode->strip.ltItems.size() == 3; }));
    driver->Frames(10);
    ASSERT_TRUE(driver->Screenshot(Shot("seed_stakes.png")));
    // No frame runs between the two calls. Had both been sent and charged, the total would be 30 -
    // 5 - 5 = 20 instead of the 25 checked below.
    mode->CreateSeedBtn(0);
    mode->CreateSeedBtn(0);  // a second tap before the answer sends nothing
    auto* own = Opened<UIBase>(UIID::UIMySeedBattleInfo);
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UICreateSeedBattle));
    EXPECT_EQ(wallet->LanXingFu, 25) << "the server's total after one creation";
    EXPECT_EQ(Json::parse(server.State(a.id))["lxFu"], 25);
    const std::string mine = own->Object().Path() + "/Window/List/Viewport/Content";
    ASSERT_TRUE(FramesUntil([&] { return driver->IsActive(mine + "/Row(Clone)"); }));
    driver->Frames(10);
    EXPECT_EQ(driver->TextOf(mine + "/Row(Clone)/Award/Count"), "×500");
    ASSERT_TRUE(driver->Screenshot(Shot("seed_own.png")));
    UIManager::Instance().CloseAllUI();
    // A's toast of the creation fades before B's screens are shot.
    EXPECT_TRUE(FramesUntil([&] {
        for (MessageTips* tips : uiRoot->GetComponentsInChildren<MessageTips>())
            if (tips->Object().ActiveInHierarchy()) return false;
        return true;
    }));

    // B: the tab, the rules hint at first showing, the detail.
    LogIn(b);
    engine::SceneObject* made = SeedTab();
    ASSERT_NE(made, nullptr);
    UIMainSeedView* tab = made->GetComponent<UIMainSeedView>();
    tab->ShowUI(true);
    auto* hint = Opened<UISeedBattleHint>(UIID::UISeedBattleHint);
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(driver->Screenshot(Shot("seed_hint.png")));
    // Ticking the toggle before closing stores 1 under PrefKey. The filter test writes the same
    // value to keep the hint away.
    ASSERT_TRUE(driver->Press(hint->Object().Path() + "/Window/Toggle"));
    driver->PressScreen({10.f, 10.f});  // the background beside the window closes it too
    driver->Frames(3);
    EXPECT_EQ(engine::Preferences::GetInt(UISeedBattleHint::PrefKey), 1);
    ASSERT_TRUE(FramesUntil([&] { return tab->pkListSeedInfos.size() == 1; }));
    driver->Frames(10);
    const std::string row = made->Path() + "/Scroll/Viewport/Content/Row(Clone)";
    EXPECT_EQ(driver->TextOf(row + "/Name"), "创建者");
    // Stage and level come from A's run. No attempt out of ten has been made yet, and the cost of
    // 50 is what B pays below.
    EXPECT_EQ(driver->TextOf(row + "/Round"), "州郡：3/2");
    EXPECT_EQ(driver->TextOf(row + "/People"), "0/10次");
    EXPECT_EQ(driver->TextOf(row + "/Cost/Count"), "50");
    EXPECT_EQ(driver->TextOf(made->Path() + "/Counter"), "1/50");

    // B joins (through the run core's seed and join) and loses at level 2: A's own list and B's records.
    const Json seed = Call(b, "/api/sd/get", {{"stageType", 1}, {"stageMode", 2}, {"seed", 4242}});
    EXPECT_EQ(Json::parse(server.State(b.id))["diamond"], 500) << "the seed answer alone charges nothing";
    const std::string challengeRun = seed["data"]["uniqueId"];
    ASSERT_EQ(Call(b, "/api/pk/challenge",
                   {{"pkGameId", tab->pkListSeedInfos[0].pkInfo.id}, {"uniqueId", challengeRun}})["code"],
              0);
    // One failed round is the whole attempt. Its stage 1 and level 1 return as 1/1 in B's records,
    // while its score of 77 must not replace A's 88000 in the detail.
    Json lost = {{"ts", 1},    {"uniqueId", challengeRun}, {"pass", false}, {"stage", 1},
                 {"level", 1}, {"maxScore", "77"}};
    ASSERT_EQ(Call(b, "/api/bh/report", Json{{"stageInfos", {lost}}})["code"], 0);
    EXPECT_EQ(Json::parse(server.State(b.id))["diamond"], 450);

    ASSERT_TRUE(driver->Press(row + "/Info"));
    auto* detail = Opened<UISeedBattleInfo>(UIID::UISeedBattleInfo);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return detail->strip.ltItems.size() == 3; }));
    driver->Frames(10);
    EXPECT_EQ(detail->maxScoreTxt->GetText(), "8.8万");
    const std::string people = detail->Object().Path() + "/Window/People/Viewport/Content/Row(Clone)";
    EXPECT_EQ(driver->TextOf(people + "/Name"), "<b>挑战者</b>") << "names are plain text";
    EXPECT_TRUE(driver->IsActive(people + "/Lose"));
    EXPECT_FALSE(driver->IsActive(people + "/Win"));
    ASSERT_TRUE(driver->Screenshot(Shot("seed_detail.png")));
    // A tapped hero card shows the shared hero tooltip beside it; a tap elsewhere on the window hides it.
    const std::string tips = detail->Object().Path() + "/Window/HeroTips";
    EXPECT_FALSE(driver->IsActive(tips));
    UICommonHeroCardItem* card = detail->strip.ltItems[0].Get();
    ASSERT_TRUE(driver->Press(card->Object()));
    driver->Frames(10);
    EXPECT_TRUE(driver->IsActive(tips));
    // The expected texts are looked up by the card's own table id, so the check holds whichever
    // hero the first card shows.
    const Table::HeroCfg* hero = Table::Find<Table::TbHero>(card->TableId());
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(driver->Find(tips + "/Title")->GetComponent<engine::Text>()->GetText(),
              GameUtils::GetHeroQualityName(*hero))
        << "the name in its star colour";
    EXPECT_EQ(driver->TextOf(tips + "/Des"), hero->MagicDes);
    ASSERT_TRUE(driver->Screenshot(Shot("seed_detail_tip.png")));
    ASSERT_TRUE(driver->Press(detail->Object().Path() + "/Window/Score"));
    EXPECT_FALSE(driver->IsActive(tips));
    detail->CloseUI(false);
    driver->Frames(2);

    UIManager::Instance().Show(UIID::UIMySeedBattleRecords);
    auto* records = Opened<UIBase>(UIID::UIMySeedBattleRecords);
    ASSERT_NE(records, nullptr);
    const std::string record = records->Object().Path() + "/Window/List/Viewport/Content/Row(Clone)";
    ASSERT_TRUE(FramesUntil([&] { return driver->IsActive(record); }));
    driver->Frames(10);
    EXPECT_EQ(driver->TextOf(record + "/Result"), "失败");
    // The 50 paid for joining are lost with the attempt. Theirs is A's run at 3/2, Mine is B's
    // failed round at 1/1.
    EXPECT_EQ(driver->TextOf(record + "/Award"), "-50");
    EXPECT_EQ(driver->TextOf(record + "/Theirs/Level"), "3/2");
    EXPECT_EQ(driver->TextOf(record + "/Mine/Level"), "1/1");
    ASSERT_TRUE(driver->Screenshot(Shot("seed_records.png")));
    records->CloseUI(false);
    driver->Frames(2);

    // A again: the own row's challenger button lists B's lost attempt (panel 62).
    LogIn(a);
    UIManager::Instance().Show(UIID::UIMySeedBattleInfo);
    own = Opened<UIBase>(UIID::UIMySeedBattleInfo);
    ASSERT_NE(own, nullptr);
    // The path in mine was built from the panel's first opening; it still fits because the panel
    // opens again under the same path.
    ASSERT_TRUE(FramesUntil([&] { return driver->IsActive(mine + "/Row(Clone)/List"); }));
    driver->Frames(5);
    EXPECT_EQ(driver->TextOf(mine + "/Row(Clone)/People"), "1次");
    ASSERT_TRUE(driver->Press(mine + "/Row(Clone)/List"));
    // The people panel shares its class with the detail but must leave the hero strip empty. The
    // ten extra frames before that last check give late cards a chance to appear.
    auto* challengers = Opened<UISeedBattleInfo>(UIID::UISeedBattlePeople);
    ASSERT_NE(challengers, nullptr);
    const std::string them = challengers->Object().Path() + "/Window/People/Viewport/Content/Row(Clone)";
    ASSERT_TRUE(FramesUntil([&] { return driver->IsActive(them); }));
    driver->Frames(10);
    EXPECT_EQ(driver->TextOf(them + "/Number"), "1");
    EXPECT_EQ(driver->TextOf(them + "/Name"), "<b>挑战者</b>");
    EXPECT_TRUE(driver->IsActive(them + "/Lose"));
    EXPECT_FALSE(driver->IsActive(challengers->Object().Path() + "/Window/Empty"));
    driver->Frames(10);
    EXPECT_TRUE(challengers->strip.ltItems.empty()) << "the list alone: no hero cards over it";
    ASSERT_TRUE(driver->Screenshot(Shot("seed_people.png")));
}

// Feeds the tab one entry at a time by hand, without the server, and checks the row, its buttons,
// its texts and the counter. Attempts are capped at the total: 12 of 10 reads as 10/10 and hides
// the row.
TEST_F(SeedScreensTest, RowsOfTheTabFollowTheirEntry)
{
    struct Case {
        const char* what;
        int chlgNum, total;
        int64_t attemptEndFromNowSeconds;
        bool visible, playing;
        std::string people, attempt;
    };
    // Milliseconds are cut to seconds, the unit in which expiredTime is filled below.
    const int64_t now = EngineUtils::GetTimeStamp() / 1000;
    engine::SceneObject* made = SeedTab();
    ASSERT_NE(made, nullptr);
    UIMainSeedView* tab = made->GetComponent<UIMainSeedView>();
    // Remaining time is cut to whole units: 24 * 3600 + 1800 = 88200 seconds are 24.5 hours and
    // show as 24 hours, and 1205 seconds show as 20 minutes. The surplus also keeps the text from
    // dropping a unit while the test runs.
    for (const Case& c :
         {Case{"open", 3, 10, 0, true, false, "3/10次", "剩余时间：0分钟"},
          Case{"full", 12, 10, 0, false, false, "10/10次", "剩余时间：0分钟"},
          Case{"a day and a half left", 1, 10, 24 * 3600 + 1800, true, true, "1/10次", "剩余时间：24小时"},
          Case{"minutes left", 1, 10, 20 * 60 + 5, true, true, "1/10次", "剩余时间：20分钟"}}) {
        SCOPED_TRACE(c.what);
        PkListSeedInfo entry;
        entry.creatorInfo.name = "甲";
        entry.pkInfo.id = 7;
        entry.pkInfo.stageType = 1;
        entry.pkInfo.country = 10002;
        entry.chlgNum = c.chlgNum;
        entry.totalChlgNum = c.total;
        // 0 stands for no attempt under way, so it is passed as it is and not turned into the
        // current time.
        entry.expiredTime = c.attemptEndFromNowSeconds ? now + c.attemptEndFromNowSeconds : 0;
        // List and dictionary are both reset, so the entry of the previous case cannot answer for
        // this one.
        tab->pkListSeedInfos = {entry};
        tab->pkListSeedInfosDic.clear();
        tab->BattleSeedObjType(entry);
        tab->RefreshPkListSeedInfo(0);
        const std::string row = made->Path() + "/Scroll/Viewport/Content/Row(Clone)";
        // The lookup has to return an inactive row too: in the full case the object exists while
        // ActiveSelf is false.
        engine::SceneObject* shown = made->Find("Scroll/Viewport/Content/Row(Clone)");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->ActiveSelf(), c.visible);
        BattleSeedObj* item = shown->GetComponent<BattleSeedObj>();
        // A running attempt swaps the start button for the continue button, so exactly one of the
        // two is on.
        EXPECT_EQ(item->goOnBattleBtn->Object().ActiveSelf(), c.playing);
        EXPECT_EQ(item->beginBattleBtn->Object().ActiveSelf(), !c.playing);
        EXPECT_EQ(item->peopleNumTxt->GetText(), c.people);
        EXPECT_EQ(item->remainBattleTimeTxt->GetText(), c.attempt);
        // The counter follows the visible rows, so a full challenge gives 0/50 although the list
        // holds an entry.
        EXPECT_EQ(tab->seedBattleTxt->GetText(), std::string(c.visible ? "1" : "0") + "/50");
    }
    // Continuing an attempt whose run is not the saved one says so and resumes nothing.
    BattleSeedObj* item = made->Find("Scroll/Viewport/Content/Row(Clone)")->GetComponent<BattleSeedObj>();
    // The row still holds the last case, an attempt with 20 minutes left, so continuing is what it
    // offers.
    item->GoOnBattleBtn();
    EXPECT_TRUE(Toasted("没有这场挑战的存档，无法继续"));
    EXPECT_EQ(BattleSeedObj::ExpendText(50, true),
              "检测到当前有未完成的挑战赛\n\n发起挑战后必须在1天内挑战完毕，否则视为失败。是否发起挑战消耗：\n钻石×50");
}

// The filter, chosen through its list as a player taps it, shows the challenges of one difficulty.
TEST_F(SeedScreensTest, TheDifficultyFilterShowsTheChallengesOfTheChosenDifficulty)
{
    const Player a = Seeded("创建者", 0, 30), b = Seeded("挑战者", 500, 0);
    // Makes one challenge for each of two difficulties, the second difficulty last, which is why
    // the unfiltered list shows it first. Two stakes of 5 fit into A's 30.
    for (const int stageType : {1, 2}) {
        FinishedRun(a, 2, 1, "500", stageType);
        // Takes the first history item as the run just finished. In the second pass the history
        // holds two runs, so this relies on the newest coming first.
        const int record = Call(a, "/api/stage/history", {{"num", 10}})["data"]["items"][0]["id"];
        ASSERT_EQ(Call(a, "/api/pk/create", {{"recordId", record}, {"lxFu", 5}})["code"], 0) << stageType;
    }
    LogIn(b);
    // Marks the hint as already read, so that showing the tab does not open it over the filter
    // that the driver has to press.
    engine::Preferences::SetInt(UISeedBattleHint::PrefKey, 1);
    engine::SceneObject* made = SeedTab();
    ASSERT_NE(made, nullptr);
    UIMainSeedView* tab = made->GetComponent<UIMainSeedView>();
    tab->ShowUI(true);
    ASSERT_TRUE(FramesUntil([&] { return tab->pkListSeedInfos.size() == 2; }));
    driver->Frames(10);
    // The opened option list hangs at the top of the hierarchy and not under the filter, so its
    // path starts from the root object.
    engine::SceneObject* top = made;
    while (top->Parent()) top = top->Parent();
    const std::string filter = made->Path() + "/Filter";
    struct Case {
        int option;
        std::vector<std::string> difficulties;  // of the visible rows, in order
    };
    const std::string first = Table::Find<Table::TbDifficulty>(1)->Name,
                      second = Table::Find<Table::TbDifficulty>(2)->Name;
    // Option 3 matches neither challenge and has to bring up the Empty note. Option 0 comes last
    // to prove that the rows hidden before return, newest first.
    for (const Case& c : {Case{2, {second}}, Case{1, {first}}, Case{3, {}}, Case{0, {second, first}}}) {
        const std::string name = tab->stageTypeDropdown->Options()[static_cast<size_t>(c.option)];
        SCOPED_TRACE(name);
        ASSERT_TRUE(driver->Press(filter));
        driver->Frames(2);
        if (c.option == 2) {
            ASSERT_TRUE(driver->Screenshot(Shot("seed_tab_filter_open.png")));
        }
        // The item's name joins index and option text, so option 2 is found as "Item 2: " followed
        // by its name.
        ASSERT_TRUE(driver->Press(top->Path() + "/Dropdown List/Item " + std::to_string(c.option) + ": " + name));
        driver->Frames(3);
        EXPECT_EQ(driver->TextOf(filter + "/Label"), name);
        std::vector<std::string> shown;
        // Inactive children do not count as shown, and the order of the children is the order the
        // player sees.
        for (engine::SceneObject* row : tab->battleSeedObjS->Children())
            if (row->ActiveSelf()) shown.push_back(row->GetComponent<BattleSeedObj>()->levelNameTxt->GetText());
        EXPECT_EQ(shown, c.difficulties);
        EXPECT_EQ(driver->TextOf(made->Path() + "/Counter"), std::to_string(c.difficulties.size()) + "/50");
        EXPECT_EQ(driver->IsActive(made->Path() + "/Empty"), c.difficulties.empty());
        if (c.option == 2) {
            ASSERT_TRUE(driver->Screenshot(Shot("seed_tab_filtered.png")));
        }
        if (c.difficulties.empty()) {
            ASSERT_TRUE(driver->Screenshot(Shot("seed_tab_empty.png")));
        }
    }
}

TEST(SeedEntriesTest, AnswersAreReadKeyByKeyAndDatesAsThePlayerReadsThem)
{
    // The first item mixes good and bad values, and the bad ones fall away singly: "x" leaves
    // heroes at 1 and 2, the text in pkCost gives 0, and the keys around them are still read. The
    // empty second item keeps its defaults, an id of -1 among them.
    const auto list = SeedEntries::ReadList(
        R"({"items":[{"creatorInfo":{"name":"甲","userId":3},"pkInfo":{"id":9,"recordId":4,"maxScore":"12","heroes":[1,"x",2]},"pkCost":"bad","expiredTime":5},{}]})",
        SeedEntries::Column::Tab);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].creatorInfo.name, "甲");
    EXPECT_EQ(list[0].pkInfo.id, 9);
    EXPECT_EQ(list[0].pkInfo.recordId, 0) << "the tab's list does not read the record id";
    EXPECT_EQ(list[0].pkInfo.heroes, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(list[0].pkCost, 0);
    EXPECT_EQ(list[0].expiredTime, 5);
    EXPECT_EQ(list[1].pkInfo.id, -1);
    // The Own column does read recordId, so the key that the Tab column left at 0 now gives 4.
    EXPECT_EQ(
        SeedEntries::ReadList(R"({"items":[{"pkInfo":{"recordId":4}}]})", SeedEntries::Column::Own)[0].pkInfo.recordId,
        4);
    // Text that is not JSON gives an empty list rather than an exception.
    EXPECT_TRUE(SeedEntries::ReadList("not json", SeedEntries::Column::Tab).empty());
    struct DateCase {
        std::string date;
        const char* days;
        const char* shortDate;
    };
    const int64_t now = 1767225600000;  // 2026-01-01 00:00 UTC
    // From the start of January 1 to noon on January 3 is 2.5 days, cut to 2. A past date is held
    // at 0 days but keeps its short form, while empty or unreadable text gives 0 days and no short
    // date. Leading zeros go: 01-03 becomes 1.3.
    for (const DateCase& c : {DateCase{"2026-01-03 12:00:00", "2天", "2026.1.3"}, DateCase{"", "0天", ""},
                              DateCase{"2025-12-31 00:00:00", "0天", "2025.12.31"}, DateCase{"soon", "0天", ""}}) {
        EXPECT_EQ(SeedEntries::DaysLeft(c.date, now), c.days) << c.date;
        EXPECT_EQ(SeedEntries::ShortDate(c.date), c.shortDate) << c.date;
    }
}

}  // namespace
