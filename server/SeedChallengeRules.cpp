/*
 * Lets a player stake a finished run as a challenge that others try to beat on the same seed.
 * Create charges the stake and stores the run's result; Seed issues a run on that seed, and Join
 * charges the cost and ties that run to an attempt. OnRound then follows the attempt's reports
 * and, when the run ends, has Settle pay one side. Attempts that outlast their time are lost
 * through SettleOverdue, which runs at the start of the calls that list, show or join challenges,
 * so these see no attempt past its time as still in play. State lives in the database, and amounts
 * are fixed in the challenge's row when it is created.
 */
#include "server/SeedChallengeRules.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Crypto.h"
#include "engine/Record.h"
#include "protocol/records/PkRecords.h"
#include "protocol/records/RunRecords.h"
#include "server/RankIndex.h"
#include "server/WalletColumns.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t HourMs = 3600 * 1000;
constexpr int64_t DayMs = 24 * HourMs;
// A run is through once its stage goes above this, so stage 9 ends it as passed.
constexpr int32_t LevelsToPass = 8;
constexpr int64_t MoneyIngot = 1, MoneyDiamond = 2, MoneyLanXingFu = 3;
constexpr int MaxListed = 50;

// These numbers are stored in pk_chlgs and sent to the client, so they must not be renumbered.
// Join's insert names no status, which means the column's default has to be Playing for OnRound
// and Settle to find the attempt.
enum AttemptStatus { Playing = 0, Won = 1, Lost = 2 };

// The run's last stored report: what it showed of camp, best score, heroes and hand types.
struct RunFacts {
    int32_t country = 0;
    std::string maxScore = "0";
    // Starts as an array rather than null, so a run without heroes is stored and sent as "[]".
    Json heroes = Json::array();
    std::string levelInfos;
};

// Fields that are missing or of the wrong type keep their defaults, and so does everything when
// the run has no report or an unreadable one; callers need no error path.
RunFacts FactsOf(GameDatabase& db, const std::string& uniqueId)
{
    RunFacts facts;
    auto last = db.Prepare("SELECT body FROM reports WHERE unique_id = ? ORDER BY id DESC LIMIT 1");
    last.Bind(1, uniqueId);
    if (!last.Step()) return facts;
    const Json body = Json::parse(last.Text(0), nullptr, false);
    if (!body.is_object()) return facts;
    if (auto it = body.find("country"); it != body.end() && it->is_number_integer())
        facts.country = static_cast<int32_t>(std::clamp<int64_t>(it->get<int64_t>(), 0, 1000000));
    if (auto it = body.find("maxScore"); it != body.end() && it->is_string())
        facts.maxScore = NormalScore(it->get<std::string>());
    // At most 16 integers are taken; other elements are passed over and do not count.
    if (auto it = body.find("jokers"); it != body.end() && it->is_array())
        for (const Json& hero : *it)
            if (hero.is_number_integer() && facts.heroes.size() < 16) facts.heroes.push_back(hero);
    if (auto it = body.find("levelInfos"); it != body.end() && it->is_array()) {
        for (const Json& info : *it) {
            if (!info.is_string()) continue;
            // The comma goes in front of every text after the first, so ["a", "b"] becomes "a,b"
            // with none at the end.
            if (!facts.levelInfos.empty()) facts.levelInfos += ",";
            facts.levelInfos += info.get<std::string>();
        }
    }
    return facts;
}

// An unknown player still gives a complete object with empty name and avatar, so lists keep their
// shape.
Json PlayerJson(GameDatabase& db, int64_t player)
{
    auto query = db.Prepare("SELECT user_name, avatar FROM players WHERE id = ?");
    query.Bind(1, player);
    Json info = {{"name", ""}, {"avatar", ""}, {"userId", player}};
    if (query.Step()) {
        info["name"] = query.Text(0);
        info["avatar"] = query.Text(1);
    }
    return info;
}

// A placeholder cannot stand for a column name, so column becomes part of the SQL text: pass
// literals only, as Create and JoinRefusal do. An unknown player counts as having 0.
int64_t Balance(GameDatabase& db, int64_t player, const char* column)
{
    auto query = db.Prepare(std::string("SELECT ") + column + " FROM players WHERE id = ?");
    query.Bind(1, player);
    return query.Step() ? query.Int(0) : 0;
}

