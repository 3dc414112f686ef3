/*
 * Writes each better round to the database and queues the same change under the calling thread, so
 * a held ranking takes it only when ApplyPending runs after the commit; DropPending discards the
 * queue instead. OnRound decides per period by comparing the report with what Current finds. List
 * takes a page and the player's place from IndexOf, which loads a ranking from the store on
 * demand, and then Row fills in the details from the database. Rollover queues its week marker the
 * same way. The mutex guards held rankings, queues and marker, and it is not recursive, so a
 * function that takes it must not be called with it held.
 */
#include "server/RankRules.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/Record.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono;

constexpr int64_t DayMs = 86400000;
// The limit counts rankings of all kinds together, not per kind.
constexpr size_t KeptIndexes = 8;  // the current day, week and month, last week and a few spare

sys_days DayOfMillis(int64_t millis)
{
    // floor rounds towards the past, so a moment before 1970 also falls on the day that contains
    // it, where a plain cast would round towards zero.
    return floor<days>(sys_time<milliseconds>(milliseconds(millis)));
}

sys_days MondayOf(sys_days day)
{
    const weekday wd{day};
    // c_encoding counts Sunday as 0, so adding 6 modulo 7 gives the days since Monday. Thursday
    // 2027-01-07 is 4, (4 + 6) % 7 = 3, which leads back to 2027-01-04; a Sunday gives 6 and stays
    // in the week that began before it.
    return day - days((wd.c_encoding() + 6) % 7);
}

// The zero padding matters: it makes the text order of two dates their time order, which the
// eviction in IndexOf relies on.
std::string Format(sys_days day, char separator, bool withDay = true)
{
    const year_month_day date{day};
    char text[16];
    if (withDay)
        std::snprintf(text, sizeof text, "%04d%c%02u%c%02u", static_cast<int>(date.year()), separator,
                      static_cast<unsigned>(date.month()), separator, static_cast<unsigned>(date.day()));
    else
        std::snprintf(text, sizeof text, "%04d%c%02u", static_cast<int>(date.year()), separator,
                      static_cast<unsigned>(date.month()));
    return text;
}

int32_t IntOf(const Json& entry, const char* key)
{
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer()) return 0;
    // Clamped before the cast, so an outsized number cannot wrap: 5000000000 becomes 1000000 and
    // -3 becomes 0.
    return static_cast<int32_t>(std::clamp<int64_t>(it->get<int64_t>(), 0, 1000000));
}

std::string ScoreOf(const Json& entry)
{
    auto it = entry.find("maxScore");
    if (it == entry.end()) return "0";
    if (it->is_string()) return NormalScore(it->get<std::string>());
    if (it->is_number_integer()) return NormalScore(std::to_string(it->get<int64_t>()));
    return "0";
}

// The report's arrays as stored: integers and texts only, at most limit of them.
Json ArrayOf(const Json& entry, const char* key, bool texts, size_t limit = 64)
{
    // Elements of the wrong type are skipped without counting towards limit, and a missing or
    // non-array value gives an empty array, so the stored text is an array in every case.
    Json out = Json::array();
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_array()) return out;
    for (const Json& value : *it) {
        if (out.size() >= limit) break;
        if (texts ? value.is_string() : value.is_number_integer()) out.push_back(value);
    }
    return out;
}

std::optional<RankRules::Kind> KindOf(std::string_view name, bool& lastWeek)
{
    // "LastWeek" is the weekly kind at an earlier moment: the flag tells List to go back seven
    // days, and no separate ranking exists for it.
    lastWeek = name == "LastWeek";
    if (name == "Daily") return RankRules::Kind::Daily;
    if (name == "Monthly") return RankRules::Kind::Monthly;
    if (name == "Weekly" || lastWeek) return RankRules::Kind::Weekly;
    return std::nullopt;
}

}  // namespace

// The database and the achievements are kept by reference and must outlive this object. mailSender
// may be empty; Rollover checks it before each call.
RankRules::RankRules(GameDatabase& database, AchievementRules& achievements_, WeeklyRankBands bands_,
                     std::function<int64_t()> nowMillis, MailSender mailSender)
    : db(database),
      achievements(achievements_),
      bands(std::move(bands_)),
      now(std::move(nowMillis)),
      sendMail(std::move(mailSender))
{}

