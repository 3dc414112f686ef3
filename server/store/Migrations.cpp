// To add a table or change one: append a migration with the next number, never edit one that has
// shipped (a store that applied it would not see the change). Write SQLite's SQL: INTEGER columns
// (64-bit in both stores), `INTEGER PRIMARY KEY AUTOINCREMENT` ids, TEXT; the PostgreSQL store
// translates those (see PostgresDialect.h). Keep `IF NOT EXISTS` on tables and indexes a build made
// before it had migrations, so a store that already has them takes the migration unchanged.
#include "server/store/Migrations.h"

#include <chrono>

#include "server/GameDatabase.h"

namespace store {

namespace {

constexpr std::string_view Accounts = R"sql(
CREATE TABLE IF NOT EXISTS players(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  open_id TEXT NOT NULL, channel TEXT NOT NULL, platform TEXT NOT NULL DEFAULT '',
  user_name TEXT NOT NULL DEFAULT '', avatar TEXT NOT NULL DEFAULT '', title TEXT NOT NULL DEFAULT '',
  token_hash TEXT NOT NULL DEFAULT '',
  ingot INTEGER NOT NULL DEFAULT 0, diamond INTEGER NOT NULL DEFAULT 0, xp INTEGER NOT NULL DEFAULT 0,
  lx_fu INTEGER NOT NULL DEFAULT 0, ad_card INTEGER NOT NULL DEFAULT 0,
  ad_expired_ms INTEGER NOT NULL DEFAULT 0, max_open_stage INTEGER NOT NULL DEFAULT 1,
  UNIQUE(open_id, channel));
CREATE INDEX IF NOT EXISTS players_token ON players(token_hash);
CREATE TABLE IF NOT EXISTS answers(
  request_id TEXT NOT NULL, path TEXT NOT NULL, player_id INTEGER NOT NULL, body_hash TEXT NOT NULL,
  answer TEXT NOT NULL, stored_ms INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(request_id, path));
CREATE INDEX IF NOT EXISTS answers_age ON answers(stored_ms);
CREATE TABLE IF NOT EXISTS runs(
  unique_id TEXT PRIMARY KEY, player_id INTEGER NOT NULL, stage_type INTEGER NOT NULL,
  stage_mode INTEGER NOT NULL, seed INTEGER NOT NULL, seed_level INTEGER NOT NULL,
  created_ms INTEGER NOT NULL, outcome INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS reports(
  id INTEGER PRIMARY KEY AUTOINCREMENT, player_id INTEGER NOT NULL, unique_id TEXT NOT NULL,
  ts INTEGER NOT NULL, stage INTEGER NOT NULL, level INTEGER NOT NULL, pass INTEGER NOT NULL,
  body TEXT NOT NULL, UNIQUE(unique_id, ts, stage, level, pass));
CREATE TABLE IF NOT EXISTS stage_stats(
  player_id INTEGER NOT NULL, stage_type INTEGER NOT NULL, pass INTEGER NOT NULL DEFAULT 0,
  not_pass INTEGER NOT NULL DEFAULT 0, first_pass INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(player_id, stage_type));
CREATE TABLE IF NOT EXISTS app_errors(
  id INTEGER PRIMARY KEY AUTOINCREMENT, player_id INTEGER NOT NULL, received_ms INTEGER NOT NULL,
  body TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS ad_days(
  player_id INTEGER NOT NULL, day TEXT NOT NULL, used INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(player_id, day));
CREATE TABLE IF NOT EXISTS ad_grants(
  request_id TEXT PRIMARY KEY, player_id INTEGER NOT NULL, day TEXT NOT NULL,
  kind TEXT NOT NULL, diamonds INTEGER NOT NULL DEFAULT 0);
)sql";

// A player's runs, reports and errors are found without reading every row: on PostgreSQL a read of a
// whole table would also make every concurrent writer of it a conflict.
constexpr std::string_view PlayerIndexes = R"sql(
CREATE INDEX IF NOT EXISTS runs_player ON runs(player_id);
CREATE INDEX IF NOT EXISTS reports_player ON reports(player_id);
CREATE INDEX IF NOT EXISTS app_errors_player ON app_errors(player_id);
)sql";

constexpr std::string_view Mail = R"sql(
CREATE TABLE IF NOT EXISTS mails(
  id INTEGER PRIMARY KEY AUTOINCREMENT, recipient_id INTEGER NOT NULL, sender_id INTEGER NOT NULL,
  sender_nick TEXT NOT NULL, title TEXT NOT NULL, content TEXT NOT NULL, created_s INTEGER NOT NULL,
  status INTEGER NOT NULL DEFAULT 0, sender_status INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS mails_recipient ON mails(recipient_id);
CREATE INDEX IF NOT EXISTS mails_sender ON mails(sender_id);
CREATE TABLE IF NOT EXISTS mail_attachments(
  mail_id INTEGER NOT NULL, position INTEGER NOT NULL, type INTEGER NOT NULL, num INTEGER NOT NULL,
  PRIMARY KEY(mail_id, position));
CREATE TABLE IF NOT EXISTS coupon_uses(
  code TEXT NOT NULL, player_id INTEGER NOT NULL, mail_id INTEGER NOT NULL, used_ms INTEGER NOT NULL,
  PRIMARY KEY(code, player_id));
)sql";

constexpr std::string_view EmailAndPlatformAccounts = R"sql(
CREATE TABLE IF NOT EXISTS email_accounts(
  player_id INTEGER PRIMARY KEY, email TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,
  failed_logins INTEGER NOT NULL DEFAULT 0, locked_until_ms INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS platform_accounts(
  player_id INTEGER PRIMARY KEY, platform_open_id TEXT NOT NULL UNIQUE, avatar TEXT NOT NULL DEFAULT '');
)sql";

constexpr std::string_view HeroDraws = R"sql(
CREATE TABLE IF NOT EXISTS owned_heroes(player_id INTEGER NOT NULL, hero_id INTEGER NOT NULL,
  PRIMARY KEY(player_id, hero_id));
CREATE TABLE IF NOT EXISTS hero_draws(player_id INTEGER PRIMARY KEY, free_used INTEGER NOT NULL DEFAULT 0);
)sql";

constexpr std::string_view Checkins = R"sql(
CREATE TABLE IF NOT EXISTS checkins(
  player_id INTEGER NOT NULL, day TEXT NOT NULL, PRIMARY KEY(player_id, day));
)sql";

