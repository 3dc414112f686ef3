#include <functional>
#include <regex>
#include <utility>
#include <variant>

#include <sqlite3.h>

#include "RunFixture.h"
#include "engine/AppData.h"

namespace {

// Every key of the store with its value, as a process started on it would find them.
using StoreRows = std::vector<std::pair<std::string, std::variant<int, std::string>>>;

StoreRows ReadStore(sqlite3* reader)
{
    StoreRows rows;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(reader, "SELECT key, value FROM prefs", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        if (sqlite3_column_type(statement, 1) == SQLITE_INTEGER)
            rows.emplace_back(std::move(key), sqlite3_column_int(statement, 1));
        else
            rows.emplace_back(std::move(key),
                              std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))));
    }
    sqlite3_finalize(statement);
    return rows;
}

void WriteStore(const StoreRows& rows)
{
    engine::Preferences::Transaction transaction;
    engine::Preferences::DeleteAll();
    for (const auto& [key, value] : rows) {
        if (const int* number = std::get_if<int>(&value))
            engine::Preferences::SetInt(key, *number);
        else
            engine::Preferences::SetString(key, std::get<std::string>(value));
    }
}

class RunHarnessTest : public RunTest {
protected:
    // The whole event log of a run from a fresh store: the harness's lines and every round report
    // (their time stamps aside), which hold each play's and fold's cards.
    std::vector<std::string> PlayFresh(int32_t seed, int32_t camp, int64_t stopAfterPlays = -1)
    {
        Restart(true);
        return PlayOn(seed, camp, stopAfterPlays);
    }
    std::vector<std::string> PlayOn(int32_t seed, int32_t camp, int64_t stopAfterPlays = -1)
    {
        RunHarness::Options options;
        options.seed = seed;
        options.camp = camp;
        options.stopAfterPlays = stopAfterPlays;
        return PlayOn(options);
    }
    // The lines (without the frame lines) and then the reports; each line also goes to seen.
    std::vector<std::string> PlayOn(RunHarness::Options options,
                                    const std::function<void(const std::string&)>& seen = nullptr)
    {
        std::vector<std::string> events;
        std::vector<std::string> reports;
        options.out = [&events, &seen](const std::string& line) {
            if (seen) seen(line);
            if (line.rfind("frame ", 0) != 0) events.push_back(line);
        };
        options.report = [&reports](const std::string& report) {
            reports.push_back(std::regex_replace(report, std::regex(R"("ts":\d+)"), R"("ts":0)"));
        };
        last = RunHarness::Play(options);
        events.insert(events.end(), reports.begin(), reports.end());
        return events;
    }
    // The plays of a round from its line ("... hands 3,6 score ...").
    static int64_t PlaysOf(const std::string& line)
    {
        const std::string hands = line.substr(line.find(" hands ") + 7);
        return 1 + std::count(hands.begin(), hands.begin() + static_cast<std::ptrdiff_t>(hands.find(' ')), ',');
    }

    RunHarness::Result last;
};

TEST_F(RunHarnessTest, TwoRunsOfOneSeedCampAndChoicesLogTheSameEvents)
{
    for (const int32_t camp : {1, 2}) {
        const auto first = PlayFresh(20261231, camp);
        const auto second = PlayFresh(20261231, camp);
        ASSERT_GE(first.size(), 3u);
        EXPECT_EQ(first, second) << "camp " << camp;
        EXPECT_NE(first.back().find("\"pass\":"), std::string::npos);
        EXPECT_NE(first, PlayFresh(20261232, camp)) << "another seed deals otherwise";
    }
}

TEST_F(RunHarnessTest, RunsAreWonAndLost)
{
    bool won = false;
    bool lost = false;
    for (int32_t seed = 1; seed <= 40 && !(won && lost); ++seed) {
        Restart(true);
        RunHarness::Options options;
        options.seed = seed;
        options.lastLevel = 1;
        const RunHarness::Result result = RunHarness::Play(options);
        won = won || result.outcome == RunHarness::Outcome::Won;
        lost = lost || result.outcome == RunHarness::Outcome::Lost;
        EXPECT_TRUE(Stored("GameSaveData").empty()) << "an ended run leaves no run to continue";
    }
    EXPECT_TRUE(won);
    EXPECT_TRUE(lost);
}

