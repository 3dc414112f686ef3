/*
 * Runs a local game server and checks how accounts are registered, logged in and changed, judging
 * mostly by the code in each answer's envelope. The fixture builds request bodies, posts them and
 * turns the answers into JSON. Some tests also read the server's database files from disk to see
 * that a secret sent over the API was not written as plain text. Others move the server's clock or
 * rewrite its platform directory, always before the call that should notice the change.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "LocalGameServer.h"
#include "protocol/ApiPaths.h"
#include "server/AccountRules.h"
#include "server/GameDatabase.h"

namespace {

using Json = nlohmann::json;

class AccountRulesTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes googletest skip the test body, so no test talks to a server that
    // did not start.
    void SetUp() override { ASSERT_TRUE(server.Running()); }

    Json Call(std::string_view path, const Json& body, const std::string& token = "")
    {
        const std::string plain = server.Call(std::string(path), body.dump(), token);
        // With exceptions off, text that is not JSON gives a discarded value, which is not an
        // object. The test is then marked as failed and carries on with an empty object.
        Json envelope = Json::parse(plain, nullptr, false);
        EXPECT_TRUE(envelope.is_object()) << path << " answered " << plain;
        return envelope.is_object() ? envelope : Json::object();
    }
    // An envelope without a code reads as -1, which no expectation here accepts.
    static int Code(const Json& envelope) { return envelope.value("code", -1); }
    // The body holds all eight fields in each case; a test names just those its channel needs and
    // the others go out as empty strings.
    static Json Login(const std::string& channel, const std::string& openId, const std::string& email = "",
                      const std::string& password = "", const std::string& kid = "", const std::string& macKey = "")
    {
        return {{"platform", "android"}, {"channel", channel},   {"openId", openId}, {"code", ""}, {"kid", kid},
                {"macKey", macKey},      {"password", password}, {"email", email}};
    }
    static Json EmailPlayer(const std::string& name, const std::string& email, const std::string& password)
    {
        return {{"id", 0},     {"platform", "google"}, {"guest", true},    {"userName", name},
                {"phone", ""}, {"openId", ""},         {"channel", "app"}, {"email", email},
                {"sn", ""},    {"validCode", ""},      {"avatar", ""},     {"password", password}};
    }
    // The server's whole store as bytes, to look for what must not be in it.
    std::string StoreBytes() const
    {
        std::string all;
        // With write-ahead logging, fresh commits sit in the -wal file until a checkpoint copies
        // them into the main file, so a search of the main file alone could miss a secret just
        // stored. A file that does not exist adds no bytes.
        for (const char* suffix : {"", "-wal"}) {
            std::ifstream in(server.DataDir() + "/state/kingdoms-server.sqlite" + suffix, std::ios::binary);
            all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    }

    // Googletest builds the fixture anew for each test, so accounts, failed logins and clock
    // offsets do not carry over.
    LocalGameServer server;
};

TEST_F(AccountRulesTest, AGuestIsKnownByTheHashOfItsSecretOnly)
{
    const std::string secret = "f3c2256f0b0e2127fb0de9c825077b12b39e94bcbdd7689d435f60601161033d";
    // The first login comes before registration and is refused, which shows that logging in alone
    // does not create a guest account.
    EXPECT_EQ(Code(Call(ApiPaths::Login, Login("guest", secret))), 10001);
    Json registered = Call(ApiPaths::Register, {{"id", 0},
                                                {"platform", "android"},
                                                {"guest", true},
                                                {"userName", ""},
                                                {"phone", ""},
                                                {"openId", secret},
                                                {"channel", "guest"},
                                                {"email", ""},
                                                {"sn", ""},
                                                {"validCode", ""},
                                                {"avatar", ""},
                                                {"password", ""}});
    ASSERT_EQ(Code(registered), 0);
    Json login = Call(ApiPaths::Login, Login("guest", secret));
    ASSERT_EQ(Code(login), 0);
    EXPECT_EQ(login["data"]["user"]["id"], registered["data"]["id"]);
    EXPECT_EQ(login["data"]["user"]["openId"], secret);  // the client keeps the id it sent
    // One character more makes another secret, so a login that matched just the beginning would
    // fail here.
    EXPECT_EQ(Code(Call(ApiPaths::Login, Login("guest", secret + "0"))), 10001);
    EXPECT_EQ(StoreBytes().find(secret), std::string::npos);
}

TEST_F(AccountRulesTest, AnEmailAccountKeepsOnlyASlowHashAndLocksAfterFiveWrongPasswords)
{
    ASSERT_EQ(Code(Call(ApiPaths::Register, EmailPlayer("关云长", "yun-chang@han.com", "green-dragon"))), 0);
    EXPECT_EQ(Code(Call(ApiPaths::Register, EmailPlayer("另一人", "Yun-Chang@han.com", "other-pass"))), 20050)
        << "an address is taken whatever its case";
    // This login comes before the wrong passwords, so the later refusal of the same request can
    // come only from the lock.
    EXPECT_EQ(Code(Call(ApiPaths::Login, Login("app", "any", "yun-chang@han.com", "green-dragon"))), 0);
    EXPECT_EQ(Code(Call(ApiPaths::Login, Login("app", "any", "nobody@han.com", "green-dragon"))), 10006)
        << "an unknown address answers as a wrong password does";
    EXPECT_EQ(StoreBytes().find("green-dragon"), std::string::npos);

    for (int i = 0; i < AccountRules::MaxFailedLogins; ++i)
        EXPECT_EQ(Code(Call(ApiPaths::Login, Login("app", "any", "yun-chang@han.com", "wrong-pass"))), 10006);
    Json locked = Call(ApiPaths::Login, Login("app", "any", "yun-chang@han.com", "green-dragon"));
    EXPECT_EQ(Code(locked), 10006) << "locked: the right password too";
    // The code is the same 10006 as for a wrong password; the message is what tells the player of
    // the lock.
    EXPECT_EQ(locked["message"], "登录失败次数过多，请稍后再试");
    // 901 seconds is one second more than 15 minutes, by which time the lock must have ended.
    server.Control("/test/clock", R"({"offsetSeconds":901})");
    EXPECT_EQ(Code(Call(ApiPaths::Login, Login("app", "any", "yun-chang@han.com", "green-dragon"))), 0);
}

TEST_F(AccountRulesTest, RegistrationRefusesWhatTheScreensRefuse)
{
    struct Case {
        const char* name;
        const char* email;
        const char* password;
        int code;
    };
    // Rows that follow an accepted one use other addresses, so a refusal comes from the rule under
    // test and not from an address already taken. Passwords of 5 and 21 characters are refused and
    // one of 6 is accepted; a name of 14 Chinese characters fits and one of 15 does not.
    const Case cases[] = {
        {"张翼德", "yide@shu.cn", "123456", 0},
        {"张翼德", "yide@shu.COM", "123456", 40000},
        {"张翼德", "yide@shu", "123456", 40000},
        {"张翼德", "yide2@shu.net", "12345", 40000},
        {"张翼德", "yide3@shu.net", "123456789012345678901", 40000},
        {"一二三四五六七八九十一二三四五", "yide4@shu.net", "123456", 20051},  // 15 units
        {"一二三四五六七八九十一二三四", "yide5@shu.net", "123456", 0},        // 14 units
        {"", "yide6@shu.net", "123456", 20051},
        {"名\n字", "yide7@shu.net", "123456", 20051},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Code(Call(ApiPaths::Register, EmailPlayer(c.name, c.email, c.password))), c.code)
            << c.name << " " << c.email << " " << c.password;
}

TEST_F(AccountRulesTest, APlatformLoginIsTrustedOnlyForAKeyIdAndMacKeyOfTheDirectory)
{
    Json first = Call(ApiPaths::Login, Login("taptap", "guid-1", "", "", "kid-zhao", "mac-zhao-5d1f"));
    ASSERT_EQ(Code(first), 0);
    EXPECT_EQ(first["data"]["user"]["userName"], "赵子龙");
    // The answer carries the directory's id for the account, not the "guid-1" the client sent.
    EXPECT_EQ(first["data"]["user"]["openId"], "tp-1001");
    // The openId differs from the first call but the key pair is the same. The player found must
    // be the same too, so the account follows the key id and not what the client calls itself.
    Json again = Call(ApiPaths::Login, Login("taptap", "guid-2", "", "", "kid-zhao", "mac-zhao-5d1f"));
    EXPECT_EQ(again["data"]["user"]["id"], first["data"]["user"]["id"]) << "made at the first login only";

    struct Case {
        const char* kid;
        const char* macKey;
    };
    // The rows pair a known key id with another account's key, an unknown key id with a real key,
    // a known key id with no key, and nothing with nothing. All four get the same code, so the
    // answer does not tell which half was wrong.
    for (const Case& forged :
         {Case{"kid-zhao", "mac-ma-77c2"}, Case{"kid-forged", "mac-zhao-5d1f"}, Case{"kid-zhao", ""}, Case{"", ""}}) {
        EXPECT_EQ(Code(Call(ApiPaths::Login, Login("taptap", "guid-3", "", "", forged.kid, forged.macKey))), 10003)
            << forged.kid << " / " << forged.macKey;
    }
}

TEST_F(AccountRulesTest, TheProfileTakesHeadIdsTheOwnPlatformPictureAndShortPlainNames)
{
    Json directory = Json::parse(LocalGameServer::DefaultPlatformDirectory());
    // Entry 1 is the account that "kid-ma" logs in to. Its picture is changed before the login,
    // since the login answer is expected to show the new one.
    directory["accounts"][1]["avatar"] = "https://pictures.kingdoms.invalid/ma.png";
    server.WritePlatformDirectory(directory.dump());
    Json login = Call(ApiPaths::Login, Login("taptap", "guid", "", "", "kid-ma", "mac-ma-77c2"));
    ASSERT_EQ(Code(login), 0);
    const std::string token = login["data"]["token"];
    EXPECT_EQ(login["data"]["user"]["avatar"], "https://pictures.kingdoms.invalid/ma.png");

    struct Case {
        Json request;
        int code;
    };
    // The rows run in order on one player. An empty string leaves that field as it was: the name
    // of seven characters from the first row is still there at the end, although later accepted
    // rows send an empty name. A profile name may have 7 Chinese characters but not 8, half of
    // what registration allows.
    const Case cases[] = {
        {{{"userName", "一二三四五六七"}, {"avatar", ""}, {"title", ""}}, 0},
        {{{"userName", "一二三四五六七八"}, {"avatar", ""}, {"title", ""}}, 20051},
        {{{"userName", "tab\tname"}, {"avatar", ""}, {"title", ""}}, 20051},
        {{{"userName", ""}, {"avatar", "3"}, {"title", ""}}, 0},
        {{{"userName", ""}, {"avatar", "99"}, {"title", ""}}, 20052},
        {{{"userName", ""}, {"avatar", "https://evil.invalid/x.png"}, {"title", ""}}, 20052},
        {{{"userName", ""}, {"avatar", "https://pictures.kingdoms.invalid/ma.png"}, {"title", ""}}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Code(Call(ApiPaths::UpdateInfo, c.request, token)), c.code) << c.request;
    // The profile is read back because the codes alone do not show which values were kept. The
    // picture from the last row has replaced head "3".
    Json info = Call(ApiPaths::UserInfo, Json::object(), token);
    EXPECT_EQ(info["data"]["user"]["userName"], "一二三四五六七");
    EXPECT_EQ(info["data"]["user"]["avatar"], "https://pictures.kingdoms.invalid/ma.png");
}

}  // namespace