constexpr std::string_view ShopAdsAndTaskClaims = R"sql(
CREATE TABLE IF NOT EXISTS shop_ad_days(
  player_id INTEGER NOT NULL, day TEXT NOT NULL, ad_type INTEGER NOT NULL, used INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(player_id, day, ad_type));
CREATE TABLE IF NOT EXISTS task_claims(
  player_id INTEGER NOT NULL, day TEXT NOT NULL, task_id INTEGER NOT NULL, PRIMARY KEY(player_id, day, task_id));
)sql";

// Rankings, achievements and seed challenges made their tables at start before they were migrations.
constexpr std::string_view Rankings = R"sql(
CREATE TABLE IF NOT EXISTS rank_entries(
  kind INTEGER NOT NULL, period TEXT NOT NULL, player_id INTEGER NOT NULL,
  stage INTEGER NOT NULL, level INTEGER NOT NULL, stage_type INTEGER NOT NULL, score TEXT NOT NULL,
  reached_ms INTEGER NOT NULL, heroes TEXT NOT NULL, country INTEGER NOT NULL, level_infos TEXT NOT NULL,
  PRIMARY KEY(kind, period, player_id));
CREATE TABLE IF NOT EXISTS weekly_payouts(
  week TEXT PRIMARY KEY, paid_ms INTEGER NOT NULL, players INTEGER NOT NULL);
)sql";

constexpr std::string_view Achievements = R"sql(
CREATE TABLE IF NOT EXISTS achievements(
  player_id INTEGER NOT NULL, id INTEGER NOT NULL, status INTEGER NOT NULL, create_time INTEGER NOT NULL,
  worn_ms INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(player_id, id));
CREATE INDEX IF NOT EXISTS achievements_reached ON achievements(id, status);
CREATE TABLE IF NOT EXISTS achievement_progress(
  player_id INTEGER PRIMARY KEY, won_rounds INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS achievement_recruits(
  player_id INTEGER NOT NULL, unique_id TEXT NOT NULL, hero_id INTEGER NOT NULL,
  PRIMARY KEY(player_id, unique_id, hero_id));
)sql";

