// The tavern's draw: how many heroes, strategy cards, charts and soldiers a tavern offers, and the
// weapon, kind and free grants of its heroes.
#include <optional>

#include "battle/cards/Card.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "battle/run/SoldierCollect.h"
#include "config/DataManager.h"
#include "config/TableLookup.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/PackageCollect.h"
#include "content/shop/ShopManager.h"
#include "content/tributes/GongPinCollect.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataManager.h"
#include "core/save/records/HeroRateSaveData.h"
#include "engine/Random.h"

namespace {

constexpr int32_t kTavern = Site(DrawSite::Pub);
// The tributes that grant a free four- or five-star tavern hero.
constexpr int32_t kFourStarTribute = 1;
constexpr int32_t kFiveStarTribute = 2;

// Widths of the slot kinds that stand beside the heroes, whose own share is fixed at 100. Total is
// the exclusive upper bound of the slot draw and Of turns that draw into a kind, so the two have
// to change together.
struct Weights {
    int32_t jinNang = 0;
    int32_t zhenTu = 0;
    int32_t soldier = 0;
    int32_t Total() const { return 100 + jinNang + zhenTu + soldier; }
    EPubType Of(int32_t c) const { return ShopManager::PubSlotOf(c, jinNang, zhenTu); }
};

// Strategy cards and charts scale with the run by multiplication, soldiers by addition. Without a
// settings row the table part counts as 0. A zero strategy card or chart weight is logged but does
// not stop the draw: that kind just cannot come up, since its range in PubSlotOf is empty.
Weights CurrentWeights()
{
    const BattleManager& run = BattleManager::Instance();
    const Table::GameCfg* settings = Table::DataManager::Instance().GameConfig();
    Weights w;
    w.jinNang = (settings ? settings->JinNang : 0) * run.jinNangRate;
    w.zhenTu = (settings ? settings->ZhenTu : 0) * run.zhenTuRate;
    w.soldier = (settings ? settings->Soldier : 0) + run.soldierWeight;
    if (w.jinNang == 0 || w.zhenTu == 0) RyxDebug::LogError("初始化异常：商店锦囊和阵图出现概率为0 ");
    return w;
}

// An id without a row gives 0, which matches neither star grant in HeroOffers.
int32_t StarOf(int32_t heroId)
{
    const Table::HeroCfg* row = Table::Find<Table::TbHero>(heroId);
    return row ? row->Star : 0;
}

// The star grants the selection used: it lowered the run's pending four- or five-star count.
struct Grants {
    bool four = false;
    bool five = false;
};

// Turns hero ids into offers, keeping their order. The generator comes by reference and carries on
// from the caller's earlier draws. Grants is a copy used up inside the loop: with a four-star
// grant and two four-star heroes, only the first becomes free, and the tribute behind the grant is
// removed at that moment.
std::vector<ShopItemPtr> HeroOffers(const std::vector<int32_t>& ids, engine::Random& random, Grants grants,
                                    bool tributeWeapons)
{
    ShopManager& shop = ShopManager::Instance();
    GongPinCollect& tributes = GongPinCollect::Instance();
    std::vector<ShopItemPtr> items;
    for (int32_t id : ids) {
        auto item = std::make_shared<ShopItem>(id, EItemType::Hero);
        // Two draws per hero, weapon before kind. Swapping them or skipping one would change this
        // hero and the following ones for the same seed. The weapon draw runs from 0 to 100, the
        // kind draw from 1 to 100.
        const int32_t weapon = shop.getHeroWeaponId(random.Range(0, 101));
        const int32_t kind = shop.getHeroType(random.Range(1, 101));
        item->heroInfo = std::make_shared<HeroInfo>(id, weapon, 1);
        item->heroInfo->SetHeroType(kind);
        const int32_t star = StarOf(id);
        if (grants.four && star == 4) {
            grants.four = false;
            item->SetPriceRate(0);
            tributes.RemoveGongPin(kFourStarTribute);
        } else if (grants.five && star == 5) {
            grants.five = false;
            item->SetPriceRate(0);
            tributes.RemoveGongPin(kFiveStarTribute);
        }
        // The tribute is asked only for a hero that came without a weapon, because the call itself
        // changes the hero and must not run otherwise. When it succeeds the hero is free as well.
        if (tributeWeapons && item->heroInfo->weaponId == 0 && tributes.GongPinHeroAddWeapon(item->heroInfo))
            item->SetPriceRate(0);
        items.push_back(std::move(item));
    }
    return items;
}

// HeroSelect reports a used star grant only by lowering the run's pending counts, so both counts
// are read before the call and compared after it. A count going from 2 to 1 sets the matching
// flag.
std::vector<int32_t> SelectHeroes(int32_t count, int32_t refresh, Grants& grants)
{
    BattleManager& run = BattleManager::Instance();
    const int32_t four = run.fourStarHeros;
    const int32_t five = run.fiveStarHeros;
    std::vector<int32_t> ids = PackageCollect::Instance().HeroSelect(count, run.LevelSum(), kTavern, refresh);
    grants.four = run.fourStarHeros < four;
    grants.five = run.fiveStarHeros < five;
    return ids;
}

template <class Ids>
void AppendOffers(std::vector<ShopItemPtr>& items, const Ids& ids, EItemType type)
{
    for (int32_t id : ids) items.push_back(std::make_shared<ShopItem>(id, type));
}

std::vector<ShopItemPtr> SoldierOffers(const std::vector<int32_t>& ids)
{
    std::vector<ShopItemPtr> items;
    for (int32_t id : ids) {
        auto item = std::make_shared<ShopItem>(id, EItemType::Solider);
        // The offer holds the card itself, not just the id, so later strengthening can be seen on
        // it.
        item->soliderCard = Card::Create(id);
        items.push_back(std::move(item));
    }
    return items;
}

// Hands out the same card pointers the offers hold. StrengthenSoldierInHub therefore works on the
// offered cards, and the offers need no update afterwards.
std::vector<CardPtr> CardsOf(const std::vector<ShopItemPtr>& items)
{
    std::vector<CardPtr> cards;
    for (const ShopItemPtr& item : items)
        if (item->soliderCard) cards.push_back(item->soliderCard);
    return cards;
}

}  // namespace

