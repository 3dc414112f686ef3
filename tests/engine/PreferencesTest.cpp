/*
 * Exercises the key-value store on real SQLite files, one database per case, opened by the fixture
 * and closed after it. The cases first cover values, kinds, defaults and deletion, then what
 * reaches the disk: the WAL mode, the moment of a checkpoint, file permissions, the fallback to
 * memory, and a writer killed in the middle. The store is one per process, so a case that needs
 * another file or another process closes or replaces the open one first.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/AppData.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/testing/LogCapture.h"

namespace {

namespace Preferences = engine::Preferences;

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override
    {
        engine::Log::SetEcho(false);
        path = engine::AppData::PathOf(std::string("prefs-") +
                                       testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        // SQLite keeps recent commits in the -wal file and its index in -shm. All three go
        // together and before Open, or a leftover WAL could meet a new database.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
        Preferences::Open(path);
    }
    void TearDown() override
    {
        Preferences::Close();
        engine::Log::SetEcho(true);
    }

    std::string path;
};

TEST_F(PreferencesTest, StringsAndIntsWithDefaults)
{
    EXPECT_EQ(Preferences::GetString("PlayerId", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("Guide", -1), -1);
    // Asking with a default must not store that default.
    EXPECT_FALSE(Preferences::HasKey("PlayerId"));

    Preferences::SetString("42_GlobalConfigSavaData", R"({"Title":"","CoinBar":0})");
    Preferences::SetInt("Guide", 3);
    Preferences::SetString("GameLanguage", "中文");
    Preferences::SetString("empty", "");
    Preferences::SetInt("min", INT32_MIN);

    EXPECT_EQ(Preferences::GetString("42_GlobalConfigSavaData"), R"({"Title":"","CoinBar":0})");
    EXPECT_EQ(Preferences::GetInt("Guide"), 3);
    EXPECT_EQ(Preferences::GetString("GameLanguage"), "中文");
    EXPECT_TRUE(Preferences::HasKey("empty"));
    // An empty string is a stored value, so it wins over the default.
    EXPECT_EQ(Preferences::GetString("empty", "default"), "");
    EXPECT_EQ(Preferences::GetInt("min"), INT32_MIN);

    Preferences::SetInt("Guide", 4);
    EXPECT_EQ(Preferences::GetInt("Guide"), 4);
}

TEST_F(PreferencesTest, OneValuePerKeyWhicheverKind)
{
    Preferences::SetString("k", "text");
    // Reading with the other kind's getter gives the default, and setting the other kind replaces
    // both the value and its kind.
    EXPECT_EQ(Preferences::GetInt("k", 9), 9);  // a string is not read as an int, not even "12"
    Preferences::SetInt("k", 12);
    EXPECT_EQ(Preferences::GetString("k", "d"), "d");
    EXPECT_EQ(Preferences::GetInt("k"), 12);
    Preferences::SetString("k", "12");
    // The text "12" is stored now, and the int set before it is gone, so the default comes back.
    EXPECT_EQ(Preferences::GetInt("k", -1), -1);
    EXPECT_EQ(Preferences::GetString("k"), "12");
    EXPECT_TRUE(Preferences::HasKey("k"));
}

TEST_F(PreferencesTest, DeleteOneAndAll)
{
    Preferences::SetInt("a", 1);
    Preferences::SetString("b", "2");
    Preferences::DeleteKey("a");
    // Deleting a key that was not set does nothing and must not disturb the others.
    Preferences::DeleteKey("never set");
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_TRUE(Preferences::HasKey("b"));
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("b"));
    // DeleteAll empties the store but leaves it usable for new values.
    Preferences::SetInt("c", 3);
    EXPECT_EQ(Preferences::GetInt("c"), 3);
}

TEST_F(PreferencesTest, KeysAndValuesAreDataNotSql)
{
    const std::string hostile = "x'); DROP TABLE prefs; --";
    Preferences::SetString(hostile, hostile);
    // The explicit lengths keep the zero byte; built from a plain literal, the strings would end
    // at it.
    Preferences::SetString(std::string("nul\0key", 7), std::string("a\0b", 3));
    EXPECT_EQ(Preferences::GetString(hostile), hostile);
    EXPECT_EQ(Preferences::GetString(std::string("nul\0key", 7)), std::string("a\0b", 3));
    // A key cut at the zero byte would be found under this name.
    EXPECT_FALSE(Preferences::HasKey("nul"));
    Preferences::SetInt("after", 1);
    EXPECT_EQ(Preferences::GetInt("after"), 1);
}

TEST_F(PreferencesTest, ValuesSurviveReopenAndTheStoreUsesWal)
{
    Preferences::SetString("kept", "yes");
    Preferences::Save();
    Preferences::Close();
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetString("kept"), "yes");

    // A second, plain SQLite connection checks the mode from outside. WAL mode is recorded in the
    // database file, so any connection reports it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    // The statement has to be finalized first, or sqlite3_close refuses with SQLITE_BUSY.
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(PreferencesTest, ASaveInsideATransactionCheckpointsAfterItsCommit)
{
    LogCapture log;
    const std::string big(256 * 1024, 'x');  // far below the automatic checkpoint
    // Measures the main database file alone. In WAL mode a commit goes to the -wal file, and this
    // file grows only when a checkpoint copies the pages over.
    const auto databaseSize = [this] { return std::filesystem::file_size(path); };
    const auto before = databaseSize();
    {
        Preferences::Transaction outer;
        {
            Preferences::Transaction inner;
            Preferences::SetString("run", big);
            // Asked for two transactions deep, where no checkpoint can take in the uncommitted
            // value. The request has to outlive the inner scope and run after the outer one
            // commits.
            Preferences::Save();
        }
        Preferences::WaitForSave();
        EXPECT_EQ(databaseSize(), before) << "nothing moves into the database file before the commit";
    }
    // The size is meaningful only once the save has finished, so the wait comes before the
    // measurement.
    Preferences::WaitForSave();
    EXPECT_GE(databaseSize(), before + big.size()) << "the commit is followed by the checkpoint";
    // A checkpoint tried too early would show up as a logged line, so any line fails the case.
    for (const LogLine& line : log.lines) ADD_FAILURE() << line.message;
    EXPECT_EQ(Preferences::GetString("run"), big);
}

// The store holds the save records: no other user of the machine may read it, its WAL files
// included, under a usual umask and after an older build left them readable.
TEST_F(PreferencesTest, StoreFilesAreOwnerOnly)
{
    // The fixture has already created the files, so they are closed and removed to be made anew
    // under the umask set here.
    Preferences::Close();
    const mode_t umaskBefore = ::umask(022);
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    auto othersMay = [](const std::string& file) {
        struct stat status {};
        EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
        // 077 covers all group and other bits, not just reading.
        return (status.st_mode & 077) != 0;
    };
    Preferences::Open(path);
    Preferences::SetString("secret", "x");
    Preferences::Save();
    // Checked while the store is open, since SQLite normally deletes the -wal and -shm files when
    // the last connection closes.
    for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_FALSE(othersMay(path + suffix)) << suffix;

    Preferences::Close();
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(path + suffix))
            ::chmod((path + suffix).c_str(), 0644);
        else
            ::close(::open((path + suffix).c_str(), O_WRONLY | O_CREAT, 0644));
    }
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetString("secret"), "x");
    for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_FALSE(othersMay(path + suffix)) << suffix;
    ::umask(umaskBefore);
}

TEST_F(PreferencesTest, UnopenableStoreFallsBackToMemoryAndLogs)
{
    int errors = 0;
    int hook = engine::Log::AddHook(
        [&](const std::string&, const std::string&, engine::LogType t) { errors += t == engine::LogType::Error; });
    // The parent folders do not exist, so SQLite cannot create the file. This Open also replaces
    // the store that the fixture opened.
    Preferences::Open(engine::AppData::PathOf("no-such-folder/deeper/prefs.sqlite"));
    // Removed before the checks because the hook holds a reference to a local.
    engine::Log::RemoveHook(hook);
    EXPECT_GE(errors, 1);
    Preferences::SetInt("x", 5);
    EXPECT_EQ(Preferences::GetInt("x"), 5);
}

// A child writes numbered values, reporting each one after its set returns, and is killed with
// SIGKILL in the middle; every value it reported must be in the store.
TEST_F(PreferencesTest, WriteSurvivesSigkillOnceTheCallReturned)
{
    // An SQLite connection must not be carried across fork, so the parent closes its own and the
    // child opens a new one.
    Preferences::Close();
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        Preferences::Open(path);
        for (int i = 0;; ++i) {
            Preferences::SetString("key" + std::to_string(i), "value" + std::to_string(i));
            // Written after the key, so a stored "last" of i means that key i was set before it.
            Preferences::SetInt("last", i);
            // The number is sent only after both sets have returned. On failure _exit leaves
            // without running the test program's own cleanup in the child.
            if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    // Without this the parent would hold a write end itself, and the draining loop below would
    // wait forever instead of seeing the end of the pipe.
    close(pipeEnds[1]);
    int acknowledged = -1;
    while (acknowledged < 50) {
        int i;
        ASSERT_EQ(read(pipeEnds[0], &i, sizeof i), static_cast<ssize_t>(sizeof i));
        acknowledged = i;
    }
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    // Waits until the child is really gone, so that its file locks are released before the store
    // is opened again.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    // Values written after the last one read from the pipe may be there too.
    for (int i; read(pipeEnds[0], &i, sizeof i) == static_cast<ssize_t>(sizeof i);) acknowledged = i;
    close(pipeEnds[0]);

    Preferences::Open(path);
    // May be greater, because the child can be killed after a set returns but before it reports
    // the number.
    EXPECT_GE(Preferences::GetInt("last", -1), acknowledged);
    for (int i = 0; i <= acknowledged; ++i)
        ASSERT_EQ(Preferences::GetString("key" + std::to_string(i)), "value" + std::to_string(i)) << i;
}

}  // namespace
