/*
 * Follows mail through the receive list, the compose form and the sent list, and compares the rows
 * and dialogs on screen with the client's wallet and the server's records. SetUp logs a guest in
 * by clicks and seeds a second account; SendToMe and Redeem then put mail in the guest's box
 * straight through the server, before OpenMail shows the panel. What goes through Call passes the
 * client by, so a test that claims that way has to copy the result into the wallet itself. Rows
 * are addressed by position, newest at the top, so the order in which a test sends its mail
 * decides the row numbers it checks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EndToEndFixture.h"
#include "LocalGameServer.h"
#include "app/AppShell.h"
#include "core/helpers/EngineUtils.h"
#include "core/save/PlayerDataManager.h"
#include "engine/net/Http.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "net/EmailManager.h"
#include "net/NetManager.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/UIConfirmPanel.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

using Json = nlohmann::json;

const std::string Lobby = "Canvas/0/UIMainPanel(Clone)";
const std::string Window = "Canvas/1/UIEmailPanel(Clone)/Window";
const std::string Received = Window + "/ReceiveView";
const std::string Sent = Window + "/SendView";
const std::string Edit = Sent + "/Edit";
const std::string Detail = "Canvas/3/UIEmailDetailPanel(Clone)/Window";
// This points at the two-button group and not at the whole window, so waiting for it also shows
// that the dialog offers both confirm and cancel.
const std::string Dialog = "Canvas/4/UIConfirmPanel(Clone)/Window/DoubleButton";

// The mail screens of the app as a player uses them, against the local game server: the app's own
// guest (the player) and a seeded second player who writes to it.
class MailScreensEndToEndTest : public EndToEndFixture {
protected:
    // The order matters: the settings must name the local server before the root scene is built,
    // since the login that follows reads its address from them. The clock is set twice, because
    // the frames run for the login move it on.
    void SetUp() override
    {
        ASSERT_TRUE(server.Running());
        EndToEndFixture::SetUp();
        MarkTutorialDone();
        Global::LoadSettings(server.ClientSettingsPath());
        // The server stamps its mails with the real time; the device clock agrees with it.
        driver.Clock().SetUtcMillis(EngineUtils::TimeStampOf(std::chrono::system_clock::now()));
        // Fills `other` and `otherToken`, with which the tests act as the second player without a
        // second client.
        server.SeedPlayer(R"({"userName":"曹操","diamond":100,"lxFu":5})", other, otherToken);
        GameManager* root = AppShell::BuildRootScene();
        // FramesUntil is a fixture method, so it is wrapped in a lambda for the login helper,
        // which waits between its clicks.
        ASSERT_TRUE(GuestLoginByClicks([&](const std::function<bool()>& c) { return FramesUntil(c); }));
        ASSERT_TRUE(FramesUntil([&] { return root->CurGameState() == EGameState::EnterGame; }));
        ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Lobby); })) << "the lobby opens";
        ASSERT_TRUE(CloseTheWeeklyTeaser());
        // The login's clicks ran fixed-step frames: the device clock is set a little after the
        // server's again, so a mail sent now has a little less than its 30 days left.
        driver.Clock().SetUtcMillis(EngineUtils::TimeStampOf(std::chrono::system_clock::now()) + 60 * 1000);
        // The guest gets its id during the login, so it can be read only now.
        me = PlayerDataManager::Instance().PlayerId();
        ASSERT_GT(me, 0);
    }
    // The settings are global and outlive the fixture, so the usual ones are loaded again for the
    // tests that follow.
    void TearDown() override
    {
        Global::LoadSettings(Global::SettingsPath());
        EndToEndFixture::TearDown();
    }
    // Sends a request without the client. With exceptions switched off, a reply that is not JSON
    // comes back as a discarded value instead of making the parse throw.
    Json Call(const std::string& path, const Json& body, const std::string& token)
    {
        return Json::parse(server.Call(path, body.dump(), token), nullptr, false);
    }
    // Read from NetManager at the time of the call, as the token exists only once the login is
    // through.
    std::string MyToken() const { return NetManager::Instance()->token; }
    // Returns the server's result code: 0 when the code was accepted, -1 when the reply holds no
    // code at all.
    int Redeem(const std::string& code)
    {
        return Call("/api/coupon/open", {{"code", code}, {"type", 1}}, MyToken()).value("code", -1);
    }
    // Sends as the second player, with `lxFu` tickets as the only possible attachment. Returns the
    // new mail's id, or 0 when the reply's data has none, which is why callers assert that it is
    // not 0.
    int SendToMe(const std::string& content, int lxFu)
    {
        const Json body = {{"userId", me}, {"content", content}, {"ingot", 0},
                           {"diamond", 0}, {"lxFu", lxFu},       {"adCard", 0}};
        return Call("/api/mail/send", body, otherToken)["data"].value("mailId", 0);
    }
    // The shown rows of a view, top first.
    std::vector<engine::SceneObject*> Rows(const std::string& view) const
    {
        // Reads each row's own flag, not whether it is visible on screen, so the rows of a tab
        // that is hidden at the moment are counted too. The late-list test depends on that. A view
        // without its content node gives an empty list.
        std::vector<engine::SceneObject*> rows;
        if (engine::SceneObject* content = driver.Find(view + "/List/Viewport/Content"))
            for (engine::SceneObject* row : content->Children())
                if (row->ActiveSelf()) rows.push_back(row);
        return rows;
    }
    // Rows share one name, so their parts are read from the row objects themselves.
    engine::SceneObject* RowPart(const std::string& view, size_t row, const char* part) const
    {
        // The rows are gathered again at each call, because a claim or a delete changes them. A
        // row past the end gives null, like a part that is not there.
        const auto rows = Rows(view);
        return row < rows.size() ? rows[row]->Find(part) : nullptr;
    }
    // Gives an empty string when the row, the part or its text component is missing, so a
    // comparison with real text fails instead of crashing.
    std::string RowText(const std::string& view, size_t row, const char* part) const
    {
        engine::SceneObject* child = RowPart(view, row, part);
        engine::Text* text = child ? child->GetComponent<engine::Text>() : nullptr;
        return text ? text->ShownText() : std::string();
    }
    // True only if the part is visible with all its parents, so the view's tab must be the one
    // shown. False can also mean that the row or part does not exist; check the number of rows
    // first.
    bool RowShows(const std::string& view, size_t row, const char* part) const
    {
        engine::SceneObject* child = RowPart(view, row, part);
        return child && child->ActiveInHierarchy();
    }
    // The sprite may come some frames after the row, so callers run a few frames before they
    // compare the name.
    std::string RowSprite(const std::string& view, size_t row, const char* part) const
    {
        engine::SceneObject* child = RowPart(view, row, part);
        engine::Image* image = child ? child->GetComponent<engine::Image>() : nullptr;
        return image ? image->SpriteName() : std::string();
    }
    // Presses the middle of the row's rectangle on screen, since a path could not tell rows of the
    // same name apart. A failed assertion ends this helper only; the calling test goes on.
    void PressRow(const std::string& view, size_t row)
    {
        const auto rows = Rows(view);
        ASSERT_LT(row, rows.size());
        driver.PressScreen(engine::ScreenBounds(*rows[row]).Center());
    }
    // Waits until a visible toast has exactly this text; a toast that has been switched off but
    // still exists does not count.
    bool Toasted(const std::string& text)
    {
        return FramesUntil([&] {
            engine::SceneObject* canvas = engine::FindObject("Canvas");
            for (MessageTips* tips : canvas->GetComponentsInChildren<MessageTips>())
                if (tips->Object().ActiveInHierarchy() && tips->Message() == text) return true;
            return false;
        });
    }
    // Gives an empty string unless the dialog is open, so the text of a dialog closed earlier is
    // not mistaken for a new one.
    std::string DialogText() const
    {
        auto* dialog = dynamic_cast<UIConfirmPanel*>(UIManager::Instance().GetPanel(UIID::UIConfirmPanel));
        return dialog && UIManager::Instance().IsOpening(UIID::UIConfirmPanel) ? dialog->content->GetText() : "";
    }
    // The press gives the field the focus, and the typed text goes to whichever field has it.
    void TypeInto(const std::string& field, const std::string& text)
    {
        ASSERT_TRUE(driver.Press(field));
        driver.Type(text);
    }
    std::string InputText(const std::string& field) const
    {
        engine::SceneObject* object = driver.Find(field);
        engine::InputField* input = object ? object->GetComponent<engine::InputField>() : nullptr;
        return input ? input->GetText() : "<none>";
    }
    // Reads the player's state from the server itself, to check that client and server agree.
    Json ServerWallet(long long id) { return Json::parse(server.State(id)); }
    // Returns once the receive view is shown, which can be before its list has arrived; callers
    // wait for the rows themselves.
    void OpenMail()
    {
        UIManager::Instance().Show(UIID::UIEmailPanel);
        ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Received); }));
    }

    // A member of the fixture, so each test gets its own server, with no mail or used codes from
    // the test before.
    LocalGameServer server;
    long long other = 0;
    std::string otherToken;
    long long me = 0;
};

// Three mails cover the three kinds of row: a system gift, a player's gift and a plain text. Sent
// in the opposite order, they stand as rows 0, 1 and 2. Each is read, claimed and deleted, first
// one by one through the detail panel and then through the two buttons for all.
TEST_F(MailScreensEndToEndTest, TheReceivedListOpensClaimsOnceAndDeletes)
{
    // Markup in another player's text must appear as typed; if it were interpreted, the tags would
    // vanish and the text would turn red.
    const std::string tagged = "<color=#ff0000>红字</color>不该变色";
    ASSERT_NE(SendToMe(tagged, 0), 0);
    ASSERT_NE(SendToMe("送你三张岚星符", 3), 0);
    ASSERT_EQ(Redeem("ZHULU2027A"), 0);
    // The guest's starting gold is not set by this test, so the 50 from the gift is checked
    // against this amount.
    const long long ingotBefore = PlayerDataManager::Instance().GlobalConfigSaveData()->CoinBar;
    // The device an hour on from the mails: the rows read 29 whole days left however long the calls
    // above took against the frames' clock.
    driver.Clock().SetUtcMillis(EngineUtils::TimeStampOf(std::chrono::system_clock::now() + std::chrono::hours(1)));

    OpenMail();
    ASSERT_TRUE(FramesUntil([&] { return Rows(Received).size() == 3; }));
    driver.Frames(3);  // the sprites arrive
    EXPECT_EQ(driver.TextOf(Received + "/Bottom/Count"), "当前邮件:3/50");
    EXPECT_FALSE(driver.IsActive(Received + "/None"));
    EXPECT_FALSE(driver.IsActive(Sent));
    EXPECT_EQ(RowText(Received, 0, "Title"), "开服礼包");
    EXPECT_EQ(RowText(Received, 0, "Time"), "剩余29天");
    // The mail was sent without a title of its own; the row shows the first 12 characters of the
    // text and an ellipsis, so the cut falls inside the tag.
    EXPECT_EQ(RowText(Received, 2, "Title"), "<color=#ff00…") << "another player's title shows as typed";
    for (size_t row = 0; row < 3; ++row) {
        EXPECT_TRUE(RowShows(Received, row, "RedPoint")) << row;
        EXPECT_FALSE(RowShows(Received, row, "Status")) << row;
        EXPECT_EQ(RowSprite(Received, row, "Envelope"), "envelope_closed") << row;
    }
    EXPECT_TRUE(RowShows(Received, 1, "Gift"));
    EXPECT_FALSE(RowShows(Received, 2, "Gift"));
    EXPECT_TRUE(EmailManager::Instance().HasRedPoint());
    EXPECT_TRUE(driver.Screenshot(Shot("mail_list.png")));

    // The system mail: its detail, then its claim through the panel's button.
    PressRow(Received, 0);
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Detail); }));
    driver.Frames(4);
    EXPECT_EQ(driver.TextOf(Detail + "/Ribbon/Title"), "开服礼包");
    EXPECT_EQ(driver.TextOf(Detail + "/Sender"), "发件人:系统管理员");
    // The expected time is taken from the mail manager's first item, which is the mail of row 0,
    // and formatted by the app's own helper.
    EXPECT_EQ(driver.TextOf(Detail + "/Time"),
              EngineUtils::GetTimeFormat(EmailManager::Instance().EmailReceiveDic().Items()[0].gmtCreated));
    EXPECT_FALSE(driver.IsActive(Detail + "/Toer"));
    EXPECT_TRUE(driver.IsActive(Detail + "/Buttons/Get"));
    EXPECT_FALSE(driver.IsActive(Detail + "/Buttons/Delete"));
    ASSERT_TRUE(driver.IsActive(Detail + "/Awards/UICommonItem(Clone)"));
    EXPECT_EQ(driver.TextOf(Detail + "/Awards/UICommonItem(Clone)/Count"), "100");
    // Reading and claiming are marked apart: opening the mail changes the envelope at once, while
    // the red dot waits until the attachments are claimed.
    EXPECT_EQ(RowSprite(Received, 0, "Envelope"), "envelope_open") << "opened, the row redraws";
    EXPECT_TRUE(RowShows(Received, 0, "RedPoint")) << "attachments still to claim";
    EXPECT_TRUE(driver.Screenshot(Shot("mail_detail.png")));

    ASSERT_TRUE(driver.Press(Detail + "/Buttons/Get"));
    // The delete button takes the place of the claim button only after the claim went through, so
    // a mail cannot be deleted here with its gift still inside.
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Detail + "/Buttons/Delete"); }));
    EXPECT_FALSE(driver.IsActive(Detail + "/Buttons/Get"));
    EXPECT_TRUE(driver.IsActive(Detail + "/Awards/UICommonItem(Clone)/Got"));
    // A reference to the shared save data, so the later wait for the tickets sees the new amount
    // through it.
    const GlobalConfigSavaData& wallet = *PlayerDataManager::Instance().GlobalConfigSaveData();
    EXPECT_EQ(wallet.Diamond, 100);
    EXPECT_EQ(wallet.CoinBar, ingotBefore + 50);
    EXPECT_FALSE(RowShows(Received, 0, "RedPoint"));
    EXPECT_TRUE(RowShows(Received, 0, "Status"));
    EXPECT_EQ(RowSprite(Received, 0, "Status"), "status_claimed");

    ASSERT_TRUE(driver.Press(Detail + "/Buttons/Delete"));
    // With the system mail gone the others move up: the ticket mail is now row 0 and the plain one
    // row 1.
    ASSERT_TRUE(FramesUntil([&] { return Rows(Received).size() == 2; }));
    EXPECT_FALSE(driver.Exists(Detail));
    EXPECT_EQ(driver.TextOf(Received + "/Bottom/Count"), "当前邮件:2/50");

    // Another player's text shows plain, tags and all.
    PressRow(Received, 1);
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Detail); }));
    EXPECT_EQ(driver.TextOf(Detail + "/ContentBox/Text"), tagged);
    EXPECT_EQ(driver.TextOf(Detail + "/Sender"), "发件人:曹操");
    EXPECT_TRUE(driver.IsActive(Detail + "/Buttons/Delete")) << "read, nothing attached";
    EXPECT_FALSE(driver.IsActive(Detail + "/Awards"));
    ASSERT_TRUE(driver.Press(Detail + "/CloseBtn"));
    ASSERT_TRUE(FramesUntil([&] { return !driver.Exists(Detail); }));
    // A mail without attachments ends as "read" and one with them as "claimed"; the button that
    // deletes all takes both.
    EXPECT_EQ(RowSprite(Received, 1, "Status"), "status_read");
    EXPECT_FALSE(RowShows(Received, 1, "RedPoint"));

    // One key claims the tickets; one key, confirmed, deletes the read and the claimed mail.
    ASSERT_TRUE(driver.Press(Received + "/Bottom/GetAll"));
    // The plain mail has nothing to claim, so the 3 tickets must come from the remaining gift.
    // Once they are in the wallet nothing is left for the red dot.
    ASSERT_TRUE(FramesUntil([&] { return wallet.LanXingFu == 3; }));
    EXPECT_FALSE(EmailManager::Instance().HasRedPoint());
    ASSERT_TRUE(driver.Press(Received + "/Bottom/DeleteAll"));
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Dialog); }));
    EXPECT_EQ(DialogText(), "是否删除所有已读邮件?");
    ASSERT_TRUE(driver.Press(Dialog + "/ConfirmBtn1"));
    ASSERT_TRUE(FramesUntil([&] { return Rows(Received).empty(); }));
    EXPECT_EQ(driver.TextOf(Received + "/Bottom/Count"), "当前邮件:0/50");

    // The client's numbers could be right by its own arithmetic; this shows that the server booked
    // the same.
    const Json state = ServerWallet(me);
    EXPECT_EQ(state["diamond"], 100);
    EXPECT_EQ(state["lxFu"], 3);
    EXPECT_EQ(state["ingot"], ingotBefore + 50);
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

TEST_F(MailScreensEndToEndTest, ComposeChecksItsInputSendsAndKeepsTheTextWhenTheSendFails)
{
    // Diamonds, tickets and a voucher from two redeem codes, claimed on the server.
    ASSERT_EQ(Redeem("ZHULU2027A"), 0);
    ASSERT_EQ(Redeem("TAOYUAN888"), 0);
    EXPECT_EQ(Redeem("TAOYUAN888"), 20071) << "a code gives its mail once";
    // The ids are needed to claim both mails in one request.
    Json list = Call("/api/mail/list", {{"offset", 0}, {"type", 0}, {"num", 50}}, MyToken());
    std::vector<int> ids;
    for (const Json& item : list["data"]["items"]) ids.push_back(item["mailId"]);
    ASSERT_EQ(ids.size(), 2u);
    ASSERT_EQ(Call("/api/mail/claim_rewards", {{"mailIds", ids}}, MyToken())["code"], 0);
    // Another player cannot read the player's mail by its id.
    EXPECT_EQ(Call("/api/mail/detail", {{"mailId", ids[0]}}, otherToken)["code"], 20060);
    // The claim above went past the client, so its wallet is brought up to date by hand. The
    // compose form takes its limits from these three amounts.
    GlobalConfigSavaData& wallet = *PlayerDataManager::Instance().GlobalConfigSaveData();
    const Json held = ServerWallet(me);
    wallet.Diamond = held["diamond"];
    wallet.LanXingFu = held["lxFu"];
    wallet.adCard = held["adCard"];
    // Ads are waived for three days and five and a half hours more (the test clock's local time is UTC).
    const std::time_t until =
        static_cast<std::time_t>(EngineUtils::GetTimeStamp() / 1000 + 3 * 86400 + 5 * 3600 + 1800);
    // The date is written as text in UTC, the way the wallet stores it. The extra half hour (1800
    // seconds) keeps the display at 3 days and 5 hours while the test's frames use up some of the
    // time.
    std::tm utc{};
    gmtime_r(&until, &utc);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &utc);
    wallet.adExpiredDate = date;

    OpenMail();
    ASSERT_TRUE(driver.Press(Window + "/Tabs/SendTab"));
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Sent + "/None"); }));
    EXPECT_FALSE(driver.IsActive(Received));
    EXPECT_TRUE(driver.Screenshot(Shot("mail_sent_empty.png")));
    // The chosen tab's label sits 15 lower than the other's: -5 against 10.
    EXPECT_EQ(driver.AnchoredPositionOf(Window + "/Tabs/SendTab/Label").y, -5.f);
    EXPECT_EQ(driver.AnchoredPositionOf(Window + "/Tabs/ReceiveTab/Label").y, 10.f);

    // An open form is closed and opened again, so each case starts with empty fields. The cases
    // with no recipient or no text rely on it: they type nothing, and leftovers from the case
    // before would let them pass that check. An assertion failing in here leaves only the lambda.
    auto compose = [&] {
        if (driver.IsActive(Edit)) {
            ASSERT_TRUE(driver.Press(Edit + "/Close"));
        }
        ASSERT_TRUE(driver.Press(Sent + "/Bottom/Write"));
        ASSERT_TRUE(driver.IsActive(Edit));
    };
    struct Case {
        std::string to, text;
        int64_t diamonds;
        const char* toast;  // none: the confirmation opens
    };
    // The character takes three bytes in UTF-8, so this text is 150 bytes long and still allowed:
    // the limit counts characters and not bytes.
    std::string fifty;
    for (int i = 0; i < 50; ++i) fifty += "字";
    // The rows follow the order of the form's checks: recipient, own id, length, diamonds. Each
    // row has valid input for the checks before the one it tests. The last three stand at the
    // limits: 51 characters are refused, 50 pass, 9 diamonds are too few and 10 are just enough.
    const Case cases[] = {
        {"", "你好", 100, "请输入用户ID！"},
        {"99999999999", "你好", 100, "请输入用户ID！"},
        {"0", "你好", 100, "请输入用户ID！"},
        {std::to_string(me), "你好", 100, "不能发给自己！"},
        {std::to_string(other), "", 100, "请输入50字以内！"},
        {std::to_string(other), fifty + "字", 100, "请输入50字以内！"},
        {std::to_string(other), fifty, 9, "钻石不足！"},
        {std::to_string(other), fifty, 10, nullptr},
    };
    const char* lastToast = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to + " / " + c.text);
        // A toast like the one before shows only once that one has faded.
        if (c.toast && lastToast && std::string(c.toast) == lastToast) driver.Seconds(2.1);
        // Null after a case without a toast, so the case after it has nothing to wait for.
        lastToast = c.toast;
        // Changes the client's copy alone. That is enough, since the form checks the amount before
        // anything is sent.
        wallet.Diamond = c.diamonds;
        compose();
        if (!c.to.empty()) TypeInto(Edit + "/ToInput", c.to);
        if (!c.text.empty()) TypeInto(Edit + "/ContentInput", c.text);
        ASSERT_TRUE(driver.Press(Edit + "/Send"));
        if (c.toast) {
            EXPECT_TRUE(Toasted(c.toast));
            EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIConfirmPanel));
        } else {
            ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Dialog); }));
            EXPECT_EQ(DialogText(), "是否消耗10钻石发送邮件");
            // Cancelled, so this case sends no mail and the server's balance stays as it was for
            // the sends below.
            ASSERT_TRUE(driver.Press(Dialog + "/CancelBtn1"));
        }
    }
    wallet.Diamond = held["diamond"];

    // The steppers stay between 0 and what the wallet holds.
    compose();
    EXPECT_EQ(driver.TextOf(Edit + "/Wallet/Diamond/Count"), std::to_string(wallet.Diamond));
    EXPECT_EQ(driver.TextOf(Edit + "/Wallet/Tickets/Count"), "5");
    EXPECT_TRUE(driver.IsActive(Edit + "/AdFree"));
    EXPECT_EQ(driver.TextOf(Edit + "/AdFree/Time"), "3天5时");
    // Seven presses against 5 tickets held: the amount must stop at 5, and seven presses back must
    // stop at 0 and not go below.
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(driver.Press(Edit + "/Tickets/Plus"));
    EXPECT_EQ(InputText(Edit + "/Tickets/Amount"), "5");
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(driver.Press(Edit + "/Tickets/Minus"));
    EXPECT_EQ(InputText(Edit + "/Tickets/Amount"), "0");
    ASSERT_TRUE(driver.Press(Edit + "/Tickets/Plus"));
    ASSERT_TRUE(driver.Press(Edit + "/Tickets/Plus"));
    ASSERT_TRUE(driver.Press(Edit + "/Vouchers/Plus"));
    ASSERT_TRUE(driver.Press(Edit + "/Vouchers/Plus"));
    // Two presses, but the wallet holds a single voucher, so the amount stays at 1.
    EXPECT_EQ(InputText(Edit + "/Vouchers/Amount"), "1");
    TypeInto(Edit + "/ToInput", std::to_string(other));
    TypeInto(Edit + "/ContentInput", "<b>粗体</b>：两张岚星符，一张免广券，请查收");
    driver.Seconds(2.1);  // the toasts of the checks have faded
    EXPECT_TRUE(driver.Screenshot(Shot("mail_compose.png")));

    // Lost four times: the player is told, the text stays, nothing was charged.
    ASSERT_NE(server.Control("/test/fault", R"({"path":"/api/mail/send","kind":"drop","count":4})").find("ok"),
              std::string::npos);
    // The dropped replies are used up by this one send, as the next attempt has to succeed.
    ASSERT_TRUE(driver.Press(Edit + "/Send"));
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Dialog); }));
    ASSERT_TRUE(driver.Press(Dialog + "/ConfirmBtn1"));
    EXPECT_TRUE(Toasted("邮件发送失败，请检查网络后重试"));
    ASSERT_TRUE(driver.IsActive(Edit));
    EXPECT_EQ(InputText(Edit + "/ToInput"), std::to_string(other));
    EXPECT_EQ(InputText(Edit + "/ContentInput"), "<b>粗体</b>：两张岚星符，一张免广券，请查收");
    // Asked of the server, because the client's wallet alone would not show whether a lost request
    // had been charged.
    EXPECT_EQ(ServerWallet(me)["diamond"], held["diamond"]);

    // Sent: the panel closes, the wallet comes from the server, the other player has the mail.
    ASSERT_TRUE(driver.Press(Edit + "/Send"));
    // Nothing is typed again before this second attempt; the mail that arrives is made of the text
    // and amounts the form kept.
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Dialog); }));
    ASSERT_TRUE(driver.Press(Dialog + "/ConfirmBtn1"));
    EXPECT_TRUE(Toasted("邮件发送成功！"));
    ASSERT_TRUE(FramesUntil([&] { return !UIManager::Instance().IsOpening(UIID::UIEmailPanel); }));
    // The mail costs 10 diamonds; the two attached tickets leave 5 - 2 = 3.
    ASSERT_TRUE(FramesUntil([&] { return wallet.Diamond == held["diamond"].get<int64_t>() - 10; }));
    EXPECT_EQ(wallet.LanXingFu, 3);
    Json theirs = Call("/api/mail/list", {{"offset", 0}, {"type", 0}, {"num", 50}}, otherToken)["data"]["items"];
    ASSERT_EQ(theirs.size(), 1u);
    Json detail = Call("/api/mail/detail", {{"mailId", theirs[0]["mailId"]}}, otherToken)["data"];
    EXPECT_EQ(detail["content"], "<b>粗体</b>：两张岚星符，一张免广券，请查收");
    // Type 3 stands for the two tickets and type 6 for the voucher; the amounts left at 0 give no
    // entry.
    EXPECT_EQ(detail["attachments"], Json::parse(R"([{"type":3,"num":2},{"type":6,"num":1}])"));

    // The sent mail in the sent tab: its detail names the recipient and offers no claim.
    OpenMail();
    ASSERT_TRUE(driver.Press(Window + "/Tabs/SendTab"));
    ASSERT_TRUE(FramesUntil([&] { return Rows(Sent).size() == 1; }));
    driver.Frames(3);
    EXPECT_EQ(RowSprite(Sent, 0, "Status"), "status_sent");
    EXPECT_FALSE(RowShows(Sent, 0, "RedPoint"));
    EXPECT_TRUE(driver.Screenshot(Shot("mail_sent.png")));
    PressRow(Sent, 0);
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Detail); }));
    // The recipient line belongs to sent mail; the detail of a received one hides it.
    EXPECT_EQ(driver.TextOf(Detail + "/Toer"), "收件人Id:" + std::to_string(other));
    EXPECT_FALSE(driver.IsActive(Detail + "/Buttons/Get"));
    EXPECT_TRUE(driver.IsActive(Detail + "/Buttons/Delete"));
    driver.Frames(3);
    EXPECT_FALSE(driver.IsActive(Detail + "/Buttons/Get")) << "nor after its refresh";

    ASSERT_TRUE(driver.Press(Detail + "/CloseBtn"));
    ASSERT_TRUE(FramesUntil([&] { return !driver.Exists(Detail); }));
    // This clears the sender's list only: the server must keep the recipient's copy, which is
    // checked below through the other token.
    ASSERT_TRUE(driver.Press(Sent + "/Bottom/DeleteAll"));
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Dialog); }));
    EXPECT_EQ(DialogText(), "是否删除所有已发送邮件?");
    ASSERT_TRUE(driver.Press(Dialog + "/ConfirmBtn1"));
    ASSERT_TRUE(FramesUntil([&] { return Rows(Sent).empty(); }));
    EXPECT_EQ(driver.TextOf(Sent + "/Bottom/Count"), "当前邮件:0/50");
    EXPECT_EQ(Call("/api/mail/list", {{"offset", 0}, {"type", 0}, {"num", 50}}, otherToken)["data"]["items"].size(), 1u)
        << "the recipient keeps the mail";

    // A refused send keeps the text too.
    compose();
    // No player has this id, but the form cannot know that; the refusal comes from the server
    // after the confirmation.
    TypeInto(Edit + "/ToInput", "999999");
    TypeInto(Edit + "/ContentInput", "寄往远方");
    ASSERT_TRUE(driver.Press(Edit + "/Send"));
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Dialog); }));
    ASSERT_TRUE(driver.Press(Dialog + "/ConfirmBtn1"));
    // The refusal appears in the same dialog panel as the question just confirmed, so the wait is
    // for its text and not merely for an open dialog.
    ASSERT_TRUE(FramesUntil([&] { return DialogText() == "收件人不存在"; }));
    EXPECT_TRUE(driver.IsActive(Edit));
    EXPECT_EQ(InputText(Edit + "/ContentInput"), "寄往远方");
    // The dropped and refused sends above log errors of their own. Only those of the send request
    // are let through; an error from elsewhere still fails the test.
    for (const std::string& error : errors)
        if (error.find("/api/mail/send responseCode") == std::string::npos) ADD_FAILURE() << error;
}

// A tab's list that comes after the player turned to the other tab fills its view and leaves the tab
// the player is on: the rows under the player's finger are the ones the tab names.
TEST_F(MailScreensEndToEndTest, AListThatComesLateLeavesTheTabThePlayerTurnedTo)
{
    // Prepares two received mails and one sent mail, so the row count alone tells which list has
    // filled which view.
    ASSERT_NE(SendToMe("先到的信", 0), 0);
    ASSERT_EQ(Redeem("ZHULU2027A"), 0);
    Json list = Call("/api/mail/list", {{"offset", 0}, {"type", 0}, {"num", 50}}, MyToken());
    std::vector<int> ids;
    for (const Json& item : list["data"]["items"]) ids.push_back(item["mailId"]);
    ASSERT_EQ(Call("/api/mail/claim_rewards", {{"mailIds", ids}}, MyToken())["code"], 0);
    const Json mail = {{"userId", other}, {"content", "寄出的信"}, {"ingot", 0}, {"diamond", 0}, {"lxFu", 0},
                       {"adCard", 0}};
    ASSERT_EQ(Call("/api/mail/send", mail, MyToken())["code"], 0);
    // The lobby's own calls are over, so the next list asked for is the panel's.
    ASSERT_TRUE(FramesUntil([] { return engine::Http::InFlight() == 0; }));
    // Holds back the answer to the list request that comes next by 300 ms. It has to be armed
    // right before the step that asks for the list meant to be late, or another request would take
    // the delay.
    const auto lateList = [&] {
        ASSERT_NE(server.Control("/test/fault", R"({"path":"/api/mail/list","kind":"delay","delayMs":300})").find("ok"),
                  std::string::npos);
    };

    // The received list comes after the sent one: the sent tab stays on screen.
    lateList();
    OpenMail();
    // Pressed without waiting for rows, so the received list is still on its way when the tab
    // changes.
    ASSERT_TRUE(driver.Press(Window + "/Tabs/SendTab"));
    // Both lists must have arrived before the tabs are checked; the received rows are counted
    // although their view is hidden.
    ASSERT_TRUE(FramesUntil([&] { return Rows(Sent).size() == 1 && Rows(Received).size() == 2; }));
    EXPECT_TRUE(driver.IsActive(Sent));
    EXPECT_FALSE(driver.IsActive(Received));
    // The press goes to a place on the screen, so it proves which list lies there: only a sent
    // mail's detail shows the recipient line.
    PressRow(Sent, 0);
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Detail); }));
    EXPECT_TRUE(driver.IsActive(Detail + "/Toer"));
    EXPECT_EQ(driver.TextOf(Detail + "/Toer"), "收件人Id:" + std::to_string(other));
    ASSERT_TRUE(driver.Press(Detail + "/CloseBtn"));
    ASSERT_TRUE(FramesUntil([&] { return !driver.Exists(Detail); }));
    // Closed so that the second half begins with a newly opened panel on the receive tab.
    UIManager::Instance().Close(UIID::UIEmailPanel);
    driver.Frames(2);

    // The sent list comes after the player turned back: the received tab stays on screen.
    OpenMail();
    // The received list must be in before the delay is armed, so that the delay falls on the sent
    // list.
    ASSERT_TRUE(FramesUntil([&] { return Rows(Received).size() == 2; }));
    lateList();
    ASSERT_TRUE(driver.Press(Window + "/Tabs/SendTab"));
    // The return follows at once, while the sent list is still held back; its rows then fill the
    // hidden view without bringing it to the front.
    ASSERT_TRUE(driver.Press(Window + "/Tabs/ReceiveTab"));
    ASSERT_TRUE(FramesUntil([&] { return Rows(Sent).size() == 1; }));
    EXPECT_TRUE(driver.IsActive(Received));
    EXPECT_FALSE(driver.IsActive(Sent));
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

}  // namespace
