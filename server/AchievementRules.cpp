/*
 * Turns round reports into achievement rows and answers the list, wear and take-off requests from
 * them. OnRound stores running counts in the database, checks each rule against them and the
 * report, and passes what is met to Reach, which adds a row only once. List and Put both end in
 * ListJson, which merges the player's rows with the table's ids and the share of players who hold
 * each. No state is kept in memory besides the ids and the highest difficulty, so the order of
 * database writes matters: a report must be stored before OnRound sees it.
 */
#include "server/AchievementRules.h"

#include <algorithm>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/Record.h"
#include "protocol/records/AchievementRecords.h"
#include "server/RankIndex.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int32_t LevelsToPass = 8;
constexpr int32_t RateScale = 1000000;  // a rate of RateScale is every player

// The achievement ids of the table whose rules the reports can show.
enum AchievementId : int32_t {
    FirstWin = 1,       // the first won round
    TenCities = 2,      // 10 won rounds in all
    OneRunSweep = 3,    // 24 won rounds in one run: every round of the eight levels
    TopDifficulty = 4,  // a run passed on the highest difficulty
    FiftyHeroes = 5,    // 50 heroes recruited in all (each hero counted once per run)
    FormationTen = 7,   // a hand type at level 10
    HundredWins = 8,    // 100 won rounds in all
    MillionHit = 9,     // one play scoring more than a million
    SeedChampion = 10,  // an attempt at a seed challenge won
};

// Reads the first column of the first row, or 0 without a row. The text goes to the second
// parameter and is bound only when not empty, so queries with one parameter can share this helper.
int64_t Count(GameDatabase& db, std::string_view sql, int64_t player, std::string_view text = {})
{
    auto query = db.Prepare(sql);
    query.Bind(1, player);
    if (!text.empty()) query.Bind(2, text);
    return query.Step() ? query.Int(0) : 0;
}

// The highest hand-type level of "type:level:count" texts.
int64_t TopFormationLevel(const Json& entry)
{
    int64_t top = 0;
    auto infos = entry.find("levelInfos");
    if (infos == entry.end() || !infos->is_array()) return 0;
    for (const Json& info : *infos) {
        if (!info.is_string()) continue;
        const std::string text = info.get<std::string>();
        const size_t first = text.find(':');
        const size_t second = first == std::string::npos ? first : text.find(':', first + 1);
        if (second == std::string::npos) continue;
        const std::string level = NormalScore(text.substr(first + 1, second - first - 1));
        // At most nine digits are converted, which keeps std::stoll from overflowing on a long
        // text.
        if (level.size() < 10) top = std::max<int64_t>(top, std::stoll(level));
    }
    return top;
}

// The score stays text, so one too long for 64 bits can still be compared. A missing score, or one
// that is neither a string nor an integer, counts as "0".
std::string ScoreOf(const Json& entry)
{
    auto it = entry.find("maxScore");
    if (it == entry.end()) return "0";
    if (it->is_string()) return NormalScore(it->get<std::string>());
    if (it->is_number_unsigned() || it->is_number_integer()) return NormalScore(std::to_string(it->get<int64_t>()));
    return "0";
}

}  // namespace

// The database is held by reference and must outlive this object.
AchievementRules::AchievementRules(GameDatabase& database, std::vector<int32_t> ids_, int32_t maxDifficulty_)
    : db(database), ids(std::move(ids_)), maxDifficulty(maxDifficulty_)
{}

std::vector<int32_t> AchievementRules::LoadIds(const std::string& tablesFolder, std::string& error)
{
    const std::string path = tablesFolder + "/tbachievement.json";
    std::ifstream in(path, std::ios::binary);
    // Parsing without exceptions yields a discarded value on malformed JSON, which is not an
    // array, so a missing and a broken file end in the same error below.
    nlohmann::json rows = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    std::vector<int32_t> found;
    if (!rows.is_array()) {
        error = "table missing or not a JSON array: " + path;
        return found;
    }
    for (const auto& row : rows) {
        if (row.is_object() && row.contains("id") && row["id"].is_number_integer()) found.push_back(row["id"]);
    }
    if (found.empty()) error = "table without achievements: " + path;
    return found;
}

