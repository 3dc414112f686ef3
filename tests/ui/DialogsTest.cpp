/*
 * Drives the confirm dialog, the toasts and the coin pile overlay through UIManager and the event
 * manager, using the real prefab files. Each test sets the inputs (the shell stub, the video
 * count, the wallet), opens something, lets frames or seconds pass, and reads the resulting
 * widgets. Dialog callbacks append names to one list, so a test can check which actions ran, how
 * often and in what order. The first opening of a panel is followed by a frame before it is read,
 * while later openings of the kept dialog can be read at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "ShellStub.h"
#include "core/save/PlayerDataManager.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/CanvasGroup.h"
#include "ui/coins/CoinbarPileEffect.h"
#include "ui/coins/UICoinbarPilePanel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/UIConfirmPanel.h"
#include "ui/panels/UIID.h"

namespace {

// Holds the stub that supplies the ad and price settings, and the record of callbacks that ran.
class DialogsTest : public PanelFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first; the stub and the three prefabs are in place before the
        // manager starts.
        PanelFixture::SetUp();
        shell = engine::SceneObject::Create("GameManager")->AddComponent<ShellStub>();
        AddRealFile("UIPrefabs/UIConfirmPanel/UIConfirmPanel.prefab");
        AddRealFile("UIPrefabs/UICommon/MessageTips.prefab");
        AddRealFile("UIPrefabs/UICoinbarPilePanel/UICoinbarPilePanel.prefab");
        StartManager();
        PlayerDataManager::Instance().Init();
    }
    UIConfirmPanel* Dialog()
    {
        return dynamic_cast<UIConfirmPanel*>(UIManager::Instance().GetPanel(UIID::UIConfirmPanel));
    }
    // An empty handle counts as not shown, so a widget can be asked about without a null check
    // first.
    static bool Shown(const engine::Handle<engine::SceneObject>& object) { return object && object->ActiveSelf(); }
    static bool Shown(const engine::Handle<engine::Button>& button) { return button && button->Object().ActiveSelf(); }
    // Runs the button's listeners directly: neither its position on the screen nor whether it is
    // shown plays a part. Visibility is checked separately through Shown.
    static void Click(const engine::Handle<engine::Button>& button) { button->onClick.Invoke(); }
    void SetWallet(int64_t coinBars)
    {
        PlayerDataManager::Instance().SetPlayerId(7);
        PlayerDataManager::Instance().GlobalConfigSaveData()->CoinBar = coinBars;
    }

    ShellStub* shell = nullptr;
    // The names of the callbacks in the order they ran; comparing the whole list also catches a
    // second run or an unwanted action.
    std::vector<std::string> ran;
    std::function<void()> Record(std::string name)
    {
        // The name is copied because the callback outlives this call; the fixture itself is held
        // by pointer, so the callback must not run after the test.
        return [this, name] { ran.push_back(name); };
    }
};

// Walks a table of dialog kinds and ad states through one dialog and compares ten widgets with
// each row.
TEST_F(DialogsTest, EachKindShowsItsButtons)
{
    // One dialog request with the state around it. confirm and ad say whether that callback is
    // passed at all, and price is the cost in coin bars that the stub reports. Empty priceText
    // skips the check of the payment texts.
    struct Case {
        const char* name;
        EConfirmType kind;
        bool confirm, ad;
        bool adFree;
        int videos;
        int64_t coinBars;
        int price;
        // single, double, confirmBtn1, double2, confirmBtn2, adConfirm, expend, adImage, adFreeImage, coin;
        // -1: either.
        std::vector<int> shown;
        std::string priceText, balance;
    };
    // Marks a widget whose state does not matter in that row, for example the second button pair
    // while the single button is showing.
    const int _ = -1;
    // The two rows without videos fix the price boundary at 100. With 101 bars the pay button
    // (element 6) shows and confirmBtn2 (element 4) is hidden; with exactly 100 it is the other
    // way round, so the balance must exceed the price. Waived ads show the ad button even with no
    // videos and no bars. The last row has two videos but no ad callback, and all three buttons of
    // the pair stay hidden.
    const std::vector<Case> cases = {
        {"single", EConfirmType::Single, true, false, false, 0, 0, 0, {1, 0, _, 0, _, _, _, _, _, _}},
        {"double with confirm", EConfirmType::DoubleBtn, true, false, false, 0, 0, 0, {0, 1, 1, 0, _, _, _, _, _, _}},
        {"double without confirm",
         EConfirmType::DoubleBtn,
         false,
         false,
         false,
         0,
         0,
         0,
         {0, 1, 0, 0, _, _, _, _, _, _}},
        {"ad, ads waived", EConfirmType::DoubleBtnAd, false, true, true, 0, 0, 100, {0, 0, _, 1, 0, 1, 0, 0, 1, _}},
        {"ad, a video left", EConfirmType::DoubleBtnAd, false, true, false, 1, 0, 100, {0, 0, _, 1, 0, 1, 0, 1, 0, _}},
        {"ad, no video, 101 bars",
         EConfirmType::DoubleBtnAd,
         false,
         true,
         false,
         0,
         101,
         100,
         {0, 0, _, 1, 0, 0, 1, _, _, 1},
         "100",
         "剩余：101"},
        {"ad, no video, 100 bars",
         EConfirmType::DoubleBtnAd,
         false,
         true,
         false,
         0,
         100,
         100,
         {0, 0, _, 1, 1, 0, 0, _, _, _}},
        {"ad without an ad action",
         EConfirmType::DoubleBtnAd,
         false,
         false,
         false,
         2,
         0,
         100,
         {0, 0, _, 1, 0, 0, 0, 1, 0, _}},
    };
    for (const Case& c : cases) {
        // Every input is set again for each row, since the stub, the video count and the wallet
        // keep the values of the row before.
        shell->adFree = c.adFree;
        shell->adIngot = c.price;
        Global::advideoNum = c.videos;
        SetWallet(c.coinBars);
        UIManager::ShowConfirmPanel(c.kind, "标题", "内容", c.confirm ? Record("confirm") : nullptr,
                                    c.ad ? Record("ad") : nullptr);
        Frames(1);
        UIConfirmPanel* d = Dialog();
        // Stops the test here, because the lines below dereference the dialog.
        ASSERT_NE(d, nullptr) << c.name;
        ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::UIConfirmPanel)) << c.name;
        EXPECT_EQ(d->title->GetText(), "标题");
        EXPECT_EQ(d->content->GetText(), "内容");
        // The order must match that of the shown lists: entry 6 is expendBtn in both, for example.
        const std::vector<bool> actual = {Shown(d->singleButton),  Shown(d->doubleButton), Shown(d->confirmBtn1),
                                          Shown(d->doubleButton2), Shown(d->confirmBtn2),  Shown(d->adConfirmBtn),
                                          Shown(d->expendBtn),     Shown(d->adImageObj),   Shown(d->adFreeImageObj),
                                          Shown(d->coinImage)};
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            if (c.shown[i] != _) {
                EXPECT_EQ(actual[i], c.shown[i] == 1) << c.name << ", element " << i;
            }
        }
        // Filled in only for the 101-bar row: the price reads "100", the balance text 101, and the
        // diamond image gives way to the coin image.
        if (!c.priceText.empty()) {
            EXPECT_EQ(d->expendZuanShiTxt->GetText(), c.priceText);
            EXPECT_EQ(d->expendTxt->GetText(), c.balance);
            EXPECT_FALSE(Shown(d->zuanShiImage));
        }
        // A request made while the dialog is open is dropped, so without this the next row would
        // be checked against the present one.
        d->CloseUI(false);
    }
}

TEST_F(DialogsTest, SingleConfirmRunsOnceAndTheCloseControlsRunTheCancelAction)
{
    // Both actions are passed, so the list shows that the confirm button runs its own and leaves
    // the cancel action alone.
    UIManager::ShowConfirmPanel(EConfirmType::Single, "t", "c", Record("confirm"), nullptr, Record("cancel"));
    Frames(1);
    // singleButton is a scene object, so its Button component is fetched; the other controls are
    // button handles already.
    Click(Dialog()->singleButton->GetComponent<engine::Button>());
    EXPECT_EQ(ran, std::vector<std::string>{"confirm"});
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIConfirmPanel));

    // Pointers to members let one body test both close controls. Each click closes the dialog, so
    // it is shown anew, and the list is cleared so that it holds one round's actions.
    for (auto pick : {&UIConfirmPanel::closeBtn, &UIConfirmPanel::bgBtn}) {
        ran.clear();
        UIManager::ShowConfirmPanel(EConfirmType::Single, "t", "c", Record("confirm"), nullptr, Record("cancel"));
        Click(Dialog()->*pick);  // a kept dialog opens before the call returns
        EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
        EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIConfirmPanel));
    }
}

TEST_F(DialogsTest, AnAdOfferRunsTheAdActionFromEitherPayButton)
{
    // With three videos left the offer is taken through the ad button.
    Global::advideoNum = 3;
    UIManager::ShowConfirmPanel(EConfirmType::DoubleBtnAd, "t", "c", nullptr, Record("ad"), Record("cancel"));
    Frames(1);
    Click(Dialog()->adConfirmBtn);
    // No videos, a price of 10 and 50 bars lead to the pay button instead. It runs the same
    // callback argument, recorded here as "paid" to tell the two clicks apart.
    Global::advideoNum = 0;
    shell->adIngot = 10;
    SetWallet(50);
    UIManager::ShowConfirmPanel(EConfirmType::DoubleBtnAd, "t", "c", nullptr, Record("paid"), Record("cancel"));
    Click(Dialog()->expendBtn);
    EXPECT_EQ(ran, (std::vector<std::string>{"ad", "paid"}));
}

TEST_F(DialogsTest, ASecondDialogWhileOneIsOpenIsDropped)
{
    UIManager::ShowConfirmPanel(EConfirmType::Single, "first", "c", Record("first"));
    Frames(1);
    UIManager::ShowConfirmPanel(EConfirmType::Single, "second", "c", Record("second"));
    // The later request changes neither the title nor the action: the button still runs the first
    // callback, and "second" is not recorded.
    EXPECT_EQ(Dialog()->title->GetText(), "first");
    Click(Dialog()->singleButton->GetComponent<engine::Button>());
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
}

TEST_F(DialogsTest, ToastsFadeOverTwoSecondsAndAreReused)
{
    // Both are requested before a frame passes, so neither can reuse the other's object.
    UIManager::Instance().ShowMessage("兵营无士兵可出战");
    UIManager::Instance().ShowMessage("第二条");
    Frames(1);
    ASSERT_EQ(tipsRoot->ChildCount(), 2) << "two toasts in one frame load two objects";
    auto* first = tipsRoot->GetChild(0)->GetComponent<MessageTips>();
    auto* second = tipsRoot->GetChild(1)->GetComponent<MessageTips>();
    EXPECT_EQ(first->Message(), "兵营无士兵可出战");
    EXPECT_EQ(second->Message(), "第二条");
    EXPECT_EQ(first->Object().Rect().AnchoredPosition().x, 0.f);
    // Half of the two-second fade: alpha is near 0.5, with 0.1 allowed for frame steps. The next
    // 1.1 s bring the total to 2.1 s, just past the end, where both toasts are hidden and idle.
    Seconds(1);
    EXPECT_NEAR(first->Alpha(), 0.5f, 0.1f);
    Seconds(1.1);
    EXPECT_FALSE(first->Object().ActiveSelf());
    EXPECT_EQ(UIManager::Instance().IdleMessageTips(), 2);

    // No frame passes after this call, so reuse must happen within it: one idle toast is left, and
    // the other is active with full alpha and the new text.
    UIManager::Instance().ShowMessage("again");
    EXPECT_EQ(tipsRoot->ChildCount(), 2) << "an idle toast is reused before anything loads";
    EXPECT_EQ(UIManager::Instance().IdleMessageTips(), 1);
    auto* reused = tipsRoot->GetChild(1)->GetComponent<MessageTips>();
    EXPECT_TRUE(reused->Object().ActiveSelf());
    EXPECT_EQ(reused->Alpha(), 1.f);
    EXPECT_EQ(reused->Message(), "again");
}

TEST_F(DialogsTest, CoinPilesAreReusedAndPulseTheTargetOncePerTwoIcons)
{
    UIManager::Instance().Show(UIID::UICoinbarPilePanel);
    Frames(1);
    auto* overlay = dynamic_cast<UICoinbarPilePanel*>(UIManager::Instance().GetPanel(UIID::UICoinbarPilePanel));
    ASSERT_NE(overlay, nullptr);
    engine::SceneObject* target = engine::SceneObject::Create("Target", Layer(0));
    // Counts upward crossings of scale 1.2, not frames above it: scales of 1.0, 1.3, 1.25, 1.1,
    // 1.3 count as two pulses. last starts at the resting scale of 1.
    int pulses = 0;
    float last = 1.f;
    int probe = engine::AddFrameHook(engine::FramePhase::Render, "pulse probe", [&] {
        const float now = target->Rect().LocalScale().x;
        if (now > 1.2f && last <= 1.2f) ++pulses;
        last = now;
    });
    // The second event comes while the first pile is still in use, so it needs an object of its
    // own; the voucher pile is therefore entry 1.
    EventMgr::Instance().PushEvent(EventEnum::CoinbarPileAni, engine::Args::Of(target, MoneyEnum::ZuanShi));
    EventMgr::Instance().PushEvent(EventEnum::CoinbarPileAni, engine::Args::Of(target, MoneyEnum::MianGuangQuan));
    ASSERT_EQ(overlay->coinbarPileObj.size(), 2u);
    auto* voucher = overlay->coinbarPileObj[1]->GetComponent<CoinbarPileEffect>();
    EXPECT_EQ(voucher->DressedSprite(), "Common/icon_mianguangquan");
    EXPECT_EQ(voucher->coinLayer[0]->Rect().LocalEulerAngles().z, 50.f);
    EXPECT_EQ(voucher->Object().Rect().AnchoredPosition().y, -358.f);
    // Long enough for both piles to finish and hide, which the reuse check below depends on.
    Seconds(2.5);
    engine::RemoveFrameHook(probe);
    EXPECT_EQ(pulses, 5) << "10 icons pulse the target 5 times (the two piles overlap)";
    EXPECT_FALSE(overlay->coinbarPileObj[0]->ActiveSelf());
    EXPECT_FALSE(overlay->coinbarPileObj[1]->ActiveSelf());

    // Entry 0 last showed diamonds. Experience brings no sprite of its own, so the diamond icon is
    // still there, and both new piles fit into the two existing objects.
    EventMgr::Instance().PushEvent(EventEnum::CoinbarPileAni, engine::Args::Of(target, MoneyEnum::Exp));
    EventMgr::Instance().PushEvent(EventEnum::CoinbarPileAni, engine::Args::Of(target, MoneyEnum::JinTiao));
    EXPECT_EQ(overlay->coinbarPileObj.size(), 2u) << "finished piles are reused";
    EXPECT_EQ(overlay->coinbarPileObj[0]->GetComponent<CoinbarPileEffect>()->DressedSprite(), "Common/icon_zuanshi")
        << "an experience pile keeps the sprites of its previous use";
}

}  // namespace
