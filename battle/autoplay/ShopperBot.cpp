#include "battle/autoplay/ShopperBot.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "battle/fight/BattleEvents.h"
#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "config/ContentRecords.h"
#include "config/TableLookup.h"
#include "content/formations/ZhenTuCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/PackOffers.h"
#include "content/shop/ShopEntry.h"
#include "content/shop/ShopManager.h"
#include "content/spells/FaShuCollect.h"
#include "content/strategy/JinNangCollect.h"
#include "content/tributes/GongPinCollect.h"
#include "core/events/EventMgr.h"

namespace ShopperBot {

namespace {

// A visit ends after this many rounds of buying; refreshes stop after this many.
constexpr int kPasses = 12;
constexpr int kRefreshes = 2;
// A hero in a full line-up is replaced only by one worth this much more.
constexpr int32_t kReplaceMargin = 5;
// Strategy cards the bot does not play: a card destroyed by name is carried out only by the pack
// screen, and stone makes a scoring card score nothing.
constexpr const char* kShunned[] = {"LostCard", "ShiTou"};

BattleManager& Run()
{
    return BattleManager::Instance();
}

void Say(const Out& out, const std::string& what)
{
    if (out) out("shop " + what + " gold " + std::to_string(Run().CurrentTotalGold));
}

int32_t MainType()
{
    return static_cast<int32_t>(Run().MaxCardType());
}

// Per hero (by its row: the fight's effects may carry a copy of the owned hero): the round count
// when it was first seen and how often its effect took since.
struct Record {
    int32_t since = 0;
    int32_t took = 0;
};

class Tally {
public:
    void Shown(const engine::Args& args)
    {
        if (const HeroEffectShown* shown = PayloadOf<EventEnum::HeroCardScoreShow>(args); shown && shown->hero)
            ++Of(shown->hero).took;
    }
    Record& Of(const HeroInfoPtr& hero)
    {
        auto [at, added] = records.try_emplace(hero->tableId);
        if (added) at->second.since = BattleManager::Instance().LevelSum();
        return at->second;
    }
    std::map<int32_t, Record> records;
};

Tally* tally = nullptr;

// The hand type a hero's effect names (its longest name in the effect's text), or 0.
int32_t NamedHandType(const Table::HeroCfg& row)
{
    int32_t named = 0;
    size_t longest = 0;
    for (const Table::CardTypeCfg& type : Table::Rows<Table::TbCardType>()) {
        if (type.Name.size() > longest && row.MagicDes.find(type.Name) != std::string::npos) {
            named = type.CardType;
            longest = type.Name.size();
        }
    }
    return named;
}

bool Says(const std::string& text, const char* words)
{
    return text.find(words) != std::string::npos;
}

// What an effect's text promises a player who plays the recommended hand: a multiplier beats a flat
// morale gain, which beats attack; an effect at every settlement beats a conditional one, and one for
// another hand type than the main one is worth little.
int32_t EffectValue(const Table::HeroCfg& row)
{
    const std::string& text = row.MagicDes;
    int32_t value = Says(text, "士气×") ? 20 : Says(text, "士气+") ? 10 : Says(text, "攻击+") ? 5 : 0;
    if (text.rfind("出牌结算时", 0) == 0) value += 10;
    if (const int32_t named = NamedHandType(row)) value += named == MainType() ? 10 : -20;
    return value;
}

int32_t HeroValue(const HeroInfo& hero)
{
    const Table::HeroCfg* row = HeroCollect::Instance().GetHero(hero.tableId);
    int32_t value = row ? row->Star * 5 + EffectValue(*row) : 0;
    if (hero.weaponId != 0) value += 4;
    if (hero.HeroType == static_cast<int32_t>(EHeroType::Rot) ||
        hero.HeroType == static_cast<int32_t>(EHeroType::Lease))
        value -= 6;
    return value;
}

int32_t Rank(const CardPtr& card)
{
    return card->CardNum == 1 ? 14 : card->CardNum;
}

const Table::JinNangCfg* CardRow(int32_t id)
{
    return Table::Find<Table::TbJinNang>(id);
}

bool Shunned(int32_t strategyId)
{
    const Table::JinNangCfg* row = CardRow(strategyId);
    return !row || std::any_of(std::begin(kShunned), std::end(kShunned),
                               [row](const char* skill) { return row->Skill == skill; });
}

bool NeedsNoTarget(int32_t strategyId)
{
    const Table::JinNangCfg* row = CardRow(strategyId);
    return row && row->BuyUse > 0;
}

// An owned hero is worth more for each effect taken, and little once it went two rounds without one.
int32_t OwnedValue(const HeroInfoPtr& hero)
{
    if (!tally) return HeroValue(*hero);
    const Record& record = tally->Of(hero);
    const int32_t rounds = BattleManager::Instance().LevelSum() - record.since;
    if (record.took == 0 && rounds >= 2) return HeroValue(*hero) - 20;
    return HeroValue(*hero) + 2 * std::min(record.took, 10);
}

// The weakest hero that may be sold, or none.
HeroInfoPtr Weakest()
{
    HeroInfoPtr weakest;
    for (const HeroInfoPtr& hero : HeroCollect::Instance().HeroCardList()) {
        if (!hero || hero->HeroType == static_cast<int32_t>(EHeroType::Forever)) continue;
        if (!weakest || OwnedValue(hero) < OwnedValue(weakest)) weakest = hero;
    }
    return weakest;
}

ShopItemPtr OwnedHero(const HeroInfoPtr& hero)
{
    auto item = std::make_shared<ShopItem>(hero->tableId, EItemType::Hero);
    item->heroInfo = hero;
    return item;
}

// Makes room for a hero worth `value`: sells the weakest when it is worth enough less and the sale
// together with the gold covers `price`. False when there is no slot and none is made.
bool RoomFor(const HeroInfoPtr& hero, int32_t value, int32_t price, const Out& out)
{
    HeroCollect& heroes = HeroCollect::Instance();
    if (heroes.CanAddHero(hero)) return true;
    const HeroInfoPtr weakest = Weakest();
    if (!weakest || OwnedValue(weakest) + kReplaceMargin > value) return false;
    const ShopItemPtr sold = OwnedHero(weakest);
    if (Run().CurrentTotalGold + sold->SellPrice() < price) return false;
    ShopManager::Instance().SellItem(sold);
    Say(out, "sell hero " + std::to_string(weakest->tableId));
    return heroes.CanAddHero(hero);
}

// The cards a use acts on: the highest first; a copy takes the highest onto the lowest.
std::vector<CardPtr> Targets(std::vector<CardPtr> cards, size_t count, const std::string& skill)
{
    std::stable_sort(cards.begin(), cards.end(), [](const CardPtr& a, const CardPtr& b) { return Rank(a) > Rank(b); });
    if (skill == "BianPai" && cards.size() >= 2) return {cards.back(), cards.front()};
    if (cards.size() > count) cards.resize(count);
    return cards;
}

// Tries a use on the given cards with three, two and one of them selected, until one is accepted.
bool UseOn(GameControl& fight, const std::vector<CardPtr>& cards, const std::string& skill,
           const std::function<bool()>& use)
{
    for (size_t count = std::min<size_t>(3, cards.size()); count >= 1; --count) {
        fight.selectedCardList = Targets(cards, count, skill);
        const bool used = use();
        fight.selectedCardList.clear();
        if (used) return true;
    }
    return false;
}

std::string SkillOf(EItemType type, int32_t id)
{
    if (type == EItemType::JinNang) {
        const Table::JinNangCfg* row = CardRow(id);
        return row ? row->Skill : "";
    }
    const Table::FaShuCfg* row = Table::Find<Table::TbFaShu>(id);
    return row ? row->Skill : "";
}

int32_t StarOf(EItemType type, int32_t id)
{
    switch (type) {
        case EItemType::JinNang: {
            const Table::JinNangCfg* row = CardRow(id);
            return row ? row->Star : 0;
        }
        case EItemType::FaShu: {
            const Table::FaShuCfg* row = Table::Find<Table::TbFaShu>(id);
            return row ? row->Star : 0;
        }
        case EItemType::ZhenTu: {
            const Table::ZhenTuCfg* row = Table::Find<Table::TbZhenTu>(id);
            return row ? row->Star : 0;
        }
        default:
            return 0;
    }
}

// The ids best first: by stars, then in the order offered.
std::vector<int32_t> BestFirst(std::vector<int32_t> ids, EItemType type)
{
    std::stable_sort(ids.begin(), ids.end(),
                     [type](int32_t a, int32_t b) { return StarOf(type, a) > StarOf(type, b); });
    return ids;
}

// One pick of an open pack; false when nothing offered can be taken.
bool PickFromPack(GameControl& fight, PackageTypeEnum kind, PackOffers::Offers& offers, const Out& out)
{
    HeroCollect& heroes = HeroCollect::Instance();
    switch (kind) {
        case PackageTypeEnum::Hero: {
            auto best = offers.ids.end();
            for (auto id = offers.ids.begin(); id != offers.ids.end(); ++id)
                if (best == offers.ids.end() || HeroValue(HeroInfo(*id)) > HeroValue(HeroInfo(*best))) best = id;
            if (best == offers.ids.end()) return false;
            const auto hero = std::make_shared<HeroInfo>(*best);
            if (!RoomFor(hero, HeroValue(*hero), 0, out)) return false;
            heroes.AddHeroListId(hero, true);
            Say(out, "take hero " + std::to_string(*best));
            offers.ids.erase(best);
            return true;
        }
        case PackageTypeEnum::ZhenTu: {
            if (offers.ids.empty()) return false;
            const std::vector<int32_t> ranked = BestFirst(offers.ids, EItemType::ZhenTu);
            const auto main = std::find(ranked.begin(), ranked.end(), MainType());
            const int32_t id = main != ranked.end() ? *main : ranked.front();
            ZhenTuCollect::Instance().UseZhenTuCard(id, false);
            Say(out, "use chart " + std::to_string(id));
            offers.ids.erase(std::find(offers.ids.begin(), offers.ids.end(), id));
            return true;
        }
        case PackageTypeEnum::Soldier: {
            auto best = std::max_element(offers.cards.begin(), offers.cards.end(),
                                         [](const CardPtr& a, const CardPtr& b) { return Rank(a) < Rank(b); });
            if (best == offers.cards.end()) return false;
            GameCore::Instance().AddCardInAllCard(*best, false);
            Say(out, "take soldier " + std::to_string((*best)->CardNum));
            offers.cards.erase(best);
            return true;
        }
        case PackageTypeEnum::JinNang:
        case PackageTypeEnum::FaShu: {
            const EItemType type = kind == PackageTypeEnum::JinNang ? EItemType::JinNang : EItemType::FaShu;
            fight.playerCardList = offers.cards;
            for (int32_t id : BestFirst(offers.ids, type)) {
                if (type == EItemType::JinNang && Shunned(id)) continue;
                const auto item = std::make_shared<ShopItem>(id, type);
                const bool used = UseOn(fight, offers.cards, SkillOf(type, id), [type, &item] {
                    return type == EItemType::JinNang ? JinNangCollect::Instance().Execute(item)
                                                      : FaShuCollect::Instance().Execute(item) >= 0;
                });
                if (!used) continue;
                Say(out, std::string(type == EItemType::JinNang ? "use strategy " : "use spell ") + std::to_string(id));
                offers.ids.erase(std::find(offers.ids.begin(), offers.ids.end(), id));
                return true;
            }
            return false;
        }
        default:
            return false;
    }
}

// Opens a bought pack as the pack plane does and takes its picks.
void OpenPack(GameControl& fight, const ShopItemPtr& pack, const Out& out)
{
    const Table::PackageCfg* row = Table::Find<Table::TbPackage>(pack->ItemId());
    if (!row) return;
    BattleManager& run = Run();
    run.isPackPlane = true;
    HeroCollect::Instance().RunMoment(MagicEventEnum::EnterPackage);
    PackOffers::Offers offers = PackOffers::Draw(*row, pack->itemIndex, static_cast<int32_t>(ESourceType::BaiHuo));
    for (int32_t pick = 0; pick < row->Pick; ++pick)
        if (!PickFromPack(fight, row->Type, offers, out)) break;
    fight.playerCardList.clear();
    fight.selectedCardList.clear();
    run.isPackPlane = false;
    GongPinCollect::Instance().CopyPackGongPin();
}

// The bag's charts: the main type's used, others sold; strategy cards that need no target used, and
// those the bot never plays sold.
void SortOutBag(const Out& out)
{
    BattleManager& run = Run();
    const std::vector<ShopItemPtr> bag = run.LtBag;
    for (const ShopItemPtr& item : bag) {
        if (!item) continue;
        const std::string id = std::to_string(item->ItemId());
        if (item->ItemType() == EItemType::ZhenTu) {
            if (item->ItemId() == MainType()) {
                run.UsetItem(item, false);
                Say(out, "use chart " + id);
            } else {
                ShopManager::Instance().SellItem(item);
                Say(out, "sell chart " + id);
            }
        } else if (item->ItemType() == EItemType::JinNang) {
            if (Shunned(item->ItemId())) {
                ShopManager::Instance().SellItem(item);
                Say(out, "sell strategy " + id);
            } else if (NeedsNoTarget(item->ItemId()) && run.UsetItem(item, false)) {
                Say(out, "use strategy " + id);
            }
        }
    }
}

bool BuyHero(const Out& out)
{
    ShopManager& shop = ShopManager::Instance();
    ShopItemPtr best;
    for (const ShopItemPtr& item : shop.LtPub) {
        if (item->ItemType() != EItemType::Hero || !item->heroInfo) continue;
        if (!best || HeroValue(*item->heroInfo) > HeroValue(*best->heroInfo)) best = item;
    }
    if (!best) return false;
    if (HeroCollect::Instance().CanAddHero(best->heroInfo) && Run().CurrentTotalGold < best->FinalPrice()) return false;
    if (!RoomFor(best->heroInfo, HeroValue(*best->heroInfo), best->FinalPrice(), out)) return false;
    if (!shop.BuyItem(ESourceType::Pub, best, false)) return false;
    Say(out, "buy hero " + std::to_string(best->ItemId()));
    return true;
}

bool BuyChart(const Out& out)
{
    ShopManager& shop = ShopManager::Instance();
    for (const ShopItemPtr& item : shop.LtPub) {
        if (item->ItemType() != EItemType::ZhenTu || item->ItemId() != MainType()) continue;
        const ShopItemPtr chart = item;
        if (!shop.BuyAndUseItem(ESourceType::Pub, chart)) return false;
        Say(out, "buy and use chart " + std::to_string(chart->ItemId()));
        return true;
    }
    return false;
}

bool BuyStrategy(const Out& out)
{
    ShopManager& shop = ShopManager::Instance();
    for (const ShopItemPtr& item : shop.LtPub) {
        if (item->ItemType() != EItemType::JinNang || Shunned(item->ItemId())) continue;
        const ShopItemPtr card = item;
        const std::string id = std::to_string(card->ItemId());
        if (Run().CurrentTotalGold < card->FinalPrice()) continue;
        if (NeedsNoTarget(card->ItemId())) {
            if (!shop.BuyAndUseItem(ESourceType::Pub, card)) continue;
            Say(out, "buy and use strategy " + id);
            return true;
        }
        if (!shop.BuyItem(ESourceType::Pub, card, false)) continue;
        Say(out, "buy strategy " + id);
        return true;
    }
    return false;
}

// Chart packs first (the main chart may be among them), then the others, dearest first.
int32_t PackRank(const ShopItemPtr& item)
{
    const Table::PackageCfg* row = Table::Find<Table::TbPackage>(item->ItemId());
    if (!row) return 0;
    const int32_t first = row->Type == PackageTypeEnum::ZhenTu                                         ? 3
                          : row->Type == PackageTypeEnum::Hero && HeroCollect::Instance().CanAddHero() ? 2
                                                                                                       : 1;
    return first * 100 + row->Buy;
}

bool BuyPack(GameControl& fight, const Out& out)
{
    ShopManager& shop = ShopManager::Instance();
    std::vector<ShopItemPtr> packs = shop.LtPackage;
    std::stable_sort(packs.begin(), packs.end(),
                     [](const ShopItemPtr& a, const ShopItemPtr& b) { return PackRank(a) > PackRank(b); });
    for (const ShopItemPtr& item : packs) {
        if (item->ItemType() != EItemType::Package || Run().CurrentTotalGold < item->FinalPrice()) continue;
        const ShopItemPtr pack = item;
        if (!shop.BuyItem(ESourceType::BaiHuo, pack, false)) continue;
        Say(out, "buy pack " + std::to_string(pack->ItemId()));
        OpenPack(fight, pack, out);
        return true;
    }
    return false;
}

// The cheapest hero offered, or 0.
int32_t CheapestHero()
{
    int32_t cheapest = 0;
    for (const ShopItemPtr& item : ShopManager::Instance().LtPub)
        if (item->ItemType() == EItemType::Hero && (cheapest == 0 || item->FinalPrice() < cheapest))
            cheapest = item->FinalPrice();
    return cheapest;
}

}  // namespace

Watch::Watch()
{
    static Tally counting;
    counting.records.clear();
    tally = &counting;
    EventMgr::Instance().RegistEvent(EventEnum::HeroCardScoreShow, EventBinding(&counting, &Tally::Shown));
}

Watch::~Watch()
{
    if (!tally) return;
    EventMgr::Instance().RemoveEvent(EventEnum::HeroCardScoreShow, EventBinding(tally, &Tally::Shown));
    tally->records.clear();
    tally = nullptr;
}

void VisitShop(GameControl& fight, const Out& out)
{
    fight.StartRoutine(ShopEntry::Run(false));
    ShopManager& shop = ShopManager::Instance();
    SortOutBag(out);
    int refreshes = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
        const bool bought = BuyChart(out) || BuyHero(out) || BuyPack(fight, out) || BuyStrategy(out);
        SortOutBag(out);
        if (bought) continue;
        const int32_t hero = std::max(CheapestHero(), 3);
        if (refreshes >= kRefreshes || Run().CurrentTotalGold < shop.RefreshGold + hero) break;
        shop.RefreshShop(false);
        ++refreshes;
        Say(out, "refresh");
    }
}

void UseBagInFight(GameControl& fight, const Out& out)
{
    BattleManager& run = Run();
    std::vector<CardPtr> recommended;
    GameCore::Instance().Recommend(fight.playerCardList, recommended);
    const std::vector<CardPtr>& cards = recommended.empty() ? fight.playerCardList : recommended;
    if (cards.empty()) return;
    const std::vector<ShopItemPtr> bag = run.LtBag;
    for (const ShopItemPtr& item : bag) {
        if (!item || item->ItemType() != EItemType::JinNang || NeedsNoTarget(item->ItemId()) || Shunned(item->ItemId()))
            continue;
        if (UseOn(fight, cards, SkillOf(EItemType::JinNang, item->ItemId()),
                  [&run, &item] { return run.UsetItem(item, false); }))
            Say(out, "use strategy " + std::to_string(item->ItemId()));
    }
}

}  // namespace ShopperBot
