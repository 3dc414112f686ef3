/*
 * Works out which heroes a player has and sells random draws of the others for diamonds or free
 * turns. Ownership is never stored whole: it is the starter heroes by star plus the rows of
 * owned_heroes, and the pool to draw from is what remains. Buy opens no transaction itself and
 * relies on its caller's to keep wallet, heroes and free draws in step.
 */
#include "server/HeroRules.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Both ends count. Heroes of other stars never enter the draw pool.
bool IsDrawStar(int32_t star)
{
    return star >= 3 && star <= 6;
}

}  // namespace

// A missing file is normal and gives the defaults with error untouched.
HeroDrawConfig HeroDrawConfig::Load(const std::string& path, std::string& error)
{
    HeroDrawConfig config;
    std::ifstream in(path);
    if (!in) return config;
    const Json file = Json::parse(in, nullptr, false);
    if (!file.is_object()) {
        error = path + ": not a JSON object";
        return config;
    }
    try {
        // Negative values become 0, so a price can never pay diamonds out.
        config.heroPrice = std::max<int64_t>(0, file.value("heroPrice", config.heroPrice));
        config.freeDraws = std::max<int64_t>(0, file.value("freeDraws", config.freeDraws));
        if (file.contains("starterStars")) config.starterStars = file.at("starterStars").get<std::vector<int32_t>>();
    } catch (const std::exception& e) {
        error = path + ": " + e.what();
        // Starts from fresh defaults, because config may already hold some of the file's values.
        return HeroDrawConfig{};
    }
    return config;
}

HeroRules::HeroRules(GameDatabase& database, const ServerTables& tables, HeroDrawConfig config)
    : db(database), tables(tables), config(std::move(config))
{}

std::vector<int32_t> HeroRules::Owned(int64_t player)
{
    // Only a lookup: the result follows the table's order, and a stored id that the table lacks is
    // left out.
    std::set<int32_t> drawn;
    auto query = db.Prepare("SELECT hero_id FROM owned_heroes WHERE player_id = ?");
    query.Bind(1, player);
    while (query.Step()) drawn.insert(static_cast<int32_t>(query.Int(0)));
    std::vector<int32_t> owned;
    const auto& ids = tables.HeroIds();
    const auto& stars = tables.HeroStars();
    for (size_t i = 0; i < ids.size(); ++i) {
        // ids and stars are parallel lists, so one index names the same hero in both. Starters
        // need no row, and changing starterStars changes every player's heroes at once.
        const bool starter =
            std::find(config.starterStars.begin(), config.starterStars.end(), stars[i]) != config.starterStars.end();
        if (starter || drawn.count(ids[i])) owned.push_back(ids[i]);
    }
    return owned;
}

std::vector<int32_t> HeroRules::Remaining(int64_t player)
{
    const std::vector<int32_t> owned = Owned(player);
    std::vector<int32_t> remain;
    const auto& ids = tables.HeroIds();
    const auto& stars = tables.HeroStars();
    for (size_t i = 0; i < ids.size(); ++i)
        if (IsDrawStar(stars[i]) && std::find(owned.begin(), owned.end(), ids[i]) == owned.end())
            remain.push_back(ids[i]);
    return remain;
}

int64_t HeroRules::FreeDrawsLeft(int64_t player)
{
    auto query = db.Prepare("SELECT free_used FROM hero_draws WHERE player_id = ?");
    query.Bind(1, player);
    // No row means no free draw used yet.
    const int64_t used = query.Step() ? query.Int(0) : 0;
    // Stays at 0 if the limit drops below the used count: 3 allowed and 5 used gives 0, not -2.
    return std::max<int64_t>(0, config.freeDraws - used);
}

Reply HeroRules::Own(int64_t player)
{
    Json data;
    data["heroes"] = Owned(player);
    data["remain"] = Remaining(player);
    return Reply{0, "", data.dump()};
}

Reply HeroRules::Buy(int64_t player, std::string_view body)
{
    const Json request = Json::parse(body, nullptr, false);
    const Json count = request.is_object() ? request.value("buyNum", Json()) : Json();
    // Wrong types are refused as well: "1" and 1.0 are not integers in JSON terms.
    if (!count.is_number_integer() || (count.get<int64_t>() != 1 && count.get<int64_t>() != MultiDraw))
        return Reply::Error(ServerCode::BadRequest, "抽奖次数只能是 1 或 10");
    const bool single = count.get<int64_t>() == 1;

    std::vector<int32_t> remain = Remaining(player);
    if (remain.empty()) return Reply::Error(ServerCode::NoHeroLeft, "您已经拥有所有英雄");
    // A multi draw shrinks to what is left and is charged by heroes given: with 4 left it gives 4
    // and costs 4 times the price.
    const int64_t given = single ? 1 : std::min<int64_t>(MultiDraw, static_cast<int64_t>(remain.size()));
    // Multi draws neither use nor consume free draws.
    const bool free = single && FreeDrawsLeft(player) > 0;
    const int64_t cost = free ? 0 : given * config.heroPrice;

    auto wallet = db.Prepare("SELECT ingot, diamond, lx_fu FROM players WHERE id = ?");
    wallet.Bind(1, player);
    if (!wallet.Step()) return Reply::Error(ServerCode::AccountMissing, "账号不存在");
    const int64_t ingot = wallet.Int(0), lxFu = wallet.Int(2);
    int64_t diamond = wallet.Int(1);
    // The last refusal; everything that writes comes after it.
    if (diamond < cost) return Reply::Error(ServerCode::NotEnoughDiamond, "钻石不足");

    std::vector<int32_t> drawn;
    for (int64_t i = 0; i < given; ++i) {
        // given never exceeds the pool's size, so remain is not empty here and size minus 1 cannot
        // wrap around.
        std::uniform_int_distribution<size_t> pick(0, remain.size() - 1);
        const size_t at = pick(random);
        drawn.push_back(remain[at]);
        // Removing the pick keeps one purchase from drawing the same hero twice.
        remain.erase(remain.begin() + static_cast<std::ptrdiff_t>(at));
    }
    for (int32_t hero : drawn)
        db.Prepare("INSERT OR IGNORE INTO owned_heroes(player_id, hero_id) VALUES(?, ?)")
            .Bind(1, player)
            .Bind(2, hero)
            .Step();
    if (cost > 0) {
        // Writes a total computed from the earlier read, so both must stay in the same
        // transaction.
        diamond -= cost;
        db.Prepare("UPDATE players SET diamond = ? WHERE id = ?").Bind(1, diamond).Bind(2, player).Step();
    }
    // The first free draw creates the row with 1; later ones add to it.
    if (free)
        db.Prepare(
              "INSERT INTO hero_draws(player_id, free_used) VALUES(?, 1) "
              "ON CONFLICT(player_id) DO UPDATE SET free_used = free_used + 1")
            .Bind(1, player)
            .Step();

    Json data;
    data["heroIds"] = drawn;
    data["assets"] = Json{{"ingot", ingot}, {"diamond", diamond}, {"lxFu", lxFu}};
    // Read after the update above, so it already counts this draw.
    data["freeHeroNum"] = FreeDrawsLeft(player);
    return Reply{0, "", data.dump()};
}
