/*
 * Runs the start-up twice, once to the login panel and on through dialogs, once with the network
 * down and a retry. Both tests build the root scene, step frames through the driver and read the
 * screen by object path, so renaming an object in a template breaks them. Logged errors gather in
 * a shared list that has to be empty at the end; an expected error is checked and then taken out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EndToEndFixture.h"
#include "OverlayContentBackend.h"
#include "app/AppShell.h"
#include "engine/ui/CatalogSprites.h"
#include "protocol/records/RunRecords.h"
#include "ui/dialogs/UIConfirmPanel.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

// The start-up as a player sees it, on the app's own content, from the root scene to the login
// panel, with screenshots of the entry panel, the confirm dialog and a toast in build/screenshots/.
class StartUpEndToEndTest : public EndToEndFixture {};

// One continuous run in which later steps rely on earlier ones. ASSERT guards what the next lines
// need, such as a panel being there; EXPECT lets the run go on.
TEST_F(StartUpEndToEndTest, FromTheEntryPanelThroughTheDownloadAndTablesToTheLoginPanel)
{
    GameManager* root = AppShell::BuildRootScene();
    driver.Frames(1);
    const std::string entry = "Canvas/0/UIEnterGamePanel(Clone)";
    ASSERT_TRUE(driver.IsActive(entry));
    EXPECT_EQ(driver.TextOf(entry + "/Bottom/TipsTxt"), "正在加载资源...");
    EXPECT_EQ(driver.TextOf(entry + "/Title/Name"), "逐鹿天下");
    driver.Frames(3);  // sprites arrive
    EXPECT_TRUE(driver.Screenshot(Shot("startup_entry.png")));

    // The tables may all be in by the frame the download ends, so InitGame can pass within that frame.
    for (int i = 0; i < 20 && root->CurGameState() != EGameState::InitGame && root->CurGameState() != EGameState::Login;
         ++i)
        driver.Frames(1);
    ASSERT_TRUE(root->CurGameState() == EGameState::InitGame || root->CurGameState() == EGameState::Login);
    // Read before any further frame: the entry panel goes away once the login panel shows, and its
    // labels with it.
    EXPECT_EQ(driver.TextOf(entry + "/Bottom/TipsTxt"), "加载完成");
    EXPECT_EQ(driver.TextOf(entry + "/Bottom/ProgTxt"), "100%");
    EXPECT_FLOAT_EQ(driver.FillOf(entry + "/Bottom/LoadingBar/Fill"), 1.f);

    ASSERT_TRUE(FramesUntil(root, EGameState::Login, 120)) << "the tables load";
    // Reaching the state is not yet seeing the panel; these frames give it time to appear before
    // its texts are read.
    driver.Frames(3);
    EXPECT_TRUE(UIManager::Instance().IsOpening(UIID::UICoinbarPilePanel));
    const std::string login = "Canvas/1/UILoginPanel(Clone)";
    ASSERT_TRUE(driver.IsActive(login));
    EXPECT_EQ(driver.TextOf(login + "/OptionView/Ribbon/Title"), "登 录");
    EXPECT_FALSE(driver.Exists(entry)) << "the login panel's showing removed the entry panel";
    EXPECT_TRUE(driver.Screenshot(Shot("startup_login.png")));

    // A dialog over the login panel, answered through the real hit test.
    bool confirmed = false;
    UIManager::ShowConfirmPanel(EConfirmType::DoubleBtn, "提示", "确定要离开当前界面吗？未保存的进度将会丢失。",
                                [&] { confirmed = true; });
    driver.Frames(3);
    const std::string dialog = "Canvas/4/UIConfirmPanel(Clone)";
    ASSERT_TRUE(driver.IsActive(dialog));
    EXPECT_TRUE(driver.Screenshot(Shot("startup_confirm.png")));
    UIManager::Instance().ShowMask(EMaskType::Game);
    EXPECT_FALSE(driver.Press(dialog + "/Window/DoubleButton/ConfirmBtn1")) << "the input mask takes the touch";
    // The refused press logs an error. This has to stop the test when the list is empty, since
    // back() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("is covered by Canvas/UIGlobalMaskPanel(Clone)"), std::string::npos);
    // Removes only the error just checked, so the loop at the end still reports any other.
    errors.pop_back();
    UIManager::Instance().HideMask(EMaskType::Game);
    // The same press as before, now without the mask, which shows that the mask alone had stopped
    // it.
    EXPECT_TRUE(driver.Press(dialog + "/Window/DoubleButton/ConfirmBtn1"));
    EXPECT_TRUE(confirmed);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIConfirmPanel));

    UIManager::Instance().ShowMessage("兵营无士兵可出战");
    driver.Frames(4);
    ASSERT_TRUE(driver.IsActive("Canvas/TipsRoot/MessageTips(Clone)"));
    EXPECT_EQ(driver.TextOf("Canvas/TipsRoot/MessageTips(Clone)/Text"), "兵营无士兵可出战");
    EXPECT_TRUE(driver.Screenshot(Shot("startup_toast.png")));

    // A tenth of a second beyond the toast's 2 s, so the check does not fall on the boundary.
    driver.Seconds(2.1);
    EXPECT_FALSE(driver.IsActive("Canvas/TipsRoot/MessageTips(Clone)")) << "the toast is gone after 2 s";
    const std::vector<RewardsInfo> rewards = {{1, 100}, {2, 30}, {6, 2}, {7, 1}};
    // The arguments go by position. The explicit std::string and std::function wrappers pass those
    // exact types instead of a character pointer or a bare null.
    UIManager::Instance().Show(UIID::UICommonRewardPanel, engine::Args::Of(std::string("首通奖励"), std::string(), true,
                                                                           rewards, std::function<void()>()));
    driver.Frames(4);
    const std::string reward = "Canvas/4/UICommonRewardPanel(Clone)";
    ASSERT_TRUE(driver.IsActive(reward));
    // The 100 is the second number of the first reward, {1, 100}.
    EXPECT_EQ(driver.TextOf(reward + "/Window/Items/UICommonItem(Clone)/Count"), "100");
    EXPECT_TRUE(driver.Screenshot(Shot("widgets_reward.png")));
    EXPECT_TRUE(driver.Press(reward + "/Window/BtnGet"));
    EXPECT_FALSE(driver.Exists(reward));

    // Turns leftover errors into failures, so a run that looks right but logged a problem still
    // fails.
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

TEST_F(StartUpEndToEndTest, ADownloadThatCannotFinishShowsTheErrorAndARetryThatGoesOn)
{
    auto owned = std::make_unique<OverlayContentBackend>();
    // The catalog takes ownership below; this plain pointer lets the test switch the network back
    // on later, and is valid only while that backend stays installed.
    OverlayContentBackend* content = owned.get();
    content->offline = true;
    engine::ContentCatalog::SetMain(std::move(owned));
    // Follows the swap, so sprites loaded from the earlier content are not reused.
    engine::CatalogSprites::Clear();
    GameManager* root = AppShell::BuildRootScene();
    driver.Frames(6);
    const std::string entry = "Canvas/0/UIEnterGamePanel(Clone)";
    // A failed download must hold the start-up in this state rather than let it go on to the
    // tables.
    EXPECT_EQ(root->CurGameState(), EGameState::UpdateBundle);
    EXPECT_EQ(driver.TextOf(entry + "/Bottom/TipsTxt"), "资源加载失败，请检查网络后重试");
    ASSERT_TRUE(driver.IsActive(entry + "/Bottom/RetryBtn"));
    EXPECT_TRUE(driver.Screenshot(Shot("startup_retry.png")));
    ASSERT_FALSE(errors.empty());
    // Looks at the first error, as others may follow from it. The clear below drops them all, so
    // the final loop judges only the retry.
    EXPECT_NE(errors.front().find("logs Down Error：no network"), std::string::npos);
    errors.clear();

    // Has to come before the press, because the press starts the download again.
    content->offline = false;
    EXPECT_TRUE(driver.Press(entry + "/Bottom/RetryBtn"));
    // No frame runs in between: the press itself must hide the button.
    EXPECT_FALSE(driver.IsActive(entry + "/Bottom/RetryBtn"));
    // The tables may all be in by the frame the download ends, so InitGame can pass within that frame.
    for (int i = 0; i < 20 && root->CurGameState() != EGameState::InitGame && root->CurGameState() != EGameState::Login;
         ++i)
        driver.Frames(1);
    ASSERT_TRUE(root->CurGameState() == EGameState::InitGame || root->CurGameState() == EGameState::Login);
    EXPECT_EQ(driver.TextOf(entry + "/Bottom/TipsTxt"), "加载完成");
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

}  // namespace
