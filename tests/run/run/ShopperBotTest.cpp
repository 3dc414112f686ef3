/*
 * Plays whole runs with the harness bots and judges them by the text lines they print. PlayFresh
 * restarts, plays one seed and returns the lines; the tests compare two such lists, or pick the
 * shop actions and the gold amounts out of them with regular expressions. The wording of the
 * printed lines is therefore part of what these tests rely on.
 */
#include <map>
#include <regex>
#include <set>

#include "RunFixture.h"

namespace {

class ShopperBotTest : public RunTest {
protected:
    // Restarts before each run so that nothing from the previous one can affect the lines, which
    // the comparison of two runs with the same seed needs.
    std::vector<std::string> PlayFresh(int32_t seed, RunHarness::Bot bot, int32_t lastLevel = 8)
    {
        Restart(true);
        RunHarness::Options options;
        options.seed = seed;
        options.bot = bot;
        options.lastLevel = lastLevel;
        std::vector<std::string> lines;
        options.out = [&lines](const std::string& line) { lines.push_back(line); };
        RunHarness::Play(options);
        return lines;
    }
    // Reads the first amount after " gold " in a line, so "x gold 12" gives 12. A line without one
    // gives -1, which the caller takes as no news about the gold.
    static int64_t GoldOf(const std::string& line)
    {
        std::smatch match;
        static const std::regex gold(R"( gold (-?\d+))");
        return std::regex_search(line, match, gold) ? std::stoll(match[1]) : -1;
    }
};

TEST_F(ShopperBotTest, ASeedShopsAndFightsTheSameWayTwice)
{
    const auto first = PlayFresh(20261231, RunHarness::Bot::Shopper);
    const auto second = PlayFresh(20261231, RunHarness::Bot::Shopper);
    EXPECT_EQ(first, second);
    // Makes sure the bot did visit the shop; two runs without any shopping would also be equal.
    EXPECT_TRUE(
        std::any_of(first.begin(), first.end(), [](const std::string& line) { return line.rfind("shop ", 0) == 0; }));
    EXPECT_NE(first, PlayFresh(20261231, RunHarness::Bot::Simple)) << "the simple bot plays no shop";
}

// Over a handful of seeds the shopper buys, sells and uses each kind of item, and every buy and sale
// moves the gold the way it should.
TEST_F(ShopperBotTest, BuysSellsAndUsesEveryKindOfItem)
{
    const std::set<std::string> wanted = {"buy hero",      "sell hero",    "buy pack",  "buy strategy",
                                          "sell strategy", "use strategy", "buy chart", "sell chart",
                                          "use chart",     "use spell",    "take hero", "take soldier"};
    std::set<std::string> seen;
    // The longer "buy and use" has to stand before "buy", because alternatives are tried from left
    // to right. Otherwise "shop buy and use spell" would match as verb "buy" and kind "and".
    static const std::regex action(R"(^shop (buy and use|buy|sell|use|take) (\w+))");
    // Stops as soon as each wanted action has been seen, and after 12 seeds at the latest.
    for (int32_t seed = 1; seed <= 12 && seen.size() < wanted.size(); ++seed) {
        const auto lines = PlayFresh(seed, RunHarness::Bot::Shopper);
        int64_t gold = 0;
        for (const std::string& line : lines) {
            const int64_t after = GoldOf(line);
            std::smatch match;
            if (std::regex_search(line, match, action)) {
                const std::string verb = match[1];
                const std::string kind = match[2];
                if (verb.rfind("buy", 0) == 0) {
                    // A buy may leave the gold unchanged, while a sale has to raise it.
                    EXPECT_LE(after, gold) << line;
                    seen.insert("buy " + kind);
                    // One such line counts as two actions, a buy and a use of the same kind.
                    if (verb == "buy and use") seen.insert("use " + kind);
                } else {
                    if (verb == "sell") {
                        EXPECT_GT(after, gold) << line;
                    }
                    seen.insert(verb + " " + kind);
                }
            }
            // Lines that print no gold keep the last known amount, so each action is compared with
            // the latest amount shown before it.
            if (after >= 0) gold = after;
        }
    }
    for (const std::string& kind : wanted) EXPECT_TRUE(seen.count(kind)) << kind;
}

}  // namespace
