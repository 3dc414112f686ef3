#include "server/WeeklyRankBands.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/AppData.h"

std::string WeeklyRankBands::DefaultPath()
{
    return engine::AppData::BinaryFolder() + "/resources/server/gameconfig.json";
}

std::optional<WeeklyRankBands> WeeklyRankBands::Load(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    const nlohmann::json root = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!root.is_object()) {
        error = "game configuration missing or not a JSON object: " + path;
        return std::nullopt;
    }
    WeeklyRankBands result;
    if (auto reward = root.find("rankingReward"); reward != root.end() && reward->is_object()) {
        auto flag = reward->find("weeklyReward");
        result.on = flag != reward->end() && flag->is_number() && flag->get<double>() == 1;
    }
    auto bands = root.find("weeklyRankReward");
    if (bands == root.end()) return result;
    if (!bands->is_array()) {
        error = path + ": weeklyRankReward is not an array";
        return std::nullopt;
    }
    for (const auto& band : *bands) {
        WeeklyRankRewardInfo info;
        info.from = band.is_object() ? band.value("from", 0) : 0;
        info.to = band.is_object() ? band.value("to", 0) : 0;
        if (info.from < 1 || info.to < info.from) {
            error = path + ": weeklyRankReward band " + std::to_string(result.bands.size() + 1) + " has no ranks";
            return std::nullopt;
        }
        if (auto rewards = band.find("rewards"); rewards != band.end() && rewards->is_array()) {
            for (const auto& reward : *rewards) {
                if (!reward.is_object()) continue;
                info.rewards.push_back({reward.value("type", int64_t{0}), reward.value("count", int64_t{0})});
            }
        }
        result.bands.push_back(std::move(info));
    }
    return result;
}