TEST_F(RunHarnessTest, AResumeInsideAFightDealsAsTheUninterruptedRun)
{
    auto whole = PlayFresh(77, 1);
    // Stop after the first play of the first round that takes more than one play, as if killed there.
    size_t round = 0;
    int64_t before = 0;
    while (round < whole.size() && whole[round].rfind("level ", 0) == 0 && PlaysOf(whole[round]) < 2)
        before += PlaysOf(whole[round++]);
    ASSERT_LT(round, whole.size());
    ASSERT_EQ(whole[round].rfind("level ", 0), 0u) << "no round of seed 77 takes two plays";
    PlayFresh(77, 1, before + 1);
    ASSERT_EQ(last.outcome, RunHarness::Outcome::Stopped);
    Restart();
    const auto resumed = PlayOn(77, 1);
    // The rounds before the stop printed and reported before it.
    const auto reports = std::find_if(whole.begin(), whole.end(), [](const std::string& e) { return e[0] == '{'; });
    const auto firstReport = static_cast<std::ptrdiff_t>(reports - whole.begin());
    whole.erase(whole.begin() + firstReport, whole.begin() + firstReport + static_cast<std::ptrdiff_t>(round));
    whole.erase(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(round));
    ASSERT_EQ(resumed.size(), whole.size()) << testing::PrintToString(resumed) << "\n" << testing::PrintToString(whole);
    // The round's plays are not saved with the run, so the resumed round's line and report list only
    // the plays after the resume; its score, gold and outcome, and everything after it, are the same.
    const auto tail = [](const std::string& line) { return line.substr(line.find(" score ")); };
    EXPECT_EQ(tail(resumed[0]), tail(whole[0]));
    const auto report = std::find_if(whole.begin(), whole.end(), [](const std::string& e) { return e[0] == '{'; });
    const auto resumedRound = static_cast<size_t>(report - whole.begin());
    for (size_t i = 1; i < whole.size(); ++i) {
        if (i != resumedRound) {
            EXPECT_EQ(resumed[i], whole[i]) << i;
        }
    }
}

// Each round's report lists that round's own plays, the winning one included, and no play of another.
TEST_F(RunHarnessTest, EachRoundsReportListsTheRoundsOwnPlays)
{
    std::vector<std::string> rounds, reports;
    for (const std::string& e : PlayFresh(77, 1)) {
        if (e.rfind("level ", 0) == 0) rounds.push_back(e);
        if (e.rfind("{", 0) == 0) reports.push_back(e);
    }
    ASSERT_EQ(rounds.size(), reports.size());
    ASSERT_GE(rounds.size(), 4u);
    for (size_t r = 0; r < rounds.size(); ++r) {
        int64_t plays = 0;
        for (size_t at = reports[r].find("{\"play\":"); at != std::string::npos;
             at = reports[r].find("{\"play\":", at + 1))
            ++plays;
        EXPECT_EQ(plays, PlaysOf(rounds[r])) << rounds[r] << "\n" << reports[r];
    }
}

// The fight's pauses change only time: one seed played with them waited, frame by frame on a test
// clock, prints and reports what it does with them skipped, each round's report its own plays.
TEST_F(RunHarnessTest, ARunWithItsPausesWaitedPrintsAndReportsAsWithThemSkipped)
{
    RunHarness::Options options;
    options.seed = 77;
    Restart(true);
    const auto skipped = PlayOn(options);
    ASSERT_GE(skipped.size(), 4u) << testing::PrintToString(skipped);
    Restart(true);
    engine::Time::SetClock(std::make_shared<engine::TestClock>(0.05));
    options.waitPauses = true;
    const double start = engine::Time::GameTime();
    const auto waited = PlayOn(options);
    EXPECT_GT(engine::Time::GameTime() - start, 10) << "the pauses took their time";
    EXPECT_EQ(waited, skipped);
}

// A run reloaded between two fights plays on as the run played through: each round after the stop
// prints and reports as it did there, for a stop after the first round and after a later one.
TEST_F(RunHarnessTest, AResumeBetweenFightsPlaysOnAsTheUninterruptedRun)
{
    const auto whole = PlayFresh(77, 1);
    std::vector<std::string> rounds, reports;
    for (const std::string& e : whole) (e.rfind("{", 0) == 0 ? reports : rounds).push_back(e);
    ASSERT_GE(rounds.size(), 4u) << testing::PrintToString(whole);
    for (const size_t stopAfter : {size_t{1}, size_t{3}}) {
        int64_t plays = 0;
        for (size_t r = 0; r < stopAfter; ++r) {
            ASSERT_NE(rounds[r].find(" won"), std::string::npos) << "seed 77 wins round " << r + 1 << ": " << rounds[r];
            plays += PlaysOf(rounds[r]);
        }
        PlayFresh(77, 1, plays);
        ASSERT_EQ(last.outcome, RunHarness::Outcome::Stopped);
        Restart();
        std::vector<std::string> expected(rounds.begin() + static_cast<std::ptrdiff_t>(stopAfter), rounds.end());
        expected.insert(expected.end(), reports.begin() + static_cast<std::ptrdiff_t>(stopAfter), reports.end());
        EXPECT_EQ(PlayOn(77, 1), expected) << "stopped after round " << stopAfter;
    }
}

