/*
 * Turns the JSON text of four server answers into the values that the lobby screens read. Init
 * sends the requests, and each answer goes to its own handler, so they may arrive in any order.
 * Every handler parses first and returns with nothing touched when the text is empty or
 * unreadable; after that a missing member reads as 0, false, an empty text or an empty list.
 * Red-dot counts are set before the refresh event goes out, so that its listeners find the new
 * numbers.
 */
#include "net/GameConfiguredMgr.h"

#include <algorithm>
#include <climits>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "core/reddot/RedNodeMgr.h"
#include "core/settings/Global.h"
#include "core/shell/GameShell.h"
#include "net/NetManager.h"
#include "net/UIRankManager.h"

namespace {

using nlohmann::json;

// The reference points into the node passed in or to one shared null value, so the parsed document
// must outlive it. Since a null node yields null again, lookups can be nested without a check at
// each level.
const json& Member(const json& node, const char* key)
{
    static const json none;
    if (!node.is_object()) return none;
    const auto it = node.find(key);
    return it == node.end() ? none : *it;
}

// A missing or non-numeric member reads as 0; numbers saturate into int.
int IntOf(const json& node, const char* key)
{
    const json& value = Member(node, key);
    if (value.is_number_integer()) {
        const int64_t n = value.get<int64_t>();
        return static_cast<int>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
    }
    if (value.is_number_float()) {
        // The clamp must come before the cast, because converting an out-of-range double to int is
        // undefined. A fraction is cut toward zero: 2.9 reads as 2.
        const double d = value.get<double>();
        return static_cast<int>(std::clamp<double>(d, INT32_MIN, INT32_MAX));
    }
    return 0;
}

// True for a JSON true or any number other than 0; a missing member, a null or a text such as
// "true" reads as false.
bool BoolOf(const json& node, const char* key)
{
    const json& value = Member(node, key);
    if (value.is_boolean()) return value.get<bool>();
    return value.is_number() && value.get<double>() != 0;
}

// Falls back to a shared empty array so that callers can loop without a check. Looping over a
// plain JSON number or text directly would visit that value once, as if it were an entry.
const json& ArrayOf(const json& node, const char* key)
{
    static const json empty = json::array();
    const json& value = Member(node, key);
    return value.is_array() ? value : empty;
}

std::vector<ItemRewards> RewardsOf(const json& node)
{
    std::vector<ItemRewards> rewards;
    for (const json& entry : ArrayOf(node, "rewards"))
        rewards.push_back({static_cast<MoneyEnum>(IntOf(entry, "type")), IntOf(entry, "count")});
    return rewards;
}

// None for a text that is no JSON; the handler then keeps every value.
std::optional<json> Parse(const std::string& data, const char* what)
{
    if (data.empty()) return std::nullopt;  // an answer without data changes nothing
    // The false switches exceptions off: a broken text comes back as a discarded value, which the
    // next test catches.
    json node = json::parse(data, nullptr, false);
    if (node.is_discarded()) {
        RyxDebug::LogError(std::string(what) + " 返回数据无法读取");
        return std::nullopt;
    }
    return node;
}

void PushRedPoint()
{
    EventMgr::Instance().PushEvent(EventEnum::OnRefreshMainUIRedPoint);
}

// Appends the whole-number ids in their order and keeps the first of any repeated one: 3, 5, 3
// adds 3 and 5 and logs the second 3. Entries of another kind are skipped without a log line.
void AddUnique(std::vector<int32_t>& list, const json& ids)
{
    for (const json& id : ids) {
        if (!id.is_number_integer()) continue;
        const auto value = id.get<int32_t>();
        if (std::find(list.begin(), list.end(), value) != list.end()) {
            RyxDebug::LogError("拥有重复英雄ID：" + std::to_string(value));
            continue;
        }
        list.push_back(value);
    }
}

}  // namespace

void GameConfiguredMgr::Init()
{
    // Emptied before the state test, so both lists are empty after Init even when no request goes
    // out; OnHeroOwn fills them again.
    heroes.clear();
    remain.clear();
    GameShell* shell = GameShell::Current();
    if (!shell) return;
    const EGameState state = shell->CurGameState();
    if (state == EGameState::None || state == EGameState::CheckVersion || state == EGameState::UpdateBundle ||
        state == EGameState::InitGame || state == EGameState::Login)
        return;
    NetManager* net = NetManager::Instance();
    if (!net) return;
    net->GetShopConfig([](const std::string& data) { GameConfiguredMgr::Instance().OnShopConfig(data); });
    net->TaskCheckinGetUrl([](const std::string& data) { GameConfiguredMgr::Instance().OnCheckin(data); });
    SendTask tasks;
    tasks.categories = {1};
    net->TaskList(tasks, [](const std::string& data) { GameConfiguredMgr::Instance().OnTaskList(data); });
    net->HeroOwn([](const std::string& data) { GameConfiguredMgr::Instance().OnHeroOwn(data); });
}

