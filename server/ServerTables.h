#pragma once
// The rows of the game's configuration tables that the server's rules read, from the same
// assets/Table files as the client: difficulties (unlocks and first-pass rewards), the seed levels of
// the level-boss table, and the hero ids.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/records/RunRecords.h"
#include "server/CouponTable.h"

struct ServerDifficulty {
    int32_t id = 0;
    std::string name;
    bool unlock = false;  // open from the start
    std::vector<LanXingFuNet::RewardsInfo> passRewards;
};

class ServerTables {
public:
    // None with the reason in error when a table is missing or unreadable.
    static std::optional<ServerTables> Load(const std::string& folder, std::string& error);

    const std::vector<ServerDifficulty>& Difficulties() const { return difficulties; }
    const ServerDifficulty* Difficulty(int32_t id) const;
    int32_t MaxDifficulty() const { return static_cast<int32_t>(difficulties.size()); }
    // The highest id that is open from the start (at least 1).
    int32_t HighestUnlocked() const;
    // Distinct, ascending; never empty.
    const std::vector<int32_t>& SeedLevels() const { return seedLevels; }
    const std::vector<int32_t>& HeroIds() const { return heroIds; }
    // The star count of each hero id, in the table's order as HeroIds.
    const std::vector<int32_t>& HeroStars() const { return heroStars; }

    // The seed level of a seed: the same seed always plays on the same level rows.
    int32_t SeedLevelOf(int32_t seed) const;

    // False with the reason in error when the file is missing or bad; without it no code is known.
    bool LoadCoupons(const std::string& path, std::string& error);
    const CouponTable& Coupons() const { return coupons; }

private:
    std::vector<ServerDifficulty> difficulties;
    std::vector<int32_t> seedLevels;
    std::vector<int32_t> heroIds;
    std::vector<int32_t> heroStars;
    CouponTable coupons;
};
