/*
 * Checks and books the wallet changes of video offers, exchanges, sign-ins and daily tasks. A
 * change made here runs in one transaction: test the limit or balance, write the rows, read the
 * wallet back for the answer, then Commit; a refusal returns before Commit. ShopConfig and
 * TaskList start from the lobby's answer and lay the player's use of the day over it, and
 * ClaimReward builds on TaskList to decide what may be paid. Daily counters and claims are keyed
 * by Today(), so a new day starts from no rows and nothing has to be reset.
 */
#include "server/EconomyRules.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Record.h"
#include "protocol/records/AssetRecords.h"
#include "server/WalletColumns.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t DayMillis = 24LL * 60 * 60 * 1000;
// No single request moves more than this many of an asset: far beyond any wallet, far below overflow.
constexpr int64_t MaxSourceNum = 1'000'000;

// Names the asset in the shortage message of an exchange, whose sources are 2 and 3; an id without
// a name of its own gets the general word.
const char* AssetName(int64_t type)
{
    switch (type) {
        case 1:
            return "金条";
        case 2:
            return "钻石";
        case 3:
            return "岚星符";
        case 6:
            return "免广券";
        default:
            return "资产";
    }
}

// The video offers: the asset bought, the amount per video and the daily limit, by configuration name.
struct VideoOffer {
    // Serves twice: as the key of the offer in requests and in shop_ad_days, and as the wallet
    // asset that is credited.
    int32_t adType;
    // Both names are keys for config.Exchange, which reads 0 for a name the configuration lacks.
    const char* amount;
    const char* limit;
};
constexpr VideoOffer VideoOffers[] = {{1, "adToIngot", "adToIngotLimit"}, {2, "adToDiam", "adToDiamLimit"}};

const VideoOffer* VideoOfferOf(int32_t adType)
{
    for (const VideoOffer& offer : VideoOffers)
        if (offer.adType == adType) return &offer;
    return nullptr;
}

// What an exchange pays and gets, from the configuration; none for a pair that does not exchange.
// A price of several source units per target unit needs a whole number of target units.
struct Exchange {
    int64_t perSource = 0;  // target units per source unit, or
    int64_t perTarget = 0;  // source units per target unit
};

// Fills exactly one of the two rates. With diamToIngot at 10, 5 of asset 2 give 50 of asset 1;
// with diamBuyLx at 10, 30 of asset 2 give 3 of asset 3. A name missing from the configuration
// leaves both rates at 0, which AssetsExchange refuses.
std::optional<Exchange> ExchangeOf(const GameConfigFile& config, int32_t source, int32_t target)
{
    if (source == 3 && target == 2) return Exchange{config.Exchange("lxSellDiam"), 0};
    if (source == 2 && target == 1) return Exchange{config.Exchange("diamToIngot"), 0};
    if (source == 2 && target == 3) return Exchange{0, config.Exchange("diamBuyLx")};
    if (source == 2 && target == 6) return Exchange{0, config.Exchange("diamToAdCard")};
    return std::nullopt;
}

}  // namespace

// Database, configuration, rules and lobby are held by reference and must outlive this object. The
// clock is called anew at each use, so a moved clock takes effect at once.
EconomyRules::EconomyRules(GameDatabase& database, const GameConfigFile& config_, GameRules& rules_, LobbyRules& lobby_,
                           bool testControl_, std::function<int64_t()> nowMillis)
    : db(database), config(config_), rules(rules_), lobby(lobby_), testControl(testControl_), now(std::move(nowMillis))
{}

std::string EconomyRules::Today() const
{
    return GameRules::DayOf(now());
}

// An asset type without a column and a player without a row both read as 0, so callers that
// compare with a positive amount refuse them as a short balance.
int64_t EconomyRules::Balance(int64_t player, int64_t type)
{
    const char* column = WalletColumns::Of(type);
    if (!column) return 0;
    // The column name comes from the fixed list of WalletColumns, never from the request.
    auto query = db.Prepare(std::string("SELECT ") + column + " FROM players WHERE id = ?");
    query.Bind(1, player);
    return query.Step() ? query.Int(0) : 0;
}

int64_t EconomyRules::ShopAdsUsedToday(int64_t player, int32_t adType)
{
    auto query = db.Prepare("SELECT used FROM shop_ad_days WHERE player_id = ? AND day = ? AND ad_type = ?");
    query.Bind(1, player).Bind(2, Today()).Bind(3, adType);
    return query.Step() ? query.Int(0) : 0;
}

Reply EconomyRules::ShopConfig(int64_t player)
{
    Reply reply = lobby.ShopConfig();
    if (reply.code != 0) return reply;
    Json answer = Json::parse(reply.dataJson);
    // Replaces each limit with what is left of it: a limit of 5 with 2 used becomes 3. The floor
    // of 0 matters when the configured limit is below what was already used today.
    for (const VideoOffer& offer : VideoOffers)
        answer["assetsExchange"][offer.limit] =
            std::max<int64_t>(0, config.Exchange(offer.limit) - ShopAdsUsedToday(player, offer.adType));
    reply.dataJson = answer.dump();
    return reply;
}

