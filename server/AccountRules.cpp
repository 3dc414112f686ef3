/*
 * Signs players in and up through guest device ids, e-mail with password, and a platform account
 * directory. Login and Register read the channel from the request and hand over to one method per
 * channel; the platform channel has no registration, since its first login creates the player. A
 * login finds the player id and leaves the answer to GameRules::LoginAnswer. Writes that belong
 * together share a transaction, and a return before Commit keeps none of them. Passwords are
 * stored as one text holding the costs, salt and hash, written by HashPassword and read by
 * VerifyPassword.
 */
#include "server/AccountRules.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/Crypto.h"
#include "engine/Record.h"
#include "protocol/AccountChecks.h"
#include "protocol/records/AccountRecords.h"

namespace {

using Json = nlohmann::json;

// scrypt at N = 2^15, r = 8, p = 1: 32 MiB and a noticeable fraction of a second per guess.
constexpr uint64_t ScryptN = uint64_t{1} << 15;
constexpr uint64_t ScryptR = 8;
constexpr uint64_t ScryptP = 1;
constexpr size_t SaltBytes = 16;
// VerifyPassword accepts only stored hashes of exactly this length, so changing it would make each
// password already stored fail.
constexpr size_t HashBytes = 32;

// Null when OpenSSL refuses the costs or runs out of memory. HashPassword turns that into an
// exception and VerifyPassword into a failed match.
std::optional<engine::Bytes> Scrypt(std::string_view password, const engine::Bytes& salt, uint64_t n, uint64_t r,
                                    uint64_t p)
{
    engine::Bytes out(HashBytes);
    // The main table of scrypt takes 128 * n * r bytes: 128 * 32768 * 8 = 33554432, or 32 MiB. Its
    // working blocks come on top, so a limit of just 32 MiB would be refused; the extra 1 MiB
    // leaves room for them.
    const uint64_t maxMemory = 128 * n * r * p + (1 << 20);
    if (EVP_PBE_scrypt(password.data(), password.size(), salt.data(), salt.size(), n, r, p, maxMemory, out.data(),
                       out.size()) != 1)
        return std::nullopt;
    return out;
}

// Turns digit pairs into bytes, so "7f" gives 7 * 16 + 15 = 127. An odd length or a digit outside
// 0-9 and a-f gives null, upper case included, while empty text gives an empty list and not null.
std::optional<engine::Bytes> FromHex(std::string_view hex)
{
    if (hex.size() % 2 != 0) return std::nullopt;
    engine::Bytes bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            return -1;
        };
        const int high = digit(hex[i]), low = digit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return bytes;
}

// Storing and looking up a guest both go through this, so changing the digest would leave
// registered guests unfindable.
std::string GuestKey(std::string_view openId)
{
    return engine::Sha256Hex(openId);
}

std::string Lower(std::string text)
{
    // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
    // above 127 would be as plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool SameSecret(std::string_view a, std::string_view b)
{
    // Compares digests so neither the length nor the first differing byte shows in the time taken.
    const std::string da = engine::Sha256Hex(a), dbHash = engine::Sha256Hex(b);
    // Both digests are hex text of the same length, so da.size() is also the right bound for
    // reading dbHash.
    return CRYPTO_memcmp(da.data(), dbHash.data(), da.size()) == 0;
}

struct PlatformAccount {
    std::string openId, name, avatar;
};

// The account of the platform directory whose key id and MAC key both match; none otherwise.
std::optional<PlatformAccount> FindPlatformAccount(const std::string& directoryPath, std::string_view kid,
                                                   std::string_view macKey)
{
    // Empty credentials stop here, so that an entry lacking a kid or macKey, which reads as empty
    // below, cannot match them.
    if (directoryPath.empty() || kid.empty() || macKey.empty()) return std::nullopt;
    std::ifstream in(directoryPath, std::ios::binary);
    // The false turns parse exceptions off: a file that is absent or malformed gives a discarded
    // value, which then fails is_object.
    Json root = Json::parse(in, nullptr, false);
    if (!root.is_object() || !root.contains("accounts") || !root["accounts"].is_array()) return std::nullopt;
    for (const Json& account : root["accounts"]) {
        if (!account.is_object()) continue;
        if (account.value("kid", std::string()) != kid) continue;
        // The first entry with this key id decides. A wrong MAC key ends the search, so a later
        // entry with the same id is not tried.
        if (!SameSecret(account.value("macKey", std::string()), macKey)) return std::nullopt;
        PlatformAccount found{account.value("openId", std::string()), account.value("name", std::string()),
                              account.value("avatar", std::string())};
        if (found.openId.empty()) return std::nullopt;
        return found;
    }
    return std::nullopt;
}

}  // namespace

