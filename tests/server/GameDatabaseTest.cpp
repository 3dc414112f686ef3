/*
 * Builds a database file with an older table layout and loose permissions, then opens it with
 * GameDatabase and checks that both were brought up to date. The file has to be closed before the
 * final open, since opening is what does the upgrade.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "server/GameDatabase.h"

namespace {

// A store written by a build whose answers had no time, and left readable by anyone.
TEST(GameDatabaseTest, AnOlderFileGainsAnswerTimesAndIsNarrowedToItsOwner)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / ("kingdoms-old-store-" + std::to_string(::getpid()) + ".sqlite"))
            .string();
    std::string error;
    {
        // VACUUM INTO copies the in-memory database, tables included, into a new file at the path.
        GameDatabase old;
        ASSERT_TRUE(old.Open(":memory:", error)) << error;
        old.Exec("VACUUM INTO '" + path + "'");
    }
    {
        GameDatabase old;
        ASSERT_TRUE(old.Open(path, error)) << error;
        old.Exec(
            "DROP TABLE answers; CREATE TABLE answers(request_id TEXT NOT NULL, path TEXT NOT NULL, "
            "player_id INTEGER NOT NULL, body_hash TEXT NOT NULL, answer TEXT NOT NULL, PRIMARY KEY(request_id, path));"
            "INSERT INTO answers VALUES('r1', '/api/sd/get', 1, 'h', '{}')");
    }
    ::chmod(path.c_str(), 0644);

    // Taken before the open, so a time given to the old row during the upgrade cannot be smaller.
    const auto before =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    GameDatabase store;
    ASSERT_TRUE(store.Open(path, error)) << error;
    auto row = store.Prepare("SELECT stored_ms FROM answers WHERE request_id = 'r1'");
    ASSERT_TRUE(row.Step());
    EXPECT_GE(row.Int(0), before.count());  // kept a day from now, not dropped at once
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // The mask keeps the bits of group and others; 0644 would leave 0044 here.
    EXPECT_EQ(status.st_mode & 0077, 0u);
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

}  // namespace
