/*
 * Draws the ids of shop offers in steps: take a use counter for the round and site, read the
 * wanted stars from a level weight row, filter a seeded shuffle to match them, then top up
 * strategy cards, charts and spells with random ids. Soldier cards and deck targets skip the stars
 * and come straight from the generator. The tavern lists and counters belong to the run state and
 * are reached through shared pointers, so a draw changes the run. Seeds depend on the counter, so
 * the order of calls decides what is offered.
 */
#include "content/shop/PackageCollect.h"

#include <algorithm>
#include <optional>

#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "config/TableLookup.h"
#include "content/families/RefreshCounter.h"
#include "content/families/SeededDraws.h"
#include "content/formations/ZhenTuCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/spells/FaShuCollect.h"
#include "content/strategy/JinNangCollect.h"
#include "core/helpers/WeightUtils.h"
#include "core/log/RyxDebug.h"
#include "engine/Random.h"
#include "net/GameConfiguredMgr.h"

namespace {

constexpr int32_t kTavern = Site(DrawSite::Pub);
constexpr int32_t kPackageRow = Site(DrawSite::BaiHuo);
// ZhenTuSelect's filter passes this chart at the package row alone, and its FillUp stops at 9, so
// it cannot add the chart elsewhere.
constexpr int32_t kAllTypesChart = 13;
// The same id as kNeverCopiedHero in RosterEffects.cpp; the two constants are separate and have to
// change together.
constexpr int32_t kPangTongHero = 103;

bool Contains(const std::vector<int32_t>& ids, int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

template <class Row>
bool Picked(const std::vector<const Row*>& picked, int32_t id)
{
    return std::any_of(picked.begin(), picked.end(), [id](const Row* row) { return row->Id == id; });
}

template <class Row>
std::vector<int32_t> IdsOf(const std::vector<const Row*>& rows)
{
    std::vector<int32_t> ids;
    for (const Row* row : rows) ids.push_back(row->Id);
    return ids;
}

// The star list of the level weight row round + 10000; none (logged) without the row.
template <class LevelTable>
std::optional<std::vector<int32_t>> Stars(int32_t param, int32_t round, int32_t site, int32_t refresh,
                                          const std::string& missing, const std::string& found)
{
    // Round 7 reads row 10007.
    const auto* row = Table::Find<LevelTable>(round + 10000);
    if (!row) {
        RyxDebug::Log(missing + std::to_string(round), RyxDebug::COLOR::RED);
        return std::nullopt;
    }
    RyxDebug::Log(found, RyxDebug::COLOR::GREEN);
    return WeightUtils::getWeightIds(row->Weight, param, round, site, refresh);
}

// Appends ids from 1 to last drawn by the generator until the list holds param or every id is in it.
void FillUp(std::vector<int32_t>& ids, int32_t param, int32_t last, int32_t seed)
{
    if (last <= 0) return;
    engine::Random random(seed);
    // Ends the loop when param asks for more than the range holds: an empty list with param 12 and
    // last 9 stops at nine ids.
    auto allIn = [&] {
        for (int32_t id = 1; id <= last; ++id)
            if (!Contains(ids, id)) return false;
        return true;
    };
    while (static_cast<int32_t>(ids.size()) < param && !allIn()) {
        // Range leaves out its upper bound, hence last + 1. The caller's star, ownership and
        // tavern filters do not apply to these ids; only repeats are dropped and drawn again.
        const int32_t id = random.Range(1, last + 1);
        if (!Contains(ids, id)) ids.push_back(id);
    }
}

// Only reports: the caller still returns the short list.
void LogShort(const std::string& what, int32_t param, size_t got)
{
    if (static_cast<int32_t>(got) < param)
        RyxDebug::LogError(what + std::to_string(param) + " get:" + std::to_string(got));
}

// Makes sure the list holds the star: else its last star gives way to it.
void EnsureStar(std::vector<int32_t>& stars, int32_t star)
{
    if (Contains(stars, star)) return;
    // The list must not be empty, which HeroSelect checks first. With star 5, {3, 4, 3} becomes
    // {3, 4, 5}, while {5, 3} stays as it is.
    stars.back() = star;
}

}  // namespace

void PackageCollect::Init()
{
    // The handlers are bound once; a later Init only renews the pointers below.
    if (packageSkillDic.Count() == 0) {
        using namespace std::placeholders;
        packageSkillDic.Add("JinNangSelect", std::bind(&PackageCollect::JinNangSelect, this, _1, _2, _3, _4));
        packageSkillDic.Add("HeroSelect", std::bind(&PackageCollect::HeroSelect, this, _1, _2, _3, _4));
        packageSkillDic.Add("ZhenTuSelect", std::bind(&PackageCollect::ZhenTuSelect, this, _1, _2, _3, _4));
        packageSkillDic.Add("SoldierSelect", std::bind(&PackageCollect::SoldierSelect, this, _1, _2, _3, _4));
        packageSkillDic.Add("FaShuSelect", std::bind(&PackageCollect::FaShuSelect, this, _1, _2, _3, _4));
    }
    BattleManager& run = BattleManager::Instance();
    // These copy the pointers, not the lists, so writes made here reach the run state. If the run
    // takes new objects, Init has to run again, or draws would go on using the old ones.
    heroPubList = run.heroPubList;
    jinNangPubList = run.jinNangPubList;
    zhenTuPubList = run.zhenTuPubList;
    refreshCount = run.refreshCount;
}

// The key holds no kind, so different selectors at one site share a counter. A draw should call
// this once and use the value for all its seeds, since another call takes another value.
int32_t PackageCollect::GetRefreshCount(int32_t round, int32_t site)
{
    // Covers a draw made while no counter is bound yet. The tavern lists have no such fallback;
    // their users test for null instead.
    if (!refreshCount) refreshCount = BattleManager::Instance().refreshCount;
    return RefreshCounter::Take(*refreshCount, RefreshCounter::SiteKey(round, site));
}

std::vector<int32_t> PackageCollect::GetPackages(int32_t count)
{
    const int32_t round = BattleManager::Instance().LevelSum();
    const int32_t r = GetRefreshCount(round, kPackageRow);
    const auto* row = Table::Find<Table::TbLevelPackage>(round + 10000);
    if (!row) {
        RyxDebug::Log("获取package数据为空 id:" + std::to_string(round), RyxDebug::COLOR::RED);
        return {};
    }
    RyxDebug::Log("获取package数据 id", RyxDebug::COLOR::GREEN);
    // The weights yield pack ids directly here, with no shuffle or filter after them.
    std::vector<int32_t> ids = WeightUtils::getWeightIds(row->Weight, count, round, kPackageRow, r);
    if (static_cast<int32_t>(ids.size()) < count) LogShort("获取礼包数量异常count:", count, ids.size());
    return ids;
}

// Picks heroes by star and has no fill step, so the result is shorter than param when too few
// heroes pass the filter. The unnamed last parameter is ignored in favour of the counter taken
// here.
std::vector<int32_t> PackageCollect::HeroSelect(int32_t param, int32_t round, int32_t site, int32_t)
{
    const int32_t r = GetRefreshCount(round, site);
    auto stars =
        Stars<Table::TbLevelHero>(param, round, site, r, "通过package获取heros数据为空 id:", "获取Hero数据 star");
    // The counter has already moved by now, but the tavern list and the promised stars are
    // untouched.
    if (!stars) return {};
    BattleManager& run = BattleManager::Instance();
    if (site == kTavern && !stars->empty()) {
        // One promised star is spent per tavern draw, five before four: with one of each, this
        // draw ensures a 5 and the next a 4. It is spent even if the list already held that star.
        if (run.fiveStarHeros > 0) {
            EnsureStar(*stars, 5);
            run.fiveStarHeros -= 1;
        } else if (run.fourStarHeros > 0) {
            EnsureStar(*stars, 4);
            run.fourStarHeros -= 1;
        }
    }
    HeroCollect& heroes = HeroCollect::Instance();
    const auto shuffled = heroes.GetRandomList(SeedCollect::Instance().getRandomSeed(round, site, r));
    const std::vector<int32_t>& locked = GameConfiguredMgr::Instance().remain;
    // A copy of the last tavern offer, whose heroes are barred at every site, not just in the
    // tavern.
    const std::vector<int32_t> inTavern = heroPubList ? *heroPubList : std::vector<int32_t>{};
    const bool pangTong = HeroData::Instance().PangTong;
    const auto picked = SeededDraws::PickPerStar(
        *stars, shuffled, [](const Table::HeroCfg& row) { return row.Star; },
        [&](const Table::HeroCfg& row, const std::vector<const Table::HeroCfg*>& chosen) {
            // A star can occur twice in the list, so heroes already chosen must be refused. The
            // PangTong flag, set when a ready DestroyHero is sold, bars hero 103 from then on.
            return row.Id > 0 && !Contains(locked, row.Id) && !heroes.HeroTableIdContains(row.Id) &&
                   !Contains(inTavern, row.Id) && !Picked(chosen, row.Id) && !(pangTong && row.Id == kPangTongHero);
        });
    std::vector<int32_t> ids = IdsOf(picked);
    // Replaces the contents and keeps the pointer, so the run state sees the new offer.
    if (site == kTavern && heroPubList) *heroPubList = ids;
    LogShort("获取英雄数量异常count:", param, ids.size());
    return ids;
}

// Follows HeroSelect's path, but bars owned cards and tops up a short result.
std::vector<int32_t> PackageCollect::JinNangSelect(int32_t param, int32_t round, int32_t site, int32_t)
{
    const int32_t r = GetRefreshCount(round, site);
    auto stars = Stars<Table::TbLevelJinNang>(param, round, site, r, "获取JinNang数据为空 id:", "获取JinNang数据 star");
    if (!stars) return {};
    const int32_t seed = SeedCollect::Instance().getRandomSeed(round, site, r);
    JinNangCollect& cards = JinNangCollect::Instance();
    const auto shuffled = cards.GetRandomJinNangList(seed);
    const std::vector<int32_t> owned = cards.GetOwnJinNangList();
    const std::vector<int32_t> inTavern = jinNangPubList ? *jinNangPubList : std::vector<int32_t>{};
    const auto picked = SeededDraws::PickPerStar(
        *stars, shuffled, [](const Table::JinNangCfg& row) { return row.Star; },
        [&](const Table::JinNangCfg& row, const std::vector<const Table::JinNangCfg*>& chosen) {
            return row.Id > 0 && !Contains(owned, row.Id) && !Contains(inTavern, row.Id) && !Picked(chosen, row.Id);
        });
    std::vector<int32_t> ids = IdsOf(picked);
    // The row count serves as the highest id, which relies on ids running from 1 without gaps.
    FillUp(ids, param, static_cast<int32_t>(Table::Rows<Table::TbJinNang>().size()), seed);
    if (site == kTavern && jinNangPubList) *jinNangPubList = ids;
    LogShort("获取锦囊数量异常count:", param, ids.size());
    return ids;
}

std::vector<int32_t> PackageCollect::ZhenTuSelect(int32_t param, int32_t round, int32_t site, int32_t)
{
    const int32_t r = GetRefreshCount(round, site);
    auto stars = Stars<Table::TbLevelZhenTu>(param, round, site, r, "获取Zhentu数据为空 id:", "获取ZhenTu数据 star");
    if (!stars) return {};
    // Must come before the pick, which reads the stars. Unlike EnsureStar it overwrites the last
    // star even if a 5 is present: {5, 2} becomes {5, 5}.
    if (HeroData::Instance().WuRenZhen && (site == Site(DrawSite::JinNang) || site == kPackageRow) && !stars->empty())
        stars->back() = 5;
    const int32_t seed = SeedCollect::Instance().getRandomSeed(round, site, r);
    ZhenTuCollect& charts = ZhenTuCollect::Instance();
    const auto shuffled = charts.GetRandomList(seed);
    const std::vector<int32_t> inBag = charts.ZhenTuList();
    const std::vector<int32_t> inTavern = zhenTuPubList ? *zhenTuPubList : std::vector<int32_t>{};
    const auto picked = SeededDraws::PickPerStar(
        *stars, shuffled, [](const Table::ZhenTuCfg& row) { return row.Star; },
        [&](const Table::ZhenTuCfg& row, const std::vector<const Table::ZhenTuCfg*>& chosen) {
            return row.Id > 0 && !Contains(inBag, row.Id) && !Contains(inTavern, row.Id) && !Picked(chosen, row.Id) &&
                   (row.Id != kAllTypesChart || site == kPackageRow);
        });
    std::vector<int32_t> ids = IdsOf(picked);
    FillUp(ids, param, 9, seed);
    BattleManager& run = BattleManager::Instance();
    // Runs after the fill, so that exactly one entry of the final list gives way. With most at 7,
    // {2, 6, 4} becomes {2, 6, 7}; with most at 6 it stays. The chart put in does not pass the bag
    // filter.
    if (run.telescope && (site == kPackageRow || site == Site(DrawSite::AdVideo)) && !ids.empty()) {
        const auto most = static_cast<int32_t>(run.MaxCardType());
        if (most > 0 && !Contains(ids, most)) ids.back() = most;
    }
    // Stored last, so that the next draw also bars the ids added by the fill.
    if (site == kTavern && zhenTuPubList) *zhenTuPubList = ids;
    LogShort("获取阵图数量异常count:", param, ids.size());
    return ids;
}

// Spells have no owned check and no tavern list: a spell can return in the next draw, and only
// repeats within one draw are refused.
std::vector<int32_t> PackageCollect::FaShuSelect(int32_t param, int32_t round, int32_t site, int32_t)
{
    const int32_t r = GetRefreshCount(round, site);
    auto stars = Stars<Table::TbLevelFaShu>(param, round, site, r, "获取FaShu数据为空 id:", "获取FaShu数据 star");
    if (!stars) return {};
    const BattleManager& run = BattleManager::Instance();
    int32_t sixStars = 0;
    for (const HeroInfoPtr& hero : HeroCollect::Instance().HeroCardList()) {
        const Table::HeroCfg* row = hero ? Table::Find<Table::TbHero>(hero->tableId) : nullptr;
        if (row && row->Star == 6) ++sixStars;
    }
    if (sixStars > 1) {
        // The fixed 0 in place of the counter gives one roll for the whole round, so refreshing
        // cannot change it. Range yields 3 to 6; on anything but 3, {3, 1, 3} becomes {2, 1, 2}.
        engine::Random random(SeedCollect::Instance().getRandomSeed(run.LevelSum(), kTavern, 0));
        if (random.Range(3, 7) != 3) std::replace(stars->begin(), stars->end(), 3, 2);
    }
    const int32_t seed = SeedCollect::Instance().getRandomSeed(round, site, r);
    const auto shuffled = FaShuCollect::Instance().GetRandomList(seed);
    const auto picked = SeededDraws::PickPerStar(
        *stars, shuffled, [](const Table::FaShuCfg& row) { return row.Star; },
        [&](const Table::FaShuCfg& row, const std::vector<const Table::FaShuCfg*>& chosen) {
            return row.Id > 0 && !Picked(chosen, row.Id);
        });
    std::vector<int32_t> ids = IdsOf(picked);
    FillUp(ids, param, static_cast<int32_t>(Table::Rows<Table::TbFaShu>().size()), seed);
    LogShort("获取法术数量异常count:", param, ids.size());
    return ids;
}

// Draws table rows with repeats allowed, so it falls short only when the card table is empty.
std::vector<int32_t> PackageCollect::SoldierSelect(int32_t param, int32_t round, int32_t site, int32_t)
{
    const int32_t r = GetRefreshCount(round, site);
    const auto& rows = Table::Rows<Table::TbCard>();
    std::vector<int32_t> ids;
    if (!rows.empty()) {
        engine::Random random(SeedCollect::Instance().getRandomSeed(round, site, r));
        for (int32_t i = 0; i < param; ++i)
            ids.push_back(rows[static_cast<size_t>(random.Range(0, static_cast<int32_t>(rows.size())))].Id);
    }
    LogShort("获取士兵数量异常count:", param, ids.size());
    return ids;
}

std::vector<int32_t> PackageCollect::PackageSoldierSelect(int32_t param, int32_t round, int32_t site, int32_t refresh)
{
    GameCore& deck = GameCore::Instance();
    engine::Random random(SeedCollect::Instance().getRandomSeed(round, site, refresh));
    // The cap keeps the loop below from waiting for more distinct cards than the deck's own count.
    const int32_t wanted = std::min(param, deck.SoldierCardNum());
    const int32_t last = deck.GetAllCardCount();
    std::vector<int32_t> ids;
    while (static_cast<int32_t>(ids.size()) < wanted && last > 0) {
        const int32_t id = random.Range(1, last + 1);
        const CardPtr card = deck.GetCard(id);
        // Lost cards and repeats are skipped and drawn again. The id handed back is CardValue,
        // which PackOffers passes to GetCard.
        if (card && card->IsLost != 1 && !Contains(ids, card->CardValue)) ids.push_back(card->CardValue);
    }
    return ids;
}
