/*
 * Reads the game configuration into typed fields and checks it on the way, so users of a loaded
 * configuration need not test its values again. Load fetches the text and puts the path before a
 * reason; Parse walks the sections with Section, Int and Rewards, which throw Bad at the first
 * fault found. Parse catches that and returns none, so a half-filled configuration does not get
 * out. Exchange is the later lookup by name.
 */
#include "server/GameConfigFile.h"

#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/AppData.h"

namespace {

using nlohmann::json;

// A parse failure names where it was found; thrown only inside Parse and turned into its error.
struct Bad {
    // Becomes the caller's error text unchanged, so it has to name the section or entry as well as
    // the problem.
    std::string where;
};

// The result refers into root, which must stay alive while the section is read. A value of another
// kind fails just like a missing one.
const json& Section(const json& root, const char* key, json::value_t kind)
{
    const auto it = root.find(key);
    if (it == root.end() || it->type() != kind)
        throw Bad{std::string("\"") + key + "\" is missing or of the wrong kind"};
    return *it;
}

// Read as 64 bits and range-checked before narrowing, so 3000000000 is refused instead of turning
// into some other number. The default low admits 0; callers pass 1 where 0 makes no sense, as for
// ids and counts.
int32_t Int(const json& node, const char* key, const std::string& where, int32_t low = 0)
{
    const auto it = node.find(key);
    if (it == node.end() || !it->is_number_integer()) throw Bad{where + ": \"" + key + "\" is not a whole number"};
    const int64_t value = it->get<int64_t>();
    if (value < low || value > std::numeric_limits<int32_t>::max())
        throw Bad{where + ": \"" + key + "\" is out of range"};
    return static_cast<int32_t>(value);
}

// An empty list is accepted and gives no rewards, but an entry with a type or count below 1
// refuses the whole configuration.
std::vector<RewardItem> Rewards(const json& node, const std::string& where)
{
    const auto it = node.find("rewards");
    if (it == node.end() || !it->is_array()) throw Bad{where + ": \"rewards\" is not a list"};
    std::vector<RewardItem> rewards;
    for (size_t i = 0; i < it->size(); ++i) {
        const std::string at = where + " reward " + std::to_string(i + 1);
        const json& entry = (*it)[i];
        if (!entry.is_object()) throw Bad{at + ": not an object"};
        rewards.push_back({Int(entry, "type", at, 1), Int(entry, "count", at, 1)});
    }
    return rewards;
}

}  // namespace

std::string GameConfigFile::DefaultPath()
{
    return engine::AppData::BinaryFolder() + "/resources/server/gameconfig.json";
}

std::optional<GameConfigFile> GameConfigFile::Load(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "game configuration missing: " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto config = Parse(text.str(), error);
    if (!config) error = path + ": " + error;
    return config;
}

