/*
 * Checks that the server's configuration file is read in full or refused with a message that names
 * the damaged place. One small valid text serves as the base, and With swaps a single piece of it
 * to make most of the damaged cases. Parse and Load both give an empty result on failure and put
 * the reason in the error string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/GameConfigFile.h"

namespace {

// The smallest file the server accepts; each damaged case below changes one thing of it.
const std::string Good = R"({
  "rankingReward": {"weeklyReward": 1},
  "weeklyRankReward": [{"from": 1, "to": 3, "rewards": [{"type": 2, "count": 100}]}],
  "assetsExchange": {"adToIngot": 20, "heroPrice": 100},
  "pkGameConfig": {"createModels": [1, 3, 5]},
  "passReward": {"base": 30, "delta": 5},
  "checkinCycle": [{"rewards": [{"type": 1, "count": 50}]}, {"rewards": []}],
  "dailyTasks": [{"id": 1, "name": "开始1次征战", "counter": "runsStarted", "need": 1, "rewards": []}],
  "drawHeroes": [124]
})";

// Replaces the first match only. A piece that is not found fails the test, because the unchanged
// text would be a valid file and the case would test nothing.
std::string With(const std::string& from, const std::string& to)
{
    std::string text = Good;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(GameConfigFileTest, TheShippedFileAndTheSmallestFileRead)
{
    std::string error;
    const auto shipped = GameConfigFile::Load(GameConfigFile::DefaultPath(), error);
    ASSERT_TRUE(shipped) << error;
    // The shipped file's contents may change, so only the presence of both lists is checked, not
    // their values.
    EXPECT_FALSE(shipped->CheckinCycle().empty());
    EXPECT_FALSE(shipped->DailyTasks().empty());

    const auto config = GameConfigFile::Parse(Good, error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->Exchange("heroPrice"), 100);
    EXPECT_EQ(config->Exchange("seedCost"), 0) << "a rate the file does not give";
    EXPECT_EQ(config->AssetsExchange().front().first, "adToIngot") << "file order";
    EXPECT_EQ(config->CreateModels(), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_TRUE(config->WeeklyReward());
    ASSERT_EQ(config->CheckinCycle().size(), 2u);
    // The index is the entry's place counted from 1 and is not written in the file. This second
    // entry also shows that a day without rewards is accepted.
    EXPECT_EQ(config->CheckinCycle()[1].index, 2);
    EXPECT_EQ(config->DailyTasks()[0].counter, TaskCounter::RunsStarted);
    EXPECT_EQ(config->DrawHeroes(), (std::vector<int32_t>{124}));
}

TEST(GameConfigFileTest, ADamagedFileIsRefusedNamingWhereItIsDamaged)
{
    struct Case {
        std::string text;
        std::string where;
    };
    // The second text must appear somewhere in the error. Places count from 1, so damage in the
    // first reward of the first rank range is reported as "weeklyRankReward 1 reward 1".
    const std::vector<Case> cases = {
        {"[1, 2]", "not a JSON object"},
        {"{", "not a JSON object"},
        {With(R"("assetsExchange": {"adToIngot": 20)", R"("assetsExchange": {"adToIngot": -1)"), "adToIngot"},
        {With(R"("adToIngot": 20)", R"("adToIngot": "20")"), "adToIngot"},
        {With("[1, 3, 5]", "[1, 0, 5]"), "pkGameConfig"},
        {With(R"("from": 1, "to": 3)", R"("from": 3, "to": 1)"), "weeklyRankReward 1"},
        {With(R"({"type": 2, "count": 100})", R"({"type": 2, "count": 0})"), "weeklyRankReward 1 reward 1"},
        {With(R"("checkinCycle": [{"rewards": [{"type": 1, "count": 50}]}, {"rewards": []}])", R"("checkinCycle": [])"),
         "checkinCycle"},
        {With(R"("counter": "runsStarted")", R"("counter": "logins")"), "dailyTasks 1"},
        {With(R"("need": 1)", R"("need": 0)"), "dailyTasks 1"},
        {With(
             R"("need": 1, "rewards": []}])",
             R"("need": 1, "rewards": []}, {"id": 1, "name": "又", "counter": "roundsWon", "need": 2, "rewards": []}])"),
         "repeats"},
        {With(R"("drawHeroes": [124])", R"("drawHeroes": [0])"), "drawHeroes"},
        {With(R"("passReward": {"base": 30, "delta": 5},)", ""), "passReward"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // A new string for each case, so a message from the case before cannot satisfy the search.
        std::string error;
        EXPECT_FALSE(GameConfigFile::Parse(c.text, error));
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
    }
    std::string error;
    // A file that cannot be opened is reported by its path, since there is no place inside it to
    // name.
    EXPECT_FALSE(GameConfigFile::Load("/nonexistent/gameconfig.json", error));
    EXPECT_NE(error.find("/nonexistent/gameconfig.json"), std::string::npos) << error;
}

}  // namespace
