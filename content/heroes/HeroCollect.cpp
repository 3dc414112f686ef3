/*
 * Owns the run's hero roster: its capacity, saving and loading, the skills of its heroes and their
 * prices. Init fills the handler tables by name, and SetData then restores the roster or starts a
 * new record; without the tables, skills leave their context unchanged. Adding, removing and
 * RunMoment all find the hero's row first and use a name in it to pick the handler. The live
 * roster is heroCardList, and the save record receives its changes only in SaveData.
 */
#include "content/heroes/HeroCollect.h"

#include <algorithm>
#include <limits>

#include "battle/fight/BattleEvents.h"
#include "battle/fight/GameControl.h"
#include "battle/run/BattleManager.h"
#include "battle/run/CampManager.h"
#include "battle/weapons/WeaponCollect.h"
#include "config/TableLookup.h"
#include "content/families/SeededDraws.h"
#include "content/heroes/HeroData.h"
#include "content/heroes/effects/HeroEffectTable.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "ui/panels/UIManager.h"

namespace {

bool HasBit(MagicEventEnum mask, MagicEventEnum bit)
{
    return (static_cast<int32_t>(mask) & static_cast<int32_t>(bit)) != 0;
}

int32_t Saturated(int64_t value)
{
    // Prices are computed in 64 bits and limited only at the end, so 3000000000 becomes 2147483647
    // instead of turning negative.
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void HeroCollect::Init()
{
    // The skill table stands for both: once it exists Init does nothing, and after Dispose has
    // reset it Init builds them again.
    if (heroSkillDic) return;
    heroSkillDic = std::make_unique<HandlerTable<SkillHandle>>();
    for (std::string_view name : HeroEffectTable::SkillNames)
        heroSkillDic->Add(std::string(name), HeroEffectTable::SkillHandler(name));
    showSkillDic = std::make_unique<HandlerTable<ShowSkillHandle>>();
    for (std::string_view name : HeroEffectTable::ShowSkillNames)
        showSkillDic->Add(std::string(name), HeroEffectTable::ShowSkillHandler(name));
}

void HeroCollect::Dispose()
{
    // Must come first, since the lines below clear the roster and capacity that it writes.
    SaveData();
    HeroData::Instance().Dispose();
    HeroCardMaxNum = 0;
    heroCardList.clear();
    heroSkillDic.reset();
    HeroSaveData.reset();
}

void HeroCollect::SetData()
{
    HeroData::Instance().Init();
    heroCardList.clear();
    const Table::CampCfg* camp = CampManager::Instance().Item(BattleManager::Instance().CampId);
    // The camp's capacity is only the starting value; a stored record replaces it below. Without a
    // camp row it is 0.
    HeroCardMaxNum = camp ? camp->HeroMaxCount : 0;

    PlayerDataManager& gateway = PlayerDataManager::Instance();
    // The leading :: names the type, which the member of the same name hides inside the class.
    std::optional<::HeroSaveData> stored = gateway.LoadFromJsonEx<::HeroSaveData>(PlayerDataConst::HeroSaveData);
    if (!stored) {
        HeroSaveData.emplace();
        HeroSaveData->heroMaxCount = HeroCardMaxNum;
        // Written at once so that the key exists; SaveData refuses to write when it is absent.
        gateway.SaveByJsonEx(PlayerDataConst::HeroSaveData, *HeroSaveData);
        return;
    }
    HeroSaveData = std::move(stored);
    // The capacity has to be restored before the heroes are added, because AddHeroListId checks
    // against it.
    HeroCardMaxNum = HeroSaveData->heroMaxCount;
    for (const HeroInfo& saved : HeroSaveData->heroCardList) {
        if (!GetHero(saved.tableId)) {
            RyxDebug::LogError("存档中的英雄已没有配置，丢弃，ID：" + std::to_string(saved.tableId));
            continue;
        }
        // Each hero becomes a new object, separate from the save record. Trigger is false because
        // these heroes were bought earlier, and their purchase effects must not run again.
        AddHeroListId(std::make_shared<HeroInfo>(saved), false);
    }
}

void HeroCollect::SaveData()
{
    PlayerDataManager& gateway = PlayerDataManager::Instance();
    // A run whose records were cleared (a lost run) stays cleared.
    if (!HeroSaveData || !engine::Preferences::HasKey(gateway.SaveKey(PlayerDataConst::HeroSaveData))) return;
    // The record is rebuilt from the roster, so sold heroes vanish from it and the order is kept.
    HeroSaveData->heroCardList.clear();
    for (const HeroInfoPtr& hero : heroCardList)
        if (hero) HeroSaveData->heroCardList.push_back(*hero);
    HeroSaveData->heroMaxCount = HeroCardMaxNum;
    gateway.SaveByJsonEx(PlayerDataConst::HeroSaveData, *HeroSaveData);
}

const Table::HeroCfg* HeroCollect::GetHero(int32_t id) const
{
    const Table::HeroCfg* row = Table::Find<Table::TbHero>(id);
    if (!row) RyxDebug::LogError("传入英雄Id不对，ID：" + std::to_string(id));
    return row;
}

const std::vector<Table::HeroCfg>& HeroCollect::GetHeroList() const
{
    return Table::Rows<Table::TbHero>();
}

bool HeroCollect::CanAddHero() const
{
    return static_cast<int32_t>(heroCardList.size()) < HeroCardMaxNum;
}

bool HeroCollect::CanAddHero(const HeroInfoPtr& heroInfo) const
{
    const int32_t weapon = heroInfo ? heroInfo->weaponId : 0;
    // A hero with one of these weapons may take one place beyond the capacity. With a capacity of
    // 5 and 5 heroes owned, weapon 7 passes (5 < 6) while weapon 8 does not (5 < 5).
    const bool extraSlot = weapon == 7 || weapon == 14 || weapon == 21 || weapon == 28 || weapon == 35;
    return static_cast<int64_t>(heroCardList.size()) < static_cast<int64_t>(HeroCardMaxNum) + (extraSlot ? 1 : 0);
}

bool HeroCollect::Owns(const HeroInfoPtr& heroInfo) const
{
    // Compares the pointers, so two heroes with the same table id are still different heroes.
    return std::find(heroCardList.begin(), heroCardList.end(), heroInfo) != heroCardList.end();
}

void HeroCollect::AddHeroListId(const HeroInfoPtr& heroInfo, bool Trigger)
{
    if (!heroInfo) return;
    if (!CanAddHero(heroInfo)) {
        UIManager::Instance().ShowConfirmPanel(EConfirmType::Single, "错误", "英雄数量达到上限");
        return;
    }
    if (Owns(heroInfo)) return;
    heroCardList.push_back(heroInfo);
    EventMgr::Instance().PushEvent(EventEnum::AddHero, engine::Args::Of(heroInfo->tableId));
    // Everything below is the purchase effect, and it runs with the hero already in the roster.
    if (!Trigger) return;

    auto data = std::make_shared<RoundData>();
    data->EvenType = MagicEventEnum::Buy;
    data->weaponEventEnum = WeaponEventEnum::Add;
    data->heroInfo = heroInfo;
    const Table::HeroCfg* row = GetHero(heroInfo->tableId);
    if (row && HasBit(row->EventType, MagicEventEnum::Buy)) data = HeroSkill(data);
    // The weapon gets the context the hero's skill returned, so both effects end up in one result
    // that is shown once.
    if (data && heroInfo->weaponId != 0) data = WeaponCollect::Instance().WeaponSkill(heroInfo->weaponId, data);
    if (data && (data->IsTakeEffect || data->IsWeaponEffect)) BattleEvents::HeroCardScoreShow(heroInfo, data);
}

void HeroCollect::RemoveHeroListId(const HeroInfoPtr& heroInfo)
{
    if (!heroInfo || !Owns(heroInfo)) return;
    // Pushed while the hero is still in the roster.
    EventMgr::Instance().PushEvent(EventEnum::HeroSkillTalk, engine::Args::Of(heroInfo, HeroTalkType::Death));
    if (heroInfo->weaponId != 0) {
        auto data = std::make_shared<RoundData>();
        data->weaponEventEnum = WeaponEventEnum::Remove;
        WeaponCollect::Instance().WeaponSkill(heroInfo->weaponId, data);
    }
    // The removal effect also runs before the erase, so its handler still finds the hero in the
    // line-up.
    InvalidHero(heroInfo);
    // The removal handler may have changed the roster: find the hero again.
    auto found = std::find(heroCardList.begin(), heroCardList.end(), heroInfo);
    if (found != heroCardList.end()) heroCardList.erase(found);
    EventMgr::Instance().PushEvent(EventEnum::RemoveHero, engine::Args::Of(heroInfo->tableId));
}

bool HeroCollect::HeroTableIdContains(int32_t tableId) const
{
    return std::any_of(heroCardList.begin(), heroCardList.end(),
                       [tableId](const HeroInfoPtr& hero) { return hero && hero->tableId == tableId; });
}

void HeroCollect::SetHeroMaxNum(int32_t num)
{
    // The argument is a change, not a new total: with a capacity of 5, passing 1 gives 6 and -1
    // gives 4. Heroes already owned stay even when the capacity falls below their number.
    HeroCardMaxNum = WrappingAdd(HeroCardMaxNum, num);
    EventMgr::Instance().PushEvent(EventEnum::OnHeroSlotAdd);
}

// Runs the moment on each hero whose row has its bit, passing the card along in a new context. The
// returned list holds only the results that took effect, in line-up order, each already shown on
// screen.
std::vector<RoundDataPtr> HeroCollect::RunMoment(MagicEventEnum moment, const CardPtr& card)
{
    std::vector<RoundDataPtr> shown;
    // Skills may add or remove heroes; the copy keeps this pass to the heroes present at its
    // start.
    const std::vector<HeroInfoPtr> lineUp = heroCardList;
    for (const HeroInfoPtr& hero : lineUp) {
        const Table::HeroCfg* row = hero ? GetHero(hero->tableId) : nullptr;
        if (!row || (static_cast<int32_t>(row->EventType) & static_cast<int32_t>(moment)) == 0) continue;
        auto data = std::make_shared<RoundData>();
        data->heroInfo = hero;
        data->EvenType = moment;
        data->currentCard = card;
        RoundDataPtr result = HeroSkill(data);
        if (!result || !result->IsTakeEffect) continue;
        BattleEvents::HeroCardScoreShow(hero, result);
        shown.push_back(result);
    }
    return shown;
}

// Gives the same context back unchanged when there is no hero, row or registered skill, or when
// the current fight has disabled the hero. Callers therefore detect an effect by IsTakeEffect, not
// by a null result.
RoundDataPtr HeroCollect::HeroSkill(RoundDataPtr data) const
{
    if (!data || !data->heroInfo || !heroSkillDic) return data;
    const Table::HeroCfg* row = GetHero(data->heroInfo->tableId);
    if (!row) return data;
    const SkillHandle* handler = heroSkillDic->Find(row->Skill);
    if (!handler) return data;
    if (const GameControl* fight = GameControl::Current(); fight && fight->IsHeroDisabled(data->heroInfo)) return data;
    RoundDataPtr result = (*handler)(data);
    // A handler may return a different context or none; with none the caller keeps the one it
    // passed in.
    return result ? result : data;
}

// Runs the handler named by InvalidSkill, which undoes or closes off a hero on removal. It comes
// from the same table as the normal skills, its result is dropped, and the fight's disabled heroes
// are not exempt.
void HeroCollect::InvalidHero(const HeroInfoPtr& heroInfo) const
{
    if (!heroInfo || !heroSkillDic) return;
    const Table::HeroCfg* row = GetHero(heroInfo->tableId);
    if (!row) return;
    const SkillHandle* handler = heroSkillDic->Find(row->InvalidSkill);
    if (!handler) return;
    auto data = std::make_shared<RoundData>();
    data->heroInfo = heroInfo;
    (*handler)(data);
}

std::string HeroCollect::HeroShowSkill(const HeroInfoPtr& heroInfo) const
{
    if (!heroInfo || !showSkillDic) return "";
    const Table::HeroCfg* row = GetHero(heroInfo->tableId);
    if (!row) return "";
    const ShowSkillHandle* handler = showSkillDic->Find(row->ShowSkill);
    return handler ? (*handler)(heroInfo) : "";
}

void HeroCollect::UseZhenTu(int32_t zhenTuId)
{
    // UseZhenTuCard calls this for charts the player used; charts applied by a hero effect are
    // left out.
    HeroData::Instance().UseZhenTuIds.Add(zhenTuId);
}

int32_t HeroCollect::GetFinalPrice(const HeroInfo& heroInfo) const
{
    const int64_t paid = static_cast<int64_t>(heroInfo.Discount) * heroInfo.price;
    // Discount is a percentage, and the division rounds down: 80 on a price of 6 gives 480 / 100 =
    // 4. Anything under 100 becomes 1, so the base price is never 0.
    int64_t price = paid < 100 ? 1 : paid / 100;
    // With CostMore a hero costs one more for each level above the first, so level 3 adds 2.
    if (BattleManager::Instance().CostMore) price += static_cast<int64_t>(heroInfo.level) - 1;
    if (heroInfo.weaponId != 0) {
        if (const Table::WeaponCfg* weapon = WeaponCollect::Instance().GetWeaponCfg(heroInfo.weaponId))
            price += weapon->Price;
    }
    return Saturated(price);
}

int32_t HeroCollect::GetBuyPice(const HeroInfo& heroInfo) const
{
    return Saturated(static_cast<int64_t>(GetFinalPrice(heroInfo)) * heroInfo.PriceRate);
}

int32_t HeroCollect::GetSellPrice(const HeroInfo& heroInfo) const
{
    const int32_t final = GetFinalPrice(heroInfo);
    // Half the final price, rounded down but at least 1, plus the hero's own addPrice: a final
    // price of 7 and an addPrice of 2 give 3 + 2 = 5.
    return Saturated(static_cast<int64_t>(heroInfo.addPrice) + (final < 2 ? 1 : final / 2));
}

// Offers up to count different heroes that are not owned. Star 0 admits every star except 6,
// another value only that star. The unnamed parameters have no influence, and the draw is
// unseeded, so it cannot be repeated.
std::vector<ShopItemPtr> HeroCollect::GetCanBuyHeroItem(int32_t count, int32_t, int32_t, int32_t, int32_t star) const
{
    const int32_t rows = static_cast<int32_t>(GetHeroList().size());
    // The ids that pass the test and are not taken yet; the draw ends when it is empty.
    std::vector<int32_t> open;
    for (int32_t id = 1; id <= rows; ++id) {
        // Uses the table directly, because GetHero would log an error for every gap in the ids.
        const Table::HeroCfg* row = Table::Find<Table::TbHero>(id);
        if (!row || HeroTableIdContains(id)) continue;
        if (star == 0 ? row->Star != 6 : row->Star == star) open.push_back(id);
    }
    std::vector<ShopItemPtr> items;
    while (static_cast<int32_t>(items.size()) < count && !open.empty()) {
        // Draws over all ids from 1 to rows and tries again when the id is not open. The loop
        // still ends, because each open id lies in that range: with two ids open and a count of 3,
        // it returns both and stops.
        const int32_t id = engine::UnseededRandom::Range(1, rows + 1);
        auto found = std::find(open.begin(), open.end(), id);
        if (found == open.end()) continue;
        open.erase(found);
        auto item = std::make_shared<ShopItem>(id, EItemType::Hero);
        item->heroInfo = std::make_shared<HeroInfo>(id);
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<const Table::HeroCfg*> HeroCollect::GetRandomList(int32_t seed) const
{
    engine::Random random(seed);
    // Returns every hero row, owned or not; the same seed and table give the same order.
    return SeededDraws::InsertionShuffle(SeededDraws::RowsOf<Table::TbHero>(), random);
}

bool HeroCollect::isElite(int32_t rank)
{
    // Ranks 11 and up and rank 1 count as elite; ChangeElite makes every rank elite.
    return HeroData::Instance().ChangeElite || rank > 10 || rank == 1;
}

// Returns how many owned heroes share the skill, not a yes or no, so a caller looking for a pair
// has to compare with 2.
int32_t HeroCollect::hasTwoSameHero(const std::string& skill) const
{
    int32_t count = 0;
    for (const HeroInfoPtr& hero : heroCardList) {
        const Table::HeroCfg* row = hero ? Table::Find<Table::TbHero>(hero->tableId) : nullptr;
        if (row && row->Skill == skill) ++count;
    }
    return count;
}

int32_t HeroCollect::GetAllLeftSellMoney() const
{
    int64_t money = 0;
    for (const HeroInfoPtr& hero : heroCardList) {
        if (!hero) continue;
        const Table::HeroCfg* row = Table::Find<Table::TbHero>(hero->tableId);
        // Stops at the first hero with this skill, so only the heroes to its left count. With sell
        // prices 3 and 4 before it and 5 after it, the sum is 7; without such a hero the whole
        // roster is summed.
        if (row && row->Skill == "SellRateHero") break;
        money += GetSellPrice(*hero);
    }
    return Saturated(money);
}