// Saturates instead of wrapping: 5000000000 becomes 2147483647.
int32_t ToInt32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

template <class Request>
int32_t PageSize(const Request& request)
{
    // A request for 0 or fewer rows gets one, and one for 500 gets 50.
    return std::clamp(request.num, 1, MaxListed);
}

}  // namespace

// Load fills this by position, so the order of the fields must stay that of the columns in its
// SELECT; a new field needs its place in both.
struct SeedChallengeRules::Challenge {
    int64_t id = 0, creator = 0, recordId = 0;
    int64_t seed = 0, seedLevel = 0, stageType = 0, stage = 0, level = 0, country = 0;
    std::string maxScore, heroes, levelInfos;
    // Cost, reward and places are read from the row, not worked out again, so changing the
    // constants leaves challenges already open on their old terms.
    int64_t stake = 0, cost = 0, reward = 0, places = 0, createdMs = 0, expireMs = 0;
};

SeedChallengeRules::SeedChallengeRules(GameDatabase& database, GameRules& rules_, std::vector<int32_t> models,
                                       std::function<int64_t()> nowMillis)
    : db(database), rules(rules_), createModels(std::move(models)), now(std::move(nowMillis))
{}

bool SeedChallengeRules::Load(int64_t id, Challenge& c)
{
    auto query = db.Prepare(
        "SELECT id, creator_id, record_id, seed, seed_level, stage_type, stage, level, country, max_score, heroes, "
        "level_infos, stake, cost, reward, places, created_ms, expire_ms FROM pk_games WHERE id = ?");
    query.Bind(1, id);
    // When the id is unknown, c is left untouched; callers must check the result before using it.
    if (!query.Step()) return false;
    c = Challenge{query.Int(0),  query.Int(1),  query.Int(2),  query.Int(3),  query.Int(4),   query.Int(5),
                  query.Int(6),  query.Int(7),  query.Int(8),  query.Text(9), query.Text(10), query.Text(11),
                  query.Int(12), query.Int(13), query.Int(14), query.Int(15), query.Int(16),  query.Int(17)};
    return true;
}

Reply SeedChallengeRules::StageHistory(int64_t player, std::string_view body)
{
    auto request = engine::FromJson<StageHistoryReq>(body);
    if (!request) return Reply::Error(ServerCode::BadRequest, "对局记录请求无法读取");
    // The filter is the one Create applies to recordId, so an id listed here is accepted there.
    // The row id breaks ties between runs created in the same millisecond and keeps the order
    // stable.
    auto runs = db.Prepare(
        "SELECT rowid, unique_id, seed, stage_type, created_ms FROM runs WHERE player_id = ? AND stage_mode = 1 AND "
        "outcome != 0 ORDER BY created_ms DESC, rowid DESC LIMIT ?");
    runs.Bind(1, player).Bind(2, PageSize(*request));
    Json items = Json::array();
    while (runs.Step()) {
        const std::string uniqueId = runs.Text(1);
        // ReachedInOrder gives one running number for the position, three levels to a stage: 7
        // becomes stage 7 / 3 + 1 = 3 and level 7 % 3 + 1 = 2, and 0 is stage 1, level 1.
        const int64_t at = rules.ReachedInOrder(uniqueId);
        const RunFacts facts = FactsOf(db, uniqueId);
        items.push_back({{"id", runs.Int(0)},
                         {"seed", runs.Int(2)},
                         {"stageType", runs.Int(3)},
                         {"stage", at / 3 + 1},
                         {"level", at % 3 + 1},
                         {"country", facts.country},
                         {"maxScore", facts.maxScore},
                         {"heroes", facts.heroes},
                         {"levelInfos", facts.levelInfos},
                         {"gmtCreated", GameRules::DateTimeOf(runs.Int(4))}});
    }
    return Reply{0, "", Json{{"items", items}}.dump()};
}

