/*
 * Drives the process-wide log and checks its two outputs: the registered hooks and the log file. A
 * message goes to the file first and then to the hooks in the order they were added, and the cases
 * fix what happens when a hook removes, adds, logs or throws on the way. The log's state is
 * global, so the fixture gives each case its own file and undoes hooks, file, resolver and echo
 * afterwards. Two short cases at the end check the folders that AppData reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>
#include <vector>

#include <sys/stat.h>

#include "engine/AppData.h"
#include "engine/Log.h"

namespace {

using engine::LogType;
namespace Log = engine::Log;

struct Received {
    std::string message;
    std::string stackTrace;
    LogType type;
};

class LogTest : public testing::Test {
protected:
    void SetUp() override
    {
        Log::SetEcho(false);
        // ctest runs each case in its own process at the same time: one file per case.
        filePath = engine::AppData::PathOf(std::string("log-") +
                                           testing::UnitTest::GetInstance()->current_test_info()->name() + ".log");
        // The log appends to a file it finds, so lines from an earlier run would upset the line
        // counts.
        std::filesystem::remove(filePath);
        Log::SetLogFile(filePath);
    }

    void TearDown() override
    {
        // Hooks capture locals of the test body by reference, and those are gone by the time
        // TearDown runs, so the hooks must go before anything else can log. Ids that a case has
        // already removed may be passed again.
        for (int id : hookIds) Log::RemoveHook(id);
        Log::SetLogFile("");
        Log::SetContextNameResolver(nullptr);
        Log::SetEcho(true);
    }

    // Remembers the id for TearDown and also returns it, so that a case can remove the hook early.
    // It may be called from inside a running hook.
    int Hook(engine::LogHook hook)
    {
        int id = Log::AddHook(std::move(hook));
        hookIds.push_back(id);
        return id;
    }

    // Reads the file while the log is still using it, so it depends on a line being visible once
    // the logging call has returned. A missing file gives an empty list.
    std::vector<std::string> FileLines() const
    {
        std::ifstream in(filePath);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::string filePath;
    std::vector<int> hookIds;
};

TEST_F(LogTest, EachKindReachesTheHookWithItsNumber)
{
    std::vector<Received> got;
    Hook([&](const std::string& m, const std::string& s, LogType t) { got.push_back({m, s, t}); });

    Log::Info("plain");
    Log::Warning("careful");
    Log::Error("broken");
    Log::Exception("thrown");
    Log::Write(LogType::Assert, "asserted");

    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].message, "plain");
    // The casts pin the numeric values, so reordering the enum fails here even though code using
    // the names would still compile.
    EXPECT_EQ(static_cast<int>(got[0].type), 3);
    EXPECT_EQ(static_cast<int>(got[1].type), 2);
    EXPECT_EQ(static_cast<int>(got[2].type), 0);
    EXPECT_EQ(static_cast<int>(got[3].type), 4);
    EXPECT_EQ(static_cast<int>(got[4].type), 1);
    EXPECT_EQ(got[3].message, "thrown");
    // Errors and exceptions carry where they came from; plain lines do not pay for it.
    EXPECT_TRUE(got[0].stackTrace.empty());
    EXPECT_FALSE(got[2].stackTrace.empty());
    EXPECT_FALSE(got[3].stackTrace.empty());
}

TEST_F(LogTest, HooksRunInOrderAndRemovedOnesStop)
{
    std::vector<std::string> order;
    int first = Hook([&](const std::string& m, const std::string&, LogType) { order.push_back("a:" + m); });
    Hook([&](const std::string& m, const std::string&, LogType) { order.push_back("b:" + m); });

    Log::Info("1");
    Log::RemoveHook(first);
    Log::Info("2");
    Log::RemoveHook(first);  // twice is harmless

    EXPECT_EQ(order, (std::vector<std::string>{"a:1", "b:1", "b:2"}));
}

TEST_F(LogTest, ChangesDuringDispatchAreSafe)
{
    std::vector<std::string> order;
    // Set only after the first hook is registered; that hook captures it by reference and so sees
    // the later value.
    int second = 0;
    int added = 0;
    Hook([&](const std::string& m, const std::string&, LogType) {
        order.push_back("first:" + m);
        if (m == "1") {
            // The removed hook is next in line for this same message, yet must not get it, while
            // the one added here starts with the following message.
            Log::RemoveHook(second);
            added = Hook([&](const std::string& m2, const std::string&, LogType) { order.push_back("late:" + m2); });
        }
    });
    second = Hook([&](const std::string& m, const std::string&, LogType) { order.push_back("second:" + m); });

    Log::Info("1");
    Log::Info("2");

    EXPECT_NE(added, 0);
    EXPECT_EQ(order, (std::vector<std::string>{"first:1", "first:2", "late:2"}));
}

TEST_F(LogTest, HookThatRemovesItselfAndLogsDoesNotRecurse)
{
    int calls = 0;
    int self = 0;
    self = Hook([&](const std::string&, const std::string&, LogType) {
        ++calls;
        // Logging from a hook writes to the file but does not call the hooks again; otherwise this
        // one would call itself without end, since it is removed only on the next line.
        Log::Error("from inside the hook");
        Log::RemoveHook(self);
    });
    Log::Error("outer");
    Log::Error("after");

    EXPECT_EQ(calls, 1);
    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    // The nested line comes second, which shows that the outer message was written before its
    // hooks ran.
    EXPECT_NE(lines[1].find("from inside the hook"), std::string::npos);
}

TEST_F(LogTest, ThrowingHookDoesNotStopTheOthers)
{
    int reached = 0;
    Hook([](const std::string&, const std::string&, LogType) { throw std::runtime_error("bad listener"); });
    // Registered after the throwing hook, so it is reached only if the exception is caught for
    // each hook. Two messages also show that the thrower does not end later dispatches.
    Hook([&](const std::string&, const std::string&, LogType) { ++reached; });
    Log::Warning("w");
    Log::Warning("w");
    EXPECT_EQ(reached, 2);
}

TEST_F(LogTest, FileHoldsOneLinePerMessageWithTypeAndContext)
{
    // Serves only as a non-null address. The resolver ignores its argument, and nothing may read
    // through this pointer.
    auto* fakeObject = reinterpret_cast<const engine::SceneObject*>(&filePath);
    Log::SetContextNameResolver([](const engine::SceneObject*) { return std::string("Canvas/1/Panel"); });
    std::vector<std::string> hookMessages;
    Hook([&](const std::string& m, const std::string&, LogType) { hookMessages.push_back(m); });

    Log::Info("first line\nsecond line");
    Log::Error("英雄表缺少 id", fakeObject);

    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    // The newline is written as a backslash and an n, which keeps one message on one line of the
    // file.
    EXPECT_NE(lines[0].find("Log: first line\\nsecond line"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Error: 英雄表缺少 id (Canvas/1/Panel)"), std::string::npos) << lines[1];
    // Listeners get the message exactly as logged.
    EXPECT_EQ(hookMessages, (std::vector<std::string>{"first line\nsecond line", "英雄表缺少 id"}));
}

TEST_F(LogTest, FileIsAppendedAcrossReopenAndCanBeTurnedOff)
{
    Log::Info("one");
    Log::SetLogFile(filePath);
    Log::Info("two");
    Log::SetLogFile("");
    Log::Info("not written");
    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("two"), std::string::npos);
}

TEST_F(LogTest, FullFileMovesAsideAndANewOneStarts)
{
    Log::SetLogFileLimit(200);
    // A moved-aside file from an earlier run would otherwise be mixed up with the one made here.
    std::filesystem::remove(filePath + ".1");
    for (int i = 0; i < 6; ++i) Log::Info("line of about forty characters " + std::to_string(i));
    // The limit is global as well, so it is raised to 8 MiB before the checks, which can end the
    // case early.
    Log::SetLogFileLimit(8u << 20);

    std::ifstream older(filePath + ".1");
    std::stringstream olderStream;
    olderStream << older.rdbuf();
    const std::string olderText = olderStream.str();
    auto lines = FileLines();
    EXPECT_LE(olderText.size(), 200u);
    EXPECT_NE(olderText.find("characters 0"), std::string::npos);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("characters 5"), std::string::npos);
    // Six such lines fill exactly two files under this limit, so none is lost yet.
    EXPECT_EQ(lines.size() + static_cast<size_t>(std::count(olderText.begin(), olderText.end(), '\n')), 6u);
}

TEST_F(LogTest, FileIsOwnerOnly)
{
    // Under this umask an ordinary new file would be 0644, so 0600 can only come from the log
    // itself.
    const mode_t umaskBefore = ::umask(022);
    auto mode = [this] {
        struct stat status {};
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda
        // returns one.
        EXPECT_EQ(::stat(filePath.c_str(), &status), 0);
        return status.st_mode & 0777;
    };
    Log::Info("made here");
    EXPECT_EQ(mode(), 0600u);
    // A file an older build left readable is narrowed when it is opened again.
    Log::SetLogFile("");
    ::chmod(filePath.c_str(), 0644);
    Log::SetLogFile(filePath);
    Log::Info("opened again");
    EXPECT_EQ(mode(), 0600u);
    ::umask(umaskBefore);
}

TEST(AppDataTest, FolderFollowsTheEnvironmentAndExists)
{
    const char* home = std::getenv("KINGDOMS_DATA_HOME");
    // Must stop the case here: building a path from a null pointer is undefined.
    ASSERT_NE(home, nullptr) << "tests run with their own data folder";
    EXPECT_EQ(std::filesystem::path(engine::AppData::Folder()), std::filesystem::path(home));
    EXPECT_TRUE(std::filesystem::is_directory(engine::AppData::Folder()));
    // Compared as paths, so doubled separators make no difference.
    EXPECT_EQ(std::filesystem::path(engine::AppData::PathOf("x.txt")), std::filesystem::path(home) / "x.txt");
}

TEST(AppDataTest, BinaryFolderHoldsTheBuiltProgram)
{
    // Only looks for the file, so the program has to be built before this case runs.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(engine::AppData::BinaryFolder()) / "kingdoms"));
}

}  // namespace