// The leading letter keeps kinds apart that share a date: Monday 2027-01-04 is both "D2027-01-04"
// and "W2027-01-04". These texts are stored in rank_entries and weekly_payouts, so changing the
// format would cut off the rows already written.
std::string RankRules::PeriodOf(Kind kind, int64_t millis)
{
    const sys_days day = DayOfMillis(millis);
    switch (kind) {
        case Kind::Daily:
            return "D" + Format(day, '-');
        case Kind::Weekly:
            return "W" + Format(MondayOf(day), '-');
        case Kind::Monthly:
            return "M" + Format(day, '-', false);
    }
    return {};
}

std::pair<std::string, std::string> RankRules::DatesOf(Kind kind, int64_t millis)
{
    const sys_days day = DayOfMillis(millis);
    switch (kind) {
        case Kind::Daily:
            return {Format(day, '.'), Format(day, '.')};
        case Kind::Weekly:
            return {Format(MondayOf(day), '.'), Format(MondayOf(day) + days(6), '.')};
        case Kind::Monthly: {
            const year_month_day date{day};
            const sys_days first{date.year() / date.month() / 1};
            // The calendar type finds the month's length, leap years included: February 2028 ends
            // on the 29th.
            const sys_days last{year_month_day_last{date.year(), month_day_last{date.month()}}};
            return {Format(first, '.'), Format(last, '.')};
        }
    }
    return {};
}

// The returned reference points into indexes. A later call may replace or evict that ranking, so
// use it or copy from it before the lock is released.
RankIndex& RankRules::IndexOf(Kind kind, const std::string& period)
{
    const auto id = std::make_pair(static_cast<int>(kind), period);
    // Taken before the read, so the age of the ranking includes the time the read took; the steady
    // clock keeps it independent of changes to the wall clock.
    const auto at = std::chrono::steady_clock::now();
    auto found = indexes.find(id);
    // On other databases a held ranking does not age: ApplyPending alone keeps it current.
    if (found != indexes.end() && (db.Kind() != "postgresql" || at - found->second.readAt < SharedRefresh))
        return found->second.index;
    // Read whole before it is kept: a read that fails (a conflict, run again) leaves no half ranking.
    RankIndex loaded;
    auto rows = db.Prepare(
        "SELECT player_id, stage, level, stage_type, score, reached_ms FROM rank_entries WHERE kind = ? "
        "AND period = ?");
    rows.Bind(1, static_cast<int64_t>(kind)).Bind(2, period);
    while (rows.Step()) {
        loaded.Set(RankKey{static_cast<int32_t>(rows.Int(1)), static_cast<int32_t>(rows.Int(2)),
                           static_cast<int32_t>(rows.Int(3)), rows.Text(4), rows.Int(5), rows.Int(0)});
    }
    // A refresh replaces the ranking under its existing key, so the map does not grow and nothing
    // has to be evicted.
    if (found != indexes.end()) {
        found->second = HeldIndex{std::move(loaded), at};
        return found->second.index;
    }
    if (indexes.size() >= KeptIndexes) {
        // The period that began longest ago leaves: the dates after the kind's letter compare as text.
        indexes.erase(std::min_element(indexes.begin(), indexes.end(), [](const auto& a, const auto& b) {
            // substr(1) drops the kind's letter: "W2026-12-28" goes before "D2027-01-04". A month
            // counts from its start, because "2027-01" is a prefix of "2027-01-04" and so sorts
            // first.
            return a.first.second.substr(1) < b.first.second.substr(1);
        }));
    }
    return indexes.emplace(id, HeldIndex{std::move(loaded), at}).first->second.index;
}

std::optional<RankKey> RankRules::Current(Kind kind, const std::string& period, int64_t player)
{
    {
        const std::lock_guard lock(memory);
        // Searched from the newest, because one request may queue several keys for the same player
        // and the last is the one in force. The lock ends with this block, before the store is
        // queried.
        const std::vector<PendingKey>& pending = Mine().keys;
        for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
            if (it->kind == kind && it->period == period && it->key.player == player) return it->key;
        }
    }
    auto row = db.Prepare(
        "SELECT stage, level, stage_type, score, reached_ms FROM rank_entries WHERE kind = ? AND period = ? AND "
        "player_id = ?");
    row.Bind(1, static_cast<int64_t>(kind)).Bind(2, period).Bind(3, player);
    if (!row.Step()) return std::nullopt;
    return RankKey{static_cast<int32_t>(row.Int(0)),
                   static_cast<int32_t>(row.Int(1)),
                   static_cast<int32_t>(row.Int(2)),
                   row.Text(3),
                   row.Int(4),
                   player};
}

