/*
 * Runs the built game as a separate process and judges it by its exit code and printed lines.
 * RunKingdoms plays a fixed number of frames through the shell on closed test servers.
 * RunAgainstServer points the game at a local server, waits for a given text and then asks it to
 * quit. Both tests look for milestones in order, each search starting where the last one matched.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <sys/wait.h>

#include "support/TestSettings.h"

namespace {

struct RunResult {
    // Stays -1 when the process could not be started or did not exit by itself, so it cannot be
    // taken for a success.
    int exitCode = -1;
    std::string output;
};

RunResult RunKingdoms(const std::string& arguments)
{
    RunResult result;
    // On the test settings: the servers it would call are closed.
    std::string command = "KINGDOMS_SETTINGS=" + TestSettings::Path() + " " + std::string(KINGDOMS_BIN_DIR) +
                          "/kingdoms " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    int status = pclose(pipe);
    // pclose returns a wait status, not the exit code; a process ended by a signal has no code and
    // gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(HeadlessRunTest, WalksFromTheVersionCheckToTheLoginAndQuitsCleanly)
{
    RunResult run = RunKingdoms("--headless --frames 90");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const char* milestones[] = {"Enter CheckVersion", "Enter UpdateBundle", "GameStatus--->InitGame",
                                "功能模块加载",       "Enter Login",        "程序销毁"};
    std::size_t at = 0;
    for (const char* milestone : milestones) {
        std::size_t found = run.output.find(milestone, at);
        ASSERT_NE(found, std::string::npos) << milestone << " missing or out of order in:\n" << run.output;
        // Moving the start forward is what makes this an order check: a milestone printed only
        // before the previous one is not found.
        at = found;
    }
    // The output includes stderr, so errors written to either stream are seen.
    EXPECT_EQ(run.output.find("Error:"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Exception:"), std::string::npos) << run.output;
}

}  // namespace

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <signal.h>
#include <unistd.h>

#include "LocalGameServer.h"
#include "engine/Preferences.h"

namespace {

// The game, paced, with its settings pointing at the local server, until a line holds the text (or
// the time is up); then it is asked to quit. Its whole output.
std::string RunAgainstServer(const LocalGameServer& server, const std::string& until, double seconds)
{
    const std::string home = server.DataDir() + "/game-home";
    std::filesystem::create_directories(home);
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        // Both streams share one pipe, which keeps their lines in a single text to search.
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("KINGDOMS_SETTINGS", server.ClientSettingsPath().c_str(), 1);
        setenv("KINGDOMS_DATA_HOME", home.c_str(), 1);
        const std::string binary = std::string(KINGDOMS_BIN_DIR) + "/kingdoms";
        execl(binary.c_str(), binary.c_str(), "--headless", static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit ends the forked copy without running the test
        // program's own exit handlers.
        _exit(127);
    }
    // The parent must give up its write end, or the pipe would never report its end and the loop
    // would not finish.
    close(out[1]);
    FILE* stream = fdopen(out[0], "r");
    std::string output;
    char line[8192];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    bool asked = false;
    while (stream && std::fgets(line, sizeof line, stream)) {
        output += line;
        // Searches everything read so far, and asked makes sure the signal is sent once.
        if (!asked && (output.find(until) != std::string::npos || std::chrono::steady_clock::now() > deadline)) {
            // Reading goes on after the request until the game closes its output, so the lines of
            // its shutdown are returned as well.
            kill(pid, SIGTERM);
            asked = true;
        }
    }
    if (stream) std::fclose(stream);
    int status = 0;
    // Reaps the child, so it does not remain as a zombie.
    waitpid(pid, &status, 0);
    return output;
}

// A first start waits on the login panel for the player; a device that holds a saved account logs in
// with it by itself and enters the game.
TEST(HeadlessRunTest, AStartWithASavedGuestAccountLogsInOnTheLocalServerAndEntersTheGame)
{
    LocalGameServer server;
    ASSERT_TRUE(server.Running());
    long long player = 0;
    std::string token;
    const std::string secret = "5e13d6ce347c7182c1e521f50b3c6299f24803b55d1b227ea11fe1e1f97b5aec";
    server.SeedPlayer(R"({"openId":")" + secret + R"("})", player, token);
    ASSERT_GT(player, 0);
    // Must be the same folder RunAgainstServer hands to the game, since that is how the saved
    // account reaches it.
    const std::string home = server.DataDir() + "/game-home";
    std::filesystem::create_directories(home);
    engine::Preferences::Open(home + "/prefs.sqlite");
    const std::string id = std::to_string(player);
    engine::Preferences::SetString("PlayerId", id);
    // A record saved before its open id was kept protected reads unchanged.
    engine::Preferences::SetString(id + "_UserSaveData", R"({"PlayerOpenId":")" + secret + R"(","PlayerId":)" + id +
                                                             R"(,"Channel":"guest","LoginType":"guest"})");
    engine::Preferences::Save();
    // The store is written and closed before the game starts and opens the same file.
    engine::Preferences::Close();

    const std::string output = RunAgainstServer(server, "Enter EnterGame", 30);
    const char* milestones[] = {"Enter Login", "/api/u/login 收到返回数据", "Enter EnterGame"};
    std::size_t at = 0;
    for (const char* milestone : milestones) {
        std::size_t found = output.find(milestone, at);
        ASSERT_NE(found, std::string::npos) << milestone << " missing or out of order in:\n" << output;
        at = found;
    }
    // The token may appear only as a mask; this also proves that a line carrying one was logged at
    // all.
    EXPECT_NE(output.find(R"("token":"***")"), std::string::npos);
    // A saved account has to log in with what it holds and must not create a new player.
    EXPECT_EQ(output.find("/api/u/register"), std::string::npos) << output;
    EXPECT_EQ(output.find(secret), std::string::npos) << "the open id is masked in the log";
    EXPECT_EQ(output.find("Exception:"), std::string::npos) << output;
}

}  // namespace
