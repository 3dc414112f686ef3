#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "HarnessProcess.h"
#include "LocalGameServer.h"
#include "core/codecs/DelimitedText.h"
#include "core/save/records/GlobalConfigSavaData.h"
#include "engine/Preferences.h"
#include "engine/Record.h"
#include "net/login/GuestIdentity.h"

namespace {

struct HarnessRun {
    int exitCode = -1;
    std::string output;  // standard output and error
};

std::string Home(const std::string& name)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("kingdoms-autoplay-server-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    return folder.string();
}

// The harness on its own data folder; with settings, against their server.
HarnessRun Autoplay(const std::string& home, const std::string& arguments, const std::string& settings = "")
{
    const std::string environment = settings.empty() ? "env -u KINGDOMS_SETTINGS" : "env KINGDOMS_SETTINGS=" + settings;
    const std::string command = environment + " KINGDOMS_DATA_HOME=" + home + " " + KINGDOMS_BIN_DIR +
                                "/kingdoms --headless --autoplay " + arguments + " 2>&1";
    HarnessRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<std::string> Lines(const std::string& output, const std::string& prefix)
{
    std::vector<std::string> lines;
    for (const auto line : DelimitedText::Split(output, '\n'))
        if (line.rfind(prefix, 0) == 0) lines.emplace_back(line);
    return lines;
}

long long ServerPlayer(const std::string& output)
{
    const std::vector<std::string> lines = Lines(output, "server player ");
    if (lines.size() != 1) return 0;
    return DelimitedText::ParseInt64(lines[0].substr(14)).value_or(0);
}

// A whole-number member of the player's state on the server; -1 when it has none.
int64_t StateOf(const LocalGameServer& server, long long player, const char* member)
{
    const nlohmann::json state = nlohmann::json::parse(server.State(player), nullptr, false);
    return state.is_object() && state.contains(member) && state[member].is_number_integer()
               ? state[member].get<int64_t>()
               : -1;
}

// Opens the data folder's store (the harness is not running) and hands it to use.
template <class Use>
void WithStore(const std::string& home, Use use)
{
    std::filesystem::create_directories(home);
    engine::Preferences::Open(home + "/prefs.sqlite");
    use();
    engine::Preferences::Save();
    engine::Preferences::Close();
}

// Against the server, a new run plays the seed the server serves, not the one given: two devices given
// different seeds play the same rounds when the server serves both the same one. Every round's report
// reaches the server, a difficulty above the first is charged there, and the client's wallet is the
// server's.
TEST(AutoplayServerTest, ANewRunPlaysTheServedSeedAndTheServerHasItsRoundReportsAndPrice)
{
    for (const int difficulty : {1, 2}) {
        SCOPED_TRACE(difficulty);
        LocalGameServer server;
        ASSERT_TRUE(server.Running());
        ASSERT_NE(server.Control("/test/seed", R"({"seed":12})").find("ok"), std::string::npos);
        std::vector<std::vector<std::string>> played;
        for (const std::string given : {"999", "5"}) {
            SCOPED_TRACE(given);
            // This device's guest account, with the second difficulty open. Its install secret is kept
            // in the plain form a store reads unchanged; the server keeps it as given until the first
            // login hashes it.
            const std::string home = Home("online" + std::to_string(difficulty) + "-" + given);
            const std::string device =
                given == "5" ? "0123456789abcdef0123456789abcdef" : "fedcba9876543210fedcba9876543210";
            WithStore(home, [&] { engine::Preferences::SetString(GuestIdentity::PreferenceKey, device); });
            long long player = 0;
            std::string token;
            server.SeedPlayer(R"({"openId":")" + device + R"(","ingot":30,"maxOpenStage":2})", player, token);
            ASSERT_GT(player, 0);

            const HarnessRun run = Autoplay(home, given + " --difficulty " + std::to_string(difficulty) + " --levels 2",
                                            server.ClientSettingsPath());
            ASSERT_EQ(run.exitCode, 0) << run.output;
            EXPECT_EQ(ServerPlayer(run.output), player) << run.output;
            const std::vector<std::string> outcome = Lines(run.output, "outcome ");
            ASSERT_EQ(outcome.size(), 1u) << run.output;
            EXPECT_TRUE(outcome[0].ends_with(" seed 12")) << outcome[0];
            const std::vector<std::string> rounds = Lines(run.output, "level ");
            ASSERT_FALSE(rounds.empty()) << run.output;
            played.push_back(rounds);

            EXPECT_EQ(StateOf(server, player, "runs"), 1) << server.State(player);
            EXPECT_EQ(StateOf(server, player, "reports"), static_cast<int64_t>(rounds.size())) << server.State(player);
            const int64_t ingot = difficulty == 1 ? 30 : 20;
            EXPECT_EQ(StateOf(server, player, "ingot"), ingot) << server.State(player);
            std::string wallet;
            WithStore(home, [&] {
                wallet = engine::Preferences::GetString(std::to_string(player) + "_GlobalConfigSavaData");
            });
            const auto stored = engine::FromJson<GlobalConfigSavaData>(wallet);
            ASSERT_TRUE(stored) << wallet;
            EXPECT_EQ(stored->CoinBar, ingot) << "the client charged what the server charged";
            std::filesystem::remove_all(home);
        }
        ASSERT_EQ(played.size(), 2u);
        EXPECT_EQ(played[0], played[1]);
    }
}

// A run the server will not start (the difficulty is locked for a new guest), or a server that does not
// answer, is not played with a made-up seed: the harness says so and fails, and nothing is charged or
// reported.
TEST(AutoplayServerTest, ARefusedSeedOrNoServerPlaysNothingAndFails)
{
    LocalGameServer server;
    ASSERT_TRUE(server.Running());
    const std::string home = Home("refused");
    const HarnessRun run = Autoplay(home, "12 --difficulty 2 --levels 1", server.ClientSettingsPath());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("the server did not give the run a seed"), std::string::npos) << run.output;
    EXPECT_TRUE(Lines(run.output, "level ").empty()) << run.output;
    EXPECT_TRUE(Lines(run.output, "outcome ").empty()) << run.output;
    const long long player = ServerPlayer(run.output);
    ASSERT_GT(player, 0) << "a new guest was registered and logged in: " << run.output;
    EXPECT_EQ(StateOf(server, player, "runs"), 0) << server.State(player);
    EXPECT_EQ(StateOf(server, player, "reports"), 0) << server.State(player);
    EXPECT_EQ(StateOf(server, player, "ingot"), 50) << server.State(player) << ": a new guest's gold bars, uncharged";
    std::string seed;
    WithStore(home, [&] { seed = engine::Preferences::GetString(std::to_string(player) + "_SeedSaveData"); });
    EXPECT_TRUE(seed.empty()) << seed;
    std::filesystem::remove_all(home);

    // No server answering at all: no login, so nothing is played either.
    server.Stop();
    const std::string away = Home("away");
    const HarnessRun lost = Autoplay(away, "12 --levels 1", server.ClientSettingsPath());
    EXPECT_EQ(lost.exitCode, 1) << lost.output;
    EXPECT_NE(lost.output.find("no login on the server"), std::string::npos) << lost.output;
    EXPECT_TRUE(Lines(lost.output, "level ").empty()) << lost.output;
    EXPECT_TRUE(Lines(lost.output, "outcome ").empty()) << lost.output;
    std::filesystem::remove_all(away);
}

// One charge gives one run: a run start whose seed answers all came late or were lost, or that was
// killed after the seed answer but before its save, leaves its seed call to the next start, which sends
// it again under its request id and plays the run the server charged for, charged once.
TEST(AutoplayServerTest, ASeedCallThatNeverReachedItsRunIsSentAgainAndChargedOnce)
{
    struct Case {
        const char* name;
        const char* fault;  // on the seed path for the whole first start, or none
        bool killAfterAnswer;
    };
    for (const Case& c :
         {Case{"every answer late", R"({"path":"/api/sd/get","kind":"delay","delayMs":900,"count":4})", false},
          Case{"every answer lost", R"({"path":"/api/sd/get","kind":"drop","count":4})", false},
          Case{"killed between the seed answer and its save", nullptr, true}}) {
        SCOPED_TRACE(c.name);
        LocalGameServer server;
        ASSERT_TRUE(server.Running());
        const std::string home = Home("kept-seed");
        const std::string device = "00112233445566778899aabbccddeeff";
        WithStore(home, [&] { engine::Preferences::SetString(GuestIdentity::PreferenceKey, device); });
        long long player = 0;
        std::string token;
        server.SeedPlayer(R"({"openId":")" + device + R"(","ingot":30,"maxOpenStage":2})", player, token);
        ASSERT_GT(player, 0);

        if (c.fault) {
            ASSERT_NE(server.Control("/test/fault", c.fault).find("ok"), std::string::npos);
            const HarnessRun first = Autoplay(home, "12 --difficulty 2 --levels 1", server.ClientSettingsPath());
            EXPECT_EQ(first.exitCode, 1) << first.output;
            EXPECT_TRUE(Lines(first.output, "level ").empty()) << first.output;
            server.Control("/test/fault", R"({"clear":true})");
        } else {
            // The first frame line comes once the answer is in, before the start is saved; the pause
            // after it is long enough for the kill to land there.
            RunAndKill(
                home,
                {"--autoplay", "12", "--difficulty", "2", "--levels", "1", "--trace-frames", "--frame-pause-us",
                 "400000"},
                [](const std::string& line) { return line.rfind("frame ", 0) == 0; }, std::chrono::milliseconds(50),
                server.ClientSettingsPath());
            EXPECT_EQ(StateOf(server, player, "runs"), 1) << server.State(player) << ": the seed was served";
        }

        const HarnessRun run = Autoplay(home, "12 --difficulty 2 --levels 1", server.ClientSettingsPath());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Lines(run.output, "outcome ").size(), 1u) << run.output;
        EXPECT_EQ(StateOf(server, player, "runs"), 1) << server.State(player);
        EXPECT_EQ(StateOf(server, player, "ingot"), 20) << server.State(player) << ": charged once";
        std::filesystem::remove_all(home);
    }
}

}  // namespace