void RankRules::OnRound(int64_t player, int32_t stageType, int32_t stage, int32_t level, const Json& entry)
{
    // One reading of the clock serves all three periods and reachedMs, so a report at midnight
    // cannot land in the old day and the new week.
    const int64_t at = now();
    const RankKey key{stage, level, stageType, ScoreOf(entry), at, player};
    std::string heroes, levelInfos;
    int64_t country = 0;
    for (Kind kind : {Kind::Daily, Kind::Weekly, Kind::Monthly}) {
        const std::string period = PeriodOf(kind, at);
        const std::optional<RankKey> held = Current(kind, period, player);
        // An equal result does not replace the held one, which therefore keeps its earlier
        // reachedMs and with it the better place in a tie.
        if (held && !BetterResult(key, *held)) continue;
        // Built for the first period that needs them and reused for the others. Even an empty
        // array dumps as "[]", so a non-empty text means the work is done.
        if (heroes.empty()) {
            heroes = ArrayOf(entry, "jokers", false).dump();
            levelInfos = ArrayOf(entry, "levelInfos", true).dump();
            country = IntOf(entry, "country");
        }
        db.Prepare(
              "INSERT OR REPLACE INTO rank_entries(kind, period, player_id, stage, level, stage_type, score, "
              "reached_ms, heroes, country, level_infos) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .Bind(1, static_cast<int64_t>(kind))
            .Bind(2, period)
            .Bind(3, player)
            .Bind(4, key.stage)
            .Bind(5, key.level)
            .Bind(6, key.stageType)
            .Bind(7, key.score)
            .Bind(8, at)
            .Bind(9, heroes)
            .Bind(10, country)
            .Bind(11, levelInfos)
            .Step();
        // Queued only once the write has returned: a write that throws leaves no key here for a
        // row that was not stored.
        const std::lock_guard lock(memory);
        Mine().keys.push_back({kind, period, key});
    }
}

void RankRules::ApplyPending()
{
    const std::lock_guard lock(memory);
    // Looked up with find rather than Mine, so a thread that queued nothing does not get an empty
    // entry.
    const auto mine = pendingOf.find(std::this_thread::get_id());
    if (mine == pendingOf.end()) return;
    // A ranking no longer held is read from the store, which has these, when it is next asked for:
    // outside its transaction a request does not read the store here.
    for (const PendingKey& change : mine->second.keys)
        if (auto held = indexes.find({static_cast<int>(change.kind), change.period}); held != indexes.end())
            held->second.index.Set(change.key);
    // The marker becomes visible to other threads only here. If the payout's transaction is
    // undone, the shared value stays as it was and a later request tries the rollover again.
    if (!mine->second.paidWeek.empty()) paidWeek = mine->second.paidWeek;
    // A thread serves many requests, so the queue must be gone before the next one starts, or its
    // keys would be applied twice.
    pendingOf.erase(mine);
}

// Held rankings need no repair, since OnRound and Rollover change only the queue.
void RankRules::DropPending()
{
    const std::lock_guard lock(memory);
    pendingOf.erase(std::this_thread::get_id());
}

// Runs several queries for each row, so List calls it after giving up the lock.
S2CRankItem RankRules::Row(Kind kind, const std::string& period, const RankKey& key, int rank, int64_t viewer)
{
    S2CRankItem row;
    row.index = rank;
    row.userId = std::to_string(key.player);
    row.stage = std::to_string(key.stage);
    row.level = std::to_string(key.level);
    row.score = key.score;
    row.stageType = key.stageType;
    row.myself = key.player == viewer;
    auto player = db.Prepare("SELECT user_name, avatar, title FROM players WHERE id = ?");
    player.Bind(1, key.player);
    if (player.Step()) {
        row.name = player.Text(0);
        row.avatar = player.Text(1);
        row.title = player.Text(2);
    }
    auto details = db.Prepare(
        "SELECT heroes, country, level_infos FROM rank_entries WHERE kind = ? AND period = ? AND player_id = ?");
    details.Bind(1, static_cast<int64_t>(kind)).Bind(2, period).Bind(3, key.player);
    if (details.Step()) {
        // With exceptions turned off, unreadable text parses to a discarded value that is not an
        // array, and the row simply shows no heroes.
        const Json heroes = Json::parse(details.Text(0), nullptr, false);
        // The conversion throws on a non-number; OnRound stores integers only, and info.get below
        // relies on texts in the same way.
        if (heroes.is_array())
            for (const Json& hero : heroes) row.heroes.push_back(hero.get<int32_t>());
        row.country = static_cast<int32_t>(details.Int(1));
        const Json infos = Json::parse(details.Text(2), nullptr, false);
        if (infos.is_array())
            for (const Json& info : infos) row.levelInfos.push_back(info.get<std::string>());
    }
    row.achList = achievements.Worn(key.player);
    return row;
}

Reply RankRules::List(int64_t player, std::string_view body)
{
    auto request = engine::FromJson<C2SRankInfo>(body);
    if (!request) return Reply::Error(ServerCode::BadRequest, "排行请求无法读取");
    bool lastWeek = false;
    const std::optional<Kind> kind = KindOf(request->rankType, lastWeek);
    if (!kind) return Reply::Error(ServerCode::BadRequest, "没有这个排行榜：" + request->rankType);
    const int count = std::clamp(request->num, 1, MaxPage);
    const int offset = std::max(0, request->offset);
    // Periods are in UTC, where a day has a fixed length, so seven days back is the same weekday
    // of the previous week.
    const int64_t at = lastWeek ? now() - 7 * DayMs : now();
    const std::string period = PeriodOf(*kind, at);

    std::vector<RankKey> page;
    int own = 0;
    RankKey ownKey;
    {
        // Page, place and key are taken under one lock and so describe the same state of the
        // ranking. Find returns a pointer into it, hence the copy before the lock ends.
        const std::lock_guard lock(memory);
        RankIndex& index = IndexOf(*kind, period);
        page = index.Page(offset, count);
        own = index.Rank(player);
        if (own > 0) ownKey = *index.Find(player);
    }
    S2CRankData answer;
    std::tie(answer.dateFrom, answer.dateTo) = DatesOf(*kind, at);
    // offset is 0-based and ranks are 1-based, so the increment comes first: offset 20 gives the
    // first row rank 21. After ten rows place is 30, which goes back as the offset of the next
    // page.
    int place = offset;
    for (const RankKey& key : page) answer.items.push_back(Row(*kind, period, key, ++place, player));
    answer.offset = place;
    if (own > 0) {
        answer.me = Row(*kind, period, ownKey, own, player);
    } else {
        answer.me.userId = std::to_string(player);
        answer.me.myself = true;
    }
    return Reply{0, "", engine::ToJson(answer)};
}

void RankRules::Rollover()
{
    const int64_t at = now();
    const std::string week = PeriodOf(Kind::Weekly, at);
    {
        const std::lock_guard lock(memory);
        // Both markers are asked: the shared one for committed rollovers, the thread's own for one
        // this request has already run. This ends most calls without a query.
        if (week == paidWeek || week == Mine().paidWeek) return;
    }
    const std::string last = PeriodOf(Kind::Weekly, at - 7 * DayMs);
    auto paid = db.Prepare("SELECT 1 FROM weekly_payouts WHERE week = ?");
    paid.Bind(1, last);
    // A row here means the payout was recorded before a restart or by another instance; the week
    // is then only marked in memory.
    if (!paid.Step()) {
        int64_t mailed = 0;
        if (bands.on) {
            for (const WeeklyRankRewardInfo& band : bands.bands) {
                std::vector<RankKey> page;
                {
                    const std::lock_guard lock(memory);
                    // Band limits are 1-based and inclusive, Page wants a 0-based start and a
                    // count: places 4 to 10 become Page(3, 7). Fewer ranked players give a shorter
                    // page. The lock is released before any mail is sent.
                    page = IndexOf(Kind::Weekly, last).Page(band.from - 1, band.to - band.from + 1);
                }
                int place = band.from;
                for (const RankKey& key : page) {
                    if (sendMail)
                        sendMail(key.player, "每周排行奖励",
                                 "恭喜你在上周排行榜中获得第" + std::to_string(place++) + "名，奖励请查收附件。",
                                 band.rewards);
                    ++mailed;
                }
            }
        }
        // Recorded even when the bands are off or nobody was ranked, so that week is settled for
        // good and switching the bands on later does not pay it.
        db.Prepare("INSERT INTO weekly_payouts(week, paid_ms, players) VALUES(?, ?, ?)")
            .Bind(1, last)
            .Bind(2, at)
            .Bind(3, mailed)
            .Step();
    }
    const std::lock_guard lock(memory);
    Mine().paidWeek = week;
}