// The weights are laid end to end after the heroes' range. With weights 20, 10 and 15 the total is
// 145 and the draw runs from 0 to 144: 0-100 is a hero, 101-120 a strategy card, 121-130 a chart
// and 131-144 a soldier.
EPubType ShopManager::PubSlotOf(int32_t draw, int32_t jinNangWeight, int32_t zhenTuWeight)
{
    if (draw <= 100) return EPubType::Hero;
    if (draw <= 100 + jinNangWeight) return EPubType::JinNang;
    if (draw <= 100 + jinNangWeight + zhenTuWeight) return EPubType::ZhenTu;
    return EPubType::Card;
}

// Works in two passes: first each slot draws a kind and is only counted, then one selector call
// per kind fills the whole count. The offers therefore come out grouped as heroes, strategy cards,
// charts and soldiers, not in the order the slots were drawn.
std::vector<ShopItemPtr> ShopManager::GetPubItems(int32_t refresh)
{
    const Weights weights = CurrentWeights();
    BattleManager& run = BattleManager::Instance();
    engine::Random random(SeedCollect::Instance().getRandomSeed(run.LevelSum(), kTavern, refresh));
    const Table::GameCfg* settings = Table::DataManager::Instance().GameConfig();
    const int32_t slots = (settings ? settings->PubMaxCount : 0) + run.PubAddCount();
    int32_t heroCount = 0, jinNangCount = 0, zhenTuCount = 0, soldierCount = 0;
    for (int32_t i = 0; i < slots; ++i) {
        switch (weights.Of(random.Range(0, weights.Total()))) {
            case EPubType::Hero:
                ++heroCount;
                break;
            case EPubType::JinNang:
                ++jinNangCount;
                break;
            case EPubType::ZhenTu:
                ++zhenTuCount;
                break;
            case EPubType::Card:
                ++soldierCount;
                break;
        }
    }

    PackageCollect& selectors = PackageCollect::Instance();
    std::vector<ShopItemPtr> items;
    Grants grants;
    // SelectHeroes fills grants through its reference and HeroOffers takes them by value, so the
    // selection has to be finished before the offers are built.
    const std::vector<int32_t> heroIds = SelectHeroes(heroCount, refresh, grants);
    std::vector<ShopItemPtr> heroes = HeroOffers(heroIds, random, grants, true);
    RyxDebug::Log("pub获取hero: " + std::to_string(heroes.size()));
    items.insert(items.end(), heroes.begin(), heroes.end());

    const std::vector<int32_t> cards = selectors.JinNangSelect(jinNangCount, run.LevelSum(), kTavern, refresh);
    AppendOffers(items, cards, EItemType::JinNang);
    RyxDebug::Log("pub获取jinNang: " + std::to_string(cards.size()));

    const std::vector<int32_t> charts = selectors.ZhenTuSelect(zhenTuCount, run.LevelSum(), kTavern, refresh);
    AppendOffers(items, charts, EItemType::ZhenTu);
    RyxDebug::Log("pub获取zhenTu: " + std::to_string(charts.size()));

    std::vector<ShopItemPtr> soldiers =
        SoldierOffers(selectors.SoldierSelect(soldierCount, run.LevelSum(), kTavern, refresh));
    SoldierCollect::Instance().StrengthenSoldierInHub(CardsOf(soldiers), run.LevelSum(), kTavern, refresh);
    RyxDebug::Log("pub获取soldier: " + std::to_string(soldiers.size()));
    items.insert(items.end(), soldiers.begin(), soldiers.end());
    return items;
}