AccountRules::AccountRules(GameDatabase& database, GameRules& rules, const ServerSettings& settings,
                           std::function<int64_t()> nowMillis)
    : db(database), rules(rules), settings(settings), now(std::move(nowMillis))
{
    // Head ids are kept as decimal text because requests carry the avatar as a string. If the
    // table cannot be read the set stays empty, and IsHeadId then refuses each avatar.
    std::ifstream in(settings.tablesDir + "/tbhead.json", std::ios::binary);
    Json heads = Json::parse(in, nullptr, false);
    if (heads.is_array())
        for (const Json& row : heads)
            if (row.is_object() && row.contains("id") && row["id"].is_number_integer())
                headIds.insert(std::to_string(row["id"].get<int64_t>()));
}

// A fresh random salt per call gives two equal passwords different texts. The result has six parts
// split by $: the word scrypt, 32768, 8, 1, the salt as 32 hex digits and the hash as 64.
std::string AccountRules::HashPassword(std::string_view password)
{
    const engine::Bytes salt = engine::SecureRandomBytes(SaltBytes);
    auto hash = Scrypt(password, salt, ScryptN, ScryptR, ScryptP);
    // Throwing keeps a half-made hash out of the database: RegisterEmail calls this before its
    // Commit, so the new player row is dropped too.
    if (!hash || salt.size() != SaltBytes) throw std::runtime_error("scrypt failed");
    return "scrypt$" + std::to_string(ScryptN) + "$" + std::to_string(ScryptR) + "$" + std::to_string(ScryptP) + "$" +
           engine::ToHex(salt) + "$" + engine::ToHex(*hash);
}

// Recomputes the hash with the salt and costs found in the stored text, not with today's
// constants, so hashes made at other costs still verify. Text that does not have the expected form
// counts as a wrong password.
bool AccountRules::VerifyPassword(std::string_view password, std::string_view stored)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // Runs one step past the last character, so that the end of the text closes the sixth part as
    // a $ closes the others.
    for (size_t at = 0; at <= stored.size(); ++at) {
        if (at == stored.size() || stored[at] == '$') {
            parts.emplace_back(stored.substr(start, at - start));
            start = at + 1;
        }
    }
    if (parts.size() != 6 || parts[0] != "scrypt") return false;
    uint64_t n = 0, r = 0, p = 0;
    try {
        n = std::stoull(parts[1]);
        r = std::stoull(parts[2]);
        p = std::stoull(parts[3]);
    } catch (const std::exception&) {
        return false;
    }
    auto salt = FromHex(parts[4]);
    auto expected = FromHex(parts[5]);
    // Costs are checked before Scrypt runs, because its memory grows with their product. The
    // current 32768, 8 and 1 fit; raising a constant above 2^20, 16 or 4 would make this reject
    // freshly made hashes.
    if (!salt || !expected || expected->size() != HashBytes || n > (uint64_t{1} << 20) || r > 16 || p > 4) return false;
    auto hash = Scrypt(password, *salt, n, r, p);
    return hash && CRYPTO_memcmp(hash->data(), expected->data(), HashBytes) == 0;
}

Reply AccountRules::Login(std::string_view body)
{
    // The leading :: names the request record; inside this class a plain Login would mean the
    // method.
    auto request = engine::FromJson<::Login>(body);
    if (!request) return Reply::Error(ServerCode::BadRequest, "登录请求无法读取");
    if (request->channel == "guest") return GuestLogin(request->openId);
    if (request->channel == "app") return EmailLogin(request->email, request->password, request->openId);
    if (request->channel == "taptap") return PlatformLogin(request->kid, request->macKey);
    return Reply::Error(ServerCode::LoginUnsupported, "不支持的登录方式");
}