void GameConfiguredMgr::OnShopConfig(const std::string& data)
{
    const auto parsed = Parse(data, "服务器配置");
    if (!parsed) return;
    // A missing assetsExchange reads as null, so all the rates below, Global::advideoNum included,
    // become 0 rather than keeping their earlier values.
    const json& exchange = Member(*parsed, "assetsExchange");
    adToIngot = IntOf(exchange, "adToIngot");
    adToIngotLimit = IntOf(exchange, "adToIngotLimit");
    diamToIngot = IntOf(exchange, "diamToIngot");
    diamToIngotLimit = IntOf(exchange, "diamToIngotLimit");
    adToDiam = IntOf(exchange, "adToDiam");
    adToDiamLimit = IntOf(exchange, "adToDiamLimit");
    diamBuyLx = IntOf(exchange, "diamBuyLx");
    lxSellDiam = IntOf(exchange, "lxSellDiam");
    freeAdIngot = IntOf(exchange, "freeAdIngot");
    diamToAdCard = IntOf(exchange, "diamToAdCard");
    freeAdDays = IntOf(exchange, "freeAdDays");
    adCardFreeDays = IntOf(exchange, "adCardFreeDays");
    seedCost = IntOf(exchange, "seedCost");
    heroPrice = IntOf(exchange, "heroPrice");
    freeHeroLimit = IntOf(exchange, "freeHeroLimit");
    Global::advideoNum = IntOf(exchange, "adInStageLimit");

    createModels.clear();
    for (const json& stake : ArrayOf(Member(*parsed, "pkGameConfig"), "createModels"))
        if (stake.is_number()) createModels.push_back(static_cast<int32_t>(stake.get<double>()));

    const json& passReward = Member(*parsed, "passReward");
    passRewardbase = IntOf(passReward, "base");
    passRewarddelta = IntOf(passReward, "delta");

    // The dot only says whether a free draw is left: a limit of 3 still gives a count of 1.
    RedNodeMgr::Instance().SetRedCount(RedNodeEnum::Main_LuckyDraw, freeHeroLimit > 0 ? 1 : 0);
    PushRedPoint();

    WeeklyRankRewardInfos.clear();
    for (const json& band : ArrayOf(*parsed, "weeklyRankReward")) {
        WeeklyRankRewardInfo info;
        info.from = IntOf(band, "from");
        info.to = IntOf(band, "to");
        for (const ItemRewards& reward : RewardsOf(band))
            info.rewards.push_back(LongIdAndLongValue{static_cast<int64_t>(reward.type), reward.count});
        WeeklyRankRewardInfos.push_back(std::move(info));
    }

    // Only the number 1 turns the weekly preview on; a text or a boolean does not.
    const json& weekly = Member(Member(*parsed, "rankingReward"), "weeklyReward");
    UIRankManager::Instance().SetWeeklyRankReward(weekly.is_number() && weekly.get<double>() == 1.0);
}

void GameConfiguredMgr::OnCheckin(const std::string& data)
{
    const auto parsed = Parse(data, "签到");
    if (!parsed) return;
    dayRewards.clear();
    for (const json& day : ArrayOf(*parsed, "taskRewards")) dayRewards.push_back({IntOf(day, "index"), RewardsOf(day)});
    canCheckindex = IntOf(*parsed, "index");
    canCheck = BoolOf(*parsed, "canCheckIn");
    RedNodeMgr::Instance().SetRedCount(RedNodeEnum::Main_Sign, canCheck ? 1 : 0);
    PushRedPoint();
}

void GameConfiguredMgr::OnTaskList(const std::string& data)
{
    const auto parsed = Parse(data, "任务列表");
    if (!parsed) return;
    dayTaskDic.clear();
    for (const json& entry : ArrayOf(*parsed, "tasks")) {
        DayTask task;
        task.id = IntOf(entry, "id");
        task.status = IntOf(entry, "status");
        const json& name = Member(entry, "name");
        task.name = name.is_string() ? name.get<std::string>() : std::string();
        // Progress is taken from the first item alone; a task without items keeps 0 for both need
        // and completed.
        const json& items = ArrayOf(entry, "items");
        if (!items.empty()) {
            task.need = IntOf(items.front(), "need");
            task.completed = IntOf(items.front(), "completed");
        }
        task.rewards = RewardsOf(entry);
        // The first task with an id wins and later ones are logged and dropped. A task without an
        // id reads as id 0, so two of those collide as well.
        if (dayTaskDic.count(task.id)) {
            RyxDebug::LogError("服务器任务ID重复：" + std::to_string(task.id));
            continue;
        }
        dayTaskDic.emplace(task.id, std::move(task));
    }
    // Counted from the finished map, so dropped duplicates do not count. Unlike the other dots
    // this is a real number: statuses 1, 1 and 2 give 2.
    const auto claimable =
        std::count_if(dayTaskDic.begin(), dayTaskDic.end(), [](const auto& entry) { return entry.second.status == 1; });
    RedNodeMgr::Instance().SetRedCount(RedNodeEnum::Main_Task, static_cast<int>(claimable));
    PushRedPoint();
}

void GameConfiguredMgr::OnHeroOwn(const std::string& data)
{
    const auto parsed = Parse(data, "拥有英雄");
    if (!parsed) return;
    heroes.clear();
    remain.clear();
    AddUnique(heroes, ArrayOf(*parsed, "heroes"));
    AddUnique(remain, ArrayOf(*parsed, "remain"));
    RyxDebug::Log("获取英雄配置", RyxDebug::COLOR::WHITE);
    // Both lists must be filled by now, as the rebuild and the listeners of the event below may
    // read them.
    if (rebuildBook) rebuildBook();
    EventMgr::Instance().PushEvent(EventEnum::SetBtnLuckyDraw);
}
