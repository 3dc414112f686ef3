// Whole runs of fixed seeds, camps and difficulties against lines recorded once: every round's line,
// the outcome and a digest of the round reports (each play's and fold's cards). Seed challenges replay
// these runs on other devices, so a draw that moves (another site, another order, one draw more) shows
// here as a changed line. KINGDOMS_WRITE_GOLDEN=1 rewrites the file instead (the test is then skipped).
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "RunFixture.h"

namespace {

const std::string kGoldenFile = std::string(KINGDOMS_TEST_DATA) + "/run/autoplay_golden.txt";

struct GoldenRun {
    int32_t seed;
    int32_t camp;
    int32_t difficulty;
};

// Fifty runs over the four camps and the nine difficulties.
std::vector<GoldenRun> GoldenRuns()
{
    std::vector<GoldenRun> runs;
    for (int32_t i = 0; i < 50; ++i) runs.push_back({1 + i * 7919 % 100003, 1 + i % 4, 1 + (i * 5 + i / 4) % 9});
    return runs;
}

// FNV-1a over the texts: the same value on every compiler and library.
std::string Digest(const std::vector<std::string>& texts)
{
    uint64_t hash = 14695981039346656037ull;
    for (const std::string& text : texts) {
        for (const char c : text + "\n") {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
    }
    std::ostringstream out;
    out << std::hex << hash;
    return out.str();
}

class RunGoldenTest : public RunTest {
protected:
    // "run SEED camp C difficulty D", the harness's lines, then "reports DIGEST".
    std::vector<std::string> Play(const GoldenRun& run)
    {
        Restart(true);
        std::vector<std::string> lines{"run " + std::to_string(run.seed) + " camp " + std::to_string(run.camp) +
                                       " difficulty " + std::to_string(run.difficulty)};
        std::vector<std::string> reports;
        RunHarness::Options options;
        options.seed = run.seed;
        options.camp = run.camp;
        options.difficulty = run.difficulty;
        options.out = [&lines](const std::string& line) { lines.push_back(line); };
        options.report = [&reports](const std::string& report) {
            reports.push_back(std::regex_replace(report, std::regex(R"("ts":\d+)"), R"("ts":0)"));
        };
        RunHarness::Play(options);
        lines.push_back("reports " + Digest(reports));
        return lines;
    }
};

TEST_F(RunGoldenTest, FiftyRunsPlayAsRecorded)
{
    std::vector<std::string> played;
    for (const GoldenRun& run : GoldenRuns())
        for (std::string& line : Play(run)) played.push_back(std::move(line));

    if (const char* write = std::getenv("KINGDOMS_WRITE_GOLDEN"); write && std::string(write) == "1") {
        std::ofstream out(kGoldenFile);
        for (const std::string& line : played) out << line << "\n";
        GTEST_SKIP() << "rewrote " << kGoldenFile;
    }
    std::ifstream in(kGoldenFile);
    ASSERT_TRUE(in) << kGoldenFile;
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);) recorded.push_back(line);
    std::string run;
    for (size_t i = 0; i < std::max(played.size(), recorded.size()); ++i) {
        const std::string now = i < played.size() ? played[i] : "(none)";
        const std::string then = i < recorded.size() ? recorded[i] : "(none)";
        if (now.rfind("run ", 0) == 0) run = now;
        ASSERT_EQ(now, then) << "line " << i + 1 << " of " << kGoldenFile << ", in " << run;
    }
}

}  // namespace