Reply AccountRules::GuestLogin(const std::string& openId)
{
    if (openId.empty()) return Reply::Error(ServerCode::AccountMissing, "账号不存在");
    // One transaction spans the lookup, the possible change of the stored id and the login answer.
    // It is committed only for a reply with code 0.
    GameDatabase::Transaction transaction(db);
    auto query = db.Prepare("SELECT id FROM players WHERE open_id = ? AND channel = 'guest'");
    query.Bind(1, GuestKey(openId));
    int64_t player = query.Step() ? query.Int(0) : 0;
    if (player == 0) {
        // An account made before open ids were kept hashed: found by its plain id, then hashed.
        auto legacy = db.Prepare("SELECT id FROM players WHERE open_id = ? AND channel = 'guest'");
        legacy.Bind(1, openId);
        if (!legacy.Step()) return Reply::Error(ServerCode::AccountMissing, "账号不存在");
        player = legacy.Int(0);
        db.Prepare("UPDATE players SET open_id = ? WHERE id = ?").Bind(1, GuestKey(openId)).Bind(2, player).Step();
    }
    // Gets the id as the device sent it, not the hash that the players table holds.
    Reply reply = rules.LoginAnswer(player, openId);
    if (reply.code == 0) transaction.Commit();
    return reply;
}

Reply AccountRules::EmailLogin(const std::string& email, const std::string& password, const std::string&)
{
    const std::string wrong = "账号或密码错误";
    if (email.empty() || password.empty()) return Reply::Error(ServerCode::WrongPassword, wrong);
    GameDatabase::Transaction transaction(db);
    auto query = db.Prepare(
        "SELECT player_id, password_hash, failed_logins, locked_until_ms FROM email_accounts WHERE email = ?");
    query.Bind(1, Lower(email));
    // The costs written out in the text below repeat ScryptN, ScryptR and ScryptP. They must
    // change together, or an unknown address would be answered faster or slower than a known one.
    if (!query.Step()) {
        // The same answer, after the same work, as for a wrong password: no probing for addresses.
        VerifyPassword(password, "scrypt$32768$8$1$00000000000000000000000000000000$" + std::string(64, '0'));
        return Reply::Error(ServerCode::WrongPassword, wrong);
    }
    const int64_t player = query.Int(0);
    const std::string stored = query.Text(1);
    const int64_t failed = query.Int(2);
    // Tested before the password, so during a lock even the right password is refused and no
    // scrypt work is done. The lock ends once the clock reaches the stored time.
    if (query.Int(3) > now()) return Reply::Error(ServerCode::WrongPassword, "登录失败次数过多，请稍后再试");
    if (!VerifyPassword(password, stored)) {
        // The failure that reaches MaxFailedLogins sets the lock and puts the count back to 0, so
        // a full new round of tries is open after LockMillis. That failure still gets the ordinary
        // wrong-password answer; the lock message comes from the next try on.
        const bool lock = failed + 1 >= MaxFailedLogins;
        db.Prepare("UPDATE email_accounts SET failed_logins = ?, locked_until_ms = ? WHERE player_id = ?")
            .Bind(1, lock ? 0 : failed + 1)
            .Bind(2, lock ? now() + LockMillis : 0)
            .Bind(3, player)
            .Step();
        // Committed although the login failed: without it the count would be dropped and the lock
        // never reached.
        transaction.Commit();
        return Reply::Error(ServerCode::WrongPassword, wrong);
    }
    // A correct password clears the count, but this is kept only if LoginAnswer also replies with
    // code 0 below.
    db.Prepare("UPDATE email_accounts SET failed_logins = 0, locked_until_ms = 0 WHERE player_id = ?")
        .Bind(1, player)
        .Step();
    auto account = db.Prepare("SELECT open_id FROM players WHERE id = ?");
    account.Bind(1, player);
    const std::string openId = account.Step() ? account.Text(0) : std::string();
    Reply reply = rules.LoginAnswer(player, openId);
    if (reply.code == 0) transaction.Commit();
    return reply;
}