// Adds one offer to the tavern that is already laid out. Its generator is seeded from Round and
// refreshCount, where GetPubItems uses LevelSum and its refresh argument. A hero added here gets
// no tribute weapon.
void ShopManager::AddCardSlotGetNewItem()
{
    const Weights weights = CurrentWeights();
    BattleManager& run = BattleManager::Instance();
    engine::Random random(SeedCollect::Instance().getRandomSeed(run.Round, kTavern, refreshCount));
    const EPubType slot = weights.Of(random.Range(0, weights.Total()));
    // The selectors take their own counters; this draw only keeps the stream in step.
    const int32_t unused = random.Range(2, 10);
    PackageCollect& selectors = PackageCollect::Instance();
    std::vector<ShopItemPtr> added;
    switch (slot) {
        case EPubType::Hero: {
            Grants grants;
            added = HeroOffers(SelectHeroes(1, unused, grants), random, grants, false);
            break;
        }
        case EPubType::JinNang:
            AppendOffers(added, selectors.JinNangSelect(1, run.LevelSum(), kTavern, unused), EItemType::JinNang);
            break;
        case EPubType::ZhenTu:
            AppendOffers(added, selectors.ZhenTuSelect(1, run.LevelSum(), kTavern, unused), EItemType::ZhenTu);
            break;
        case EPubType::Card:
            added = SoldierOffers(selectors.SoldierSelect(1, run.LevelSum(), kTavern, unused));
            break;
    }
    // The new offer goes behind the present ones, and the event follows the insert so that
    // listeners find it in the list.
    LtPub.insert(LtPub.end(), added.begin(), added.end());
    EventMgr::Instance().PushEvent(EventEnum::OnShopRefresh);
}

// Maps a draw of 0 to 100 to a weapon id, 0 meaning none. With a threshold of 10, draws 11 to 100
// give 0, the even draws up to 10 give 5, 3 gives 6, 1 gives 7 or 8, and 5, 7 and 9 give 8. The
// order of the tests matters, as the last return takes what is left.
int32_t ShopManager::getHeroWeaponId(int32_t rate) const
{
    const BattleManager& run = BattleManager::Instance();
    const Table::GameCfg* settings = Table::DataManager::Instance().GameConfig();
    const int32_t threshold = (settings ? settings->HeroWeapon : 0) * run.heroWeaponRate;
    if (rate > threshold) return 0;
    if (rate % 2 == 0) return 5;
    if (rate % 10 == 3) return 6;
    if (rate == 1) {
        if (HeroCollect::Instance().HeroCardList().size() < 10) return 7;
        // With ten or more heroes, 7 comes up for one of the four values 7 to 10, otherwise 8. The
        // seed has a fixed refresh of 0, so refreshing the tavern does not enter into this choice.
        engine::Random random(SeedCollect::Instance().getRandomSeed(run.LevelSum(), kTavern, 0));
        return random.Range(7, 11) == 7 ? 7 : 8;
    }
    return 8;
}

// Lays the saved rates end to end from 1 and returns the kind whose interval holds the draw. Rates
// of 70, 10, 10 and 10 give 1-70, 71-80, 81-90 and 91-100. The record is loaded on each call, with
// defaults when there is none.
int32_t ShopManager::getHeroType(int32_t rate) const
{
    const HeroRateSaveData rates =
        PlayerDataManager::Instance().LoadFromJsonEx<HeroRateSaveData>("HeroRateSaveData").value_or(HeroRateSaveData{});
    struct Interval {
        EHeroType type;
        int32_t weight;
    };
    const Interval intervals[] = {{EHeroType::Normal, rates.normalHeroRate},
                                  {EHeroType::Forever, rates.foreverHeroRate},
                                  {EHeroType::Rot, rates.rotHeroRate},
                                  {EHeroType::Lease, rates.leaseHeroRate}};
    int32_t start = 1;
    for (const Interval& interval : intervals) {
        // Kinds without weight take no interval. Normal is let through even at 0, where its
        // interval 1 - 0 matches no draw and the next kind still starts at 1.
        if (interval.type != EHeroType::Normal && interval.weight <= 0) continue;
        const int32_t end = start + interval.weight - 1;
        RyxDebug::Log("英雄类型为" + std::to_string(static_cast<int32_t>(interval.type)) + ", 权重区间为" +
                      std::to_string(start) + " - " + std::to_string(end));
        if (rate >= start && rate <= end) return static_cast<int32_t>(interval.type);
        start = end + 1;
    }
    // Reached when the rates add up to less than the draw, so the uncovered rest counts as Normal.
    return static_cast<int32_t>(EHeroType::Normal);
}