Reply EconomyRules::TaskList(int64_t player, std::string_view body)
{
    Reply reply = lobby.TaskList(player, body);
    if (reply.code != 0) return reply;
    Json answer = Json::parse(reply.dataJson);
    for (Json& task : answer["tasks"]) {
        auto claimed = db.Prepare("SELECT 1 FROM task_claims WHERE player_id = ? AND day = ? AND task_id = ?");
        claimed.Bind(1, player).Bind(2, Today()).Bind(3, task.value("id", int64_t{0}));
        // Overrides the status the lobby worked out. ClaimReward relies on this to tell a claimed
        // task (2) from one ready to claim (1).
        if (claimed.Step()) task["status"] = 2;
    }
    reply.dataJson = answer.dump();
    return reply;
}

// The claim is all or nothing over the requested ids: one unknown, unfinished or already claimed
// task returns before Commit, also when earlier ids in the list had passed.
Reply EconomyRules::ClaimReward(int64_t player, std::string_view body)
{
    auto request = engine::FromJson<LanXingFuNet::SendTaskClaimReward>(body);
    if (!request) return Reply::Error(ServerCode::BadRequest, "领奖请求无法读取");
    if (request->category != 1) return rules.ClaimReward(player, body);
    if (request->taskIds.empty()) return Reply::Error(ServerCode::BadRequest, "领奖请求没有任务");

    const Reply list = TaskList(player, R"({"categories":[1]})");
    if (list.code != 0) return list;
    // A snapshot taken before the loop: claims written by the loop do not show in it. For ids 3, 3
    // both passes read status 1, and only the insert, which changes no row the second time, stops
    // the second payment.
    const Json tasks = Json::parse(list.dataJson)["tasks"];
    GameDatabase::Transaction transaction(db);
    for (int32_t id : request->taskIds) {
        const auto found = std::find_if(tasks.begin(), tasks.end(),
                                        [id](const Json& task) { return task.value("id", int64_t{0}) == id; });
        if (found == tasks.end()) return Reply::Error(ServerCode::TaskNotClaimable, "没有这个任务");
        const int64_t status = found->value("status", int64_t{0});
        if (status == 2) return Reply::Error(ServerCode::TaskNotClaimable, "任务奖励已领取");
        if (status != 1) return Reply::Error(ServerCode::TaskNotClaimable, "任务尚未完成");
        // Two ids of one task in one request: the second finds it claimed.
        auto claim = db.Prepare(
            "INSERT INTO task_claims(player_id, day, task_id) VALUES(?, ?, ?) "
            "ON CONFLICT(player_id, day, task_id) DO NOTHING");
        claim.Bind(1, player).Bind(2, Today()).Bind(3, id).Step();
        if (db.Changes() == 0) return Reply::Error(ServerCode::TaskNotClaimable, "任务奖励已领取");
        for (const Json& reward : found->value("rewards", Json::array()))
            WalletColumns::Add(db, player, reward.value("type", int64_t{0}), reward.value("count", int64_t{0}));
    }
    // Read after the rewards and before Commit, so the answer shows the balances this request
    // leaves behind.
    std::string wallet = rules.WalletJson(player);
    transaction.Commit();
    return Reply{0, "", wallet};
}

Reply EconomyRules::AssetsAd(int64_t player, std::string_view body)
{
    auto request = engine::FromJson<AdChange>(body);
    if (!request) return Reply::Error(ServerCode::BadRequest, "广告兑换请求无法读取");
    const VideoOffer* offer = VideoOfferOf(request->adType);
    if (!offer) return Reply::Error(ServerCode::ExchangeUnknown, "没有这种广告奖励");

    GameDatabase::Transaction transaction(db);
    // Tested before this use is counted: with a limit of 5 the fifth request reads 4 and passes,
    // the sixth reads 5 and is refused. A limit of 0 closes the offer.
    if (ShopAdsUsedToday(player, offer->adType) >= config.Exchange(offer->limit))
        return Reply::Error(ServerCode::ShopLimitReached, "今日次数已用完");
    // The first use of a day inserts a row with 1 and later ones add to it, so no row has to exist
    // beforehand.
    db.Prepare(
          "INSERT INTO shop_ad_days(player_id, day, ad_type, used) VALUES(?, ?, ?, 1) "
          "ON CONFLICT(player_id, day, ad_type) DO UPDATE SET used = shop_ad_days.used + 1")
        .Bind(1, player)
        .Bind(2, Today())
        .Bind(3, offer->adType)
        .Step();
    WalletColumns::Add(db, player, offer->adType, config.Exchange(offer->amount));
    std::string wallet = rules.WalletJson(player);
    transaction.Commit();
    return Reply{0, "", wallet};
}

