/*
 * Tests the mail client in two layers. The rules fixture feeds hand-made lists to ApplyList under
 * a test clock and checks red point, one-key picks, map order and lifetime texts without a server.
 * The second fixture logs in a recipient on the local server, lets a seeded second player send
 * mails, and records the client's refresh events as text lines. There a call is made, frames run
 * until its effect shows, and then events, local maps, wallet and server state are compared.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "NetFixture.h"
#include "core/events/EventMgr.h"
#include "core/save/PlayerDataManager.h"
#include "net/EmailManager.h"

namespace {

using Json = nlohmann::json;

// Builds a mail with the fields the rules read. In the tests below status 0 is unread, 1 read, 2
// claimed and -1 marked as deleted.
S2CEmailItem Mail(int id, bool hasAttachments, int status)
{
    S2CEmailItem item;
    item.mailId = id;
    item.title = "邮件" + std::to_string(id);
    item.hasAttachments = hasAttachments;
    item.status = status;
    return item;
}

S2CEmail ListOf(std::vector<S2CEmailItem> items)
{
    S2CEmail answer;
    answer.items = std::move(items);
    return answer;
}

class EmailManagerRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Singletons left by an earlier test go first, so the manager that mail() creates starts
        // with empty maps.
        ResetSingletonsForTests();
        engine::Time::SetClock(clock);
    }
    void TearDown() override
    {
        // Takes the test clock out again, so later tests do not run on the time of this one.
        engine::Time::SetClock(nullptr);
        ResetSingletonsForTests();
    }
    std::shared_ptr<engine::TestClock> clock = std::make_shared<engine::TestClock>();
    // Made after the reset of SetUp.
    EmailManager& mail() { return EmailManager::Instance(); }
};

TEST_F(EmailManagerRulesTest, TheRedPointAndTheOneKeyOperationsPickByAttachmentsAndStatus)
{
    struct Case {
        bool hasAttachments;
        int status;
        bool redPoint, claimable, finished;
    };
    // A mail without attachments lights the red point at status 0 and is finished at 1. One with
    // attachments lights it and stays claimable until status 2, and is finished at 2. So a read
    // mail with an unclaimed gift, {true, 1}, is not offered for deletion.
    const Case cases[] = {
        {false, 0, true, false, false},  // unread: never deleted by the one-key delete
        {false, 1, false, false, true}, {false, 2, false, false, false}, {true, 0, true, true, false},
        {true, 1, true, true, false},   {true, 2, false, false, true},   {true, -1, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hasAttachments) + " " + std::to_string(c.status));
        // ApplyList replaces the list before it, so each row sees one mail, id 7, and nothing left
        // by the row above.
        mail().ApplyList(EmailManager::Received, ListOf({Mail(7, c.hasAttachments, c.status)}));
        EXPECT_EQ(mail().HasRedPoint(), c.redPoint);
        EXPECT_EQ(mail().ClaimableIds(), c.claimable ? std::vector<int>{7} : std::vector<int>{});
        EXPECT_EQ(mail().FinishedIds(EmailManager::Received), c.finished ? std::vector<int>{7} : std::vector<int>{});
    }
    // One unread mail among read ones is enough for the red point; in the next list both mails are
    // finished and it goes out.
    mail().ApplyList(EmailManager::Received, ListOf({Mail(1, false, 1), Mail(2, false, 0)}));
    EXPECT_TRUE(mail().HasRedPoint());
    mail().ApplyList(EmailManager::Received, ListOf({Mail(1, false, 1), Mail(2, true, 2)}));
    EXPECT_FALSE(mail().HasRedPoint());
    mail().ApplyList(EmailManager::Received, ListOf({}));
    EXPECT_FALSE(mail().HasRedPoint());

    // Every sent mail is deleted by the sent tab's one-key delete, in map order.
    mail().ApplyList(EmailManager::Sent, ListOf({Mail(9, true, 0), Mail(4, false, 0)}));
    EXPECT_EQ(mail().FinishedIds(EmailManager::Sent), (std::vector<int>{9, 4}));
    // A type that is neither received nor sent gives an empty list.
    EXPECT_TRUE(mail().FinishedIds(5).empty());
}

TEST_F(EmailManagerRulesTest, TheMapsKeepTheAnswerOrderAndOneEntryPerId)
{
    // Repeats id 3 with another title. Of the four mails sent in, three entries remain: the later
    // one takes over the values but keeps the place of the first, index 1, between 5 and 8.
    S2CEmailItem later = Mail(3, true, 1);
    later.title = "后来的";
    mail().ApplyList(EmailManager::Received, ListOf({Mail(5, false, 0), Mail(3, true, 0), Mail(8, false, 0), later}));
    const auto& items = mail().EmailReceiveDic().Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].mailId, 3);
    EXPECT_EQ(items[1].title, "后来的");
    EXPECT_EQ(mail().Item(0, 8)->mailId, 8);

    mail().ApplyList(EmailManager::Sent, ListOf({Mail(11, false, 0), Mail(12, false, 0)}));
    // The type is found by looking the id up in both maps: 0 for received, 1 for sent, -1 when
    // neither has it.
    EXPECT_EQ(mail().GetTypeByEmailId(3), 0);
    EXPECT_EQ(mail().GetTypeByEmailId(12), 1);
    EXPECT_EQ(mail().GetTypeByEmailId(99), -1);
    EXPECT_EQ(mail().Item(1, 99), nullptr);
    EXPECT_EQ(mail().Item(1, 3), nullptr) << "type 1 reads the sent map only";
    mail().RemoveSendDic(12);
    EXPECT_EQ(mail().EmailSendDic().Count(), 1);
    // Removing an id that is already gone changes nothing.
    mail().RemoveSendDic(12);
    EXPECT_EQ(mail().EmailSendDic().Count(), 1);
    mail().Clear();
    EXPECT_TRUE(mail().EmailReceiveDic().Empty());
    EXPECT_TRUE(mail().EmailSendDic().Empty());
}

TEST_F(EmailManagerRulesTest, TheRemainingLifetimeInDaysHoursOrLessThanAnHour)
{
    // Creation times are in seconds, so the clock's milliseconds are divided by 1000.
    const int64_t now = clock->UtcMillis() / 1000;
    const int64_t day = 86400, hour = 3600, minute = 60;
    struct Case {
        int64_t created;
        std::string text;
    };
    // A mail lives 30 days and the remainder is rounded down to its largest unit. Created 29 days
    // and 30 minutes ago, it has 23 hours 30 minutes left and shows 23 hours; one second old, it
    // shows 29 days. The half hours keep the rows away from the boundaries. A mail past its 30
    // days reads like one in its last hour.
    const Case cases[] = {
        {now - 1, "剩余29天"},
        {now - (29 * day + 30 * minute), "剩余23小时"},
        {now - (29 * day + 22 * hour + 30 * minute), "剩余1小时"},
        {now - (29 * day + 23 * hour + 30 * minute), "不足1小时"},
        {now - 31 * day, "不足1小时"},
        // Times no mail can have show nothing, and never overflow.
        {-5, ""},
        {std::numeric_limits<int64_t>::max(), ""},
        {std::numeric_limits<int64_t>::min(), ""},
        {253402300800, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(EmailManager::GetRemainTimeFormat(c.created), c.text) << c.created;
}

// The mail client against a real server, the client logged in as the recipient.
class EmailManagerTest : public NetFixture {
protected:
    void SetUp() override
    {
        NetFixture::SetUp();
        // The server stamps mails with the real time.
        clock->SetUtcMillis(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
        // Creates the sending player on the server and fills senderId and senderToken; the client
        // itself is logged in as the recipient on the next line.
        server.SeedPlayer(R"({"userName":"曹操","diamond":50,"lxFu":4})", senderId, senderToken);
        LogIn(R"({"userName":"刘备","diamond":5})");
        PlayerDataManager::Instance().SetPlayerId(playerId);
        EventMgr::Instance().RegistEvent(EventEnum::RefreshMail, EventBinding(this, &EmailManagerTest::OnMail));
        EventMgr::Instance().RegistEvent(EventEnum::RefreshMailAll, EventBinding(this, &EmailManagerTest::OnMails));
        EventMgr::Instance().RegistEvent(EventEnum::RefreshMailRedPoint, EventBinding(this, &EmailManagerTest::OnDot));
    }
    // Writes type and id as one line, such as "mail 0 7", so that a test can compare kind,
    // arguments and order of events in one vector.
    void OnMail(const engine::Args& args)
    {
        events.push_back("mail " + std::to_string(args.Get<int>(0)) + " " + std::to_string(args.Get<int>(1)));
    }
    void OnMails(const engine::Args& args)
    {
        std::string line = "mails " + std::to_string(args.Get<int>(0));
        for (int id : args.Get<std::vector<int>>(1)) line += " " + std::to_string(id);
        events.push_back(line);
    }
    void OnDot(const engine::Args&) { events.push_back("dot"); }

    // Calls the server directly with the sender's token, past the client under test, so the mail
    // becomes known to the client through its next list. Gives 0 when the answer has no mailId,
    // which the tests check before they use the id.
    int SendFromOther(const std::string& content, int lxFu)
    {
        const Json body = {{"userId", playerId}, {"content", content}, {"ingot", 0},
                           {"diamond", 0},       {"lxFu", lxFu},       {"adCard", 0}};
        Json answer = Json::parse(server.Call("/api/mail/send", body.dump(), senderToken));
        return answer["data"].value("mailId", 0);
    }
    bool Listed(int type = 0)
    {
        // Turns true in the callback; if the list never arrives, FramesUntil gives false and the
        // test's ASSERT_TRUE stops there.
        bool done = false;
        EmailManager::Instance().GetMailList(type, [&] { done = true; });
        return FramesUntil([&] { return done; });
    }
    GlobalConfigSavaData& Wallet() { return *PlayerDataManager::Instance().GlobalConfigSaveData(); }
    bool Idle()
    {
        // For calls that may end without an event, or where several answers have to be in before
        // the checks.
        return FramesUntil([] { return engine::Http::InFlight() == 0; });
    }
    // Until the transport has given the path up after its four attempts.
    bool GaveUp(const std::string& path)
    {
        // Searches the whole log, so an earlier give-up line for the same path would end the wait
        // at once.
        return FramesUntil([&] { return log.Contains(path + " responseCode"); });
    }

    long long senderId = 0;
    std::string senderToken;
    std::vector<std::string> events;
    EmailManager& mail() { return EmailManager::Instance(); }
};

TEST_F(EmailManagerTest, ListOpenClaimOnceAndDeleteAgainstTheServer)
{
    const int letter = SendFromOther("来我营中一叙", 0);
    // Sent second, so it comes first in the list; the order of the ids in the events further down
    // depends on this.
    const int gift = SendFromOther("送你岚星符", 3);
    ASSERT_NE(letter, 0);
    ASSERT_NE(gift, 0);
    ASSERT_TRUE(Listed());
    ASSERT_EQ(mail().EmailReceiveDic().Count(), 2);
    EXPECT_EQ(mail().EmailReceiveDic().Items()[0].mailId, gift) << "the newest first, as the server lists them";
    EXPECT_EQ(mail().EmailReceiveDic().Items()[0].senderNick, "曹操");
    EXPECT_EQ(events, (std::vector<std::string>{"dot"}));
    EXPECT_TRUE(mail().HasRedPoint());

    events.clear();
    mail().GetMailDetail(letter);
    ASSERT_TRUE(FramesUntil([&] { return !events.empty(); }));
    EXPECT_EQ(mail().Item(0, letter)->status, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"mail 0 " + std::to_string(letter), "dot"}));
    EXPECT_TRUE(log.Contains("未注册UI -->43")) << "the detail panel was asked for";

    events.clear();
    mail().GetMailRewards(gift);
    mail().GetMailRewards(gift);  // a double tap: the server grants once
    // Waits for both claims, not for the first event, because a second grant would show up with
    // the second answer.
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Wallet().LanXingFu, 3);
    EXPECT_EQ(State()["lxFu"], 3);
    EXPECT_EQ(mail().Item(0, gift)->status, 2);
    EXPECT_FALSE(mail().HasRedPoint());
    EXPECT_EQ(events.front(), "mail 0 " + std::to_string(gift));

    events.clear();
    // Both mails count as finished by now: the letter has no attachment and was read, the gift was
    // claimed.
    mail().OneKeyDeleteMails(0);
    ASSERT_TRUE(FramesUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events,
              (std::vector<std::string>{"mails 0 " + std::to_string(gift) + " " + std::to_string(letter), "dot"}));
    EXPECT_EQ(mail().Item(0, gift)->status, -1) << "marked, left for the panel to remove";
    EXPECT_EQ(mail().Item(0, letter)->status, -1);
    ASSERT_TRUE(Listed());
    EXPECT_TRUE(mail().EmailReceiveDic().Empty()) << "gone on the server too";
}

TEST_F(EmailManagerTest, OneKeyClaimTakesEveryUnclaimedAttachmentInOneRequest)
{
    const int first = SendFromOther("一", 1);
    const int second = SendFromOther("二", 2);
    // Has nothing to claim, so its id must be missing from the event, and the wallet rises by 1 +
    // 2 = 3.
    SendFromOther("三", 0);
    ASSERT_TRUE(Listed());
    events.clear();
    mail().OneKeyGetRewards();
    ASSERT_TRUE(FramesUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events,
              (std::vector<std::string>{"mails 0 " + std::to_string(second) + " " + std::to_string(first), "dot"}));
    EXPECT_EQ(Wallet().LanXingFu, 3);
    EXPECT_EQ(State()["lxFu"], 3);
    events.clear();
    mail().OneKeyGetRewards();  // nothing left: nothing is sent
    Frames(5);
    EXPECT_EQ(engine::Http::InFlight(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(EmailManagerTest, ALostOrRefusedCallChangesNothing)
{
    const int gift = SendFromOther("送你岚星符", 2);
    ASSERT_TRUE(Listed());
    events.clear();
    // Four drops cover the first attempt and its three resends. With fewer, a resend would be
    // answered and the gift claimed.
    Fault(R"({"path":"/api/mail/claim_rewards","kind":"drop","count":4})");
    mail().GetMailRewards(gift);
    ASSERT_TRUE(GaveUp("/api/mail/claim_rewards"));
    EXPECT_EQ(mail().Item(0, gift)->status, 0);
    EXPECT_EQ(Wallet().LanXingFu, 0);

    Fault(R"({"path":"/api/mail/detail","kind":"code","code":20060,"message":"邮件不存在"})");
    mail().GetMailDetail(gift);
    ASSERT_TRUE(FramesUntil([&] { return !DialogShown().empty(); }));
    EXPECT_EQ(DialogShown(), "0 提示 邮件不存在");
    EXPECT_EQ(mail().Item(0, gift)->status, 0);
    EXPECT_TRUE(events.empty());

    // A detail that arrives after the maps were emptied (a new lobby entry) opens nothing.
    CloseDialog();
    mail().GetMailDetail(gift);
    // Runs before any further frame, so the maps are already empty when the detail answer is
    // handled.
    mail().Clear();
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(log.Contains("未注册UI -->43"));
}

TEST_F(EmailManagerTest, SendingTellsTheCallerOfALossOrARefusal)
{
    // Logs in a third player, with playerId now his. So State() reads his wallet, and the mail to
    // playerId below is one to himself.
    LogIn(R"({"userName":"孙权","diamond":30,"ingot":8})");
    int sent = 0, lost = 0, refused = 0;
    auto send = [&](long long to, std::vector<S2CAttachements> attachments) {
        net->SendMail(
            to, "借荆州", attachments, [&] { ++sent; }, [&] { ++lost; }, [&] { ++refused; });
    };
    // Types 1 and 4: only the gold bars travel.
    send(senderId, {{1, 5}, {4, 7}});
    ASSERT_TRUE(FramesUntil([&] { return sent == 1; }));
    EXPECT_EQ(ToastsShown("邮件发送成功！"), 1);
    // Gold bars fall by the 5 attached, 8 - 5 = 3, and the sending takes 10 diamonds, 30 - 10 =
    // 20. The diamonds are still 20 after the refused and the lost mail, so neither of those was
    // charged.
    EXPECT_EQ(State()["ingot"], 3);
    EXPECT_EQ(State()["diamond"], 20);

    send(playerId, {});
    ASSERT_TRUE(FramesUntil([&] { return refused == 1; }));
    EXPECT_EQ(DialogShown(), "0 提示 不能发给自己！");
    CloseDialog();

    Fault(R"({"path":"/api/mail/send","kind":"drop","count":4})");
    send(senderId, {});
    ASSERT_TRUE(FramesUntil([&] { return lost == 1; }));
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(State()["diamond"], 20);

    // The wallet refresh after a send, lost, says nothing of a failed login.
    Fault(R"({"path":"/api/u/get_info","kind":"drop","count":4})");
    // The callback must not run, as every attempt is dropped; if it did, the test would fail
    // there.
    net->GetUserInfo([](const LanXingFuNet::S2CUserInfo&) { ADD_FAILURE() << "lost"; }, false);
    ASSERT_TRUE(GaveUp("/api/u/get_info"));
    Frames(2);
    EXPECT_EQ(DialogShown(), "");
}

}  // namespace
