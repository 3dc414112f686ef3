#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "battle/cards/Card.h"
#include "battle/run/records/GameSaveData.h"
#include "battle/run/records/SeedSaveData.h"
#include "core/codecs/DelimitedText.h"
#include "core/save/records/GlobalConfigSavaData.h"
#include "engine/Preferences.h"
#include "engine/Record.h"

namespace {

const std::string kBinary = std::string(KINGDOMS_BIN_DIR) + "/kingdoms";

std::string Home(const std::string& name)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("kingdoms-autoplay-" + std::to_string(getpid()) + "-" + name);
    return folder.string();
}

// Runs the harness to its end; its standard output.
std::string RunToEnd(const std::string& home, const std::string& arguments, int* exitCode = nullptr)
{
    const std::string command = "KINGDOMS_DATA_HOME=" + home + " " + kBinary + " --headless " + arguments;
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = pclose(pipe);
    if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

// Starts the harness and kills it (SIGKILL) the delay after its frameth frame line (or at its end).
void RunAndKill(const std::string& home, const std::vector<std::string>& arguments, int frame,
                std::chrono::microseconds delay)
{
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    if (child == 0) {
        setenv("KINGDOMS_DATA_HOME", home.c_str(), 1);
        std::vector<char*> argv = {const_cast<char*>(kBinary.c_str()), const_cast<char*>("--headless")};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(kBinary.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    char buffer[512];
    int frames = 0;
    while (frames < frame && lines && std::fgets(buffer, sizeof buffer, lines)) {
        if (std::string(buffer).rfind("frame ", 0) == 0) ++frames;
    }
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    if (lines) std::fclose(lines);
    int status = 0;
    waitpid(child, &status, 0);
}

// What the store holds for player 1, read the way the game reads it.
struct Stored {
    explicit Stored(const std::string& home)
    {
        if (!std::filesystem::exists(home + "/prefs.sqlite")) return;  // killed before the store was made
        engine::Preferences::Open(home + "/prefs.sqlite");
        wallet = engine::Preferences::GetString("1_GlobalConfigSavaData");
        run = engine::Preferences::GetString("1_GameSaveData");
        seed = engine::Preferences::GetString("1_SeedSaveData");
        deck = engine::Preferences::GetString("allCardArr");
        pointers = engine::Preferences::GetString("cardPointerArr");
        engine::Preferences::Close();
    }
    std::string wallet, run, seed, deck, pointers;
};

const std::vector<std::string> kArguments = {"--autoplay", "77", "--difficulty", "2", "--trace-frames"};

TEST(AutoplayTest, TwoRunsOfOneSeedPrintTheSameLinesAndEndWithTheOutcome)
{
    const std::string a = Home("a"), b = Home("b");
    std::filesystem::remove_all(a);
    std::filesystem::remove_all(b);
    int code = -1;
    const std::string first = RunToEnd(a, "--autoplay 5 --camp 2", &code);
    EXPECT_EQ(code, 0) << first;
    EXPECT_EQ(first, RunToEnd(b, "--autoplay 5 --camp 2"));
    EXPECT_NE(first.find("\noutcome "), std::string::npos) << first;
    EXPECT_EQ(first.rfind("level 1 round 1 hands ", 0), 0u) << first;
    RunToEnd(a, "--autoplay x", &code);
    EXPECT_EQ(code, 2) << "a seed that is not a number";
    std::filesystem::remove_all(a);
    std::filesystem::remove_all(b);
}

// The wallet is the player's from launch to launch: each new run at a paid difficulty is charged
// once, and a launch gives no starting gold bars to a player who has a wallet.
TEST(AutoplayTest, EachNewPaidRunIsChargedOnceFromTheWalletThePlayerKept)
{
    const std::string home = Home("wallet");
    std::filesystem::remove_all(home);
    for (const int64_t expected : {90, 80}) {
        int code = -1;
        const std::string output = RunToEnd(home, "--autoplay 9 --difficulty 2 --levels 1", &code);
        ASSERT_EQ(code, 0) << output;
        const auto wallet = engine::FromJson<GlobalConfigSavaData>(Stored(home).wallet);
        ASSERT_TRUE(wallet);
        EXPECT_EQ(wallet->CoinBar, expected);
    }
    std::filesystem::remove_all(home);
}

// A kill at any point leaves a state the uninterrupted run passed through, every record whole, and a
// wallet charged once; the run then resumes to its end without a second charge.
TEST(AutoplayTest, AKilledRunLeavesAStateThePlayerCouldHaveSeenAndResumes)
{
    const std::string clean = Home("clean");
    std::filesystem::remove_all(clean);
    std::set<std::string> seen = {"level 1 round 1 score 0 gold 4"};  // a new run before its first frame
    std::string trace = RunToEnd(clean, "--autoplay 77 --difficulty 2 --trace-frames");
    int totalFrames = 0;
    for (const auto line : DelimitedText::Split(trace, '\n')) {
        if (line.rfind("frame ", 0) != 0) continue;
        ++totalFrames;
        const std::string state(line.substr(6, line.find(" plays ") - 6));
        seen.insert(state);
    }
    ASSERT_GT(seen.size(), 10u) << trace;
    std::filesystem::remove_all(clean);

    std::vector<std::string> arguments = kArguments;
    arguments.insert(arguments.end(), {"--frame-pause-us", "3000"});
    int withRun = 0;
    for (int trial = 0; trial < 16; ++trial) {
        const std::string home = Home("kill" + std::to_string(trial));
        std::filesystem::remove_all(home);
        // Spread over the whole run, at different moments of a frame's saves and pause.
        RunAndKill(home, arguments, 1 + trial * (totalFrames - 2) / 16, std::chrono::microseconds((trial % 4) * 1100));
        const Stored stored(home);
        const auto wallet = engine::FromJson<GlobalConfigSavaData>(stored.wallet);
        if (!stored.run.empty()) {
            ++withRun;
            const auto run = engine::FromJson<PlayerData::GameSaveData>(stored.run);
            ASSERT_TRUE(run) << trial << ": " << stored.run;
            ASSERT_TRUE(wallet) << trial;
            std::string error;
            const auto cards = CardArr::FromJson(stored.deck, error);
            ASSERT_TRUE(cards) << trial << ": the deck is whole: " << error;
            for (const auto piece : DelimitedText::Split(stored.pointers, ',')) {
                const auto id = DelimitedText::ParseInt32(piece);
                ASSERT_TRUE(id && *id >= 1 && *id <= static_cast<int32_t>(cards->size()))
                    << trial << ": " << stored.pointers;
            }
            if (!stored.seed.empty()) {
                ASSERT_TRUE(engine::FromJson<PlayerData::SeedSaveData>(stored.seed)) << trial;
                const std::string state = "level " + std::to_string(run->Level) + " round " +
                                          std::to_string(run->Round) + " score " + run->CurrentTotalScore + " gold " +
                                          std::to_string(run->CurretnTotalGold);
                EXPECT_TRUE(seen.count(state)) << trial << ": a state no player saw: " << state;
            }
        }
        if (wallet) {
            // Charged with the run start: full before it, once after it.
            if (stored.run.empty())
                EXPECT_TRUE(wallet->CoinBar == 90 || wallet->CoinBar == 100) << trial << ": " << wallet->CoinBar;
            else
                EXPECT_EQ(wallet->CoinBar, 90) << trial;
        }
        int code = -1;
        const std::string rest = RunToEnd(home, "--autoplay 77 --difficulty 2", &code);
        EXPECT_EQ(code, 0) << trial << rest;
        EXPECT_NE(rest.find("outcome "), std::string::npos) << trial << rest;
        const Stored after(home);
        const auto finalWallet = engine::FromJson<GlobalConfigSavaData>(after.wallet);
        ASSERT_TRUE(finalWallet) << trial;
        EXPECT_EQ(finalWallet->CoinBar, 90) << trial << ": charged once";
        std::filesystem::remove_all(home);
    }
    EXPECT_GT(withRun, 12) << "most kills should land inside the run";
}

}  // namespace
