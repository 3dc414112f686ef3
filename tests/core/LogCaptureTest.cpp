/*
 * Checks the two consumers of engine log messages: the filter that turns errors into report text
 * for hooks, and the component that appends messages to a file. The filter is first tested as a
 * plain function, then through real log calls with a hook attached. The file tests attach the
 * saver to a scene object, log a few lines and read the file back. Hooks and singletons are shared
 * by the process, so the fixtures reset them before and after a test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "core/log/ErrorReport.h"
#include "core/log/LogSaver.h"
#include "core/singleton/SingletonReset.h"
#include "engine/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::LogType;

// The reported flag states whether ReportText should return a text or nothing.
struct FilterCase {
    const char* name;
    std::string message;
    LogType type;
    bool reported;
};

// The type is not enough to pass: an error about the report address itself is held back, since
// reporting it could fail and raise the next error. Messages with the ad SDK's tag, given as the
// last argument, are held back as well. The login case shows that the full report path counts, not
// the shared /api/bh/ part.
TEST(ErrorReportTest, OnlyErrorsAndExceptionsOutsideTheReportPathAndTheAdSdkAreReported)
{
    const std::vector<FilterCase> cases = {
        {"error", "boom", LogType::Error, true},
        {"exception", "thrown", LogType::Exception, true},
        {"warning", "careful", LogType::Warning, false},
        {"plain log", "hello", LogType::Log, false},
        {"assert", "assert", LogType::Assert, false},
        {"the report path", "POST https://h/api/bh/report failed", LogType::Error, false},
        {"every ad slot failed", "ad: 全部代码位请求失败 (3)", LogType::Error, false},
        {"the ad SDK's tag", "[AdNet-SDK] load error", LogType::Exception, false},
        {"another path", "POST https://h/api/bh/login failed", LogType::Error, true},
    };
    for (const FilterCase& c : cases) {
        EXPECT_EQ(ErrorReport::ReportText(c.message, "at x", c.type, "AdNet-SDK").has_value(), c.reported) << c.name;
    }
    EXPECT_EQ(ErrorReport::ReportText("boom", "at x", LogType::Error, "").value_or("none"),
              "error=boom,stackTrace=at x");
}

TEST(ErrorReportTest, TheStackTraceIsCutTo500Characters)
{
    const std::string whole(500, 's');
    EXPECT_EQ(*ErrorReport::ReportText("m", whole, LogType::Error, ""), "error=m,stackTrace=" + whole);
    // The 501st character is dropped without a mark, so both texts come out the same.
    EXPECT_EQ(*ErrorReport::ReportText("m", whole + "t", LogType::Error, ""), "error=m,stackTrace=" + whole);
    EXPECT_EQ(*ErrorReport::ReportText("m", "", LogType::Exception, ""), "error=m,stackTrace=");

    std::string wide;
    for (int i = 0; i < 501; ++i) wide += "栈";
    // The limit counts characters, not bytes. The sign takes 3 bytes in UTF-8, so 501 of them are
    // 1503 bytes and the cut leaves 1500; a limit of 500 bytes would end inside the 167th sign.
    // The 19 skipped bytes are the length of "error=m,stackTrace=".
    const std::string cut = ErrorReport::ReportText("m", wide, LogType::Error, "")->substr(19);
    EXPECT_EQ(cut, wide.substr(0, 500 * 3));
}

// Turns off the echo while a test logs errors on purpose, and turns it on again afterwards.
class LogHookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSingletonsForTests();
        engine::Log::SetEcho(false);
    }
    void TearDown() override
    {
        engine::Log::SetEcho(true);
        ResetSingletonsForTests();
    }
};

TEST_F(LogHookTest, EachErrorReachesTheRunReportOnce)
{
    struct ErrorCall {
        int type;
        std::string error;
    };
    std::vector<ErrorCall> calls;
    const int hook = ErrorReport::AddHook([&calls](int type, const std::string& report) {
        calls.push_back({type, report});
    });
    engine::Log::Info("plain");
    engine::Log::Warning("warned");
    engine::Log::Error("failed");
    engine::Log::Exception("thrown");
    engine::Log::Error("report to /api/bh/report lost");
    ErrorReport::RemoveHook(hook);
    engine::Log::Error("after removal");

    // Of the six messages two arrive: info, warning and the report path are filtered, and the last
    // one comes after the hook is removed.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].type, 0);
    // rfind with position 0 tests for a prefix; the trace behind it depends on where the call was
    // made and is not compared.
    EXPECT_EQ(calls[0].error.rfind("error=failed,stackTrace=", 0), 0u);
    EXPECT_EQ(calls[1].type, 4);
    EXPECT_EQ(calls[1].error.rfind("error=thrown,stackTrace=", 0), 0u);
}

class LogSaverTest : public LogHookTest {
protected:
    void SetUp() override
    {
        LogHookTest::SetUp();
        // The saver appends to an existing file, so lines from an earlier test would otherwise be
        // part of the text compared.
        std::remove(LogSaver::FilePath().c_str());
    }
    static std::string FileText()
    {
        std::ifstream in(LogSaver::FilePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    engine::Scene scene;
};

TEST_F(LogSaverTest, EveryMessageIsAppendedWithALineBreak)
{
    engine::SceneObject* object = engine::SceneObject::Create("Logs");
    object->AddComponent<LogSaver>();
    engine::Log::Info("one");
    engine::Log::Warning("two\nlines");
    engine::Log::Error("三");
    // The saver is still alive at this point, so a message must have reached the file by the time
    // the log call returns. A line break inside a message is kept as it is.
    EXPECT_EQ(FileText(), "one\ntwo\nlines\n三\n");

    engine::Destroy(object);
    // No frame runs after Destroy, so the saver has to stop listening at once.
    engine::Log::Info("after");
    EXPECT_EQ(FileText(), "one\ntwo\nlines\n三\n");
}

TEST_F(LogSaverTest, TheFileIsTheOwnersOnly)
{
    engine::SceneObject::Create("Logs")->AddComponent<LogSaver>();
    engine::Log::Info("line");
    struct stat info {};
    ASSERT_EQ(::stat(LogSaver::FilePath().c_str(), &info), 0);
    // The mask removes the file type bits from st_mode; what remains must be read and write for
    // the owner and nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(LogSaverTest, AnExistingFileIsAppendedTo)
{
    {
        // The inner block closes this stream, so the old line is on disk before the saver opens
        // the file.
        std::ofstream out(LogSaver::FilePath(), std::ios::binary);
        out << "old\n";
    }
    engine::SceneObject::Create("Logs")->AddComponent<LogSaver>();
    engine::Log::Info("new");
    EXPECT_EQ(FileText(), "old\nnew\n");
}

}  // namespace