Reply AccountRules::PlatformLogin(const std::string& kid, const std::string& macKey)
{
    // The directory is checked before the transaction opens, so a refused account never touches
    // the database.
    auto account = FindPlatformAccount(settings.platformDirectory, kid, macKey);
    if (!account) return Reply::Error(ServerCode::LoginUnsupported, "平台账号校验失败");
    GameDatabase::Transaction transaction(db);
    auto query = db.Prepare("SELECT player_id FROM platform_accounts WHERE platform_open_id = ?");
    query.Bind(1, account->openId);
    int64_t player = query.Step() ? query.Int(0) : 0;
    if (player == 0) {
        // A platform account becomes a player at its first login.
        const std::string name =
            AccountChecks::IsName(account->name, AccountRules::MaxRenameUnits) ? account->name : std::string("主公");
        const std::string avatar = account->avatar.rfind("https://", 0) == 0 ? account->avatar : std::string();
        db.Prepare(
              "INSERT INTO players(open_id, channel, platform, user_name, avatar, ingot) VALUES(?, 'taptap', "
              "'android', ?, ?, ?)")
            .Bind(1, account->openId)
            .Bind(2, name)
            .Bind(3, avatar)
            .Bind(4, settings.newPlayerIngot)
            .Step();
        // Read right after the players insert, before the second insert adds a row of its own. The
        // avatar is stored in both tables: UpdateInfo later compares with the platform_accounts
        // copy, so the player can go back to that picture.
        player = db.LastInsertId();
        db.Prepare("INSERT INTO platform_accounts(player_id, platform_open_id, avatar) VALUES(?, ?, ?)")
            .Bind(1, player)
            .Bind(2, account->openId)
            .Bind(3, avatar)
            .Step();
    }
    Reply reply = rules.LoginAnswer(player, account->openId);
    // Covers both new rows too. If LoginAnswer refuses, neither is kept, and the next login
    // creates the player again.
    if (reply.code == 0) transaction.Commit();
    return reply;
}

Reply AccountRules::Register(std::string_view body)
{
    auto request = engine::FromJson<::Player>(body);
    if (!request) return Reply::Error(ServerCode::BadRequest, "注册请求无法读取");
    // A guest request that carries an e-mail or a password matches neither branch and is refused
    // as a bad request.
    if (request->channel == "guest" && request->email.empty() && request->password.empty())
        return RegisterGuest(request->openId, request->platform, request->userName, request->avatar);
    if (request->channel == "app")
        return RegisterEmail(request->email, request->password, request->userName, request->platform);
    return Reply::Error(ServerCode::BadRequest, "不支持的注册方式");
}

Reply AccountRules::RegisterGuest(const std::string& openId, const std::string& platform, const std::string& userName,
                                  const std::string& avatar)
{
    // Name and avatar are checked before the lookup, so a bad name is refused even for a device
    // that already has an account. Both may be empty here, unlike the name in RegisterEmail.
    if (openId.empty()) return Reply::Error(ServerCode::BadRequest, "注册请求缺少设备标识");
    if (!userName.empty() && !AccountChecks::IsName(userName, MaxRegisterNameUnits))
        return Reply::Error(ServerCode::BadName, "名字不合规");
    if (!avatar.empty() && !IsHeadId(avatar)) return Reply::Error(ServerCode::BadAvatar, "头像不合规");
    GameDatabase::Transaction transaction(db);
    const std::string key = GuestKey(openId);
    auto existing = db.Prepare("SELECT id, user_name FROM players WHERE open_id = ? AND channel = 'guest'");
    existing.Bind(1, key);
    Json data;
    // Registering a device again returns the player it already has, with the stored name. The name
    // and avatar in the request are ignored and no second starting ingot is given.
    if (existing.Step()) {
        data["id"] = existing.Int(0);
        data["userName"] = existing.Text(1);
    } else {
        db.Prepare(
              "INSERT INTO players(open_id, channel, platform, user_name, avatar, ingot) VALUES(?, 'guest', ?, "
              "?, ?, ?)")
            .Bind(1, key)
            .Bind(2, platform)
            .Bind(3, userName)
            .Bind(4, avatar)
            .Bind(5, settings.newPlayerIngot)
            .Step();
        const int64_t id = db.LastInsertId();
        // The default name contains the id, which exists only after the insert, hence the second
        // statement: player 57 without a name becomes 游客57.
        const std::string name = userName.empty() ? "游客" + std::to_string(id) : userName;
        db.Prepare("UPDATE players SET user_name = ? WHERE id = ?").Bind(1, name).Bind(2, id).Step();
        data["id"] = id;
        data["userName"] = name;
    }
    transaction.Commit();
    return Reply{0, "", data.dump()};
}