// A kill can land after any commit of the store. Every state the run commits, found there by the next
// start, resumes into the game the seed gives. From a state between two rounds (up to the first play of
// the next) the rest is exactly the run played through; from inside a fight, that fight ends with the
// same score, gold and outcome, its line listing the last of its plays (those made after the resume),
// and every later round is exactly as played through. A state without a run starts the seed's game anew.
TEST_F(RunHarnessTest, EveryStateTheRunCommitsResumesIntoTheSeedsGame)
{
    struct Case {
        int32_t seed, camp, difficulty, lastLevel;
    };
    for (const Case c : {Case{77, 1, 2, 8}, Case{20261231, 2, 1, 2}}) {
        const std::string name = "seed " + std::to_string(c.seed) + " camp " + std::to_string(c.camp);
        RunHarness::Options options;
        options.seed = c.seed;
        options.camp = c.camp;
        options.difficulty = c.difficulty;
        options.lastLevel = c.lastLevel;
        Restart(true);
        const auto whole = PlayOn(options);
        std::vector<std::string> rounds, reports;
        for (const std::string& e : whole) (e[0] == '{' ? reports : rounds).push_back(e);
        ASSERT_GE(rounds.size(), 4u) << name << testing::PrintToString(whole);

        struct Commit {
            StoreRows rows;
            size_t round;     // rounds ended before it
            bool beforePlay;  // no play of the round in progress yet
        };
        std::vector<Commit> commits;
        size_t ended = 0;
        int framesSince = 0;  // the round's first play follows its second frame: the one after the deal
        sqlite3* reader = nullptr;
        ASSERT_EQ(
            sqlite3_open_v2(engine::AppData::PathOf("prefs.sqlite").c_str(), &reader, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
        Restart(true);
        options.traceFrames = true;
        engine::Preferences::SetCommitObserver([&] { commits.push_back({ReadStore(reader), ended, framesSince < 2}); });
        const auto traced = PlayOn(options, [&](const std::string& line) {
            if (line.rfind("level ", 0) == 0) {
                ++ended;
                framesSince = 0;
            }
            if (line.rfind("frame ", 0) == 0) ++framesSince;
        });
        engine::Preferences::SetCommitObserver(nullptr);
        sqlite3_close(reader);
        ASSERT_EQ(traced, whole) << name;
        options.traceFrames = false;

        for (size_t i = 0; i < commits.size(); ++i) {
            const Commit& commit = commits[i];
            Restart();
            WriteStore(commit.rows);
            const bool runStored = engine::Preferences::HasKey(PlayerDataManager::Instance().SaveKey("GameSaveData"));
            const auto resumed = PlayOn(options);
            const std::string at = name + ", commit " + std::to_string(i) + " after round " +
                                   std::to_string(commit.round) + (commit.beforePlay ? ", before a play" : "");
            if (!runStored) {
                EXPECT_EQ(resumed, whole) << at;
                continue;
            }
            const size_t r = commit.round;
            std::vector<std::string> expected(rounds.begin() + static_cast<std::ptrdiff_t>(r), rounds.end());
            expected.insert(expected.end(), reports.begin() + static_cast<std::ptrdiff_t>(r), reports.end());
            if (commit.beforePlay) {
                EXPECT_EQ(resumed, expected) << at;
                continue;
            }
            ASSERT_EQ(resumed.size(), expected.size()) << at << testing::PrintToString(resumed);
            const auto split = [](const std::string& line) {
                const size_t hands = line.find(" hands ") + 7, score = line.find(" score ");
                return std::pair(line.substr(hands, score - hands), line.substr(score));
            };
            const auto [resumedHands, resumedTail] = split(resumed[0]);
            const auto [wholeHands, wholeTail] = split(expected[0]);
            EXPECT_EQ(resumedTail, wholeTail) << at;
            EXPECT_TRUE(resumedHands == "-" || ("," + wholeHands).ends_with("," + resumedHands))
                << at << ": " << resumed[0];
            const size_t report = rounds.size() - r;  // the resumed round's own report lists fewer plays
            for (size_t e = 1; e < expected.size(); ++e) {
                if (e == report) continue;
                EXPECT_EQ(resumed[e], expected[e]) << at;
            }
        }
    }
}

}  // namespace
