#pragma once
// What the server says of the player's meta game: the lobby shop's rates and daily allowances, the
// lucky-draw price and free draws, the seed-challenge stakes, the end-of-run reward, the weekly ranking
// bands, the sign-in cycle, the daily tasks and the heroes still to be drawn. Refilled by four
// independent requests at every lobby entry; each answer replaces only its own values, red dot and
// hand-off, so a lost or refused one leaves the others working and its own values as they were.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/ConfigEnums.h"
#include "core/singleton/Singleton.h"
#include "protocol/records/RankRecords.h"

struct ItemRewards {
    MoneyEnum type = MoneyEnum::Null;
    int32_t count = 0;
};

struct DayRewards {
    int32_t dayIndex = 0;
    std::vector<ItemRewards> rewards;
};

struct DayTask {
    int32_t id = 0;
    std::string name;
    int32_t status = 0;  // 0 in progress, 1 claimable, 2 claimed
    std::vector<ItemRewards> rewards;
    int32_t need = 0;
    int32_t completed = 0;
};

class GameConfiguredMgr : public Singleton<GameConfiguredMgr> {
public:
    // Sends the four requests, unless the game is not yet past the login.
    void Init() override;
    void Dispose() override { WeeklyRankRewardInfos.clear(); }

    // The answers' data texts; public so that a stored answer can be replayed.
    void OnShopConfig(const std::string& data);
    void OnCheckin(const std::string& data);
    void OnTaskList(const std::string& data);
    void OnHeroOwn(const std::string& data);

    void SetAdToIngotLimit(int value) { adToIngotLimit = value; }
    void SetAdToDiamLimit(int value) { adToDiamLimit = value; }
    void SetFreeHeroLimit(int value) { freeHeroLimit = value; }
    void SetCanCheckindex(int value) { canCheckindex = value; }
    void SetCanCheck(bool value) { canCheck = value; }

    int adToIngot = 0;
    int adToIngotLimit = 0;
    int diamToIngot = 0;
    int diamToIngotLimit = 0;
    int adToDiam = 0;
    int adToDiamLimit = 0;
    int diamBuyLx = 0;
    int lxSellDiam = 0;
    int freeAdIngot = 0;  // gold bars an ad-funded offer costs once no videos remain
    int diamToAdCard = 0;
    int heroPrice = 0;
    int freeHeroLimit = 0;
    int freeAdDays = 0;
    int adCardFreeDays = 0;
    int seedCost = 0;
    std::vector<int32_t> createModels;
    int passRewardbase = 0;   // gold bars of a run that reached level 8 above the first difficulty
    int passRewarddelta = 0;  // added per endless level passed
    int canCheckindex = 0;
    bool canCheck = false;
    std::vector<DayRewards> dayRewards;
    std::vector<WeeklyRankRewardInfo> WeeklyRankRewardInfos;
    std::map<int32_t, DayTask> dayTaskDic;
    std::vector<int32_t> heroes;
    std::vector<int32_t> remain;  // heroes still to be drawn: runs leave them out of their offers

    // The picture book's rebuild after the owned-heroes answer; the book lives above this layer, so
    // the app installs it.
    std::function<void()> rebuildBook;
};