std::optional<GameConfigFile> GameConfigFile::Parse(const std::string& text, std::string& error)
{
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    GameConfigFile config;
    try {
        // Names are stored as found, with no check against those the rules ask for: a misspelled
        // one loads without an error, and Exchange then answers 0 for the proper name.
        for (const auto& [name, value] : Section(root, "assetsExchange", json::value_t::object).items()) {
            if (!value.is_number_integer() || value.get<int64_t>() < 0 ||
                value.get<int64_t>() > std::numeric_limits<int32_t>::max())
                throw Bad{"assetsExchange: \"" + name + "\" is not a whole number of 0 or more"};
            config.assetsExchange.emplace_back(name, value.get<int32_t>());
        }
        const json& pk = Section(root, "pkGameConfig", json::value_t::object);
        const auto models = pk.find("createModels");
        if (models == pk.end() || !models->is_array()) throw Bad{"pkGameConfig: \"createModels\" is not a list"};
        for (const json& stake : *models) {
            if (!stake.is_number_integer() || stake.get<int64_t>() <= 0 || stake.get<int64_t>() > 1000000)
                throw Bad{"pkGameConfig: a stake is not a positive whole number"};
            config.createModels.push_back(stake.get<int32_t>());
        }
        const json& pass = Section(root, "passReward", json::value_t::object);
        config.passRewardBase = Int(pass, "base", "passReward");
        config.passRewardDelta = Int(pass, "delta", "passReward");

        const json& bands = Section(root, "weeklyRankReward", json::value_t::array);
        for (size_t i = 0; i < bands.size(); ++i) {
            const std::string at = "weeklyRankReward " + std::to_string(i + 1);
            RankRewardBand band{Int(bands[i], "from", at, 1), Int(bands[i], "to", at, 1), Rewards(bands[i], at)};
            // Both ends belong to the band, so "from" equal to "to" is valid and covers a single
            // rank.
            if (band.to < band.from) throw Bad{at + ": \"to\" lies before \"from\""};
            config.weeklyRankReward.push_back(std::move(band));
        }
        // Only 1 switches the weekly reward on. 0 or a larger number means off, while a missing or
        // negative value is an error.
        config.weeklyReward =
            Int(Section(root, "rankingReward", json::value_t::object), "weeklyReward", "rankingReward") == 1;

        const json& days = Section(root, "checkinCycle", json::value_t::array);
        // EconomyRules::CheckinAdd takes a remainder by the length of the cycle, so an empty one
        // would divide by 0 there.
        if (days.empty()) throw Bad{"checkinCycle: no day"};
        for (size_t i = 0; i < days.size(); ++i) {
            const std::string at = "checkinCycle day " + std::to_string(i + 1);
            if (!days[i].is_object()) throw Bad{at + ": not an object"};
            // The day number comes from the position in the list, starting at 1, so reordering the
            // entries renumbers the days.
            config.checkinCycle.push_back({static_cast<int32_t>(i + 1), Rewards(days[i], at)});
        }

        std::set<int32_t> taskIds;
        for (const json& entry : Section(root, "dailyTasks", json::value_t::array)) {
            // Tasks are stored only when complete, so the number stored plus 1 is the position of
            // the entry being read.
            const std::string at = "dailyTasks " + std::to_string(config.dailyTasks.size() + 1);
            DailyTaskConfig task;
            task.id = Int(entry, "id", at, 1);
            // Claims are recorded by task id, so two tasks with one id would share a claim and
            // paying one would block the other.
            if (!taskIds.insert(task.id).second) throw Bad{at + ": id " + std::to_string(task.id) + " repeats"};
            const auto name = entry.find("name");
            if (name == entry.end() || !name->is_string()) throw Bad{at + ": \"name\" is not a text"};
            task.name = name->get<std::string>();
            const auto counter = entry.find("counter");
            const std::string kind = counter != entry.end() && counter->is_string() ? counter->get<std::string>() : "";
            if (kind == "runsStarted")
                task.counter = TaskCounter::RunsStarted;
            else if (kind == "roundsWon")
                task.counter = TaskCounter::RoundsWon;
            else
                throw Bad{at + ": \"counter\" is neither \"runsStarted\" nor \"roundsWon\""};
            task.need = Int(entry, "need", at, 1);
            task.rewards = Rewards(entry, at);
            config.dailyTasks.push_back(std::move(task));
        }

        for (const json& hero : Section(root, "drawHeroes", json::value_t::array)) {
            if (!hero.is_number_integer() || hero.get<int64_t>() <= 0 ||
                hero.get<int64_t>() > std::numeric_limits<int32_t>::max())
                throw Bad{"drawHeroes: an id is not a positive whole number"};
            config.drawHeroes.push_back(hero.get<int32_t>());
        }
    } catch (const Bad& bad) {
        error = bad.where;
        return std::nullopt;
    }
    return config;
}

// An unknown name gives 0 rather than an error. The rules count on that: a rate of 0 refuses the
// exchange and a limit of 0 leaves no video use.
int32_t GameConfigFile::Exchange(const std::string& name) const
{
    for (const auto& [key, value] : assetsExchange)
        if (key == name) return value;
    return 0;
}
