#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "HarnessProcess.h"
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

// The error and exception lines of the log the run wrote in its data folder.
std::vector<std::string> ErrorLines(const std::string& home)
{
    std::vector<std::string> found;
    std::ifstream log(home + "/kingdoms.log");
    for (std::string line; std::getline(log, line);)
        if (line.find("] Error: ") != std::string::npos || line.find("] Exception: ") != std::string::npos)
            found.push_back(line);
    return found;
}

bool StartsWith(const std::string& line, const char* prefix)
{
    return line.rfind(prefix, 0) == 0;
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
    ASSERT_TRUE(std::filesystem::exists(a + "/kingdoms.log"));
    for (const std::string& line : ErrorLines(a)) ADD_FAILURE() << "a normal run logged: " << line;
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
// wallet charged once; the run then resumes to the end the seed gives, without a second charge. A kill
// between two rounds resumes into the very rounds the uninterrupted run played after it.
TEST(AutoplayTest, AKilledRunLeavesAStateThePlayerCouldHaveSeenAndResumes)
{
    const std::string clean = Home("clean");
    std::filesystem::remove_all(clean);
    std::set<std::string> seen = {"level 1 round 1 score 0 gold 4"};  // a new run before its first frame
    std::string trace = RunToEnd(clean, "--autoplay 77 --difficulty 2 --trace-frames");
    int totalFrames = 0;
    std::vector<std::string> rounds;  // the round lines and the outcome line
    for (const auto piece : DelimitedText::Split(trace, '\n')) {
        const std::string line(piece);
        if (StartsWith(line, "level ") || StartsWith(line, "outcome ")) rounds.push_back(line);
        if (!StartsWith(line, "frame ")) continue;
        ++totalFrames;
        seen.insert(line.substr(6, line.find(" plays ") - 6));
    }
    ASSERT_GT(seen.size(), 10u) << trace;
    ASSERT_GE(rounds.size(), 5u) << trace;
    ASSERT_TRUE(StartsWith(rounds.back(), "outcome ")) << trace;
    std::filesystem::remove_all(clean);

    struct Kill {
        int frame = 0;  // after this frame line, or
        int round = 0;  // after the save that ends this round
        std::chrono::microseconds delay;
    };
    std::vector<Kill> kills;
    // Spread over the whole run, at different moments of a frame's saves and pause.
    for (int k = 0; k < 16; ++k)
        kills.push_back({1 + k * (totalFrames - 2) / 16, 0, std::chrono::microseconds((k % 4) * 1100)});
    // In the pause after a round's last save, before the next round begins.
    const int lastRound = static_cast<int>(rounds.size()) - 2;
    for (int k = 0; k < 8; ++k)
        kills.push_back({0, 1 + k * (lastRound - 1) / 8, std::chrono::microseconds(300 + (k % 3) * 900)});

    std::vector<std::string> arguments = kArguments;
    arguments.insert(arguments.end(), {"--frame-pause-us", "3000"});
    int withRun = 0;
    for (size_t trial = 0; trial < kills.size(); ++trial) {
        const Kill kill = kills[trial];
        const std::string home = Home("kill" + std::to_string(trial));
        std::filesystem::remove_all(home);
        int frames = 0, roundsEnded = 0;
        RunAndKill(
            home, arguments,
            [&](const std::string& line) {
                if (StartsWith(line, "level ")) ++roundsEnded;
                if (!StartsWith(line, "frame ")) return false;
                ++frames;
                return kill.round > 0 ? roundsEnded == kill.round : frames >= kill.frame;
            },
            kill.delay);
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
        std::vector<std::string> resumed;
        for (const auto line : DelimitedText::Split(rest, '\n'))
            if (!line.empty()) resumed.emplace_back(line);
        ASSERT_FALSE(resumed.empty()) << trial;
        EXPECT_EQ(resumed.back(), rounds.back()) << trial << ": the end the seed gives\n" << rest;
        if (kill.round > 0 && stored.run.empty()) {
            const std::vector<std::string> after(rounds.begin() + kill.round, rounds.end());
            EXPECT_EQ(resumed, after) << trial << ": killed after round " << kill.round;
        }
        if (kill.round > 0 && !stored.run.empty()) {
            // The kill is meant for the pause after the round's last save; on a loaded machine it can land
            // a round or a fight later, which the stored run names.
            const auto run = engine::FromJson<PlayerData::GameSaveData>(stored.run);
            const std::string at = "level " + std::to_string(run->Level) + " round " + std::to_string(run->Round) + " ";
            const auto next = std::find_if(rounds.begin(), rounds.end(),
                                           [&at](const std::string& line) { return StartsWith(line, at.c_str()); });
            ASSERT_GE(next - rounds.begin(), kill.round) << trial << ": stored " << at;
            const std::vector<std::string> after(next, rounds.end());
            const auto slot = static_cast<size_t>(std::clamp(run->Round, 1, 3) - 1);
            const bool fightBegun = slot < run->RoundState.size() && run->RoundState[slot] == 2;
            ASSERT_EQ(resumed.size(), after.size()) << trial << ": killed after round " << kill.round << "\n" << rest;
            for (size_t r = 0; r < after.size(); ++r) {
                // A fight begun before the kill lists only the plays made after the resume.
                const bool partial = r == 0 && fightBegun;
                const auto tail = [](const std::string& line) { return line.substr(line.find(" score ")); };
                EXPECT_EQ(partial ? tail(resumed[r]) : resumed[r], partial ? tail(after[r]) : after[r])
                    << trial << ": killed after round " << kill.round << ", stored " << at;
            }
        }
        const Stored after(home);
        const auto finalWallet = engine::FromJson<GlobalConfigSavaData>(after.wallet);
        ASSERT_TRUE(finalWallet) << trial;
        EXPECT_EQ(finalWallet->CoinBar, 90) << trial << ": charged once";
        std::filesystem::remove_all(home);
    }
    EXPECT_GT(withRun, 20) << "most kills should land inside the run";
}

}  // namespace