Reply AccountRules::RegisterEmail(const std::string& email, const std::string& password, const std::string& userName,
                                  const std::string& platform)
{
    if (!AccountChecks::IsEmail(email)) return Reply::Error(ServerCode::BadRequest, "请输入有效邮箱");
    if (!AccountChecks::IsPasswordLength(password))
        return Reply::Error(ServerCode::BadRequest, "请输入长度为6-20位的密码");
    if (!AccountChecks::IsName(userName, MaxRegisterNameUnits))
        return Reply::Error(ServerCode::BadName, "名称最多7个汉字，请重新输入");
    // Stored in lower case, as EmailLogin searches it, so spellings that differ only in case are
    // one account.
    const std::string address = Lower(email);
    GameDatabase::Transaction transaction(db);
    auto taken = db.Prepare("SELECT 1 FROM email_accounts WHERE email = ?");
    taken.Bind(1, address);
    if (taken.Step()) return Reply::Error(ServerCode::EmailTaken, "该邮箱已注册");
    // An e-mail player has no device id, so 16 random bytes, as 32 hex digits, fill the open id
    // column. EmailLogin reads it back for the login answer.
    const std::string openId = engine::ToHex(engine::SecureRandomBytes(16));
    db.Prepare("INSERT INTO players(open_id, channel, platform, user_name, ingot) VALUES(?, 'app', ?, ?, ?)")
        .Bind(1, openId)
        .Bind(2, platform)
        .Bind(3, userName)
        .Bind(4, settings.newPlayerIngot)
        .Step();
    const int64_t id = db.LastInsertId();
    db.Prepare("INSERT INTO email_accounts(player_id, email, password_hash) VALUES(?, ?, ?)")
        .Bind(1, id)
        .Bind(2, address)
        .Bind(3, HashPassword(password))
        .Step();
    transaction.Commit();
    Json data;
    data["id"] = id;
    data["userName"] = userName;
    return Reply{0, "", data.dump()};
}

// An exact text match: for head 7 the text 7 passes and 07 does not.
bool AccountRules::IsHeadId(const std::string& avatar) const
{
    return headIds.count(avatar) > 0;
}

// Changes only the fields that are not empty, so an empty name or avatar means keep the present
// one. Both changes share one transaction: if the avatar is refused, a name already written above
// it is dropped as well.
Reply AccountRules::UpdateInfo(int64_t player, std::string_view body)
{
    auto request = engine::FromJson<PlayerNameImage>(body);
    if (!request) return Reply::Error(ServerCode::BadRequest, "资料请求无法读取");
    GameDatabase::Transaction transaction(db);
    if (!request->userName.empty()) {
        if (!AccountChecks::IsName(request->userName, MaxRenameUnits))
            return Reply::Error(ServerCode::BadName, "名字只能7个字以内");
        db.Prepare("UPDATE players SET user_name = ? WHERE id = ?").Bind(1, request->userName).Bind(2, player).Step();
    }
    if (!request->avatar.empty()) {
        auto own = db.Prepare("SELECT avatar FROM platform_accounts WHERE player_id = ?");
        own.Bind(1, player);
        // Besides the heads of the table, a platform player may choose the picture saved at the
        // first login. A player without a platform_accounts row has just the table's heads.
        const bool ownPicture = own.Step() && !own.Text(0).empty() && own.Text(0) == request->avatar;
        if (!IsHeadId(request->avatar) && !ownPicture) return Reply::Error(ServerCode::BadAvatar, "头像不合规");
        db.Prepare("UPDATE players SET avatar = ? WHERE id = ?").Bind(1, request->avatar).Bind(2, player).Step();
    }
    // Read inside the same transaction, after the updates, so the answer shows the new values. An
    // id without a row changed nothing above and is told to sign in again.
    auto query = db.Prepare("SELECT user_name, avatar, title, open_id, channel, platform FROM players WHERE id = ?");
    query.Bind(1, player);
    if (!query.Step()) return Reply::Error(ServerCode::TokenInvalid, "登录已失效，请重新登录");
    S2CPlayerUpdateInfo answer;
    answer.userName = query.Text(0);
    answer.avatar = query.Text(1);
    answer.title = query.Text(2);
    // A guest's stored open id is only its hash, which is nobody's business: it is not sent back.
    answer.openId = query.Text(4) == "guest" ? std::string() : query.Text(3);
    answer.channel = query.Text(4);
    answer.platform = query.Text(5);
    transaction.Commit();
    return Reply{0, "", engine::ToJson(answer)};
}

Reply AccountRules::LoginOut(int64_t player)
{
    // Deletes by player and not by token, so signing out on one device ends the player's sessions
    // on the others too.
    db.Prepare("DELETE FROM sessions WHERE player_id = ?").Bind(1, player).Step();
    return Reply{};
}