// An id the table does not list is never recorded. An existing row is left as it is, so a rule
// that is met again changes neither the status nor the first time, which is stored in seconds.
void AchievementRules::Reach(int64_t player, int32_t id, int64_t nowMs)
{
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) return;
    db.Prepare("INSERT OR IGNORE INTO achievements(player_id, id, status, create_time) VALUES(?, ?, 1, ?)")
        .Bind(1, player)
        .Bind(2, id)
        .Bind(3, nowMs / 1000)
        .Step();
}

void AchievementRules::OnRound(int64_t player, const std::string& uniqueId, int32_t stageType, int32_t stage,
                               const Json& entry, int64_t nowMs)
{
    // The entry must be a JSON object, as value() throws on anything else.
    const bool pass = entry.value("pass", false);
    if (auto heroes = entry.find("jokers"); heroes != entry.end() && heroes->is_array()) {
        for (const Json& hero : *heroes) {
            if (!hero.is_number_integer()) continue;
            // The same hero in the same run is ignored, while in another run it adds a row: one
            // hero in two runs counts as 2.
            db.Prepare("INSERT OR IGNORE INTO achievement_recruits(player_id, unique_id, hero_id) VALUES(?, ?, ?)")
                .Bind(1, player)
                .Bind(2, uniqueId)
                .Bind(3, hero.get<int64_t>())
                .Step();
        }
    }
    if (Count(db, "SELECT COUNT(*) FROM achievement_recruits WHERE player_id = ?", player) >= 50)
        Reach(player, FiftyHeroes, nowMs);
    if (TopFormationLevel(entry) >= 10) Reach(player, FormationTen, nowMs);
    const std::string score = ScoreOf(entry);
    // Digit texts of equal length compare like numbers, provided there are no leading zeros.
    // "1000000" itself does not pass, "1000001" does, and eight digits always do.
    if (score.size() > 7 || (score.size() == 7 && score > "1000000")) Reach(player, MillionHit, nowMs);
    // Recruits, hand levels and scores count in lost rounds too; everything below needs a win.
    if (!pass) return;

    // Each call adds one, so a won report must be handed in exactly once.
    db.Prepare(
          "INSERT INTO achievement_progress(player_id, won_rounds) VALUES(?, 1) "
          "ON CONFLICT(player_id) DO UPDATE SET won_rounds = won_rounds + 1")
        .Bind(1, player)
        .Step();
    const int64_t won = Count(db, "SELECT won_rounds FROM achievement_progress WHERE player_id = ?", player);
    Reach(player, FirstWin, nowMs);
    if (won >= 10) Reach(player, TenCities, nowMs);
    if (won >= 100) Reach(player, HundredWins, nowMs);
    // This counts stored reports, the current one included, against 3 * 8 = 24.
    const int64_t wonThisRun =
        Count(db, "SELECT COUNT(*) FROM reports WHERE player_id = ? AND unique_id = ? AND pass = 1", player, uniqueId);
    if (wonThisRun >= 3 * LevelsToPass) Reach(player, OneRunSweep, nowMs);
    // Stage 9 is the first that shows all eight levels as passed.
    const bool runPassed = stage > LevelsToPass;
    if (runPassed && stageType == maxDifficulty) Reach(player, TopDifficulty, nowMs);
}

void AchievementRules::OnSeedChallengeWon(int64_t player, int64_t nowMs)
{
    Reach(player, SeedChampion, nowMs);
}

