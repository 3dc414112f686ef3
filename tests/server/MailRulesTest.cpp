/*
 * Drives the mail and coupon endpoints of a real server process and checks both the answer codes
 * and what the wallets hold afterwards. The fixture is built anew for each test, so a server, its
 * store and the players a and b are never shared between tests. Helpers wrap the encrypted player
 * calls, while wallets are read and the clock is moved through the server's test control. Coupon
 * tests without the fixture load the table directly, first from the shipped file and then from
 * broken ones. Mail status runs 0, 1, 2: unopened, opened, claimed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "LocalGameServer.h"
#include "ServerOnStore.h"
#include "protocol/ApiPaths.h"
#include "protocol/TextLength.h"
#include "server/CouponTable.h"

namespace {

using Json = nlohmann::json;

struct Player {
    long long id = 0;
    std::string token;
};

// Mail between two seeded players and from the system, through the encrypted API of a real server.
class MailRulesTest : public ::testing::TestWithParam<StoreKind> {
protected:
    MailRulesTest() : server(OnStore(GetParam())) {}

    void SetUp() override
    {
        // This has to come before the Running() check. Without a PostgreSQL cluster OnStore hands
        // back the options with no store set, so the server could start as it does for SQLite and
        // the PostgreSQL run would pass without touching PostgreSQL.
        ASSERT_EQ(StoreUnavailable(GetParam()), "");
        ASSERT_TRUE(server.Running());
        // The name has eight characters, one more than a mail carries, so the cut shows. Fields
        // left out of the seed count as 0: b starts with no ingot, lxFu or adCard.
        server.SeedPlayer(R"({"userName":"曹孟德的长名字啊","diamond":100,"ingot":20,"lxFu":5,"adCard":2})", a.id,
                          a.token);
        server.SeedPlayer(R"({"userName":"刘玄德","diamond":3})", b.id, b.token);
    }
    // A failed transport or decryption arrives here as an empty string, which does not parse to an
    // object. That is recorded as a failure, and the empty object returned lets the test go on,
    // with Code giving -1. An empty requestId sends no request id at all.
    Json Call(const Player& who, std::string_view path, const Json& body, const std::string& requestId = "")
    {
        const std::string plain = server.Call(std::string(path), body.dump(), who.token, requestId);
        Json envelope = Json::parse(plain, nullptr, false);
        EXPECT_TRUE(envelope.is_object()) << path << " answered " << plain;
        return envelope.is_object() ? envelope : Json::object();
    }
    // The fallback is -1 because 0 means success; an envelope without a code must not pass for
    // one.
    static int Code(const Json& envelope) { return envelope.value("code", -1); }
    // Reads the stored state through the test control rather than the player's API, and keeps just
    // the four amounts a mail can carry, so that two wallets can be compared whole.
    Json Wallet(const Player& who)
    {
        Json state = Json::parse(server.State(who.id));
        return {{"ingot", state["ingot"]},
                {"diamond", state["diamond"]},
                {"lxFu", state["lxFu"]},
                {"adCard", state["adCard"]}};
    }
    // Type 0 lists the mails a player received, type 1 the ones the player sent. One page of 50 is
    // more than any test here creates.
    Json List(const Player& who, int type)
    {
        return Call(who, ApiPaths::MailList, {{"offset", 0}, {"type", type}, {"num", 50}});
    }
    // Ingot and diamond are sent as 0, so any diamonds that leave the sender are the fee and not
    // an attachment.
    Json Send(const Player& from, long long to, const std::string& content, long long lxFu = 0, long long adCard = 0)
    {
        return Call(
            from, ApiPaths::MailSend,
            {{"userId", to}, {"content", content}, {"ingot", 0}, {"diamond", 0}, {"lxFu", lxFu}, {"adCard", adCard}});
    }
    int Redeem(const Player& who, const std::string& code)
    {
        return Code(Call(who, ApiPaths::CouponOpen, {{"code", code}, {"type", 1}}));
    }
    // An unanswered control call returns an empty string, which lacks "ok" and fails here. The
    // ASSERT leaves only this helper; the calling test carries on.
    void ShiftClock(long long seconds)
    {
        ASSERT_NE(server.Control("/test/clock", Json{{"offsetSeconds", seconds}}.dump()).find("ok"), std::string::npos);
    }

    LocalGameServer server;
    Player a, b;
};

TEST_P(MailRulesTest, APlayerSendsAMailTheOtherReadsAndClaimsItOnce)
{
    Json sent = Send(a, b.id, "明日午时，许都城下相见。", 3, 1);
    ASSERT_EQ(Code(sent), 0) << sent.dump();
    const int mailId = sent["data"]["mailId"];
    // Ten diamonds for the sending, the attached tickets and vouchers leave the sender.
    EXPECT_EQ(Wallet(a), Json::parse(R"({"ingot":20,"diamond":90,"lxFu":2,"adCard":1})"));

    Json received = List(b, 0)["data"]["items"];
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["mailId"], mailId);
    EXPECT_EQ(received[0]["sender"], a.id);
    EXPECT_EQ(received[0]["senderNick"], "曹孟德的长名字") << "the name is carried cut to seven";
    EXPECT_EQ(received[0]["title"], "明日午时，许都城下相见。");
    EXPECT_EQ(received[0]["status"], 0);
    EXPECT_EQ(received[0]["hasAttachments"], true);
    ASSERT_EQ(List(a, 1)["data"]["items"].size(), 1u);
    EXPECT_TRUE(List(a, 0)["data"]["items"].empty());

    Json detail = Call(b, ApiPaths::MailDetail, {{"mailId", mailId}})["data"];
    EXPECT_EQ(detail["status"], 1) << "opening marks it read";
    EXPECT_EQ(detail["userId"], b.id);
    EXPECT_EQ(detail["content"], "明日午时，许都城下相见。");
    // Type 3 is lxFu and type 6 is adCard, as the claim below shows: b's wallet gains 3 of the one
    // and 1 of the other.
    EXPECT_EQ(detail["attachments"], Json::parse(R"([{"type":3,"num":3},{"type":6,"num":1}])"));
    EXPECT_EQ(List(b, 0)["data"]["items"][0]["status"], 1);
    EXPECT_EQ(List(a, 1)["data"]["items"][0]["senderStatus"], 0) << "the sender's state is the sender's own";

    const Json claim = {{"mailIds", {mailId}}};
    // The request id separates two protections. Repeating claim-1 must return the stored answer,
    // attachments included, without paying again; claim-2 is a new request, so it reaches the mail
    // rules and finds the mail already claimed.
    Json first = Call(b, ApiPaths::MailRewards, claim, "claim-1");
    EXPECT_EQ(first["data"]["attachments"], Json::parse(R"([{"type":3,"num":3},{"type":6,"num":1}])"));
    EXPECT_EQ(Wallet(b), Json::parse(R"({"ingot":0,"diamond":3,"lxFu":3,"adCard":1})"));
    EXPECT_EQ(Call(b, ApiPaths::MailRewards, claim, "claim-1"), first) << "a resend is answered from the store";
    Json again = Call(b, ApiPaths::MailRewards, claim, "claim-2");
    EXPECT_EQ(Code(again), 0);
    EXPECT_TRUE(again["data"]["attachments"].empty()) << "a claimed mail grants nothing more";
    EXPECT_EQ(Wallet(b), Json::parse(R"({"ingot":0,"diamond":3,"lxFu":3,"adCard":1})"));
    EXPECT_EQ(List(b, 0)["data"]["items"][0]["status"], 2);

    // Each side deletes its own copy only.
    EXPECT_EQ(Code(Call(a, ApiPaths::MailDelete, {{"type", 1}, {"mailIds", {mailId}}})), 0);
    EXPECT_TRUE(List(a, 1)["data"]["items"].empty());
    ASSERT_EQ(List(b, 0)["data"]["items"].size(), 1u);
    // The delete above named type 1, the sender's side. The sender can then no longer open the
    // mail, although b still lists it, so the two sides are kept apart under one mailId.
    EXPECT_EQ(Code(Call(a, ApiPaths::MailDetail, {{"mailId", mailId}})), 20060) << "deleted for the sender";
    EXPECT_EQ(Code(Call(b, ApiPaths::MailDelete, {{"type", 0}, {"mailIds", {mailId}}})), 0);
    EXPECT_TRUE(List(b, 0)["data"]["items"].empty());
}

TEST_P(MailRulesTest, AnotherPlayersMailCanBeNeitherReadNorClaimedNorDeleted)
{
    // Redeeming a code is the quickest way to put a mail with attachments into b's box without a
    // having any part in it.
    ASSERT_EQ(Redeem(b, "ZHULU2027A"), 0);
    const int bMail = List(b, 0)["data"]["items"][0]["mailId"];
    const Json aWallet = Wallet(a);
    EXPECT_EQ(Code(Call(a, ApiPaths::MailDetail, {{"mailId", bMail}})), 20060);
    EXPECT_EQ(Code(Call(a, ApiPaths::MailRewards, {{"mailIds", {bMail}}})), 20060);
    // Both types are tried, because a is neither the receiver nor the sender of this mail and must
    // be refused on either side.
    EXPECT_EQ(Code(Call(a, ApiPaths::MailDelete, {{"type", 0}, {"mailIds", {bMail}}})), 20060);
    EXPECT_EQ(Code(Call(a, ApiPaths::MailDelete, {{"type", 1}, {"mailIds", {bMail}}})), 20060);
    EXPECT_EQ(Wallet(a), aWallet);
    Json still = List(b, 0)["data"]["items"];
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(still[0]["status"], 0) << "nobody else opened it";

    // A claim naming a foreign id among the player's own grants nothing at all.
    ASSERT_EQ(Redeem(a, "ZHULU2027A"), 0);
    const int aMail = List(a, 0)["data"]["items"][0]["mailId"];
    // The ids are checked as a whole before anything is paid. If aMail were granted before bMail
    // is refused, a's wallet would differ from the copy taken at the start.
    EXPECT_EQ(Code(Call(a, ApiPaths::MailRewards, {{"mailIds", {aMail, bMail}}})), 20060);
    EXPECT_EQ(Wallet(a), aWallet);
    EXPECT_EQ(Code(Call(b, ApiPaths::MailDetail, {{"mailId", aMail}})), 20060);
    // An empty token belongs to no player, so the call is turned away with 10000 before any mail
    // rule applies.
    EXPECT_EQ(Code(Call(Player{0, ""}, ApiPaths::MailList, {{"offset", 0}, {"type", 0}, {"num", 50}})), 10000);
}

TEST_P(MailRulesTest, ASendIsCheckedAndARefusedOneChargesNothing)
{
    struct Case {
        const char* what;
        long long to;  // 0: the other player
        std::string content;
        long long lxFu;
        int code;
    };
    // The limit is 50 UTF-16 units, not characters or bytes. The Chinese character takes one unit,
    // so 50 fit and 51 do not; the emoji lies beyond U+FFFF and takes two, so 25 make 50 units and
    // 26 make 52.
    std::string fiftyChinese, fiftyOneChinese, twentyFiveEmoji, twentySixEmoji;
    for (int i = 0; i < 50; ++i) fiftyChinese += "汉";
    fiftyOneChinese = fiftyChinese + "汉";
    for (int i = 0; i < 25; ++i) twentyFiveEmoji += "🐎";
    twentySixEmoji = twentyFiveEmoji + "🐎";
    const Case cases[] = {
        {"to oneself", -1, "你好", 0, 20062},
        {"to nobody", 999999, "你好", 0, 20061},
        {"to id 0", -2, "你好", 0, 20061},
        {"without text", 0, "", 0, 20063},
        {"51 characters", 0, fiftyOneChinese, 0, 20063},
        {"26 characters beyond U+FFFF", 0, twentySixEmoji, 0, 20063},
        {"more tickets than held", 0, "你好", 6, 20064},
        {"a negative amount", 0, "你好", -1, 40000},
    };
    const Json before = Wallet(a);
    for (const Case& c : cases) {
        // The ids are known only once the server has seeded the players, so the table uses
        // markers: 0 becomes b, -1 becomes a, -2 becomes the literal id 0, and any other value is
        // sent as it is.
        const long long to = c.to == 0 ? b.id : c.to == -1 ? a.id : c.to == -2 ? 0 : c.to;
        EXPECT_EQ(Code(Send(a, to, c.content, c.lxFu)), c.code) << c.what;
    }
    // Compared after all the refusals together: neither the fee nor an attachment may have left
    // a's wallet, and b must have received nothing.
    EXPECT_EQ(Wallet(a), before);
    EXPECT_TRUE(List(b, 0)["data"]["items"].empty());

    EXPECT_EQ(Code(Send(a, b.id, fiftyChinese, 5)), 0) << "50 characters and every ticket held";
    EXPECT_EQ(Code(Send(a, b.id, twentyFiveEmoji)), 0) << "25 characters of two units each";
    Json titles = List(b, 0)["data"]["items"];
    ASSERT_EQ(titles.size(), 2u);
    // Both bodies are 50 units long, so whichever mail is listed second has a shortened title. The
    // 12-unit text of the first test came back whole.
    EXPECT_EQ(TextLength::Utf16Units(titles[1]["title"].get<std::string>()), 13) << "the start and an ellipsis";

    // Nine diamonds cannot pay the sending.
    EXPECT_EQ(Code(Send(b, a.id, "多谢")), 20030);
    EXPECT_EQ(Wallet(b)["diamond"], 3);
}

TEST_P(MailRulesTest, AMailLivesThirtyDays)
{
    ASSERT_EQ(Redeem(b, "TAOYUAN888"), 0);
    const int mailId = List(b, 0)["data"]["items"][0]["mailId"];
    // Five seconds short of the limit, which leaves room for the time the test itself takes
    // between the redeeming and the listing.
    ShiftClock(30 * 86400 - 5);
    ASSERT_EQ(List(b, 0)["data"]["items"].size(), 1u);
    ShiftClock(30 * 86400 + 1);
    EXPECT_TRUE(List(b, 0)["data"]["items"].empty());
    EXPECT_EQ(Code(Call(b, ApiPaths::MailDetail, {{"mailId", mailId}})), 20060);
    // Reading an expired mail is refused like a missing one, but claiming it succeeds with an
    // empty list. A foreign mail in a claim gives 20060 instead, so the server still has to tell
    // whose mail it was.
    Json claim = Call(b, ApiPaths::MailRewards, {{"mailIds", {mailId}}});
    EXPECT_EQ(Code(claim), 0) << "the player's own expired mail: nothing to grant, nothing refused";
    EXPECT_TRUE(claim["data"]["attachments"].empty());
    EXPECT_EQ(Wallet(b)["lxFu"], 0);
}

TEST_P(MailRulesTest, ARedeemCodeGivesOneSystemMailPerPlayer)
{
    EXPECT_EQ(Redeem(b, "ZHULU2027A"), 0);
    EXPECT_EQ(Redeem(b, "ZHULU2027A"), 20071) << "a second use";
    EXPECT_EQ(Redeem(b, "ZHULU2027B"), 20070) << "a code the server does not know";
    EXPECT_EQ(Redeem(b, "zhulu2027a"), 20070) << "codes match exactly";
    // The thirty-day test redeems this same code with type 1, and b has not used it here, so the
    // type alone causes the refusal.
    EXPECT_EQ(Code(Call(b, ApiPaths::CouponOpen, {{"code", "TAOYUAN888"}, {"type", 2}})), 40000);
    Json refused = Call(b, ApiPaths::CouponOpen, {{"code", "ZHULU2027A"}, {"type", 1}});
    EXPECT_EQ(refused["message"], "兑换码已使用");

    Json items = List(b, 0)["data"]["items"];
    // One redemption was accepted and five were refused; a refusal must not leave a mail behind.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["sender"], -1);
    EXPECT_EQ(items[0]["title"], "开服礼包");
    Json detail = Call(b, ApiPaths::MailDetail, {{"mailId", items[0]["mailId"]}})["data"];
    EXPECT_EQ(detail["senderNick"], "系统管理员");
    EXPECT_EQ(detail["attachments"], Json::parse(R"([{"type":2,"num":100},{"type":1,"num":50}])"));
    EXPECT_EQ(Wallet(b)["diamond"], 3) << "the gift waits in the mail";

    EXPECT_EQ(Redeem(a, "ZHULU2027A"), 0) << "another player uses the same code once too";
}

TEST(CouponTableTest, TheShippedCodesLoadAndFitTheRedeemPanel)
{
    std::string error;
    auto table = CouponTable::Load(std::string(KINGDOMS_BIN_DIR) + "/server-data/coupons.json", error);
    ASSERT_TRUE(table) << error;
    ASSERT_FALSE(table->All().empty());
    for (const ServerCoupon& coupon : table->All())
        EXPECT_EQ(TextLength::Utf16Units(coupon.code), 10) << coupon.code << ": the panel sends ten characters only";
}

// Each broken text is paired with a fragment the error must contain, so whoever edits the file
// learns which row to mend. Rows are counted from 1.
TEST(CouponTableTest, ABadRowIsNamed)
{
    struct Case {
        const char* file;
        const char* names;
    };
    const Case cases[] = {
        {R"({"code":"A"})", "not a JSON array"},
        {R"([{"title":"t","content":"c","attachments":[]}])", "row 1: \"code\""},
        {R"([{"code":"A","title":"t","content":"c","attachments":[]},{"code":"A","title":"t","content":"c","attachments":[]}])",
         "row 2: the code A is listed twice"},
        {R"([{"code":"A","content":"c","attachments":[]}])", "row 1: \"title\""},
        {R"([{"code":"A","title":"t","content":"c"}])", "row 1: \"attachments\""},
        {R"([{"code":"A","title":"t","content":"c","attachments":[{"type":5,"num":1}]}])", "row 1: each attachment"},
        {R"([{"code":"A","title":"t","content":"c","attachments":[{"type":2,"num":0}]}])", "row 1: each attachment"},
    };
    // The process id keeps test processes running at the same time from overwriting each other's
    // file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("kingdoms-coupons-" + std::to_string(getpid()) + ".json")).string();
    for (const Case& c : cases) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Load reads it.
        std::ofstream(path) << c.file;
        std::string error;
        EXPECT_FALSE(CouponTable::Load(path, error)) << c.file;
        EXPECT_NE(error.find(c.names), std::string::npos) << error;
    }
    std::remove(path.c_str());
    // With the file removed the same path now tests the missing file, which must be reported as
    // such and not taken for an empty table.
    std::string error;
    EXPECT_FALSE(CouponTable::Load(path, error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

// Runs each TEST_P above once per store; the plain CouponTableTest cases run once.
KINGDOMS_ON_BOTH_STORES(MailRulesTest);

}  // namespace