constexpr std::string_view SeedChallenges = R"sql(
CREATE TABLE IF NOT EXISTS pk_games(
  id INTEGER PRIMARY KEY AUTOINCREMENT, creator_id INTEGER NOT NULL, record_id INTEGER NOT NULL,
  seed INTEGER NOT NULL, seed_level INTEGER NOT NULL, stage_type INTEGER NOT NULL, stage INTEGER NOT NULL,
  level INTEGER NOT NULL, country INTEGER NOT NULL, max_score TEXT NOT NULL, heroes TEXT NOT NULL,
  level_infos TEXT NOT NULL, stake INTEGER NOT NULL, cost INTEGER NOT NULL, reward INTEGER NOT NULL,
  places INTEGER NOT NULL, created_ms INTEGER NOT NULL, expire_ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS pk_games_open ON pk_games(expire_ms);
CREATE TABLE IF NOT EXISTS pk_chlgs(
  id INTEGER PRIMARY KEY AUTOINCREMENT, pk_id INTEGER NOT NULL, player_id INTEGER NOT NULL,
  unique_id TEXT NOT NULL UNIQUE, created_ms INTEGER NOT NULL, stage INTEGER NOT NULL DEFAULT 1,
  level INTEGER NOT NULL DEFAULT 1, max_score TEXT NOT NULL DEFAULT '0', status INTEGER NOT NULL DEFAULT 0,
  diam_num INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS pk_chlgs_game ON pk_chlgs(pk_id);
CREATE INDEX IF NOT EXISTS pk_chlgs_player ON pk_chlgs(player_id);
)sql";

// A login's token lives apart from the player's row: rewriting an indexed column of `players` at every
// login made each login a serialization conflict with every request that had read that row's indexes.
constexpr std::string_view Sessions = R"sql(
CREATE TABLE IF NOT EXISTS sessions(player_id INTEGER PRIMARY KEY, token_hash TEXT NOT NULL);
CREATE UNIQUE INDEX IF NOT EXISTS sessions_token ON sessions(token_hash);
INSERT OR IGNORE INTO sessions(player_id, token_hash) SELECT id, token_hash FROM players WHERE token_hash <> '';
DROP INDEX IF EXISTS players_token;
UPDATE players SET token_hash = '' WHERE token_hash <> '';
)sql";

// Files made before the store had migrations kept their answers without a time: they count from this
// start, so a resend within the day is still answered from the store.
void AddAnswerTimes(GameDatabase& database)
{
    bool hasAnswers = false, hasTime = false;
    for (auto columns = database.Prepare("PRAGMA table_info(answers)"); columns.Step();) {
        hasAnswers = true;
        hasTime = hasTime || columns.Text(1) == "stored_ms";
    }
    if (!hasAnswers || hasTime) return;
    database.Exec("ALTER TABLE answers ADD COLUMN stored_ms INTEGER NOT NULL DEFAULT 0");
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    database.Prepare("UPDATE answers SET stored_ms = ?").Bind(1, static_cast<int64_t>(now.count())).Step();
}

int64_t NowMillis()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Instances that start together take their turns: the second finds the work done.
void TakeSchemaTurn(GameDatabase& database)
{
    if (database.Kind() == "postgresql") database.Prepare("SELECT pg_advisory_xact_lock(4343)").Step();
}

}  // namespace

const std::vector<Migration>& Migrations()
{
    static const std::vector<Migration> all = {
        {1, Accounts},
        {2, PlayerIndexes},
        {3, Mail},
        {4, EmailAndPlatformAccounts},
        {5, HeroDraws},
        {6, Checkins},
        {7, ShopAdsAndTaskClaims},
        {8, Rankings},
        {9, Achievements},
        {10, SeedChallenges},
        {11, Sessions},
    };
    return all;
}

int CurrentVersion(GameDatabase& database)
{
    auto version = database.Prepare("SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
    return version.Step() ? static_cast<int>(version.Int(0)) : 0;
}

bool Migrate(GameDatabase& database, std::string& error)
{
    database.Retrying([&] {
        GameDatabase::Transaction transaction(database);
        TakeSchemaTurn(database);
        database.Exec(
            "CREATE TABLE IF NOT EXISTS schema_migrations(version INTEGER PRIMARY KEY, applied_ms INTEGER NOT NULL)");
        transaction.Commit();
    });
    const int known = Migrations().back().version;
    for (const Migration& migration : Migrations()) {
        const bool stop = database.Retrying([&] {
            GameDatabase::Transaction transaction(database);
            TakeSchemaTurn(database);
            const int current = CurrentVersion(database);
            if (current > known) {
                error = "the store's schema is at migration " + std::to_string(current) +
                        ", newer than this server knows (" + std::to_string(known) + "): run a newer kingdoms-server";
                return true;
            }
            if (current >= migration.version) return false;
            if (migration.version == 1 && database.Kind() == "sqlite") AddAnswerTimes(database);
            database.Exec(migration.sql);
            database.Prepare("INSERT INTO schema_migrations(version, applied_ms) VALUES(?, ?)")
                .Bind(1, migration.version)
                .Bind(2, NowMillis())
                .Step();
            transaction.Commit();
            return false;
        });
        if (stop) return false;
    }
    return true;
}

}  // namespace store
