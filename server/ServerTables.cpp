/*
 * Loads the configuration tables into plain vectors that the rules then query by id or seed. Load
 * checks the shape the lookups lean on: difficulty ids must match their row order and the seed
 * levels must not be empty. Coupons are loaded by a separate call, which main makes after Load and
 * before it hands the tables to the server.
 */
#include "server/ServerTables.h"

#include <algorithm>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

namespace {

std::optional<nlohmann::json> ReadTable(const std::string& folder, const std::string& file, std::string& error)
{
    const std::string path = folder + "/" + file;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "table missing: " + path;
        return std::nullopt;
    }
    nlohmann::json rows = nlohmann::json::parse(in, nullptr, false);
    if (rows.is_discarded() || !rows.is_array()) {
        error = "table is not a JSON array: " + path;
        return std::nullopt;
    }
    return rows;
}

// A missing or non-integer field reads as 0, so a bad difficulty id is caught by the order check
// in Load.
int32_t IntOf(const nlohmann::json& row, const char* key)
{
    auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
}

std::string TextOf(const nlohmann::json& row, const char* key)
{
    auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// "type:count" entries joined by ","; damaged entries are left out.
std::vector<LanXingFuNet::RewardsInfo> ParseRewards(const std::string& text)
{
    std::vector<LanXingFuNet::RewardsInfo> rewards;
    size_t start = 0;
    // The last entry sets start to one past the size, which ends the loop; an empty text makes one
    // pass with an entry that has no colon.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(start, end - start);
        const size_t colon = entry.find(':');
        if (colon != std::string::npos) {
            try {
                size_t used1 = 0, used2 = 0;
                const long long type = std::stoll(entry.substr(0, colon), &used1);
                const long long count = std::stoll(entry.substr(colon + 1), &used2);
                // Both numbers must fill their side of the colon. "1:100" uses 1 and 3 characters
                // and is kept; "2:5x" uses only 1 of 2 after the colon and is dropped. Text
                // without digits or out of range throws, which drops that entry alone.
                if (used1 == colon && used2 == entry.size() - colon - 1) rewards.emplace_back(type, count);
            } catch (const std::exception&) {}
        }
        start = end + 1;
    }
    return rewards;
}

}  // namespace

std::optional<ServerTables> ServerTables::Load(const std::string& folder, std::string& error)
{
    ServerTables tables;
    // Each table is read only if the one before it succeeded, so error keeps the first failure and
    // checking heroes covers all three.
    auto difficulties = ReadTable(folder, "tbdifficulty.json", error);
    auto bosses = difficulties ? ReadTable(folder, "tblevelboss.json", error) : std::nullopt;
    auto heroes = bosses ? ReadTable(folder, "tbhero.json", error) : std::nullopt;
    if (!heroes) return std::nullopt;

    for (const auto& row : *difficulties) {
        ServerDifficulty difficulty;
        difficulty.id = IntOf(row, "id");
        difficulty.name = TextOf(row, "name");
        difficulty.unlock = IntOf(row, "unlock") == 1;
        difficulty.passRewards = ParseRewards(TextOf(row, "pass_reward"));
        tables.difficulties.push_back(std::move(difficulty));
    }
    // Difficulty() indexes by id - 1 and MaxDifficulty() is the row count, so a gap or a swapped
    // row would hand out the wrong difficulty.
    for (size_t i = 0; i < tables.difficulties.size(); ++i) {
        if (tables.difficulties[i].id != static_cast<int32_t>(i + 1)) {
            error = "tbdifficulty.json: difficulty ids must run 1, 2, 3, ... (row " + std::to_string(i + 1) + ")";
            return std::nullopt;
        }
    }
    if (tables.difficulties.empty()) {
        error = "tbdifficulty.json has no rows";
        return std::nullopt;
    }
    std::set<int32_t> levels;
    for (const auto& row : *bosses) levels.insert(IntOf(row, "level"));
    tables.seedLevels.assign(levels.begin(), levels.end());
    // SeedLevelOf divides by this vector's size, so it must hold at least one level.
    if (tables.seedLevels.empty()) tables.seedLevels.push_back(1);
    for (const auto& row : *heroes) {
        // Both vectors grow once per row, which keeps an id and its stars at the same index.
        tables.heroIds.push_back(IntOf(row, "id"));
        tables.heroStars.push_back(IntOf(row, "star"));
    }
    return tables;
}

const ServerDifficulty* ServerTables::Difficulty(int32_t id) const
{
    if (id < 1 || id > MaxDifficulty()) return nullptr;
    return &difficulties[static_cast<size_t>(id - 1)];
}

int32_t ServerTables::HighestUnlocked() const
{
    int32_t highest = 1;
    for (const auto& difficulty : difficulties)
        if (difficulty.unlock) highest = std::max(highest, difficulty.id);
    return highest;
}

int32_t ServerTables::SeedLevelOf(int32_t seed) const
{
    // The unsigned view keeps the remainder from going negative: seed -1 becomes 4294967295, which
    // with 10 levels picks index 5. Changing the number of levels moves existing seeds to other
    // levels.
    const uint32_t bits = static_cast<uint32_t>(seed);
    return seedLevels[bits % seedLevels.size()];
}

bool ServerTables::LoadCoupons(const std::string& path, std::string& error)
{
    auto loaded = CouponTable::Load(path, error);
    if (!loaded) return false;
    // Replaced only after a successful load, so a failure leaves the earlier coupons in place.
    coupons = std::move(*loaded);
    return true;
}