Reply EconomyRules::AssetsExchange(int64_t player, std::string_view body)
{
    auto request = engine::FromJson<DiamondChange>(body);
    if (!request) return Reply::Error(ServerCode::BadRequest, "兑换请求无法读取");
    const int64_t amount = request->sourceNum;
    if (amount <= 0 || amount > MaxSourceNum) return Reply::Error(ServerCode::BadRequest, "兑换数量不对");

    GameDatabase::Transaction transaction(db);
    const int32_t source = request->sourceAssets;
    // Target 0 marks the use of vouchers rather than an exchange. Source 6 with another target
    // falls through to ExchangeOf, which has no pair for it and so refuses.
    if (source == 6 && request->targetAssets == 0) {
        // Vouchers buy ad-free days from the later of now and the expiry held here.
        if (Balance(player, 6) < amount) return Reply::Error(ServerCode::NotEnoughAsset, "免广券不足");
        auto expiry = db.Prepare("SELECT ad_expired_ms FROM players WHERE id = ?");
        expiry.Bind(1, player);
        const int64_t from = std::max(now(), expiry.Step() ? expiry.Int(0) : 0);
        // With adCardFreeDays at 1, two vouchers move an expiry three days ahead to five days
        // ahead; an expiry already past counts from now instead, so lapsed time is not paid for.
        const int64_t until = from + amount * config.Exchange("adCardFreeDays") * DayMillis;
        // Vouchers and expiry change in one statement, so neither can be written without the
        // other.
        db.Prepare("UPDATE players SET ad_card = ad_card - ?, ad_expired_ms = ? WHERE id = ?")
            .Bind(1, amount)
            .Bind(2, until)
            .Bind(3, player)
            .Step();
    } else {
        const auto exchange = ExchangeOf(config, source, request->targetAssets);
        // A known pair whose configured rate is 0 is refused like an unknown one. This also keeps
        // the division below from meeting a perTarget of 0.
        if (!exchange || (exchange->perSource <= 0 && exchange->perTarget <= 0))
            return Reply::Error(ServerCode::ExchangeUnknown, "不能这样兑换");
        // Refuses what would not divide evenly: at 10 source units per target unit, 25 would buy 2
        // and lose 5, so only 20 or 30 pass.
        if (exchange->perTarget > 0 && amount % exchange->perTarget != 0)
            return Reply::Error(ServerCode::ExchangeUnknown,
                                "兑换数量须为" + std::to_string(exchange->perTarget) + "的倍数");
        if (Balance(player, source) < amount)
            return Reply::Error(ServerCode::NotEnoughAsset, std::string(AssetName(source)) + "不足");
        // The amount is at most 1,000,000 and a configured rate fits 32 bits, so the product stays
        // near 2.1e15 at most, well inside 64 bits.
        const int64_t gained = exchange->perSource > 0 ? amount * exchange->perSource : amount / exchange->perTarget;
        WalletColumns::Add(db, player, source, -amount);
        WalletColumns::Add(db, player, request->targetAssets, gained);
    }
    std::string wallet = rules.WalletJson(player);
    transaction.Commit();
    return Reply{0, "", wallet};
}

// The sign-in row is what guards the reward: the insert must come before the payment, and a second
// call on the same day changes no row and is refused.
Reply EconomyRules::CheckinAdd(int64_t player)
{
    GameDatabase::Transaction transaction(db);
    // Counted before today's insert, so the number of earlier sign-ins is also the zero-based
    // place in the cycle. It counts all signed days, not a streak: a missed day delays the cycle
    // but does not restart it.
    auto signedDays = db.Prepare("SELECT COUNT(*) FROM checkins WHERE player_id = ?");
    signedDays.Bind(1, player);
    const int64_t days = signedDays.Step() ? signedDays.Int(0) : 0;
    auto insert =
        db.Prepare("INSERT INTO checkins(player_id, day) VALUES(?, ?) ON CONFLICT(player_id, day) DO NOTHING");
    insert.Bind(1, player).Bind(2, Today()).Step();
    if (db.Changes() == 0) return Reply::Error(ServerCode::AlreadySignedIn, "今日已签到");

    // The day signed is the one the sign-in state offered: after the last one the cycle starts again.
    const auto& cycle = config.CheckinCycle();
    // For a cycle of 7 days, 6 earlier sign-ins give the last entry and 7 give the first again.
    // The configuration refuses an empty cycle, so the remainder never divides by 0.
    const CheckinDay& day = cycle[static_cast<size_t>(days % static_cast<int64_t>(cycle.size()))];
    for (const RewardItem& reward : day.rewards) WalletColumns::Add(db, player, reward.type, reward.count);
    Json answer;
    // The one-based day that comes next, not the one just signed: after the seventh of 7 days, 7 %
    // 7 + 1 gives 1.
    answer["index"] = (days + 1) % static_cast<int64_t>(cycle.size()) + 1;
    answer["canCheckIn"] = false;
    answer["assets"] = Json::parse(rules.WalletJson(player));
    transaction.Commit();
    return Reply{0, "", answer.dump()};
}

// Deletes only the sign-in rows. Rewards already paid stay in the wallet, so signing in again pays
// again.
Reply EconomyRules::ResetCheckin(int64_t player)
{
    if (!testControl) return Reply::Error(ServerCode::NotAvailable, "本地服务器暂未提供此功能：/api/reset/checkin");
    db.Prepare("DELETE FROM checkins WHERE player_id = ?").Bind(1, player).Step();
    return lobby.CheckinGet(player);
}
