/*
 * Plays the login, registration, profile, settings and prologue screens with simulated presses and
 * typing, against a game server that the fixture owns. Each test builds the root scene, runs
 * frames until a panel or game state appears, then checks texts, toasts, sprites and saved data.
 * Two tests also count API calls, which a log hook collects into a list on the fixture. Each test
 * ends by turning the collected errors into failures, so a flow that reaches its last screen can
 * still fail.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EndToEndFixture.h"
#include "LocalGameServer.h"
#include "app/AppShell.h"
#include "core/events/EventMgr.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "engine/net/Http.h"
#include "engine/ui/Browser.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "net/NetManager.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

const std::string Login = "Canvas/1/UILoginPanel(Clone)";
// Built from Login, so it has to stay below it: constants of one file are initialised in the order
// they are written.
const std::string Options = Login + "/OptionView";
const std::string Account = Login + "/AccountView";
const std::string Dialog = "Canvas/4/UIConfirmPanel(Clone)";
const std::string Register = "Canvas/3/UIRegisterPanel(Clone)/Window";
const std::string Profile = "Canvas/3/UIPlayerInfoPanel(Clone)/Window";
const std::string Heads = "Canvas/3/UIChangeHeadPanel(Clone)/Window";
const std::string Rename = "Canvas/3/UIChangeNamePanel(Clone)/Window";
const std::string Settings = "Canvas/3/UIMainOptionPanel(Clone)/Window";

// The account screens as a player meets them, against the local game server, through the real input
// path, with screenshots of every panel in build/screenshots/.
class AccountEndToEndTest : public EndToEndFixture {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so a server that did not
        // start is reported here and not as a row of time-outs.
        ASSERT_TRUE(server.Running());
        EndToEndFixture::SetUp();
        Global::LoadSettings(server.ClientSettingsPath());
        // Records the address and reports success in place of opening a real browser.
        engine::Browser::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override
    {
        // The opener captures this fixture, so it is cleared before the fixture is destroyed.
        engine::Browser::SetOpener(nullptr);
        // The settings are global to the process; loading the usual path again keeps this server's
        // settings from reaching the next test.
        Global::LoadSettings(Global::SettingsPath());
        EndToEndFixture::TearDown();
    }
    // Runs one frame after each failed check, so the game advances only while the condition is
    // false, and one that already holds costs no frame. The limit is real time on a monotonic
    // clock, not game time. A time-out returns false and leaves the failure to the caller's
    // assertion.
    bool Until(const std::function<bool()>& condition, double seconds = 20)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            driver.Frames(1);
        }
        return true;
    }
    // A toast with this text is on screen (toasts are pooled: older ones may still be fading).
    bool ToastShown(const std::string& text) const
    {
        engine::SceneObject* tips = driver.Find("Canvas/TipsRoot");
        // Without a toast root the index starts at -1 and the answer is false. Inactive children
        // are pooled toasts that may still carry an old text, hence the ActiveSelf check.
        for (int i = tips ? tips->ChildCount() - 1 : -1; i >= 0; --i) {
            engine::SceneObject* toast = tips->GetChild(i);
            const MessageTips* message = toast->GetComponent<MessageTips>();
            if (toast->ActiveSelf() && message && message->Message() == text) return true;
        }
        return false;
    }
    bool Open(int uiID) const { return UIManager::Instance().IsOpening(uiID); }
    // Presses the field, then types into it.
    bool TypeInto(const std::string& path, const std::string& text)
    {
        // The path must name an existing input field, as the result of Find is used unchecked. The
        // field is emptied first because typing adds to what it holds, and the final comparison
        // makes the call fail if the field cut or refused a character.
        engine::InputField* field = driver.Find(path)->GetComponent<engine::InputField>();
        field->SetText("");
        if (!driver.Press(path)) return false;
        driver.Type(text);
        return field->GetText() == text;
    }
    bool InLobby(GameManager* root)
    {
        // Waits for the state and the panel together, so that a caller can go on to press things
        // in the lobby.
        return Until([&] { return root->CurGameState() == EGameState::EnterGame && Open(UIID::UIMainPanel); });
    }
    // Counts collected lines that contain the path, so it stays 0 until WatchSends has run. The
    // match is by substring: a path that begins another one would count both.
    int Sent(const std::string& path) const
    {
        int n = 0;
        for (const std::string& line : sent) n += line.find(path) != std::string::npos ? 1 : 0;
        return n;
    }
    // The send log lines of the API client, collected from the engine's log.
    void WatchSends()
    {
        // Lines without the send marker are skipped, so another log message naming the same path
        // is not counted as a call. The hook captures this fixture and has to be removed through
        // sendHook before the fixture goes.
        sendHook = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType) {
            if (message.find(", 发送数据--->") != std::string::npos) sent.push_back(message);
        });
    }
    // The screen point of link `id` in the agreement line, found by walking across it.
    bool LinkPoint(const std::string& id, engine::Vector2& point)
    {
        const engine::Text* tips = driver.Find(Login + "/Agreement/Tips")->GetComponent<engine::Text>();
        const engine::Vector2 centre = driver.ScreenPositionOf(Login + "/Agreement/Tips");
        // Probes x = 0, 2, 4 up to 538 at the height of the text's centre, so the agreement has to
        // fit on one line there. On success the point stays at the first hit, ready to be pressed;
        // on failure it holds the last probe.
        for (float x = 0; x < 540; x += 2) {
            point = {x, centre.y};
            if (tips->FindLinkAt(point) == id) return true;
        }
        return false;
    }

    // An e-mail login hashes its password on the server, a noticeable fraction of a second and more on
    // a loaded machine, and each resend hashes again: these screens take the game's own time-out, so a
    // slow hash is not taken for a lost call.
    LocalGameServer server{LocalGameServer::Options{.clientTimeOut = 6}};
    std::vector<std::string> opened;
    std::vector<std::string> sent;
    int sendHook = 0;
};

TEST_F(AccountEndToEndTest, AFirstStartLogsInAsAGuestByClicksAndTheNextStartLogsInByItself)
{
    // Hooked up before the scene is built, so calls sent during start-up are counted too.
    WatchSends();
    GameManager* root = AppShell::BuildRootScene();
    driver.Frames(3);
    const std::string entry = "Canvas/0/UIEnterGamePanel(Clone)";
    ASSERT_TRUE(driver.IsActive(entry));
    EXPECT_EQ(driver.TextOf(entry + "/Bottom/VersionTxt"), "版本号:1.0.0");
    EXPECT_TRUE(driver.Screenshot(Shot("account_entry.png")));

    ASSERT_TRUE(Until([&] { return driver.IsActive(Options + "/GuestBtn"); })) << "the login panel";
    driver.Frames(3);
    EXPECT_FALSE(driver.Exists(entry));
    EXPECT_FALSE(driver.IsActive(Account));
    EXPECT_EQ(driver.TextOf(Login + "/Version"), "版本号:1.0.0");
    EXPECT_TRUE(driver.Screenshot(Shot("account_login.png")));

    // Nothing but the e-mail view opens before the agreement is ticked.
    for (const char* button : {"/GuestBtn", "/TapBtn"}) {
        ASSERT_TRUE(driver.Press(Options + button));
        driver.Frames(2);
        EXPECT_TRUE(ToastShown("请先勾选同意网络用户协议和隐私保护指引")) << button;
        EXPECT_FALSE(Open(UIID::UIConfirmPanel));
    }
    // The agreement's two links.
    for (const char* link : {"1", "2"}) {
        engine::Vector2 point;
        ASSERT_TRUE(LinkPoint(link, point)) << link;
        driver.PressScreen(point);
    }
    // Comparing the whole list checks the order of the links and that each press opened exactly
    // one address.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://kingdoms.invalid/agreement", "https://kingdoms.invalid/privacy"}));

    ASSERT_TRUE(driver.Press(Login + "/Agreement/Toggle"));
    ASSERT_TRUE(driver.Press(Options + "/GuestBtn"));
    ASSERT_TRUE(Until([&] { return driver.IsActive(Dialog + "/Window/SingleButton"); }));
    driver.Frames(3);
    EXPECT_EQ(driver.TextOf(Dialog + "/Window/Content"), "游客登录模式下服务将不保存账号信息，确认继续登录");
    ASSERT_TRUE(driver.Press(Dialog + "/Window/SingleButton"));
    ASSERT_TRUE(InLobby(root)) << "guest login, 10001, registration, login, lobby";
    EXPECT_FALSE(Open(UIID::UIConfirmPanel)) << "no dialog on the way";
    // One registration here and none after the restart below show that the second start used the
    // saved account.
    EXPECT_EQ(Sent("/api/u/register"), 1);
    // Kept for the second start, which has to come back with the same id.
    const std::string player = engine::Preferences::GetString("PlayerId");
    EXPECT_FALSE(player.empty());
    EXPECT_EQ(engine::Preferences::GetString("GuestPlayerId"), player);
    EXPECT_EQ(engine::Preferences::GetInt("PlayerFirstToggle"), 1) << "the toggle kept when the panel closed";

    // The next start: the same device, the saved account, no click.
    engine::Log::RemoveHook(sendHook);
    // Imitates a restart inside one process: pending calls are cancelled first, so that no answer
    // arrives for an object being destroyed, then the scene and the singletons go. The preferences
    // and the server are left alone, since they are what the next start logs in with.
    engine::Http::CancelAll();
    // Goes from the last index down, which works whether or not Destroy shortens the list at once.
    for (int i = scene.TopLevelCount() - 1; i >= 0; --i) engine::Destroy(scene.GetTopLevel(i));
    scene.FlushDestroyed();
    ResetSingletonsForTests();
    Global::ResetDefaults();
    // Emptied so that the counts below cover the second start alone.
    sent.clear();
    WatchSends();
    root = AppShell::BuildRootScene();
    ASSERT_TRUE(InLobby(root)) << "logged in by itself";
    EXPECT_EQ(Sent("/api/u/register"), 0);
    EXPECT_EQ(std::to_string(PlayerDataManager::Instance().PlayerId()), player);
    engine::Log::RemoveHook(sendHook);
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

TEST_F(AccountEndToEndTest, AnEmailAccountIsRegisteredAndLoggedInThroughTheAccountView)
{
    GameManager* root = AppShell::BuildRootScene();
    ASSERT_TRUE(Until([&] { return driver.IsActive(Options + "/PlayerBtn"); }));
    driver.Frames(3);
    ASSERT_TRUE(driver.Press(Options + "/PlayerBtn")) << "the e-mail view needs no agreement";
    ASSERT_TRUE(driver.IsActive(Account));
    EXPECT_FALSE(driver.IsActive(Options));
    const std::string password = Account + "/PasswordRow/Password";
    ASSERT_TRUE(TypeInto(Account + "/AccountRow/Account", "zilong@shu.com"));
    ASSERT_TRUE(TypeInto(password, "silver-spear"));
    EXPECT_EQ(driver.Find(password)->GetComponent<engine::InputField>()->GetContentType(),
              engine::ContentType::Password);
    // Twelve stars for the twelve characters of "silver-spear". TypeInto has already checked that
    // the field itself still holds the real text.
    EXPECT_EQ(driver.TextOf(password + "/Text"), "************") << "the password is masked on screen";
    driver.Frames(2);
    EXPECT_TRUE(driver.Screenshot(Shot("account_email.png")));
    // The address and password are filled in, but the agreement is not ticked yet, so the press
    // has to end in the toast.
    ASSERT_TRUE(driver.Press(Account + "/LoginBtn"));
    driver.Frames(2);
    EXPECT_TRUE(ToastShown("请先勾选同意网络用户协议和隐私保护指引"));
    ASSERT_TRUE(driver.Press(Login + "/Agreement/Toggle")) << "ticked while the view is shown";

    ASSERT_TRUE(driver.Press(Account + "/RegisterBtn"));
    ASSERT_TRUE(Until([&] { return driver.IsActive(Register + "/RegisterBtn"); }));
    driver.Frames(2);
    ASSERT_TRUE(TypeInto(Register + "/NameRow/Name", "赵子龙"));
    // Differs from the address accepted below only in its capital ending, so the toast that
    // follows is about the address and not about another field.
    ASSERT_TRUE(TypeInto(Register + "/EmailRow/Email", "zilong@shu.COM"));
    ASSERT_TRUE(TypeInto(Register + "/PasswordRow/Password", "silver-spear"));
    ASSERT_TRUE(TypeInto(Register + "/PasswordAgainRow/PasswordAgain", "silver-spear"));
    ASSERT_TRUE(driver.Press(Register + "/RegisterBtn"));
    driver.Frames(2);
    EXPECT_TRUE(ToastShown("请输入有效邮箱"));
    EXPECT_TRUE(driver.Screenshot(Shot("account_register.png")));
    ASSERT_TRUE(TypeInto(Register + "/EmailRow/Email", "zilong@shu.com"));
    ASSERT_TRUE(driver.Press(Register + "/RegisterBtn"));
    // The panel closing is the sign of success, and it depends on the server's answer, so it is
    // awaited rather than checked after a fixed number of frames.
    ASSERT_TRUE(Until([&] { return !Open(UIID::UIRegisterPanel); })) << "registered: the panel closes";
    EXPECT_EQ(driver.Find(Account + "/AccountRow/Account")->GetComponent<engine::InputField>()->GetText(),
              "zilong@shu.com");

    // The account now exists, so this login fails on the password. The refusal comes from the
    // server and is shown in the confirm dialog, unlike the form checks above, which show toasts.
    ASSERT_TRUE(TypeInto(password, "wrong-spear"));
    ASSERT_TRUE(driver.Press(Account + "/LoginBtn"));
    ASSERT_TRUE(Until([&] { return driver.IsActive(Dialog + "/Window/SingleButton"); }));
    driver.Frames(3);
    EXPECT_EQ(driver.TextOf(Dialog + "/Window/Content"), "账号或密码错误");
    ASSERT_TRUE(driver.Press(Dialog + "/Window/SingleButton"));
    driver.Frames(2);
    EXPECT_TRUE(driver.IsActive(Options)) << "LoginFailed brings the channel choice back";

    // The failed login went back to the channel choice, so the account view is opened again. Only
    // the password is retyped: the address and the ticked agreement have to have survived the
    // failure for this login to work.
    ASSERT_TRUE(driver.Press(Options + "/PlayerBtn"));
    ASSERT_TRUE(TypeInto(password, "silver-spear"));
    ASSERT_TRUE(driver.Press(Account + "/LoginBtn"));
    ASSERT_TRUE(InLobby(root));
    // An e-mail login leaves no guest id behind; in the guest test the same key equals the
    // player's id.
    EXPECT_TRUE(engine::Preferences::GetString("GuestPlayerId").empty());
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

TEST_F(AccountEndToEndTest, TheProfileRenamesChangesTheAvatarSetsTheVolumesAndChangesTheAccount)
{
    WatchSends();
    GameManager* root = AppShell::BuildRootScene();
    // The helper brings no waiting of its own, so Until is passed in. The lambda takes the
    // condition alone, which leaves the limit at its default of 20 seconds.
    ASSERT_TRUE(GuestLoginByClicks([&](const std::function<bool()>& c) { return Until(c); }));
    ASSERT_TRUE(InLobby(root));
    // Kept now because changing the account empties the manager's token, and the last check needs
    // the old one.
    const std::string token = NetManager::Instance()->token;

    UIManager::Instance().Show(UIID::UIPlayerInfoPanel, {}, nullptr, true);
    ASSERT_TRUE(Until([&] { return driver.IsActive(Profile + "/Setting"); }));
    driver.Frames(3);
    const std::string name = PlayerDataManager::Instance().GetUserSaveData().PlayerName;
    EXPECT_EQ(driver.TextOf(Profile + "/Name"), name);
    EXPECT_EQ(driver.TextOf(Profile + "/PlayerId"), "ID:" + engine::Preferences::GetString("PlayerId"));
    EXPECT_EQ(driver.SpriteOf(Profile + "/Head/Image"), "tou_liubei");
    EXPECT_TRUE(driver.Screenshot(Shot("account_profile.png")));

    // The avatar: a head of the table, saved and drawn again on the open profile.
    ASSERT_TRUE(driver.Press(Profile + "/Head/ChangeHead"));
    ASSERT_TRUE(Until([&] { return driver.IsActive(Heads + "/Root/UIHeadItem(Clone)"); }));
    driver.Frames(3);
    engine::SceneObject* grid = driver.Find(Heads + "/Root");
    ASSERT_EQ(grid->ChildCount(), 12);
    EXPECT_TRUE(grid->GetChild(0)->Find("Selected")->ActiveSelf()) << "no saved head: the first";
    // A path cannot tell clones of the same name apart, so the fifth head gets a name of its own
    // to be pressed by.
    grid->GetChild(4)->SetName("Pick");
    EXPECT_TRUE(driver.Screenshot(Shot("account_avatar.png")));
    ASSERT_TRUE(driver.Press(Heads + "/Root/Pick"));
    // The choice moves at the press, before OK: the new head is marked and the first one is not.
    EXPECT_TRUE(grid->GetChild(4)->Find("Selected")->ActiveSelf());
    EXPECT_FALSE(grid->GetChild(0)->Find("Selected")->ActiveSelf());
    ASSERT_TRUE(driver.Press(Heads + "/OkBtn"));
    ASSERT_TRUE(Until([&] { return !Open(UIID::UIChangeHeadPanel); }));
    driver.Frames(3);
    // Child index 4 is saved as "5", as the saved heads count from 1.
    EXPECT_EQ(PlayerDataManager::Instance().GetUserSaveData().Avatar, "5");
    EXPECT_EQ(driver.SpriteOf(Profile + "/Head/Image"), "tou_caocao");
    // A picture address that is not https shows the default head, not the last one drawn.
    UserSaveData user = PlayerDataManager::Instance().GetUserSaveData();
    user.Avatar = "http://pictures.kingdoms.invalid/head.png";
    PlayerDataManager::Instance().SaveByJsonEx(PlayerDataConst::User, user);
    // The save above did not go through the avatar panel, so the event is pushed by hand to have
    // the open profile draw its head again.
    EventMgr::Instance().PushEvent(EventEnum::OnChangeHead);
    driver.Frames(3);
    EXPECT_EQ(driver.SpriteOf(Profile + "/Head/Image"), "tou_liubei");
    EXPECT_EQ(engine::Http::InFlight(), 0) << "not even asked for";

    // The name: 8 units refused before anything is sent, 7 sent and shown.
    ASSERT_TRUE(driver.Press(Profile + "/ChangeName"));
    ASSERT_TRUE(Until([&] { return driver.IsActive(Rename + "/OkBtn"); }));
    driver.Frames(2);
    ASSERT_TRUE(TypeInto(Rename + "/Input", "一二三四五六七八"));
    // Earlier steps may already have sent updates, so the refusal is judged by the count not
    // growing and not by its being zero.
    const int updatesBefore = Sent("/api/u/update_info");
    ASSERT_TRUE(driver.Press(Rename + "/OkBtn"));
    driver.Frames(2);
    EXPECT_TRUE(ToastShown("名字只能7个字以内"));
    EXPECT_EQ(Sent("/api/u/update_info"), updatesBefore);
    // Six characters, within the limit of seven that the toast names; the name refused above has
    // eight.
    ASSERT_TRUE(TypeInto(Rename + "/Input", "卧龙诸葛孔明"));
    driver.Seconds(2.1);  // the refusal's toast fades
    EXPECT_TRUE(driver.Screenshot(Shot("account_rename.png")));
    ASSERT_TRUE(driver.Press(Rename + "/OkBtn"));
    ASSERT_TRUE(Until([&] { return !Open(UIID::UIChangeNamePanel); }));
    EXPECT_EQ(driver.TextOf(Profile + "/Name"), "卧龙诸葛孔明");
    // Asks the server directly with the player's token, which shows that the new name was stored
    // there and not merely drawn on the profile.
    EXPECT_EQ(nlohmann::json::parse(
                  server.Call("/api/u/get_info", "", NetManager::Instance()->token))["data"]["user"]["userName"],
              "卧龙诸葛孔明");

    // The redeem code and the notice.
    ASSERT_TRUE(driver.Press(Profile + "/RedeemCode"));
    const std::string redeem = "Canvas/3/UIRedeemCode(Clone)/Window";
    ASSERT_TRUE(Until([&] { return driver.IsActive(redeem + "/OkBtn"); }));
    driver.Frames(2);
    // These nine characters bring the format toast within two frames. The ten of "ZHULU2027A"
    // below are redeemed, and that toast is awaited because it follows the server's answer.
    ASSERT_TRUE(TypeInto(redeem + "/Input", "ABCDE1234"));
    ASSERT_TRUE(driver.Press(redeem + "/OkBtn"));
    driver.Frames(2);
    EXPECT_TRUE(ToastShown("兑换码格式不对"));
    EXPECT_TRUE(driver.Screenshot(Shot("account_redeem.png")));
    ASSERT_TRUE(TypeInto(redeem + "/Input", "ZHULU2027A"));
    ASSERT_TRUE(driver.Press(redeem + "/OkBtn"));
    ASSERT_TRUE(Until([&] { return ToastShown("领取成功，请在邮箱查收"); }));
    EXPECT_TRUE(Open(UIID::UIRedeemCode)) << "the panel stays open with its text";
    EXPECT_EQ(driver.Find(redeem + "/Input")->GetComponent<engine::InputField>()->GetText(), "ZHULU2027A");
    driver.PressScreen({20, 20});  // the shade around the window
    ASSERT_TRUE(Until([&] { return !Open(UIID::UIRedeemCode); }));
    ASSERT_TRUE(driver.Press(Profile + "/Notice"));
    ASSERT_TRUE(Until([&] { return driver.IsActive("Canvas/3/UINoticePanel(Clone)/Window/CloseBtn"); }));
    // Long enough for the redeem toast to fade, so it does not cover the notice in the screenshot.
    driver.Seconds(2.1);
    EXPECT_TRUE(driver.Screenshot(Shot("account_notice.png")));
    ASSERT_TRUE(driver.Press("Canvas/3/UINoticePanel(Clone)/Window/CloseBtn"));

    // The settings: volumes saved when the panel hides, then the account change.
    ASSERT_TRUE(Until([&] { return !Open(UIID::UINoticePanel); }));
    ASSERT_TRUE(driver.Press(Profile + "/Setting"));
    ASSERT_TRUE(Until([&] { return driver.IsActive(Settings + "/ChangeAccount"); }));
    driver.Frames(2);
    engine::Slider* music = driver.Find(Settings + "/MusicRow/Music")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(music->Value(), 0.3f);
    ASSERT_TRUE(driver.Drag(Settings + "/MusicRow/Music", {168, 0}));
    // Read back from the slider and not computed from the drag, so the saved volume can be
    // compared with exactly what was chosen. It only has to have passed 0.5, starting from 0.3.
    const float chosen = music->Value();
    EXPECT_GT(chosen, 0.5f);
    driver.Seconds(2.1);  // the earlier toasts fade
    EXPECT_TRUE(driver.Screenshot(Shot("account_settings.png")));
    // The guest login has already been counted, so the check below compares with this number.
    const int loginsBefore = Sent("/api/u/login");
    ASSERT_TRUE(driver.Press(Settings + "/ChangeAccount"));
    ASSERT_TRUE(Until([&] { return driver.IsActive(Options + "/GuestBtn"); })) << "back on the channel choice";
    // A second of frames gives an unwanted automatic login time to be sent; checking at once could
    // pass before it happened.
    driver.Seconds(1);
    EXPECT_EQ(root->CurGameState(), EGameState::Login);
    EXPECT_EQ(Sent("/api/u/login"), loginsBefore) << "the new login panel does not log the old account back in";
    // The request to change accounts has to be used up by now, or it would still be standing at
    // the next login.
    EXPECT_FALSE(root->ChangeAccount());
    EXPECT_FALSE(Open(UIID::UIPlayerInfoPanel));
    EXPECT_FALSE(Open(UIID::UIMainPanel));
    EXPECT_FLOAT_EQ(PlayerDataManager::Instance().GetGameSettingSaveData().volume, chosen);
    // The logout runs on after the login panel is back, so both its call and the emptied token are
    // awaited before the server is asked about the old one.
    ASSERT_TRUE(Until([&] { return Sent("/api/u/logout") == 1 && NetManager::Instance()->token.empty(); }));
    EXPECT_EQ(nlohmann::json::parse(server.Call("/api/u/get_info", "", token))["code"], 10000)
        << "the old token is dead on the server";
    // Removed while the fixture is still alive, because the hook writes into its list.
    engine::Log::RemoveHook(sendHook);
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

TEST_F(AccountEndToEndTest, ThePrologueLeadsToTheFirstGameScreenWhichTypesItsLine)
{
    AppShell::BuildRootScene();
    ASSERT_TRUE(Until([&] { return driver.IsActive(Options + "/GuestBtn"); }));
    // The prologue is opened directly, without logging in, so the login panel is closed first to
    // leave the screen to it.
    UIManager::Instance().Close(UIID::UILoginPanel);
    UIManager::Instance().Show(UIID::UIProloguePanel, {}, nullptr, true);
    driver.Seconds(0.5);
    const std::string prologue = "Canvas/0/UIProloguePanel(Clone)";
    ASSERT_TRUE(driver.IsActive(prologue));
    EXPECT_TRUE(driver.Screenshot(Shot("account_prologue_start.png")));
    // A pair waiting for its turn is not shown half off the screen's edge.
    for (const char* waiting : {"/Picture2", "/Caption2", "/Picture3", "/Caption3"})
        EXPECT_FALSE(driver.IsActive(prologue + waiting)) << waiting;
    // Brings the total to 3.2 seconds: three pairs sliding for one second each are done at 3.0,
    // which leaves a little time to come to rest.
    driver.Seconds(2.7);
    // Each pair slid for its second and stopped where it came to rest.
    EXPECT_NEAR(driver.AnchoredPositionOf(prologue + "/Picture1").x, 0, 15);
    // The third caption belongs to the last pair, so its being in place shows that the whole
    // sequence has run. The tolerance of 15 allows for the last bit of movement.
    EXPECT_NEAR(driver.AnchoredPositionOf(prologue + "/Caption3").x, 0, 15);
    EXPECT_TRUE(driver.Screenshot(Shot("account_prologue.png")));
    driver.Seconds(2);
    const std::string first = "Canvas/3/UIFirstGamePanel(Clone)";
    ASSERT_TRUE(Until([&] { return driver.IsActive(first); }));
    EXPECT_FALSE(Open(UIID::UIProloguePanel));
    // Stops in the middle of the typing, so the text must be neither empty nor complete. Sizes are
    // in bytes: the full line has 18 characters of three bytes each, 54 in UTF-8, and the typed
    // part has to be shorter.
    driver.Seconds(1.1);
    const std::string typed = driver.TextOf(first + "/Dialog/Text");
    EXPECT_GT(typed.size(), 0u);
    EXPECT_LT(typed.size(), std::string("主公您终于来了，我们一起拯救百姓吧！").size());
    // About five seconds after the panel appeared the whole line has to be there, compared
    // character for character.
    driver.Seconds(4);
    EXPECT_EQ(driver.TextOf(first + "/Dialog/Text"), "主公您终于来了，我们一起拯救百姓吧！");
    EXPECT_TRUE(driver.Screenshot(Shot("account_first_game.png")));
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

}  // namespace
