/*
 * Runs the lucky draw panel against a local game server, covering free and paid draws, refused
 * draws, the box animation, the reveal and the list of heroes still to win. Each test logs in a
 * seeded player first and then opens the panel, because LogIn sets the token, balance, price and
 * remaining heroes that the panel works from. Presses send requests whose answers arrive some
 * frames later, so the tests step frames until a condition holds and then compare the client's
 * state with the server's. Three counters record the events a draw sends out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LocalGameServer.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/events/EventMgr.h"
#include "core/reddot/RedNodeMgr.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Button.h"
#include "net/GameConfiguredMgr.h"
#include "net/NetManager.h"
#include "screens/book/BookFixture.h"
#include "screens/lobby/book/UIBookManager.h"
#include "screens/lobby/draw/DrawComponents.h"
#include "screens/lobby/draw/UILuckyDraw.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

using Json = nlohmann::json;

const std::string Draw = "Canvas/1/UILuckyDraw(Clone)";
const std::string Box = Draw + "/Box";
const std::string Reveal = "Canvas/4/UILuckyDrawShow(Clone)";
const std::string Lock = "Canvas/3/UILuckyDrawLock(Clone)";

// Counts how often an event is raised and ignores its arguments. The tests rely on exact counts,
// so an event sent twice for one draw is noticed as well as one that is missing.
struct Counter {
    int count = 0;
    void On(const engine::Args&) { ++count; }
};

// The lucky draw against the local game server: a seeded player with the given diamonds logged in,
// the owned-heroes answer and the draw settings taken as the lobby takes them (one hero price of 100
// diamonds and one free draw, the server's shipped settings).
class LuckyDrawTest : public BookFixture {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the test framework skip the test body, so no draw is
        // attempted without a server.
        ASSERT_TRUE(server.Running());
        BookFixture::SetUp();
        RegisterDrawComponents();
        Global::LoadSettings(server.ClientSettingsPath());
        // The bindings hold the addresses of fixture members. They are registered before LogIn and
        // Open, so the counts also take in anything those two raise.
        EventMgr::Instance().RegistEvent(EventEnum::OnRefreshMainUIRedPoint, EventBinding(&redPoints, &Counter::On));
        EventMgr::Instance().RegistEvent(EventEnum::RefreshMoneyNumber, EventBinding(&money, &Counter::On));
        EventMgr::Instance().RegistEvent(EventEnum::SetBtnLuckyDraw, EventBinding(&drawButton, &Counter::On));
    }
    void TearDown() override
    {
        // The settings are global to the process, so the normal ones are loaded back before the
        // next test can read those of this test's server.
        Global::LoadSettings(Global::SettingsPath());
        BookFixture::TearDown();
    }
    // Seeds the player on the server, then gives the client the same token, id and balance. The
    // heroes still to win come from the server's own answer, so both sides start from one state.
    // The default of one free draw shows the free button; passing 0 goes straight to paid draws.
    void LogIn(long long diamond, int freeDraws = 1)
    {
        long long id = 0;
        std::string token;
        server.SeedPlayer(Json{{"userName", "抽奖者"}, {"diamond", diamond}}.dump(), id, token);
        NetManager::Instance()->token = token;
        PlayerDataManager::Instance().SetPlayerId(id);
        PlayerDataManager::Instance().GlobalConfigSaveData()->Diamond = diamond;
        // Asked only after seeding, since the call needs the new player's token. The "remain" list
        // holds the heroes not yet owned, which is what Rebuild expects.
        const Json owned = Json::parse(server.Call("/api/hero/own", "{}", token))["data"];
        Rebuild(owned["remain"].get<std::vector<int32_t>>());
        GameConfiguredMgr::Instance().heroPrice = 100;
        GameConfiguredMgr::Instance().freeHeroLimit = freeDraws;
        playerId = id;
        playerToken = token;
    }
    void Open()
    {
        UIManager::Instance().Show(UIID::UILuckyDraw);
        driver->Seconds(0.5);
    }
    // Looks the panel up on each call and dereferences it unchecked, so it may be used only while
    // UILuckyDraw exists, that is after Open.
    UILuckyDraw& Panel() const { return *driver->Find(Draw)->GetComponent<UILuckyDraw>(); }
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 10)
    {
        // Steps single frames, 60 to a second, and tests the condition before each one: the
        // default 10 seconds allow at most 600 frames. The condition is evaluated again for the
        // result, so it must be free of side effects.
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !condition(); ++frame) driver->Frames(1);
        return condition();
    }
    // Read from the server's own record, so it can expose a client that merely subtracted the
    // price locally.
    long long ServerDiamonds() const { return Json::parse(server.State(playerId))["diamond"]; }
    int Remaining() const { return static_cast<int>(GameConfiguredMgr::Instance().remain.size()); }

    LocalGameServer server;
    long long playerId = 0;
    std::string playerToken;
    Counter redPoints, money, drawButton;
};

TEST_F(LuckyDrawTest, AFreeDrawThenPaidOnesFollowTheServer)
{
    // At 100 diamonds a draw, 999 is one short of the 1000 needed for ten but enough for a single
    // draw, so one login covers the free, the refused and the paid case.
    LogIn(999);
    Open();
    EXPECT_TRUE(driver->IsActive(Box + "/FreeDraw"));
    EXPECT_FALSE(driver->IsActive(Box + "/OneDraw"));
    EXPECT_EQ(driver->TextOf(Box + "/OneDraw/Price"), "100");
    EXPECT_EQ(driver->TextOf(Box + "/MoreDraw/Price"), "1000");
    EXPECT_EQ(driver->TextOf(Box + "/MoreDraw/Label"), "开启十次");
    EXPECT_EQ(driver->TextOf(Box + "/Wallet/Diamond/Text"), "999");
    EXPECT_TRUE(driver->IsActive(Box + "/Stars/Star3/SoldOut")) << "every three-star hero is owned from the start";
    EXPECT_FALSE(driver->IsActive(Box + "/Stars/Star6/SoldOut"));
    EXPECT_TRUE(driver->Screenshot(Shot("draw_panel.png")));
    const int before = Remaining();

    ASSERT_TRUE(driver->Press(Box + "/FreeDraw"));
    ASSERT_TRUE(WaitUntil([] { return UIManager::Instance().IsOpening(UIID::UILuckyDrawShow); }));
    EXPECT_EQ(Remaining(), before - 1);
    const int32_t won = Panel().heroIds.at(0);
    const BookDataList locked = UIBookManager::Instance().GetHeroList(0, 2);
    EXPECT_TRUE(std::none_of(locked.begin(), locked.end(), [won](const UIBookDataPtr& e) { return e->Id() == won; }))
        << "the won hero is collected in the book";
    EXPECT_EQ(PlayerDataManager::Instance().PlayerUnlockNewHero()->back(), won) << "and new";
    EXPECT_EQ(PlayerDataManager::Instance().GetUserSaveData().PlayerUnlockNewHero.back(), won) << "saved";
    EXPECT_EQ(RedNodeMgr::Instance().GetRedCount(RedNodeEnum::Main_Book_Hero), 1);
    EXPECT_EQ(GameConfiguredMgr::Instance().freeHeroLimit, 0);
    EXPECT_EQ(RedNodeMgr::Instance().GetRedCount(RedNodeEnum::Main_LuckyDraw), 0);
    // One free draw raises each of the three events once. These counts are read before the paid
    // draw, which would add to them.
    EXPECT_EQ(redPoints.count, 1);
    EXPECT_EQ(money.count, 1);
    EXPECT_EQ(drawButton.count, 1);
    EXPECT_TRUE(driver->IsActive(Box + "/OneDraw")) << "the paid button replaces the free one";
    EXPECT_FALSE(driver->IsActive(Box + "/FreeDraw"));
    // The reveal has to be closed here, or the wait after the paid draw would be satisfied at once
    // by the reveal of the free one.
    UIManager::Instance().Close(UIID::UILuckyDrawShow);

    ASSERT_TRUE(driver->Press(Box + "/MoreDraw"));
    EXPECT_TRUE(Toasted("钻石不足")) << "999 diamonds do not buy ten";
    // The refusal is made before anything is sent: no request is pending after the press.
    EXPECT_FALSE(Panel().Pending());

    ASSERT_TRUE(driver->Press(Box + "/OneDraw"));
    ASSERT_TRUE(WaitUntil([] { return UIManager::Instance().IsOpening(UIID::UILuckyDrawShow); }));
    // 999 less one draw at 100 leaves 899, and the free draw before it must have cost nothing.
    EXPECT_EQ(PlayerDataManager::Instance().GlobalConfigSaveData()->Diamond, 899);
    EXPECT_EQ(ServerDiamonds(), 899) << "the balance kept is the server's";
    EXPECT_EQ(driver->TextOf(Box + "/Wallet/Diamond/Text"), "899");
    EXPECT_EQ(Remaining(), before - 2);
}

TEST_F(LuckyDrawTest, TapsWhileADrawIsPendingSendNothing)
{
    LogIn(5000, 0);
    Open();
    ASSERT_TRUE(driver->Press(Box + "/MoreDraw"));
    EXPECT_TRUE(Panel().Pending());
    // The box has not opened yet: the draw button is still there to tap.
    Panel().MoreDrawBtn();
    // The handlers are called directly, so it is the panel's pending state that must hold them
    // back and not a hidden button.
    Panel().OneDrawBtn();
    ASSERT_TRUE(WaitUntil([] { return UIManager::Instance().IsOpening(UIID::UILuckyDrawShow); }));
    // The extra second gives a stray second request time to be answered, so that it would show in
    // the balance read next.
    driver->Seconds(1.0);
    // Ten draws at 100 take 5000 to 4000. A second ten-draw would leave 3000 and an added single
    // draw 3900.
    EXPECT_EQ(ServerDiamonds(), 4000) << "one ten-draw, nothing more";
    EXPECT_EQ(PlayerDataManager::Instance().GlobalConfigSaveData()->Diamond, 4000);
    EXPECT_EQ(redPoints.count, 0) << "a ten-draw leaves the free draws alone";
    EXPECT_EQ(money.count, 1);
}

TEST_F(LuckyDrawTest, TheBoxOpensOnSteppedTimeAndTheRevealPlacesItsHeroes)
{
    LogIn(5000, 0);
    Open();
    ASSERT_TRUE(driver->Press(Box + "/MoreDraw"));
    // The animation is timed from the moment the answer arrives, so the test waits for the pending
    // state to clear and not for a fixed time after the press.
    ASSERT_TRUE(WaitUntil([this] { return !Panel().Pending(); }));
    EXPECT_TRUE(driver->IsActive(Draw + "/OpenBox"));
    // The two steps fall on either side of the later mark: 1.45 s is past the burst at 1.33 s but
    // before the reveal at 1.73 s, and 1.45 + 0.35 = 1.80 s is just past it.
    driver->Seconds(1.45);
    EXPECT_TRUE(driver->IsActive(Draw + "/OpenBox/Effect")) << "the box bursts open after 1.33 s";
    EXPECT_TRUE(driver->Screenshot(Shot("draw_box.png")));
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UILuckyDrawShow));
    driver->Seconds(0.35);
    ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::UILuckyDrawShow)) << "1.73 s after the answer";
    EXPECT_FALSE(driver->IsActive(Draw + "/OpenBox")) << "the box is reset";

    const std::vector<int32_t> ten = Panel().heroIds;
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_EQ(driver->AnchoredPositionOf(Reveal + "/Slots/Heroes/Hero0"), (engine::Vector2{150.f, -185.95f}));
    // At 0.3 s a hero, the tenth comes about nine intervals, or 2.7 s, after the first. It must
    // still be hidden after 1.0 s, and the further 2.2 s brings the total to 3.2 s, when all ten
    // are due.
    driver->Seconds(1.0);
    EXPECT_FALSE(driver->IsActive(Reveal + "/Slots/Heroes/Hero9")) << "one hero every 0.3 s";
    driver->Seconds(2.2);
    for (int i = 0; i < 10; ++i) {
        const std::string slot = Reveal + "/Slots/Heroes/Hero" + std::to_string(i);
        EXPECT_TRUE(driver->IsActive(slot)) << slot;
        // The high-star background belongs to the slot and not to the hero, so it is checked both
        // ways: shown for six stars and up, hidden for the rest.
        const bool six = Table::Find<Table::TbHero>(ten[static_cast<size_t>(i)])->Star >= 6;
        EXPECT_EQ(driver->IsActive(Reveal + "/Slots/HighStar/Bg" + std::to_string(i)), six) << "slot " << i;
        EXPECT_FALSE(driver->IsActive(slot + "/Body/RedPoint")) << "no new mark in the reveal";
    }
    EXPECT_TRUE(driver->Screenshot(Shot("draw_reveal_ten.png")));

    driver->PressScreen({10.f, 10.f});
    driver->Seconds(0.3);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UILuckyDrawShow)) << "a tap anywhere closes the reveal";
    // Shown directly with a single id, without another draw, to check the other layout: one hero
    // stands at (540, -570), while the first of ten stands at (150, -185.95).
    UIManager::Instance().Show(UIID::UILuckyDrawShow, engine::Args::Of(std::vector<int32_t>{ten[0]}));
    driver->Seconds(0.5);
    EXPECT_EQ(driver->AnchoredPositionOf(Reveal + "/Slots/Heroes/Hero0"), (engine::Vector2{540.f, -570.f}));
    EXPECT_FALSE(driver->IsActive(Reveal + "/Slots/Heroes/Hero1"));
    EXPECT_TRUE(driver->Screenshot(Shot("draw_reveal_one.png")));
}

TEST_F(LuckyDrawTest, NothingLeftToDraw)
{
    LogIn(100000, 0);
    // Replaces the list LogIn took from the server, so on the client no hero remains. The balance
    // of 100000 rules out a lack of diamonds as the reason for the refusal.
    Rebuild({});
    Open();
    for (const char* star : {"Star3", "Star4", "Star5", "Star6"}) {
        EXPECT_TRUE(driver->IsActive(Box + "/Stars/" + star + "/SoldOut")) << star;
        EXPECT_FALSE(driver->Find(Box + "/Stars/" + star)->GetComponent<engine::Button>()->IsInteractable()) << star;
    }
    ASSERT_TRUE(driver->Press(Box + "/MoreDraw"));
    EXPECT_TRUE(Toasted("您已经拥有所有英雄"));
    EXPECT_FALSE(Panel().Pending()) << "nothing was sent";
}

TEST_F(LuckyDrawTest, AStarButtonListsItsRemainingHeroesOnceEach)
{
    // No diamonds and no free draw are needed, since listing the remaining heroes costs nothing.
    LogIn(0, 0);
    Open();
    ASSERT_TRUE(driver->Press(Box + "/Stars/Star6"));
    driver->Seconds(0.5);
    const std::vector<int32_t> six = Panel().remainStar6;
    ASSERT_GT(six.size(), 5u) << "more heroes than the template's five tiles";
    EXPECT_EQ(ActiveChildren(Lock + "/Box/Scroll/Viewport/Content").size(), six.size());
    EXPECT_TRUE(driver->Screenshot(Shot("draw_lock.png")));
    UIManager::Instance().Close(UIID::UILuckyDrawLock);
    // Three heroes are fewer than the template's five tiles, so the surplus ones must be inactive,
    // just as the longer list before needed extra tiles made.
    UIManager::Instance().Show(UIID::UILuckyDrawLock, engine::Args::Of(std::vector<int32_t>{six[0], six[1], six[2]}));
    driver->Seconds(0.3);
    EXPECT_EQ(ActiveChildren(Lock + "/Box/Scroll/Viewport/Content").size(), 3u);
}

}  // namespace
