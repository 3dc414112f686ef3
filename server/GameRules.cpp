/*
 * Carries out the game's requests for a player against the database: login answers, the wallet,
 * starting a run, round reports, statistics, first-pass rewards and in-run ad grants. Seed charges
 * for a run and stores it under a unique id; Report files won and lost rounds under that id, and
 * CountRunOutcome turns them into one pass or loss, which can open the next difficulty and make a
 * reward claimable through ClaimReward. Seed, Report, ClaimReward and AdInstage each work in one
 * transaction that commits last, so an early error return undoes what was written before it. Times
 * come from the now callback, and days are UTC days.
 */
#include "server/GameRules.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Crypto.h"
#include "engine/Record.h"
#include "protocol/BoundedJson.h"
#include "protocol/SecretMask.h"
#include "protocol/records/AccountRecords.h"
#include "protocol/records/AssetRecords.h"
#include "protocol/records/RunRecords.h"
#include "server/WalletColumns.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int32_t LevelsToPass = 8;  // a run that has passed the eighth level has passed its difficulty

// Amounts are stored in 64 bits but some answers carry 32: a value out of range stops at the limit
// and does not wrap, so 3000000000 becomes 2147483647.
int32_t ToInt32(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::string RandomHex(size_t bytes)
{
    // Two characters per byte: 16 bytes make an id of 32 characters.
    return engine::ToHex(engine::SecureRandomBytes(bytes));
}

int32_t RandomSeed()
{
    // Draws again on a short read and on 0, because 0 in fixedSeed means that no seed is fixed.
    for (;;) {
        const engine::Bytes bytes = engine::SecureRandomBytes(4);
        if (bytes.size() != 4) continue;
        // The bytes are widened to unsigned before the shift, since a first byte of 128 or more
        // would overflow a signed int. Seeds with the top bit set come out negative: FF FF FF FE
        // gives -2.
        const uint32_t bits = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
        if (bits != 0) return static_cast<int32_t>(bits);
    }
}

Json ParseObject(std::string_view body)
{
    Json root = BoundedJson::Parse(body);
    // JSON that is not an object, such as a list, becomes null, so callers need just one test.
    return root.is_object() ? root : Json();
}

bool IsSecretKey(std::string key)
{
    // The lambda takes unsigned char because tolower is undefined for negative values. The whole
    // name has to match: MacKey does, tokenCount does not.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key == "password" || key == "mackey" || key == "token";
}

// Masks the secret members of a report before it is stored: keys by name, and string values that
// carry secrets inside quoted JSON. A walk with its own stack: the tree came from outside.
void MaskTree(Json& root)
{
    // The pointers stay valid during the walk because values are replaced in place and no
    // container gains or loses a member. Nesting depth costs heap memory here, not call stack.
    std::vector<Json*> pending{&root};
    while (!pending.empty()) {
        Json& node = *pending.back();
        pending.pop_back();
        if (node.is_object()) {
            for (auto& [key, value] : node.items()) {
                // The whole value goes, whatever its kind, and is not walked further, so an object
                // under such a key leaves nothing behind.
                if (IsSecretKey(key))
                    value = "***";
                else
                    pending.push_back(&value);
            }
        } else if (node.is_array()) {
            for (auto& value : node) pending.push_back(&value);
        } else if (node.is_string()) {
            node = MaskSecrets(node.get<std::string>());
        }
    }
}

// A member that must have one JSON kind when present: the value, the fallback when absent or null, or
// none when it has another kind (bad input, never an exception of the JSON library).
template <class T>
std::optional<T> Member(const Json& object, const char* key, T fallback)
{
    auto it = object.find(key);
    // Absent and null count as the same, so a client may send either for a member it has no value
    // for.
    if (it == object.end() || it->is_null()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) return it->get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) return it->get<bool>();
    } else {
        // A fraction such as 3.0 is not an integer to the library and gives none. Integers outside
        // T stop at its limits: for int32_t, 5000000000 becomes 2147483647.
        if (it->is_number_integer())
            return static_cast<T>(
                std::clamp<int64_t>(it->get<int64_t>(), std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    return std::nullopt;
}

// Where a round report puts the run: the round to be played next, counted over the run from 0 (level 1
// round 1). A won round's report already stands on the round after it.
int64_t PositionOf(int64_t stage, int64_t level)
{
    // Three rounds to a level: stage 3, level 2 gives (3 - 1) * 3 + (2 - 1) = 7. The 64-bit
    // parameters keep the product from overflowing for the largest 32-bit input.
    return (stage - 1) * 3 + (level - 1);
}

// The next round of a run at `reached` can be any later round of its level, the ordinary rounds before
// it skipped, but never past the boss round that ends the level: only a won boss round leads on.
bool FollowsInOrder(int64_t reached, int64_t wonTo)
{
    // The first position of the next level. From 4 this is (4 / 3 + 1) * 3 = 6, so reports that
    // lead to 5 or 6 are followed, while 7 is not, nor is 4 again.
    const int64_t levelEnd = (reached / 3 + 1) * 3;
    return wonTo > reached && wonTo <= levelEnd;
}

}  // namespace

// The amounts a player owns, in the column order of LoadWallet's query, which fills them by
// position: a new member has to be added at the same place in both. adExpiredMs is a point in time
// in epoch milliseconds, not a duration.
struct GameRules::Wallet {
    int64_t ingot = 0, diamond = 0, xp = 0, lxFu = 0, adCard = 0, adExpiredMs = 0;
};

GameRules::GameRules(GameDatabase& database, const ServerTables& tables, const ServerSettings& settings,
                     std::function<int64_t()> nowMillis)
    : db(database), tables(tables), settings(settings), now(std::move(nowMillis))
{}

std::string GameRules::DateTimeOf(int64_t millis)
{
    // Parts of a second are dropped: 1500 gives 1970-01-01 00:00:01. gmtime_r writes into the
    // caller's own struct, so threads do not share a result.
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

std::string GameRules::DayOf(int64_t millis)
{
    // The first ten characters are the date. This text is the day key of ad_days, so the count
    // changes over at midnight UTC.
    return DateTimeOf(millis).substr(0, 10);
}

int64_t GameRules::PlayerOfToken(std::string_view token)
{
    // 0 stands for nobody; player ids are assigned from 1. The table holds hashes, so the token is
    // hashed before the lookup.
    if (token.empty()) return 0;
    auto query = db.Prepare("SELECT player_id FROM sessions WHERE token_hash = ?");
    query.Bind(1, engine::Sha256Hex(token));
    return query.Step() ? query.Int(0) : 0;
}

GameRules::Wallet GameRules::LoadWallet(int64_t player)
{
    auto query = db.Prepare("SELECT ingot, diamond, xp, lx_fu, ad_card, ad_expired_ms FROM players WHERE id = ?");
    query.Bind(1, player);
    // A player without a row gets a wallet of zeros and no error, so callers that must tell the
    // two apart check for the player themselves.
    Wallet wallet;
    if (query.Step())
        wallet = Wallet{query.Int(0), query.Int(1), query.Int(2), query.Int(3), query.Int(4), query.Int(5)};
    return wallet;
}

// Every wallet member, so the client (which overwrites a missing one with 0) never loses an amount.
std::string GameRules::WalletJson(int64_t player)
{
    const Wallet wallet = LoadWallet(player);
    // Milliseconds of ad-free time left, held at 0 once the end has passed. The date below is then
    // left empty.
    const int64_t left = std::max<int64_t>(0, wallet.adExpiredMs - now());
    Json data;
    data["ingot"] = wallet.ingot;
    data["diamond"] = wallet.diamond;
    data["lxFu"] = wallet.lxFu;
    data["xp"] = wallet.xp;
    data["adCard"] = wallet.adCard;
    data["adExpiredDate"] = left > 0 ? DateTimeOf(wallet.adExpiredMs) : std::string();
    // Despite its name this member carries whole seconds: 90500 milliseconds left give 90.
    // LoginAnswer fills its field the same way.
    data["adExpiredDays"] = left / 1000;
    return data.dump();
}

std::string GameRules::IssueToken(int64_t player)
{
    // The plain token exists just in the return value; the table gets its hash, so a lost token
    // cannot be read back and a new one has to be issued.
    const std::string token = RandomHex(32);
    db.Prepare("INSERT OR REPLACE INTO sessions(player_id, token_hash) VALUES(?, ?)")
        .Bind(1, player)
        .Bind(2, engine::Sha256Hex(token))
        .Step();
    return token;
}

int GameRules::AdsUsedToday(int64_t player)
{
    auto query = db.Prepare("SELECT used FROM ad_days WHERE player_id = ? AND day = ?");
    query.Bind(1, player).Bind(2, DayOf(now()));
    // No row for today means none used, so a new day starts at 0 without a reset.
    return query.Step() ? static_cast<int>(query.Int(0)) : 0;
}

int32_t GameRules::MaxOpenStage(int64_t player)
{
    auto query = db.Prepare("SELECT max_open_stage FROM players WHERE id = ?");
    query.Bind(1, player);
    const int32_t stored = query.Step() ? ToInt32(query.Int(0)) : 1;
    // The tables can open more than the player has earned, and the highest difficulty caps both.
    // With 2 stored, 3 unlocked by the tables and a maximum of 5 the result is 3; with 9 stored it
    // is 5.
    return std::min(std::max(stored, tables.HighestUnlocked()), tables.MaxDifficulty());
}

Reply GameRules::LoginAnswer(int64_t player, const std::string& openId)
{
    auto query = db.Prepare("SELECT user_name, avatar, title, channel, platform FROM players WHERE id = ?");
    query.Bind(1, player);
    if (!query.Step()) return Reply::Error(ServerCode::AccountMissing, "账号不存在");

    LanXingFuNet::LoginRes answer;
    answer.user.id = ToInt32(player);
    answer.user.userName = query.Text(0);
    answer.user.avatar = query.Text(1);
    answer.user.title = query.Text(2);
    answer.user.openId = openId;
    answer.user.channel = query.Text(3);
    answer.user.platform = query.Text(4);
    // Held at 0 because the limit can be set below what the player has already used today.
    answer.user.adsCount = std::max(0, settings.adInStageLimit - AdsUsedToday(player));
    const Wallet wallet = LoadWallet(player);
    const int64_t left = std::max<int64_t>(0, wallet.adExpiredMs - now());
    answer.assets.ingot = ToInt32(wallet.ingot);
    answer.assets.diamond = ToInt32(wallet.diamond);
    answer.assets.xp = ToInt32(wallet.xp);
    answer.assets.lanXingFu = ToInt32(wallet.lxFu);
    answer.assets.adCard = ToInt32(wallet.adCard);
    answer.assets.adExpiredDate = left > 0 ? DateTimeOf(wallet.adExpiredMs) : std::string();
    answer.assets.adExpiredDays = ToInt32(left / 1000);
    // Issued last, after the player's row was found, so a missing account never gets a session.
    answer.token = IssueToken(player);
    return Reply{0, "", engine::ToJson(answer)};
}

Reply GameRules::UserInfo(int64_t player)
{
    auto query = db.Prepare("SELECT user_name, avatar, title FROM players WHERE id = ?");
    query.Bind(1, player);
    // A player id without a row is answered as an ended login here, while LoginAnswer reports a
    // missing account.
    if (!query.Step()) return Reply::Error(ServerCode::TokenInvalid, "登录已失效，请重新登录");
    LanXingFuNet::S2CUserInfo answer;
    answer.user.userName = query.Text(0);
    answer.user.avatar = query.Text(1);
    answer.user.title = query.Text(2);
    const Wallet wallet = LoadWallet(player);
    answer.assets = {wallet.ingot, wallet.diamond, wallet.xp, wallet.lxFu};
    return Reply{0, "", engine::ToJson(answer)};
}

Reply GameRules::Seed(int64_t player, std::string_view body)
{
    auto request = engine::FromJson<::Seed>(body);
    if (!request) return Reply::Error(ServerCode::BadRequest, "种子请求无法读取");
    // Checked before the lock test below, so a difficulty that does not exist is told apart from
    // one that is not yet open.
    if (!tables.Difficulty(request->stageType))
        return Reply::Error(ServerCode::DifficultyUnknown, "没有这个难度：" + std::to_string(request->stageType));
    if (request->stageMode != 1 && request->stageMode != 2)
        return Reply::Error(ServerCode::BadRequest, "未知的对局模式：" + std::to_string(request->stageMode));

    // A challenge run is paid for with the challenge the player joined; there are no challenges to join
    // yet, so there is no challenge run.
    if (request->stageMode == 2)
        return Reply::Error(ServerCode::ChallengeNotJoined, "尚未加入种子挑战，不能开始挑战对局");

    // The balance check, the charge and the new run belong together: a failure at a later step
    // gives the gold bars back.
    GameDatabase::Transaction transaction(db);
    if (request->stageType > MaxOpenStage(player))
        return Reply::Error(ServerCode::DifficultyLocked, "尚未解锁此关，请先解锁上个关卡!");
    // A normal run above the first difficulty costs gold bars.
    const int64_t cost = request->stageType != 1 ? settings.runCostIngot : 0;
    // Read once, before the charge. What the answer takes from it afterwards is the ad-free end
    // time, which the charge does not touch.
    const Wallet wallet = LoadWallet(player);
    // With a cost of 0 this passes for an empty wallet, so the first difficulty can be played
    // without gold bars.
    if (wallet.ingot < cost) return Reply::Error(ServerCode::NotEnoughIngot, "金条不足");
    if (cost > 0) db.Prepare("UPDATE players SET ingot = ingot - ? WHERE id = ?").Bind(1, cost).Bind(2, player).Step();

    LanXingFuNet::SeedRes answer;
    const int32_t fixed = fixedSeed.load();
    // A fixed seed other than 0 gives each new run the same seed; otherwise each run draws its
    // own.
    answer.seed = fixed != 0 ? fixed : RandomSeed();
    answer.seedStr = std::to_string(answer.seed);
    answer.level = tables.SeedLevelOf(answer.seed);
    // This id is the key of the run: Report accepts rounds only under an id stored here for the
    // same player.
    answer.uniqueId = RandomHex(16);
    answer.freeAd = wallet.adExpiredMs > now();
    db.Prepare(
          "INSERT INTO runs(unique_id, player_id, stage_type, stage_mode, seed, seed_level, created_ms) "
          "VALUES(?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, answer.uniqueId)
        .Bind(2, player)
        .Bind(3, request->stageType)
        .Bind(4, request->stageMode)
        .Bind(5, answer.seed)
        .Bind(6, answer.level)
        .Bind(7, now())
        .Step();
    transaction.Commit();
    return Reply{0, "", engine::ToJson(answer)};
}

// A run counts once: lost at its first lost round, passed when its won rounds, reported in order,
// have put the eighth level behind it (a won third round of level 8 reports stage 9).
void GameRules::CountRunOutcome(int64_t player, const std::string& uniqueId, bool pass)
{
    // The report being counted must already be stored, because ReachedInOrder works from the
    // reports table.
    auto run = db.Prepare("SELECT stage_type, outcome FROM runs WHERE unique_id = ?");
    run.Bind(1, uniqueId);
    // Outcome 0 is an open run, 1 a pass and 2 a loss. Once it is not 0 later reports change
    // nothing, so a won round cannot rescue a lost run.
    if (!run.Step() || run.Int(1) != 0) return;
    const int64_t stageType = run.Int(0);
    // PositionOf(9, 1) is (9 - 1) * 3 = 24, so a run that stands at 23, the third round of level
    // 8, has not passed yet.
    const bool passed = pass && ReachedInOrder(uniqueId) >= PositionOf(LevelsToPass + 1, 1);
    // A won round short of the end leaves the run open. Below this line the run has either passed
    // or been lost.
    if (pass && !passed) return;
    db.Prepare("UPDATE runs SET outcome = ? WHERE unique_id = ?").Bind(1, passed ? 1 : 2).Bind(2, uniqueId).Step();
    // Makes sure the row exists, since the updates below would otherwise change nothing on the
    // first run at a difficulty.
    db.Prepare("INSERT OR IGNORE INTO stage_stats(player_id, stage_type) VALUES(?, ?)")
        .Bind(1, player)
        .Bind(2, stageType)
        .Step();
    if (!passed) {
        db.Prepare("UPDATE stage_stats SET not_pass = not_pass + 1 WHERE player_id = ? AND stage_type = ?")
            .Bind(1, player)
            .Bind(2, stageType)
            .Step();
        return;
    }
    // first_pass is 0 before a pass, 1 while the reward can be claimed and 2 once it is claimed.
    // MAX keeps a 2, so passing again does not bring the reward back.
    db.Prepare(
          "UPDATE stage_stats SET pass = pass + 1, first_pass = MAX(first_pass, 1) "
          "WHERE player_id = ? AND stage_type = ?")
        .Bind(1, player)
        .Bind(2, stageType)
        .Step();
    // Passing difficulty 3 opens 4, up to the last one. MAX keeps an easier pass from closing what
    // is already open.
    db.Prepare("UPDATE players SET max_open_stage = MAX(max_open_stage, ?) WHERE id = ?")
        .Bind(1, std::min<int64_t>(stageType + 1, tables.MaxDifficulty()))
        .Bind(2, player)
        .Step();
}

// The furthest round the run's won reports reached one after another, in the order they arrived; a
// report that does not follow on from where the run stood moves it nowhere.
int64_t GameRules::ReachedInOrder(const std::string& uniqueId)
{
    // Ids grow with each insert, so ordering by id gives the order of arrival, whatever time the
    // client put in ts.
    auto won = db.Prepare("SELECT stage, level FROM reports WHERE unique_id = ? AND pass = 1 ORDER BY id");
    won.Bind(1, uniqueId);
    int64_t reached = 0;
    while (won.Step()) {
        const int64_t to = PositionOf(won.Int(0), won.Int(1));
        // Won reports that lead to 1, 3 and 7 leave the run at 3: from 0 the level ends at 3, and
        // from 3 it ends at 6, so 7 is passed over.
        if (FollowsInOrder(reached, to)) reached = to;
    }
    return reached;
}

Reply GameRules::Report(int64_t player, std::string_view body)
{
    Json root = ParseObject(body);
    if (root.is_null()) return Reply::Error(ServerCode::BadRequest, "上报数据无法读取");
    GameDatabase::Transaction transaction(db);
    // Handled before the player check, so an app error is kept even for player 0, someone not
    // logged in. A body with this member is not searched for rounds.
    if (auto error = root.find("appError"); error != root.end()) {
        Json stored = root;
        MaskTree(stored);
        // The replace handler puts a substitute character for invalid UTF-8, where dump would
        // otherwise throw and the report would be lost.
        db.Prepare("INSERT INTO app_errors(player_id, received_ms, body) VALUES(?, ?, ?)")
            .Bind(1, player)
            .Bind(2, now())
            .Bind(3, stored.dump(-1, ' ', false, Json::error_handler_t::replace))
            .Step();
        transaction.Commit();
        return Reply{};
    }
    if (player == 0) return Reply::Error(ServerCode::TokenInvalid, "登录已失效，请重新登录");
    auto stages = root.find("stageInfos");
    if (stages == root.end() || !stages->is_array())
        return Reply::Error(ServerCode::BadRequest, "上报数据缺少 stageInfos");
    // The body is taken whole or not at all: a bad entry returns before the commit, and the rounds
    // stored ahead of it are rolled back.
    for (const Json& entry : *stages) {
        if (!entry.is_object()) return Reply::Error(ServerCode::BadRequest, "上报数据的关卡不是对象");
        const auto uniqueId = Member<std::string>(entry, "uniqueId", {});
        const auto pass = Member<bool>(entry, "pass", false);
        const auto stage = Member<int32_t>(entry, "stage", 0);
        const auto level = Member<int32_t>(entry, "level", 0);
        const auto ts = Member<int64_t>(entry, "ts", 0);
        if (!uniqueId || !pass || !stage || !level || !ts)
            return Reply::Error(ServerCode::BadRequest, "上报数据的字段类型不对（uniqueId、pass、stage、level、ts）");
        auto owner = db.Prepare("SELECT player_id FROM runs WHERE unique_id = ?");
        owner.Bind(1, *uniqueId);
        // A run of another player gets the same answer as one that does not exist.
        if (!owner.Step() || owner.Int(0) != player)
            return Reply::Error(ServerCode::RunUnknown, "没有这局对局：" + *uniqueId);
        Json stored = entry;
        // Masks the stored copy; entry itself stays as received for the callback below.
        MaskTree(stored);
        db.Prepare(
              "INSERT OR IGNORE INTO reports(player_id, unique_id, ts, stage, level, pass, body) "
              "VALUES(?, ?, ?, ?, ?, ?, ?)")
            .Bind(1, player)
            .Bind(2, *uniqueId)
            .Bind(3, *ts)
            .Bind(4, *stage)
            .Bind(5, *level)
            .Bind(6, *pass ? 1 : 0)
            .Bind(7, stored.dump(-1, ' ', false, Json::error_handler_t::replace))
            .Step();
        // Zero changes mean that this round was already stored, so a resend is accepted but not
        // counted twice. Has to be read before another statement writes.
        if (db.Changes() == 0) continue;
        CountRunOutcome(player, *uniqueId, *pass);
        if (onRoundStored) {
            // The position split back into level and round, both from 1: 7 gives 7 / 3 + 1 = 3 and
            // 7 % 3 + 1 = 2.
            const int64_t at = ReachedInOrder(*uniqueId);
            // Runs inside the transaction, before the commit, so an exception thrown from it
            // undoes the whole report.
            onRoundStored(player, *uniqueId, ToInt32(at / 3 + 1), ToInt32(at % 3 + 1), entry);
        }
    }
    transaction.Commit();
    return Reply{};
}

Reply GameRules::StageStat(int64_t player)
{
    LanXingFuNet::S2CStageInfo answer;
    answer.maxOpenStage = MaxOpenStage(player);
    for (const ServerDifficulty& difficulty : tables.Difficulties()) {
        auto query =
            db.Prepare("SELECT pass, not_pass, first_pass FROM stage_stats WHERE player_id = ? AND stage_type = ?");
        query.Bind(1, player).Bind(2, difficulty.id);
        // Difficulties never finished have no row and are listed with zeros, so the client gets an
        // entry for each one in the tables.
        const bool has = query.Step();
        LanXingFuNet::StageTotalInfo total{difficulty.id, has ? ToInt32(query.Int(0)) : 0,
                                           has ? ToInt32(query.Int(1)) : 0};
        answer.statStageList.push_back(total);
        LanXingFuNet::StageTaskInfo task;
        task.id = difficulty.id;
        task.name = difficulty.name;
        task.status = has ? ToInt32(query.Int(2)) : 0;
        // The category that ClaimReward accepts; the task id is the difficulty id it expects back.
        task.category = 2;
        task.rewards = difficulty.passRewards;
        // Progress is all or nothing: 8 of 8 once the difficulty has been passed, otherwise 0,
        // even in the middle of a run.
        task.items.push_back({1, LevelsToPass, task.status > 0 ? LevelsToPass : 0});
        answer.stage1stPass.push_back(std::move(task));
    }
    return Reply{0, "", engine::ToJson(answer)};
}

Reply GameRules::ClaimReward(int64_t player, std::string_view body)
{
    auto request = engine::FromJson<LanXingFuNet::SendTaskClaimReward>(body);
    if (!request) return Reply::Error(ServerCode::BadRequest, "领奖请求无法读取");
    if (request->category != 2) return Reply::Error(ServerCode::NotAvailable, "本地服务器暂不提供每日任务");
    if (request->taskIds.empty()) return Reply::Error(ServerCode::BadRequest, "领奖请求没有任务");

    GameDatabase::Transaction transaction(db);
    // One id that cannot be claimed refuses the whole list, and the rollback takes back rewards
    // already added. An id given twice does so too, because its second turn finds first_pass at 2.
    for (int32_t id : request->taskIds) {
        const ServerDifficulty* difficulty = tables.Difficulty(id);
        auto query = db.Prepare("SELECT first_pass FROM stage_stats WHERE player_id = ? AND stage_type = ?");
        query.Bind(1, player).Bind(2, id);
        // Just 1 is claimable: 0 has not been passed and 2 has been paid. The test for the
        // difficulty comes first because its rewards are read through the pointer below.
        if (!difficulty || !query.Step() || query.Int(0) != 1)
            return Reply::Error(ServerCode::RewardNotClaimable, "首通奖励尚不可领取");
        db.Prepare("UPDATE stage_stats SET first_pass = 2 WHERE player_id = ? AND stage_type = ?")
            .Bind(1, player)
            .Bind(2, id)
            .Step();
        for (const auto& reward : difficulty->passRewards) WalletColumns::Add(db, player, reward.type, reward.count);
    }
    // Read after the rewards are added and inside the same transaction, so the answer shows the
    // new amounts.
    std::string wallet = WalletJson(player);
    transaction.Commit();
    return Reply{0, "", wallet};
}

std::string GameRules::AdAnswer(int64_t player, int remain)
{
    Json data;
    data["remain"] = remain;
    // Parsed back so that the wallet is nested as an object and not as a quoted string.
    data["assets"] = Json::parse(WalletJson(player));
    return data.dump();
}

// In-run ad grants. While the day's rewarded videos last, a grant uses one (the client showed a
// video); after that it costs diamonds. The request has no body.
Reply GameRules::AdInstage(int64_t player)
{
    const std::string day = DayOf(now());
    GameDatabase::Transaction transaction(db);
    if (AdsUsedToday(player) < settings.adInStageLimit) {
        // The first grant of a day inserts a row with 1 and later ones add to it, so no row has to
        // be prepared.
        db.Prepare(
              "INSERT INTO ad_days(player_id, day, used) VALUES(?, ?, 1) "
              "ON CONFLICT(player_id, day) DO UPDATE SET used = used + 1")
            .Bind(1, player)
            .Bind(2, day)
            .Step();
    } else {
        // Checked in the same transaction as the charge, so the balance cannot fall below zero
        // between the two.
        if (LoadWallet(player).diamond < settings.adAssetCost)
            return Reply::Error(ServerCode::NotEnoughDiamond, "钻石不足");
        db.Prepare("UPDATE players SET diamond = diamond - ? WHERE id = ?")
            .Bind(1, settings.adAssetCost)
            .Bind(2, player)
            .Step();
    }
    // Counted again after the grant: with a limit of 5 and 2 used before, the count is now 3 and 2
    // remain. A grant paid in diamonds leaves 0.
    const int remain = std::max(0, settings.adInStageLimit - AdsUsedToday(player));
    std::string answer = AdAnswer(player, remain);
    transaction.Commit();
    return Reply{0, "", answer};
}

std::string GameRules::SeedPlayer(std::string_view playerJson)
{
    Json wanted = ParseObject(playerJson);
    // Text that is not an object counts as an empty one, so the player is made from the defaults
    // alone.
    if (wanted.is_null()) wanted = Json::object();
    GameDatabase::Transaction transaction(db);
    const std::string openId = wanted.value("openId", RandomHex(8));
    // The channel is always guest, and open id and channel are unique together, so using an openId
    // again throws and stores nothing. adFreeSeconds is a duration: 60 becomes an end time 60000
    // milliseconds from now, while 0 or less stores 0.
    db.Prepare(
          "INSERT INTO players(open_id, channel, user_name, ingot, diamond, xp, lx_fu, ad_card, ad_expired_ms, "
          "max_open_stage) VALUES(?, 'guest', ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, openId)
        .Bind(2, wanted.value("userName", std::string("测试玩家")))
        .Bind(3, wanted.value("ingot", int64_t{0}))
        .Bind(4, wanted.value("diamond", int64_t{0}))
        .Bind(5, wanted.value("xp", int64_t{0}))
        .Bind(6, wanted.value("lxFu", int64_t{0}))
        .Bind(7, wanted.value("adCard", int64_t{0}))
        .Bind(8, wanted.value("adFreeSeconds", int64_t{0}) > 0
                     ? now() + wanted.value("adFreeSeconds", int64_t{0}) * 1000
                     : 0)
        .Bind(9, wanted.value("maxOpenStage", int64_t{1}))
        .Step();
    // Taken before the inserts below, which would replace it with an id of their own.
    const int64_t id = db.LastInsertId();
    Json firstPass =
        wanted.contains("firstPass") && wanted["firstPass"].is_object() ? wanted["firstPass"] : Json::object();
    // Keys are difficulty ids as text and values are first_pass states: "1" with 2 marks the first
    // difficulty as claimed. A key that does not start with a number makes stoll throw, and the
    // player is rolled back as well.
    for (const auto& [stage, status] : firstPass.items()) {
        db.Prepare("INSERT OR REPLACE INTO stage_stats(player_id, stage_type, first_pass) VALUES(?, ?, ?)")
            .Bind(1, id)
            .Bind(2, std::stoll(stage))
            .Bind(3, status.is_number_integer() ? status.get<int64_t>() : 0)
            .Step();
    }
    Json answer;
    answer["id"] = id;
    answer["token"] = IssueToken(id);
    transaction.Commit();
    return answer.dump();
}

std::string GameRules::PlayerState(int64_t player)
{
    Json state = Json::parse(WalletJson(player));
    state["maxOpenStage"] = MaxOpenStage(player);
    state["adsUsedToday"] = AdsUsedToday(player);
    auto reports = db.Prepare("SELECT COUNT(*) FROM reports WHERE player_id = ?");
    // COUNT(*) gives one row even when nothing matches, so the result of Step needs no test here
    // or below.
    reports.Bind(1, player).Step();
    state["reports"] = reports.Int(0);
    auto errors = db.Prepare("SELECT COUNT(*) FROM app_errors WHERE player_id = ?");
    errors.Bind(1, player).Step();
    state["errors"] = errors.Int(0);
    auto runs = db.Prepare("SELECT COUNT(*) FROM runs WHERE player_id = ?");
    runs.Bind(1, player).Step();
    state["runs"] = runs.Int(0);
    return state.dump();
}