std::string AchievementRules::ListJson(int64_t player)
{
    std::map<int32_t, AchievementInfo> mine;
    auto own = db.Prepare("SELECT id, status, create_time FROM achievements WHERE player_id = ?");
    own.Bind(1, player);
    while (own.Step()) {
        AchievementInfo info(static_cast<int32_t>(own.Int(0)));
        info.status = static_cast<int32_t>(own.Int(1));
        info.createTime = own.Int(2);
        mine[info.id] = info;
    }
    // The helper's player parameter serves as a lower bound here: all players with an id above 0
    // are counted.
    const int64_t players = Count(db, "SELECT COUNT(*) FROM players WHERE id > ?", 0);
    std::map<int32_t, int64_t> reached;
    auto counts = db.Prepare("SELECT id, COUNT(*) FROM achievements WHERE status > 0 GROUP BY id");
    while (counts.Step()) reached[static_cast<int32_t>(counts.Int(0))] = counts.Int(1);

    AchievementList answer;
    for (int32_t id : ids) {
        AchievementInfo info = mine.count(id) ? mine[id] : AchievementInfo(id);
        // Multiplied before dividing, in 64 bits, to keep the fraction: 1 of 3 players gives
        // 333333. An id nobody reached reads as 0 from the map.
        info.rate = players > 0 ? static_cast<int32_t>(reached[id] * RateScale / players) : 0;
        answer.achList.push_back(info);
    }
    return engine::ToJson(answer);
}

Reply AchievementRules::List(int64_t player)
{
    // Built before the update, or the new ones would already read as seen.
    std::string answer = ListJson(player);
    // Shown once as new: from now on these read as reached.
    db.Prepare("UPDATE achievements SET status = 2 WHERE player_id = ? AND status = 1").Bind(1, player).Step();
    return Reply{0, "", answer};
}

Reply AchievementRules::Put(int64_t player, std::string_view body, int64_t nowMs)
{
    auto request = engine::FromJson<AchievementPutInfo>(body);
    if (!request) return Reply::Error(ServerCode::BadRequest, "成就请求无法读取");
    // Players can only ask for worn or taken off; the other statuses are set by the server.
    if (request->status != 3 && request->status != 4)
        return Reply::Error(ServerCode::BadRequest, "未知的成就状态：" + std::to_string(request->status));
    auto current = db.Prepare("SELECT status FROM achievements WHERE player_id = ? AND id = ?");
    current.Bind(1, player).Bind(2, request->id);
    if (!current.Step() || current.Int(0) <= 0) return Reply::Error(ServerCode::AchievementNotReached, "成就尚未达成");
    const int64_t status = current.Int(0);
    // Wearing one already worn changes nothing, so it keeps its place in the order.
    if (request->status == 3 && status != 3) {
        const std::vector<int32_t> worn = Worn(player);
        // Leaves at most three worn before the new one. With four worn only index 0, the oldest,
        // is taken off. Adding on the left avoids an unsigned wrap when fewer are worn.
        for (size_t i = 0; i + MaxWorn <= worn.size(); ++i) {
            db.Prepare("UPDATE achievements SET status = 4, worn_ms = 0 WHERE player_id = ? AND id = ?")
                .Bind(1, player)
                .Bind(2, worn[i])
                .Step();
        }
        db.Prepare("UPDATE achievements SET status = 3, worn_ms = ? WHERE player_id = ? AND id = ?")
            .Bind(1, nowMs)
            .Bind(2, player)
            .Bind(3, request->id)
            .Step();
    } else if (request->status == 4 && status == 3) {
        db.Prepare("UPDATE achievements SET status = 4, worn_ms = 0 WHERE player_id = ? AND id = ?")
            .Bind(1, player)
            .Bind(2, request->id)
            .Step();
    }
    return List(player);
}

std::vector<int32_t> AchievementRules::Worn(int64_t player)
{
    std::vector<int32_t> worn;
    // Oldest first, which Put relies on; equal times fall back to the id.
    auto query = db.Prepare("SELECT id FROM achievements WHERE player_id = ? AND status = 3 ORDER BY worn_ms, id");
    query.Bind(1, player);
    while (query.Step()) worn.push_back(static_cast<int32_t>(query.Int(0)));
    return worn;
}
