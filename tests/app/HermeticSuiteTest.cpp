#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "protocol/AES.h"
#include "protocol/WireEnvelope.h"

extern char** environ;

namespace {

const std::string kCommittedSettings = std::string(KINGDOMS_BIN_DIR) + "/resources/settings.json";

struct Committed {
    int port = 0;
    std::string key;
};

// The Test server's port and the key of the committed settings file, as a user's game reads them.
Committed ReadCommitted()
{
    std::ifstream in(kCommittedSettings);
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    Committed committed;
    if (!root.is_object()) return committed;
    const std::string url = root.value("/servers/Test"_json_pointer, std::string());
    const size_t colon = url.rfind(':');
    if (colon != std::string::npos) committed.port = std::atoi(url.c_str() + colon + 1);
    committed.key = root.value("aesKey", std::string());
    return committed;
}

// Something that answers on the committed port as a server that knows no caller does (code 10000 to
// every call), bound only while the port is free and never shared with another listener on it.
class ForeignServer {
public:
    ForeignServer(int port, const std::string& key)
    {
        const auto answer = AES::Encrypt(WireEnvelope::Make(10000, "登录已失效"), key);
        if (!answer) return;
        const std::string body = answer.Value();
        server.set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        server.Post(".*", [body](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "text/plain");
        });
        if (!server.bind_to_port("127.0.0.1", port)) return;
        bound = true;
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~ForeignServer()
    {
        if (!bound) return;
        server.stop();
        thread.join();
    }
    bool Bound() const { return bound; }

private:
    httplib::Server server;
    std::thread thread;
    bool bound = false;
};

struct Child {
    std::string test;
    std::string output;
    pid_t pid = -1;
};

// One test of a test program in a process of its own, its output in a file.
void Start(Child& child, const std::string& program, const std::string& output)
{
    child.output = output;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, child.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const std::string binary = std::string(KINGDOMS_BIN_DIR) + "/" + program;
    const std::string filter = "--gtest_filter=" + child.test;
    char* argv[] = {const_cast<char*>(binary.c_str()), const_cast<char*>(filter.c_str()), nullptr};
    if (posix_spawn(&child.pid, binary.c_str(), &actions, nullptr, argv, environ) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

std::string Read(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The tests that once reached the committed Test server or followed $KINGDOMS_SETTINGS, each run with a
// listener on the committed port (when it was free; else whatever holds it) and the variable naming the
// committed file: each passes, having run.
TEST(HermeticSuiteTest, TestsPassWithAServerOnTheCommittedPortAndTheSettingsVariableSet)
{
    const Committed committed = ReadCommitted();
    ASSERT_GT(committed.port, 0) << kCommittedSettings;
    ForeignServer foreign(committed.port, committed.key);
    if (!foreign.Bound()) std::printf("port %d is taken: the tests run against what holds it\n", committed.port);

    const std::vector<std::pair<std::string, std::vector<std::string>>> programs = {
        {"screens_tests",
         {"FightPlaneTest.TheExtraFoldRunsThroughTheAdOnceTheFoldsAreUsedUp",
          "FightPlaneTest.AfterTheWinningPlayTheHandTakesNoFoldOrPlayBeforeTheWinPanel",
          "FightPlaneTest.AFightLostAtItsDealLeavesNoMaskOverTheNextRun",
          "FightPlaneTest.AFightResumedAfterItsWinningPlayIsSettledOnce",
          "ShopPlaneTest.AdPacksOpenTheirPopupAndThenThePackByEachRoute",
          "ShopPlaneTest.TheTavernSlotOfferBuysTheNextDecreeAndABoughtOneIsRefusedBeforeAnyVideo",
          "ShopPlaneTest.TheLockAndTheHeroSlotAreGrantedOnceAndSurviveAResume"}},
        {"app_tests",
         {"AutoplayTest.TwoRunsOfOneSeedPrintTheSameLinesAndEndWithTheOutcome",
          "AutoplayTest.AKilledRunLeavesAStateThePlayerCouldHaveSeenAndResumes",
          "StartUpEndToEndTest.FromTheEntryPanelThroughTheDownloadAndTablesToTheLoginPanel",
          "HeadlessRunTest.WalksFromTheVersionCheckToTheLoginAndQuitsCleanly"}},
    };
    const std::string folder = ::testing::TempDir();
    setenv("KINGDOMS_SETTINGS", kCommittedSettings.c_str(), 1);
    std::vector<std::unique_ptr<Child>> children;
    for (const auto& [program, tests] : programs) {
        for (const std::string& test : tests) {
            children.push_back(std::make_unique<Child>(Child{test}));
            Start(*children.back(), program,
                  folder + "hermetic-" + std::to_string(getpid()) + "-" + std::to_string(children.size()) + ".txt");
        }
    }
    unsetenv("KINGDOMS_SETTINGS");
    for (const auto& child : children) {
        if (child->pid <= 0) {
            ADD_FAILURE() << child->test << " did not start";
            continue;
        }
        int status = 0;
        waitpid(child->pid, &status, 0);
        const std::string output = Read(child->output);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << child->test << "\n" << output;
        EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << child->test << " ran\n" << output;
        std::remove(child->output.c_str());
    }
}

}  // namespace
