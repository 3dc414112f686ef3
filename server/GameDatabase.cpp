#include "server/GameDatabase.h"

#include <chrono>
#include <stdexcept>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/AppData.h"

namespace {

// Each statement says IF NOT EXISTS, so this text runs at every open and leaves existing tables as
// they are; it cannot add a column to one, which is why AddAnswerTimes exists. The keys carry
// rules too: the UNIQUE of reports recognises a round that is sent twice, and the primary key of
// coupon_uses lets a player use a code once.
constexpr std::string_view Schema = R"sql(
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
CREATE TABLE IF NOT EXISTS checkins(
  player_id INTEGER NOT NULL, day TEXT NOT NULL, PRIMARY KEY(player_id, day));
CREATE TABLE IF NOT EXISTS shop_ad_days(
  player_id INTEGER NOT NULL, day TEXT NOT NULL, ad_type INTEGER NOT NULL, used INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(player_id, day, ad_type));
CREATE TABLE IF NOT EXISTS task_claims(
  player_id INTEGER NOT NULL, day TEXT NOT NULL, task_id INTEGER NOT NULL, PRIMARY KEY(player_id, day, task_id));
)sql";

// The message belongs to the latest call on the connection, so this has to run before another call
// replaces it.
[[noreturn]] void Fail(sqlite3* db, std::string_view what)
{
    throw std::runtime_error(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

}  // namespace

GameDatabase::Statement::Statement(sqlite3* db, std::string_view sql) : db(db)
{
    // The length is passed because a string_view need not end in a zero byte. Just the first
    // statement of the text is compiled.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
        Fail(db, "prepare");
}

GameDatabase::Statement::~Statement()
{
    // Finalizing also ends a query that was not stepped to its end, so it stops holding its read
    // lock.
    sqlite3_finalize(statement);
}

GameDatabase::Statement& GameDatabase::Statement::Bind(int index, int64_t value)
{
    if (sqlite3_bind_int64(statement, index, value) != SQLITE_OK) Fail(db, "bind");
    return *this;
}

GameDatabase::Statement& GameDatabase::Statement::Bind(int index, std::string_view value)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary such as a fresh hash may be gone
    // before Step runs.
    if (sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        Fail(db, "bind");
    return *this;
}

bool GameDatabase::Statement::Step()
{
    // An INSERT or UPDATE does its whole work in this one call and gives false, which means
    // finished, not failed.
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    Fail(db, "step");
}

int64_t GameDatabase::Statement::Int(int column) const
{
    // Columns count from 0, unlike parameters; SQL NULL reads as 0.
    return sqlite3_column_int64(statement, column);
}

std::string GameDatabase::Statement::Text(int column) const
{
    const auto* text = sqlite3_column_text(statement, column);
    // The byte count is asked for after the text, since the conversion to text can change it. SQL
    // NULL becomes an empty string.
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

GameDatabase::Transaction::Transaction(GameDatabase& database) : database(database)
{
    // Nested transactions share this name: SQLite takes the newest savepoint of a name, so they
    // must end in reverse order, as scopes do.
    database.Exec("SAVEPOINT step");
}

GameDatabase::Transaction::~Transaction()
{
    if (done) return;
    try {
        // ROLLBACK TO undoes the work but keeps the savepoint open; without the RELEASE after it
        // the transaction would go on.
        database.Exec("ROLLBACK TO step");
        database.Exec("RELEASE step");
    } catch (const std::exception&) {}
}

void GameDatabase::Transaction::Commit()
{
    database.Exec("RELEASE step");
    // Set after the release, so a release that throws still leaves the destructor to roll back.
    done = true;
}

GameDatabase::~GameDatabase()
{
    // Statements must be destroyed before this, because sqlite3_close refuses while one is open.
    // It also frees the handle a failed open leaves.
    sqlite3_close(db);
}

bool GameDatabase::Open(const std::string& path, std::string& error)
{
    // It holds every guest's open id, a guest's whole credential: the owner's only. SQLite gives its
    // journal files the mode of the database; files of an older build are narrowed too.
    if (path != ":memory:") {
        const int fd = engine::AppData::OpenPrivate(path, O_RDWR);
        // Closed before SQLite opens the file: closing a descriptor later would drop the POSIX
        // locks the process holds on it.
        if (fd >= 0) ::close(fd);
        for (const char* suffix : {"-wal", "-shm"}) engine::AppData::RestrictToOwner(path + suffix);
    }
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        error = "cannot open " + path + ": " + sqlite3_errmsg(db);
        return false;
    }
    try {
        Exec("PRAGMA journal_mode=WAL");
        // In WAL mode FULL syncs the log at each commit, so a committed transaction survives a
        // power cut.
        Exec("PRAGMA synchronous=FULL");
        Exec("PRAGMA busy_timeout=5000");
        Exec(Schema);
        AddAnswerTimes();
    } catch (const std::exception& e) {
        error = path + ": " + e.what();
        return false;
    }
    return true;
}

// Files of older builds kept their answers without a time: they count from this start, so a resend
// within the day is still answered from the store.
void GameDatabase::AddAnswerTimes()
{
    bool has = false;
    // table_info gives one row per column with its name in column 1. The statement ends with the
    // loop, before the table is altered.
    for (Statement columns(db, "PRAGMA table_info(answers)"); columns.Step();)
        has = has || columns.Text(1) == "stored_ms";
    if (!has) {
        // SQLite wants a default that is not null for an added NOT NULL column. Left at 0, the old
        // rows would date from 1970, hence the update.
        Exec("ALTER TABLE answers ADD COLUMN stored_ms INTEGER NOT NULL DEFAULT 0");
        const auto now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
        Prepare("UPDATE answers SET stored_ms = ?").Bind(1, static_cast<int64_t>(now.count())).Step();
    }
    // Kept out of Schema, where it would fail on an older file that lacks the column.
    Exec("CREATE INDEX IF NOT EXISTS answers_age ON answers(stored_ms)");
}

void GameDatabase::Exec(std::string_view sql)
{
    char* message = nullptr;
    const std::string text(sql);
    // sqlite3_exec runs each statement in the text, as Schema needs, and wants a terminating zero,
    // hence the copy.
    if (sqlite3_exec(db, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string reason = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("sql: " + reason);
    }
}

int64_t GameDatabase::LastInsertId() const
{
    return sqlite3_last_insert_rowid(db);
}

int GameDatabase::Changes() const
{
    // An INSERT OR IGNORE that was ignored gives 0, which is how GameRules::Report notices a
    // resent round.
    return sqlite3_changes(db);
}
