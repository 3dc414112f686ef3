/*
 * Drives the lobby's screens by pressing buttons and checks each outcome on both sides: the wallet
 * and widgets the client shows, and the state a local game server holds. Each test enters the
 * lobby with a seeded player, opens a shop, voucher, sign-in or task panel, presses, then runs
 * frames until the answer has changed something visible. The helpers split along that line: some
 * read the client's stores, others ask the server directly. Moving the server's clock or changing
 * its state behind the client's back must be followed by a refetch, since the client keeps its own
 * copy of tasks and sign-in rewards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LobbyFixture.h"
#include "battle/run/BattleManager.h"
#include "core/events/EventMgr.h"
#include "core/reddot/RedNodeMgr.h"
#include "engine/ui/Text.h"
#include "net/GameConfiguredMgr.h"
#include "net/WalletAnswer.h"
#include "net/adsdk/AdNetwork.h"
#include "protocol/ApiPaths.h"
#include "screens/lobby/economy/OneTask.h"
#include "screens/lobby/economy/SignInAward.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

// Scene paths of the panels under test. A renamed or moved object makes the lookups below fail,
// even if the feature still works.
const std::string Shop = Lobby + "/Views/ShopView";
const std::string Voucher = "Canvas/3/UIMainMianGuangQuan(Clone)/Window";
const std::string SignIn = "Canvas/3/UISignInPanel(Clone)/Window";
const std::string Tasks = "Canvas/3/UITaskPanel(Clone)/Window";
// In seconds. It serves both as the step of the server's clock and as the ad-free time that one
// voucher is expected to add.
constexpr long long Day = 24 * 60 * 60;

// The shipped server configuration: 20 gold bars a video (5 a day), 5 diamonds a video (3 a day), 10
// gold bars a diamond, 30 diamonds a ticket, 20 diamonds for a ticket, 60 diamonds a voucher, one
// ad-free day a voucher; sign-in day 1 gives 50 gold bars; task 1 (start a run) gives 30.
class EconomyEndToEndTest : public LobbyFixture {
protected:
    // Items 0 and 1 are the video offers, with an AdBtn and daily uses; 2 to 5 are the exchanges,
    // with an ExchangeBtn and a price.
    std::string Item(int i) const { return Shop + "/Content/Item" + std::to_string(i); }
    // Reads the client's copy, not the server's, and gives -1 when there is no wallet yet. Any
    // name other than the first three falls through to adCard, so a misspelt member reads the
    // voucher count instead of failing.
    long long Wallet(const char* member) const
    {
        const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
        if (!wallet) return -1;
        const std::string m = member;
        return m == "ingot"     ? wallet->CoinBar
               : m == "diamond" ? wallet->Diamond
               : m == "lxFu"    ? wallet->LanXingFu
                                : wallet->adCard;
    }
    // The server's own record of the player, to be compared with Wallet. Unlike Call, it throws
    // when the answer is not JSON.
    nlohmann::json State() { return nlohmann::json::parse(server.State(playerId)); }
    nlohmann::json Call(std::string_view path, const std::string& body = "")
    {
        // With exceptions off, an answer that is not JSON becomes a discarded value, so the
        // failure appears in the caller's comparison.
        return nlohmann::json::parse(server.Call(std::string(path), body, token), nullptr, false);
    }
    // The server's day moved on, and the lobby's store asked again (as at the next lobby entry).
    bool NextDay(int days)
    {
        // The offset is the total since the start of the test, not a further step: the sign-in
        // test passes 1, 2 and so on up to 7 for successive days.
        server.Control("/test/clock", nlohmann::json{{"offsetSeconds", days * Day}}.dump());
        return Refetch();
    }
    bool Refetch()
    {
        GameConfiguredMgr& config = GameConfiguredMgr::Instance();
        // Both stores are emptied before asking again. Otherwise the wait below would be met at
        // once by the old entries, and the test would go on with yesterday's data.
        config.dayTaskDic.clear();
        config.dayRewards.clear();
        config.Init();
        return FramesUntil([&] { return !config.dayTaskDic.empty() && !config.dayRewards.empty(); });
    }
    // The wallet as the login answer gives it (the lobby entry's user information carries no vouchers
    // and no ad-free time).
    void TakeLoginWallet()
    {
        // The server's state is applied as if it were a wallet answer; the event then tells the
        // listening widgets to redraw their numbers.
        WalletAnswer::Apply(server.State(playerId));
        EventMgr::Instance().PushEvent(EventEnum::RefreshMoneyNumber);
    }
    bool OpenShop()
    {
        // Gives false when the button cannot be pressed, and otherwise whether the shop view is
        // showing two frames later.
        if (!driver.Press(Lobby + "/Bottom/BtnShop")) return false;
        driver.Frames(2);
        return driver.IsActive(Shop);
    }
    // Empty both when no dialog is open and when the dialog has no text, so waiting for a
    // non-empty result waits for a message that can be read.
    std::string ErrorDialog() const
    {
        const std::string dialog = "Canvas/4/UIConfirmPanel(Clone)/Window";
        return driver.IsActive(dialog) ? driver.TextOf(dialog + "/Content") : std::string();
    }
};

TEST_F(EconomyEndToEndTest, AVideoOfferGrantsOnceAPressCountsDownItsUsesAndTheyComeBackTheNextDay)
{
    ASSERT_TRUE(EnterLobby("{}"));
    ASSERT_TRUE(OpenShop());
    EXPECT_EQ(driver.TextOf(Item(0) + "/Amount"), "×20");
    EXPECT_EQ(driver.TextOf(Item(0) + "/Uses"), "今日剩余次数：5");
    EXPECT_TRUE(driver.IsActive(Item(0) + "/AdBtn/AdImage"));
    EXPECT_FALSE(driver.IsActive(Item(0) + "/AdBtn/AdFreeImage"));
    EXPECT_EQ(driver.TextOf(Item(1) + "/Uses"), "今日剩余次数：3");
    EXPECT_TRUE(driver.Screenshot(Shot("economy_shop_tab.png")));

    // Two presses before the answer: one video, one grant.
    ASSERT_TRUE(driver.Press(Item(0) + "/AdBtn"));
    ASSERT_TRUE(driver.Press(Item(0) + "/AdBtn"));
    ASSERT_TRUE(FramesUntil([&] { return Wallet("ingot") == 20; }));
    // The first grant has already arrived; the extra second gives a wrongly sent second request
    // time to show up as 40 gold bars.
    driver.Seconds(1);
    EXPECT_EQ(Wallet("ingot"), 20);
    EXPECT_EQ(State()["ingot"], 20);
    EXPECT_EQ(AdSdk::AdNetwork::Instance().videosShown, 1);
    EXPECT_EQ(driver.TextOf(Item(0) + "/Uses"), "今日剩余次数：4");
    EXPECT_EQ(GameConfiguredMgr::Instance().adToIngotLimit, 4);
    EXPECT_EQ(driver.TextOf(Top + "/Gold/Num"), "20");

    // One use is already gone, so this makes four more presses, taking the limit to 3, 2, 1 and 0.
    // Each waits for its answer, because a press made while one is pending does not count as
    // another use. Five grants of 20 give the 100 checked below.
    for (int left = 3; left >= 0; --left) {
        ASSERT_TRUE(driver.Press(Item(0) + "/AdBtn"));
        ASSERT_TRUE(FramesUntil([&] { return GameConfiguredMgr::Instance().adToIngotLimit == left; }));
    }
    EXPECT_EQ(driver.TextOf(Item(0) + "/Uses"), "今日剩余次数：0");
    EXPECT_TRUE(driver.IsActive(Item(0) + "/Mask"));
    EXPECT_EQ(Wallet("ingot"), 100);

    ASSERT_TRUE(NextDay(1));
    // Leaving the shop and opening it again makes the view draw the refetched limits.
    ASSERT_TRUE(driver.Press(Lobby + "/Bottom/BtnMain"));
    ASSERT_TRUE(OpenShop());
    EXPECT_EQ(driver.TextOf(Item(0) + "/Uses"), "今日剩余次数：5");
    EXPECT_FALSE(driver.IsActive(Item(0) + "/Mask"));
    // Errors gathered during the test fail it even when every check above passed.
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

TEST_F(EconomyEndToEndTest, ASkippedVideoToastsAndAsksTheServerForNothing)
{
    ASSERT_TRUE(EnterLobby("{}"));
    ASSERT_TRUE(OpenShop());
    // The script stays in force until it is changed, so it has to be set back before the later
    // press that should grant.
    AdSdk::AdNetwork::Instance().script.end = AdSdk::VideoEnd::Skip;
    ASSERT_TRUE(driver.Press(Item(1) + "/AdBtn"));
    EXPECT_TRUE(Toasted("广告未看完，无法获取奖励"));
    driver.Seconds(1);
    EXPECT_EQ(State()["diamond"], 0);
    // Asked of the server rather than read from the client's store, so a use counted there without
    // the client knowing would be caught.
    EXPECT_EQ(Call(ApiPaths::ShopConfig)["data"]["assetsExchange"]["adToDiamLimit"], 3) << "no use was counted";

    // The offer can be pressed again, and a watched video grants.
    AdSdk::AdNetwork::Instance().script.end = AdSdk::VideoEnd::Complete;
    ASSERT_TRUE(driver.Press(Item(1) + "/AdBtn"));
    EXPECT_TRUE(FramesUntil([&] { return Wallet("diamond") == 5; }));
}

TEST_F(EconomyEndToEndTest, WithAdsWaivedAVideoOfferIsGrantedWithoutAVideo)
{
    ASSERT_TRUE(EnterLobby(R"({"adFreeSeconds":7200})"));
    // Needed before the shop opens: without the ad-free time in the client's wallet, the offer
    // would show its video picture and play a video.
    TakeLoginWallet();
    ASSERT_TRUE(OpenShop());
    EXPECT_TRUE(driver.IsActive(Item(0) + "/AdBtn/AdFreeImage"));
    EXPECT_FALSE(driver.IsActive(Item(0) + "/AdBtn/AdImage"));
    ASSERT_TRUE(driver.Press(Item(0) + "/AdBtn"));
    ASSERT_TRUE(FramesUntil([&] { return Wallet("ingot") == 20; }));
    EXPECT_EQ(AdSdk::AdNetwork::Instance().videosShown, 0);
    EXPECT_TRUE(BattleManager::Instance().adFreeBattle);
}

TEST_F(EconomyEndToEndTest, TheExchangesPayAtTheServersRatesAndARefusalChangesNothing)
{
    ASSERT_TRUE(EnterLobby(R"({"diamond":100,"lxFu":1})"));
    ASSERT_TRUE(OpenShop());
    // The four numbers are the balances after the press, not the changes it makes. A refusal text
    // marks a row that must leave them as they were.
    struct Case {
        int item;
        const char* amount;
        const char* price;
        long long ingot, diamond, lxFu, adCard;
        const char* refusal;
    };
    // The rows share one wallet and depend on their order. From 100 diamonds and 1 ticket, the
    // diamonds go 100 + 20 = 120, then 110, 80 and 20. The last row repeats the voucher purchase
    // with 20 diamonds against a price of 60, so it is refused.
    const std::vector<Case> cases = {
        {2, "×20", "1", 0, 120, 0, 0, nullptr},      // a ticket for 20 diamonds
        {3, "×100", "10", 100, 110, 0, 0, nullptr},  // 10 diamonds for 100 gold bars
        {4, "×1", "30", 100, 80, 1, 0, nullptr},     // 30 diamonds for a ticket
        {5, "×1", "60", 100, 20, 1, 1, nullptr},     // 60 diamonds for a voucher
        {5, "×1", "60", 100, 20, 1, 1, "钻石不足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(driver.TextOf(Item(c.item) + "/Amount"), c.amount);
        EXPECT_EQ(driver.TextOf(Item(c.item) + "/ExchangeBtn/Price"), c.price);
        // An exchange has no daily limit to show: its uses label must be either hidden or blank.
        EXPECT_FALSE(driver.IsActive(Item(c.item) + "/Uses") && !driver.TextOf(Item(c.item) + "/Uses").empty());
        ASSERT_TRUE(driver.Press(Item(c.item) + "/ExchangeBtn"));
        if (c.refusal) {
            // A refusal changes no balance, so the dialog is the sign that the answer has come. It
            // is closed afterwards so that it does not stay over the shop.
            ASSERT_TRUE(FramesUntil([&] { return !ErrorDialog().empty(); }));
            EXPECT_EQ(ErrorDialog(), c.refusal);
            UIManager::Instance().Close(UIID::UIConfirmPanel);
        } else {
            // Every accepted row changes the diamonds, which makes them a usable signal for the
            // answer in all four cases.
            ASSERT_TRUE(FramesUntil([&] { return Wallet("diamond") == c.diamond; }));
        }
        driver.Frames(2);
        EXPECT_EQ(Wallet("ingot"), c.ingot);
        EXPECT_EQ(Wallet("diamond"), c.diamond);
        EXPECT_EQ(Wallet("lxFu"), c.lxFu);
        EXPECT_EQ(Wallet("adCard"), c.adCard);
    }
    EXPECT_EQ(driver.TextOf(Top + "/Diamond/Num"), "20");
}

TEST_F(EconomyEndToEndTest, TheVoucherPanelChoosesWithinTheVouchersOwnedAndExtendsTheAdFreeTime)
{
    ASSERT_TRUE(EnterLobby(R"({"adCard":2})"));
    TakeLoginWallet();
    ASSERT_TRUE(driver.Press(Top + "/MianGuangQuan/BtnMianGuangQuan"));
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Voucher); }));
    EXPECT_EQ(driver.TextOf(Voucher + "/Owned/Value"), "2");
    EXPECT_EQ(driver.TextOf(Voucher + "/Time/Value"), "0天0时");
    // The panel opens with no voucher chosen, so confirming now must be turned down with a toast,
    // and the panel must stay open for the steps below.
    ASSERT_TRUE(driver.Press(Voucher + "/ConfirmBtn"));
    EXPECT_TRUE(Toasted("免广券不能为0"));
    driver.Seconds(2.5);  // the toasts fade before the picture
    // Three presses against two owned vouchers: the third must have no effect.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(driver.Press(Voucher + "/Count/Add"));
    EXPECT_EQ(driver.TextOf(Voucher + "/Count/Field/Value"), "2") << "no more than owned";
    // Reads the component's text itself, so the colour markup around the added days is part of the
    // comparison.
    EXPECT_EQ(driver.Find(Voucher + "/Time/Value")->GetComponent<engine::Text>()->GetText(),
              "0天0时<color=green> +2天</color>");
    EXPECT_TRUE(driver.Screenshot(Shot("economy_voucher_panel.png")));
    ASSERT_TRUE(driver.Press(Voucher + "/Count/Sub"));
    EXPECT_EQ(driver.TextOf(Voucher + "/Count/Field/Value"), "1");
    ASSERT_TRUE(driver.Press(Voucher + "/ConfirmBtn"));
    driver.Frames(2);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIMainMianGuangQuan)) << "closes before the answer";
    ASSERT_TRUE(FramesUntil([&] { return Wallet("adCard") == 1; }));
    const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    // Despite its name, the member is compared in seconds: one voucher gives 86400. The tolerance
    // of 5 allows for time passing between the grant and this check.
    EXPECT_NEAR(static_cast<double>(wallet->adExpiredDays), Day, 5);
    EXPECT_FALSE(wallet->adExpiredDate.empty());
    EXPECT_EQ(State()["adCard"], 1);
    driver.Frames(2);
    EXPECT_TRUE(driver.IsActive(Top + "/MianGuangTimeBg")) << "the lobby's badge shows the ad-free time";
}

TEST_F(EconomyEndToEndTest, SignInTakesOneDayAPressWalksTheSevenDaysAndWraps)
{
    ASSERT_TRUE(EnterLobby("{}"));
    ASSERT_TRUE(FramesUntil([] { return RedNodeMgr::Instance().GetRedCount(RedNodeEnum::Main_Sign) == 1; }));
    const long long shown[] = {50, 10, 100, 1, 150, 30, 1};    // the day's first reward
    // Differs from the row above on day 7 alone. That day's first reward, 1, is not among the
    // three balances summed below, while its second, 50, is.
    const long long gained[] = {50, 10, 100, 1, 150, 30, 50};  // in gold bars, diamonds and tickets
    // Eight days rather than seven: the last pass, day 7 counted from zero, has to find slot 0
    // open again.
    for (int day = 0; day <= 7; ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        if (day > 0) {
            ASSERT_TRUE(NextDay(day));
        }
        ASSERT_TRUE(driver.Press(Lobby + "/LeftTopRect/BtnSign"));
        ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(SignIn); }));
        const int open = day % 7;
        for (int slot = 0; slot < 7; ++slot) {
            const std::string path = SignIn + "/Days/Day" + std::to_string(slot + 1);
            // Exactly one slot can be signed, and the ones before it are marked as taken. After
            // the wrap the open slot is 0, so no slot may still carry its mark from the first
            // week.
            EXPECT_EQ(driver.IsActive(path + "/SignBox"), slot == open) << slot;
            EXPECT_EQ(driver.IsActive(path + "/Got"), slot < open) << slot;
        }
        const std::string today = SignIn + "/Days/Day" + std::to_string(open + 1);
        EXPECT_EQ(driver.TextOf(today + "/Item1/Num"), std::to_string(shown[open]));
        if (open == 6) {
            EXPECT_EQ(driver.TextOf(today + "/Item2/Num"), "50");
            EXPECT_TRUE(driver.IsActive(today + "/Item2/Ani")) << "both rewards animate";
        }
        if (day == 0) {
            EXPECT_EQ(driver.TextOf(today + "/Day"), "第一天");
            EXPECT_TRUE(driver.Screenshot(Shot("economy_sign_in.png")));
        }
        const nlohmann::json before = State();
        ASSERT_TRUE(driver.Press(today));
        ASSERT_TRUE(driver.Press(today)) << "a second press before the answer";
        ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(today + "/Got"); }));
        driver.Seconds(0.5);
        const nlohmann::json after = State();
        // The three balances are added up so that one check fits each day's kind of reward.
        // Signing twice would raise the sum by twice the day's gain.
        EXPECT_EQ(after["ingot"].get<long long>() + after["diamond"].get<long long>() + after["lxFu"].get<long long>(),
                  before["ingot"].get<long long>() + before["diamond"].get<long long>() +
                      before["lxFu"].get<long long>() + gained[open])
            << "signed once";
        EXPECT_EQ(RedNodeMgr::Instance().GetRedCount(RedNodeEnum::Main_Sign), 0);
        EXPECT_FALSE(driver.IsActive(Lobby + "/LeftTopRect/BtnSign/Red"));
        if (open == 6) {
            driver.Seconds(2.5);
            EXPECT_TRUE(driver.Screenshot(Shot("economy_sign_in_day7.png")));
        }
        ASSERT_TRUE(driver.Press(SignIn + "/CloseBtn"));
        // The next pass waits for the panel to become active; if it were still closing, that wait
        // could be met by the old one.
        ASSERT_TRUE(FramesUntil([&] { return !UIManager::Instance().IsOpening(UIID::UISignInPanel); }));
    }
    // Gold bars come from days 1, 3 and 5 and from the eighth day, which repeats day 1: 350 in
    // all. The 50 of day 7 is paid in another currency.
    EXPECT_EQ(Wallet("ingot"), 50 + 100 + 150 + 50);
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

TEST_F(EconomyEndToEndTest, ARefusedOrLostSignInLeavesTheDaySignableAndTheNextPressSigns)
{
    ASSERT_TRUE(EnterLobby("{}"));
    ASSERT_TRUE(driver.Press(Lobby + "/LeftTopRect/BtnSign"));
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(SignIn); }));
    const std::string today = SignIn + "/Days/Day1";
    // The first fault answers with an error code, the second gives no answer. Nothing clears them
    // here, so the final press relies on the drop having been used up by then.
    for (const char* fault : {R"({"path":"/api/task/checkin/add","kind":"code","code":20099,"message":"稍后再试"})",
                              R"({"path":"/api/task/checkin/add","kind":"drop","count":4})"}) {
        SCOPED_TRACE(fault);
        ASSERT_NE(server.Control("/test/fault", fault).find("ok"), std::string::npos);
        ASSERT_TRUE(driver.Press(today));
        // Neither fault changes the day's look, so the end of the attempt is read from the
        // component's own flag. Pressing again while it is still waiting would not sign.
        ASSERT_TRUE(FramesUntil([&] { return !driver.Find(today)->GetComponent<SignInAward>()->waiting; }));
        driver.Seconds(0.5);  // a refusal's dialog
        UIManager::Instance().Close(UIID::UIConfirmPanel);
        driver.Seconds(0.5);
        EXPECT_TRUE(driver.IsActive(today + "/SignBox")) << "still signable";
        EXPECT_FALSE(driver.IsActive(today + "/Got"));
        // The server's balance is read, so a sign-in paid there without the client hearing of it
        // would fail here.
        EXPECT_EQ(State()["ingot"], 0);
    }
    ASSERT_TRUE(driver.Press(today));
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(today + "/Got"); }));
    EXPECT_EQ(State()["ingot"], 50);
}

TEST_F(EconomyEndToEndTest, TasksShowClaimableFirstAndAClaimedTaskMovesLastWithItsRedDot)
{
    ASSERT_TRUE(EnterLobby("{}"));
    // One run started today: task 1 is done.
    ASSERT_EQ(Call(ApiPaths::Seed, R"({"stageType":1,"stageMode":1,"seed":0})")["code"], 0);
    // The run was started by a direct call that the client knows nothing about; its task store
    // learns of the finished task through this refetch.
    ASSERT_TRUE(Refetch());
    ASSERT_TRUE(FramesUntil([] { return RedNodeMgr::Instance().GetRedCount(RedNodeEnum::Main_Task) == 1; }));
    driver.Frames(2);
    EXPECT_TRUE(driver.IsActive(Lobby + "/LeftTopRect/BtnTask/Red"));
    ASSERT_TRUE(driver.Press(Lobby + "/LeftTopRect/BtnTask"));
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Tasks); }));
    // The task ids in the order the rows stand in the list, leaving out hidden rows. It is empty
    // when the list is not found.
    auto rows = [&] {
        std::vector<int> ids;
        engine::SceneObject* list = driver.Find(Tasks + "/List");
        for (int i = 0; list && i < list->ChildCount(); ++i)
            if (list->GetChild(i)->ActiveSelf()) ids.push_back(list->GetChild(i)->GetComponent<OneTask>()->taskId);
        return ids;
    };
    EXPECT_EQ(rows(), (std::vector<int>{1, 2, 3, 4}));
    const std::string first = Tasks + "/List/" + driver.Find(Tasks + "/List")->GetChild(0)->Name();
    EXPECT_TRUE(driver.IsActive(first + "/GetBtn"));
    EXPECT_FALSE(driver.IsActive(first + "/GoBtn"));
    EXPECT_EQ(driver.TextOf(first + "/Progress/Text"), "1/1");
    driver.Seconds(0.5);  // the row pictures' atlas loads
    EXPECT_TRUE(driver.Screenshot(Shot("economy_tasks.png")));

    // The object is kept, not just its path, so that the check after the claim can prove this same
    // row moved to the end, rather than the rows being filled anew.
    engine::SceneObject* claimedRow = driver.Find(first);
    ASSERT_TRUE(driver.Press(first + "/GetBtn"));
    ASSERT_TRUE(driver.Press(first + "/GetBtn")) << "a second press before the answer";
    ASSERT_TRUE(FramesUntil([&] { return Wallet("ingot") == 30; }));
    driver.Seconds(0.5);
    EXPECT_EQ(State()["ingot"], 30) << "claimed once";
    EXPECT_EQ(rows(), (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(driver.Find(Tasks + "/List")->GetChild(3), claimedRow);
    EXPECT_FALSE(claimedRow->Find("GetBtn")->ActiveSelf());
    EXPECT_TRUE(claimedRow->Find("Claimed")->ActiveSelf());
    EXPECT_EQ(RedNodeMgr::Instance().GetRedCount(RedNodeEnum::Main_Task), 0);
    EXPECT_EQ(GameConfiguredMgr::Instance().dayTaskDic.at(1).status, 2);
    driver.Seconds(2.5);
    EXPECT_TRUE(driver.Screenshot(Shot("economy_tasks_claimed.png")));

    // The go button of a task in progress: difficulty 2 is still locked for this player.
    const std::string next = Tasks + "/List/" + driver.Find(Tasks + "/List")->GetChild(0)->Name();
    // The first row was looked up again because the claim reordered the list: it is now task 2,
    // still in progress, so it offers the go button instead of the claim button.
    ASSERT_TRUE(driver.IsActive(next + "/GoBtn"));
    ASSERT_TRUE(driver.Press(next + "/GoBtn"));
    EXPECT_TRUE(Toasted("尚未解锁此关，请先解锁上个关卡!"));
    // A refused go leaves the player where they were: the task panel stays open and the camp panel
    // does not appear.
    EXPECT_TRUE(UIManager::Instance().IsOpening(UIID::UITaskPanel));
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UICampPanel));
    driver.Frames(2);
    EXPECT_FALSE(driver.IsActive(Lobby + "/LeftTopRect/BtnTask/Red"));
}

}  // namespace