Reply SeedChallengeRules::Create(int64_t player, std::string_view body)
{
    auto request = engine::FromJson<PkCreateReq>(body);
    if (!request) return Reply::Error(ServerCode::BadRequest, "创建挑战请求无法读取");
    // Only listed stakes pass, and this comes before any query. Cost and reward are multiples of
    // the stake, so the list also bounds them.
    if (std::find(createModels.begin(), createModels.end(), request->lxFu) == createModels.end())
        return Reply::Error(ServerCode::StakeNotOffered, "没有这个押注：" + std::to_string(request->lxFu));
    auto run = db.Prepare(
        "SELECT unique_id, seed, seed_level, stage_type FROM runs WHERE rowid = ? AND player_id = ? AND stage_mode = 1 "
        "AND outcome != 0");
    run.Bind(1, request->recordId).Bind(2, player);
    if (!run.Step()) return Reply::Error(ServerCode::RecordUnknown, "没有这条对局记录");
    // All refusals come before the wallet is touched, so a refused request has nothing to give
    // back.
    if (Balance(db, player, "lx_fu") < request->lxFu) return Reply::Error(ServerCode::NotEnoughLxFu, "岚星符不足");
    const std::string uniqueId = run.Text(0);
    const int64_t at = rules.ReachedInOrder(uniqueId);
    const RunFacts facts = FactsOf(db, uniqueId);
    // Add takes a signed amount, hence the minus sign for a charge.
    WalletColumns::Add(db, player, MoneyLanXingFu, -request->lxFu);
    const int64_t created = now();
    // The run's result is copied into the challenge, so the target to beat stays fixed. The stake
    // is widened to 64 bits before each multiplication, so the product cannot overflow int32_t.
    db.Prepare(
          "INSERT INTO pk_games(creator_id, record_id, seed, seed_level, stage_type, stage, level, country, max_score, "
          "heroes, level_infos, stake, cost, reward, places, created_ms, expire_ms) "
          "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, player)
        .Bind(2, request->recordId)
        .Bind(3, run.Int(1))
        .Bind(4, run.Int(2))
        .Bind(5, run.Int(3))
        .Bind(6, at / 3 + 1)
        .Bind(7, at % 3 + 1)
        .Bind(8, facts.country)
        .Bind(9, facts.maxScore)
        .Bind(10, facts.heroes.dump())
        .Bind(11, facts.levelInfos)
        .Bind(12, request->lxFu)
        .Bind(13, int64_t{request->lxFu} * CostPerTicket)
        .Bind(14, int64_t{request->lxFu} * RewardPerTicket)
        .Bind(15, Places)
        .Bind(16, created)
        .Bind(17, created + OpenDays * DayMs)
        .Step();
    // Read after the charge, so the answer carries the new balance.
    Json answer = Json::parse(rules.WalletJson(player));
    // This is the id of the latest insert, so no other insert may come between the one into
    // pk_games and this line.
    answer["pkId"] = db.LastInsertId();
    return Reply{0, "", answer.dump()};
}

Json SeedChallengeRules::EntryJson(const Challenge& c, int64_t viewer, bool withAttempts)
{
    // Unreadable text gives a discarded value, which is replaced below by an empty array.
    const Json heroes = Json::parse(c.heroes, nullptr, false);
    Json entry;
    entry["creatorInfo"] = PlayerJson(db, c.creator);
    entry["pkInfo"] = {{"id", c.id},
                       {"recordId", c.recordId},
                       {"seed", c.seed},
                       {"stageType", c.stageType},
                       {"stage", c.stage},
                       {"level", c.level},
                       {"country", c.country},
                       {"maxScore", c.maxScore},
                       {"heroes", heroes.is_array() ? heroes : Json::array()},
                       {"levelInfos", c.levelInfos}};
    entry["pkCost"] = c.cost;
    entry["pkReward"] = c.reward;
    entry["expireDate"] = GameRules::DateTimeOf(c.expireMs);
    auto count = db.Prepare("SELECT COUNT(*) FROM pk_chlgs WHERE pk_id = ?");
    // A COUNT without grouping yields exactly one row, so the result of Step needs no check here
    // or for won below.
    count.Bind(1, c.id).Step();
    // Lost attempts count too, as they do in JoinRefusal, so the number shown is the one that
    // decides whether the challenge is full.
    entry["chlgNum"] = count.Int(0);
    entry["totalChlgNum"] = c.places;
    entry["myPk"] = c.creator == viewer ? 1 : 0;
    auto won = db.Prepare("SELECT COUNT(*) FROM pk_chlgs WHERE pk_id = ? AND player_id = ? AND status = ?");
    won.Bind(1, c.id).Bind(2, viewer).Bind(3, int64_t{Won}).Step();
    entry["chlgSuccess"] = won.Int(0) > 0 ? 1 : 0;
    // MAX yields a row even when no attempt matches, so the test below is on the value and not on
    // the row: expiredTime stays 0 unless a start time was found.
    auto playing = db.Prepare("SELECT MAX(created_ms) FROM pk_chlgs WHERE pk_id = ? AND player_id = ? AND status = ?");
    playing.Bind(1, c.id).Bind(2, viewer).Bind(3, int64_t{Playing});
    const int64_t since = playing.Step() ? playing.Int(0) : 0;
    // In seconds, while the stored times are milliseconds. It adds the same span that
    // SettleOverdue subtracts, so the time shown is the one at which the attempt is lost.
    entry["expiredTime"] = since > 0 ? (since + AttemptHours * HourMs) / 1000 : 0;
    if (withAttempts) {
        Json attempts = Json::array();
        auto rows = db.Prepare(
            "SELECT id, player_id, created_ms, stage, level, max_score, status FROM pk_chlgs WHERE pk_id = ? "
            "ORDER BY id");
        rows.Bind(1, c.id);
        while (rows.Step()) {
            // Scores can have more digits than stoll accepts, and it throws on those, so the
            // length is tested first. Nine digits, at most 999999999, fit an int32_t; longer
            // scores are sent as INT32_MAX.
            const std::string score = rows.Text(5);
            attempts.push_back({{"id", rows.Int(0)},
                                {"pkId", c.id},
                                {"gmtCreated", GameRules::DateTimeOf(rows.Int(2))},
                                {"stage", rows.Int(3)},
                                {"level", rows.Int(4)},
                                {"maxScore", score.size() > 9 ? INT32_MAX : ToInt32(std::stoll(score))},
                                {"levelInfos", 0},
                                {"status", rows.Int(6)},
                                {"chlger", PlayerJson(db, rows.Int(1))}});
        }
        entry["pkChlgs"] = attempts;
    }
    return entry;
}

// Type 0 lists everybody's open challenges, type 1 the player's own, expired ones included.
Reply SeedChallengeRules::List(int64_t player, std::string_view body)
{
    auto request = engine::FromJson<PkListReq>(body);
    if (!request || (request->type != 0 && request->type != 1))
        return Reply::Error(ServerCode::BadRequest, "挑战列表请求无法读取");
    SettleOverdue();
    auto ids = request->type == 0
                   ? db.Prepare("SELECT id FROM pk_games WHERE expire_ms > ? ORDER BY id DESC LIMIT ? OFFSET ?")
                   : db.Prepare("SELECT id FROM pk_games WHERE creator_id = ? ORDER BY id DESC LIMIT ? OFFSET ?");
    // Both statements have their placeholders in the same order, with only the first differing in
    // meaning: a moment for type 0, a player id for type 1.
    ids.Bind(1, request->type == 0 ? now() : player).Bind(2, PageSize(*request)).Bind(3, std::max(0, request->offset));
    // The ids are collected before Load and EntryJson start queries of their own for each entry.
    std::vector<int64_t> found;
    while (ids.Step()) found.push_back(ids.Int(0));
    Json items = Json::array();
    for (int64_t id : found) {
        Challenge challenge;
        if (Load(id, challenge)) items.push_back(EntryJson(challenge, player, false));
    }
    return Reply{0, "", Json{{"items", items}}.dump()};
}

Reply SeedChallengeRules::Detail(int64_t player, std::string_view body)
{
    auto request = engine::FromJson<PkDetailReq>(body);
    if (!request) return Reply::Error(ServerCode::BadRequest, "挑战详情请求无法读取");
    // Settled before loading, so an attempt that has just run out appears as lost in the details.
    SettleOverdue();
    Challenge challenge;
    if (!Load(request->pkId, challenge)) return Reply::Error(ServerCode::ChallengeUnknown, "没有这个种子挑战赛");
    return Reply{0, "", EntryJson(challenge, player, true).dump()};
}

// Code 0 means the player may join. Seed asks before handing out a run and Join asks again before
// charging, because the last place, the time or the diamonds may have gone in between.
Reply SeedChallengeRules::JoinRefusal(int64_t player, const Challenge& c)
{
    if (c.creator == player) return Reply::Error(ServerCode::ChallengeOwn, "不能挑战自己创建的种子挑战赛");
    auto mine = db.Prepare("SELECT status, created_ms FROM pk_chlgs WHERE pk_id = ? AND player_id = ?");
    mine.Bind(1, c.id).Bind(2, player);
    // A lost attempt passes both tests, so the player may try again, paying again and taking
    // another place.
    while (mine.Step()) {
        if (mine.Int(0) == Won) return Reply::Error(ServerCode::ChallengeBeaten, "战胜过的种子挑战赛不能再次挑战");
        if (mine.Int(0) == Playing) return Reply::Error(ServerCode::ChallengePlaying, "这场挑战你还在进行中");
    }
    // The limit is exclusive: at exactly expireMs the challenge is closed, matching the expire_ms
    // > ? of the open list.
    if (c.expireMs <= now()) return Reply::Error(ServerCode::ChallengeExpired, "种子挑战赛已结束");
    auto count = db.Prepare("SELECT COUNT(*) FROM pk_chlgs WHERE pk_id = ?");
    count.Bind(1, c.id).Step();
    if (count.Int(0) >= c.places) return Reply::Error(ServerCode::ChallengeFull, "挑战人数已满");
    if (Balance(db, player, "diamond") < c.cost) return Reply::Error(ServerCode::NotEnoughDiamond, "钻石不足");
    return Reply{};
}

Reply SeedChallengeRules::Seed(int64_t player, std::string_view body)
{
    // The leading :: picks the request record; inside this class the plain name means the method.
    auto request = engine::FromJson<::Seed>(body);
    if (!request) return Reply::Error(ServerCode::BadRequest, "种子请求无法读取");
    SettleOverdue();
    // The newest challenge of that seed and difficulty; its refusal, if any, is the answer.
    auto match = db.Prepare("SELECT id FROM pk_games WHERE seed = ? AND stage_type = ? ORDER BY id DESC LIMIT 1");
    match.Bind(1, request->seed).Bind(2, request->stageType);
    Challenge challenge;
    // The order counts: a seed of 0 is refused without running the query, and the id is read only
    // after Step has found a row.
    if (request->seed == 0 || !match.Step() || !Load(match.Int(0), challenge))
        return Reply::Error(ServerCode::ChallengeNotJoined, "尚未加入种子挑战，不能开始挑战对局");
    // Refused here, before a run exists, so nobody plays a run that could not be entered anyway.
    if (Reply refusal = JoinRefusal(player, challenge); refusal.code != 0) return refusal;
    SeedRes answer;
    answer.seed = static_cast<int32_t>(challenge.seed);
    // Made from the value after its cast, so the number and the text agree.
    answer.seedStr = std::to_string(answer.seed);
    answer.level = static_cast<int32_t>(challenge.seedLevel);
    // Sixteen random bytes give 32 hex digits. This id links the run to the attempt in Join and to
    // its reports in OnRound.
    answer.uniqueId = engine::ToHex(engine::SecureRandomBytes(16));
    // Mode 2 is what Join demands of a run. StageHistory and Create take mode 1 only, so a
    // challenge run cannot itself be offered as a challenge. Nothing is charged yet.
    db.Prepare(
          "INSERT INTO runs(unique_id, player_id, stage_type, stage_mode, seed, seed_level, created_ms) "
          "VALUES(?, ?, ?, 2, ?, ?, ?)")
        .Bind(1, answer.uniqueId)
        .Bind(2, player)
        .Bind(3, challenge.stageType)
        .Bind(4, challenge.seed)
        .Bind(5, challenge.seedLevel)
        .Bind(6, now())
        .Step();
    return Reply{0, "", engine::ToJson(answer)};
}

Reply SeedChallengeRules::Join(int64_t player, std::string_view body)
{
    auto request = engine::FromJson<PkchallengeReq>(body);
    if (!request) return Reply::Error(ServerCode::BadRequest, "挑战请求无法读取");
    SettleOverdue();
    Challenge challenge;
    if (!Load(request->pkGameId, challenge)) return Reply::Error(ServerCode::ChallengeUnknown, "没有这个种子挑战赛");
    if (Reply refusal = JoinRefusal(player, challenge); refusal.code != 0) return refusal;
    auto run = db.Prepare("SELECT seed, stage_mode FROM runs WHERE unique_id = ? AND player_id = ?");
    run.Bind(1, request->uniqueId).Bind(2, player);
    // The run must belong to this player, be on the challenge's seed and come from Seed; the first
    // test also covers an unknown id, since the others read the row it found.
    if (!run.Step() || run.Int(0) != challenge.seed || run.Int(1) != 2)
        return Reply::Error(ServerCode::RunUnknown, "没有这局挑战对局：" + request->uniqueId);
    // A run backs one attempt only, in whichever challenge; otherwise a single good run could win
    // several times.
    auto used = db.Prepare("SELECT 1 FROM pk_chlgs WHERE unique_id = ?");
    used.Bind(1, request->uniqueId);
    if (used.Step()) return Reply::Error(ServerCode::RunUnknown, "这局对局已用于挑战");
    // Charged once every check has passed. The diamonds are credited to nobody until Settle
    // decides who gets them.
    WalletColumns::Add(db, player, MoneyDiamond, -challenge.cost);
    // created_ms starts the attempt's clock, which is separate from the challenge's own expiry: an
    // attempt joined just before that may still be played out.
    db.Prepare("INSERT INTO pk_chlgs(pk_id, player_id, unique_id, created_ms) VALUES(?, ?, ?, ?)")
        .Bind(1, challenge.id)
        .Bind(2, player)
        .Bind(3, request->uniqueId)
        .Bind(4, now())
        .Step();
    return Reply{0, "", rules.WalletJson(player)};
}

void SeedChallengeRules::Settle(int64_t attempt, bool won)
{
    // Asking for Playing makes a second call harmless: once the status has changed no row is
    // found, and nothing is paid twice.
    auto row = db.Prepare(
        "SELECT c.player_id, g.creator_id, g.cost, g.reward FROM pk_chlgs c JOIN pk_games g ON g.id = c.pk_id WHERE "
        "c.id = ? AND c.status = ?");
    row.Bind(1, attempt).Bind(2, int64_t{Playing});
    if (!row.Step()) return;
    const int64_t challenger = row.Int(0), creator = row.Int(1), cost = row.Int(2), reward = row.Int(3);
    // With cost 30 and reward 20, a winner gets the 30 diamonds back and 20 ingots on top, while
    // after a loss the creator receives the 30 diamonds.
    if (won) {
        WalletColumns::Add(db, challenger, MoneyDiamond, cost);
        WalletColumns::Add(db, challenger, MoneyIngot, reward);
    } else {
        WalletColumns::Add(db, creator, MoneyDiamond, cost);
    }
    db.Prepare("UPDATE pk_chlgs SET status = ?, diam_num = ? WHERE id = ?")
        .Bind(1, int64_t{won ? Won : Lost})
        .Bind(2, cost)
        .Bind(3, attempt)
        .Step();
    // Called last, when the payment and the new status are already written, so a handler that
    // reads the store finds the attempt won.
    if (won && onWon) onWon(challenger);
}

// Running out of time is a loss whatever the attempt had reached, even if it was already ahead of
// the creator's result.
void SeedChallengeRules::SettleOverdue()
{
    auto overdue = db.Prepare("SELECT id FROM pk_chlgs WHERE status = ? AND created_ms <= ?");
    overdue.Bind(1, int64_t{Playing}).Bind(2, now() - AttemptHours * HourMs);
    // The ids are gathered first because Settle changes the status this query selects by; updating
    // while stepping would alter the set being read.
    std::vector<int64_t> ids;
    while (overdue.Step()) ids.push_back(overdue.Int(0));
    for (int64_t id : ids) Settle(id, false);
}

void SeedChallengeRules::OnRound(int64_t player, const std::string& uniqueId, int32_t stage, int32_t level, bool pass,
                                 const Json& entry)
{
    auto attempt = db.Prepare(
        "SELECT c.id, g.stage, g.level, g.max_score FROM pk_chlgs c JOIN pk_games g ON g.id = c.pk_id WHERE "
        "c.unique_id = ? AND c.player_id = ? AND c.status = ?");
    attempt.Bind(1, uniqueId).Bind(2, player).Bind(3, int64_t{Playing});
    // Rounds of ordinary runs and of attempts already settled find nothing here and change
    // nothing.
    if (!attempt.Step()) return;
    const int64_t id = attempt.Int(0);
    std::string score = "0";
    if (auto it = entry.find("maxScore"); it != entry.end() && it->is_string())
        score = NormalScore(it->get<std::string>());
    // Written for every round, including the last, and before Settle, so the settled attempt shows
    // its final position.
    db.Prepare("UPDATE pk_chlgs SET stage = ?, level = ?, max_score = ? WHERE id = ?")
        .Bind(1, stage)
        .Bind(2, level)
        .Bind(3, score)
        .Bind(4, id)
        .Step();
    // A failed round ends the run at once. A passed round ends it only beyond the last stage: a
    // report at stage 8 goes on, one at stage 9 is over.
    const bool over = !pass || stage > LevelsToPass;
    if (!over) return;
    // Difficulty, time and player are 0 on both sides, so only stage, level and then score can
    // decide.
    const RankKey mine{stage, level, 0, score, 0, 0};
    const RankKey theirs{static_cast<int32_t>(attempt.Int(1)),
                         static_cast<int32_t>(attempt.Int(2)),
                         0,
                         NormalScore(attempt.Text(3)),
                         0,
                         0};
    // The challenger must be strictly better; matching the creator is a loss. At stage 5, level 2
    // on both sides, a score of 900 against 1200 loses, while reaching level 3 wins with any
    // score.
    Settle(id, BetterResult(mine, theirs));
}

Reply SeedChallengeRules::MyAttempts(int64_t player, std::string_view body)
{
    auto request = engine::FromJson<PkchlgMylistReq>(body);
    if (!request) return Reply::Error(ServerCode::BadRequest, "挑战记录请求无法读取");
    SettleOverdue();
    auto rows = db.Prepare(
        "SELECT id, pk_id, created_ms, stage, level, max_score, diam_num, status FROM pk_chlgs WHERE player_id = ? "
        "ORDER BY id DESC LIMIT ? OFFSET ?");
    rows.Bind(1, player).Bind(2, PageSize(*request)).Bind(3, std::max(0, request->offset));
    Json items = Json::array();
    // Filled by position from the SELECT above, so both must keep the same order.
    struct Row {
        int64_t id, pkId, created, stage, level;
        std::string score;
        int64_t diamonds, status;
    };
    std::vector<Row> found;
    while (rows.Step())
        found.push_back(
            {rows.Int(0), rows.Int(1), rows.Int(2), rows.Int(3), rows.Int(4), rows.Text(5), rows.Int(6), rows.Int(7)});
    for (const Row& row : found) {
        Challenge challenge;
        // An attempt whose challenge is not found is left out, so a page can be shorter than the
        // number asked for.
        if (!Load(row.pkId, challenge)) continue;
        Json pk = EntryJson(challenge, player, false);
        // The entry is built whole by EntryJson, and only two of its parts are used below; the
        // heroes are left out of this list.
        pk["pkInfo"].erase("heroes");
        // While an attempt is in play its score is sent as an empty text, though OnRound already
        // stores one after each round.
        items.push_back({{"id", row.id},
                         {"pkId", row.pkId},
                         {"gmtCreated", GameRules::DateTimeOf(row.created)},
                         {"stage", row.stage},
                         {"level", row.level},
                         {"maxScore", row.status == Playing ? std::string() : row.score},
                         {"levelInfos", 0},
                         {"diamNum", row.diamonds},
                         {"status", row.status},
                         {"creatorInfo", pk["creatorInfo"]},
                         {"pkInfo", pk["pkInfo"]}});
    }
    return Reply{0, "", Json{{"items", items}}.dump()};
}
