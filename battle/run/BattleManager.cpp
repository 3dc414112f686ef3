/*
 * Changes and answers questions about the run's state: gold, score, allowances, hand-type levels,
 * troop counts and the bag. Many of the changes write the member first and then push an event, so
 * that listeners read the new value. Allowances are not stored whole but computed on request from
 * the camp's row, the run's modifiers and the current fight's overrides. Using an item hands it to
 * the collection for its kind and then settles the bag by the result. The tutorial's set-up rows
 * are loaded here too and searched by kind, level and round.
 */
#include "battle/run/BattleManager.h"

#include <algorithm>

#include "battle/fight/FightEffects.h"
#include "battle/fight/GameControl.h"
#include "battle/run/CampManager.h"
#include "battle/run/DifficultyManager.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "content/families/RefreshCounter.h"
#include "content/formations/ZhenTuCollect.h"
#include "content/shop/ShopManager.h"
#include "content/spells/FaShuCollect.h"
#include "content/strategy/JinNangCollect.h"
#include "core/audio/AudioConst.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

void Push(EventEnum event)
{
    EventMgr::Instance().PushEvent(event);
}

// Through the fight's effect sounds, so that a scoring play's coins sound in their step.
void PlaySound(const char* path)
{
    FightEffects::Sound(path);
}

bool SameItem(const ShopItemPtr& a, const ShopItemPtr& b)
{
    // Items match by kind and id, not by pointer, so two copies of one item are equal and a
    // removal takes the first of them. A null item matches nothing.
    return a && b && a->ItemType() == b->ItemType() && a->ItemId() == b->ItemId();
}

// Walks the entries in order; an entry replaces the result only with a strictly greater value.
template <class Map, class Value>
std::vector<typename Map::Entry::first_type> AllWithTopValue(const Map& map, Value value)
{
    int32_t top = 0;
    for (const auto& entry : map) top = std::max(top, value(entry.second));
    std::vector<typename Map::Entry::first_type> result;
    // A top value of 1 gives an empty list: no type has been played twice, or none is above its
    // starting level.
    if (top <= 1) return result;
    // A second pass collects the ties in map order: values 3, 5, 5 return the second and third
    // keys.
    for (const auto& entry : map) {
        if (value(entry.second) == top) result.push_back(entry.first);
    }
    return result;
}

}  // namespace

BattleManager::BattleManager()
    : roundState(3, 0),
      heroPubList(std::make_shared<std::vector<int32_t>>()),
      jinNangPubList(std::make_shared<std::vector<int32_t>>()),
      zhenTuPubList(std::make_shared<std::vector<int32_t>>()),
      refreshCount(std::make_shared<OrderedMap<std::string, int32_t>>()),
      campCollect(&CampManager::Instance())
{}

const Table::CampCfg* BattleManager::CampRow() const
{
    const Table::CampCfg* row = Table::Find<Table::TbCamp>(CampId);
    if (!row) RyxDebug::LogError("BattleManager: camp " + std::to_string(CampId) + " has no row");
    return row;
}

const Table::DifficultyCfg* BattleManager::DifficultyRow() const
{
    const Table::DifficultyCfg* row = Table::Find<Table::TbDifficulty>(DifficultyId);
    if (!row) RyxDebug::LogError("BattleManager: difficulty " + std::to_string(DifficultyId) + " has no row");
    return row;
}

void BattleManager::SetLevel(int32_t level)
{
    Level = level;
    Push(EventEnum::RefreshLevelShow);
}

void BattleManager::SetRound(int32_t round)
{
    Round = round;
    Push(EventEnum::RefreshLevelShow);
}

void BattleManager::AddCurrentTotalGold(int32_t amount, bool playAudio)
{
    if (amount > 0 && playAudio) PlaySound(AudioConst::Get_Coin);
    // Added in 64 bits and then clamped, so a large gain stops at the 32-bit maximum and a cost of
    // 8 from 5 gold leaves 0.
    const int64_t sum = static_cast<int64_t>(CurrentTotalGold) + amount;
    CurrentTotalGold = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
    Push(EventEnum::RefreshBattleCion);
}

void BattleManager::SetCurrentTotalGold(int32_t gold)
{
    CurrentTotalGold = gold;
    Push(EventEnum::RefreshBattleCion);
}

void BattleManager::SetCurrentTotalScore(const engine::BigInteger& score)
{
    // Must come before the assignment, since the gain is the difference from the old total: going
    // from 300 to 800 offers 500 as the largest single harm.
    SetOnceMaxHarm(score - CurrentTotalScore);
    CurrentTotalScore = score;
    RyxDebug::Log("总分变动：" + score.ToString());
}

void BattleManager::SetOnceMaxHarm(const engine::BigInteger& value)
{
    if (value > onceMaxHarm) onceMaxHarm = value;
}

const engine::BigInteger& BattleManager::SetMaxScore(const engine::BigInteger& score)
{
    if (score > MaxScore) MaxScore = score;
    return MaxScore;
}

void BattleManager::OnPlayCard()
{
    ++CurrentPlayCount;
    ++AllPlayCount;
    Push(EventEnum::RefreshPlayCardNum);
}

void BattleManager::OnFoldCard()
{
    ++CurrentFoldCount;
    ++AllFoldCount;
    Push(EventEnum::RefreshFoldCardNum);
}

void BattleManager::SetDeltaPlayCount(int32_t value)
{
    deltaPlayCount += value;
    Push(EventEnum::RefreshPlayCardNum);
}

void BattleManager::SetDeltaFoldCount(int32_t value)
{
    delataFoldCount += value;
    Push(EventEnum::RefreshFoldCardNum);
}

void BattleManager::SetPlayerCardNumber(int32_t value)
{
    const Table::CampCfg* camp = CampRow();
    // Logged before the addition, so the line shows the old modifier, the change and the camp's
    // base hand size.
    RyxDebug::Log("修改兵力个数，当前：" + std::to_string(playerCardNumber) + ",增加值：" + std::to_string(value) +
                  "。初始手牌上限：" + std::to_string(camp ? camp->HandCards : 0));
    playerCardNumber += value;
}

void BattleManager::SetAllRemainFoldCount(int32_t value)
{
    AllRemainFoldCount += std::max(0, value);
}

void BattleManager::SetPubAddCount(int32_t value)
{
    // Replaces the count, unlike the neighbouring operations that add to it.
    pubAddCount = value;
    if (value > 0 && !initData) ShopManager::Instance().AddCardSlotGetNewItem();
    // The flag covers a single call: a restore's call stores the count without asking the shop,
    // and the next positive value asks again.
    if (initData) initData = false;
}

int32_t BattleManager::CurrentCanPlayCount() const
{
    const GameControl* fight = GameControl::Instance();
    // The fight's override comes before all else and ignores both the camp and the modifier.
    // Outside a fight there may be no GameControl, hence the null test.
    if (fight && fight->surplusOnePlayCard) return 1;
    const Table::CampCfg* camp = CampRow();
    // This is the whole allowance; plays already made are not taken off. A camp maximum of 4 with
    // a modifier of -1 gives 3. A missing camp row counts as 0.
    return (camp ? camp->PlayMaxCount : 0) + deltaPlayCount;
}

int32_t BattleManager::CurrentCanFoldCount() const
{
    const GameControl* fight = GameControl::Instance();
    // Either the run's rule or the boss's is enough to forbid folding, whatever modifiers the run
    // has gathered.
    if (foldCountZero || (fight && fight->bossFoldCountZero)) return 0;
    const Table::CampCfg* camp = CampRow();
    return (camp ? camp->FoldMaxCount : 0) + delataFoldCount;
}

int32_t BattleManager::PlayerCardNumber() const
{
    const Table::CampCfg* camp = CampRow();
    return (camp ? camp->HandCards : 0) + playerCardNumber;
}

void BattleManager::PlayCardTypeNumber(PlayCardTypeEnum type)
{
    if (PlayCardTypeInfo* info = DicPlayCardTypeInfo.Find(type)) {
        ++info->PlayCardTypeCount;
        return;
    }
    // A type's first play creates its entry with one play at level 1; GetPlayCardTypeInfo creates
    // it with none.
    DicPlayCardTypeInfo.Set(type, PlayCardTypeInfo{1, 1});
}

PlayCardTypeInfo& BattleManager::GetPlayCardTypeInfo(PlayCardTypeEnum type)
{
    if (PlayCardTypeInfo* info = DicPlayCardTypeInfo.Find(type)) return *info;
    // Asking for an unknown type stores an entry for it. The reference returned is to the run's
    // own entry, so callers change the run through it.
    DicPlayCardTypeInfo.Set(type, PlayCardTypeInfo{0, 1});
    return *DicPlayCardTypeInfo.Find(type);
}

void BattleManager::InsertPlayCardTypeLevel(PlayCardTypeEnum type)
{
    ++GetPlayCardTypeInfo(type).PlayCardLevel;
}

void BattleManager::ReducePlayCardTypeLevel(PlayCardTypeEnum type)
{
    PlayCardTypeInfo& info = GetPlayCardTypeInfo(type);
    // Level 1 is the floor, so reducing a type that has no entry yet simply adds it at level 1.
    info.PlayCardLevel = std::max(1, info.PlayCardLevel - 1);
}

void BattleManager::SetPlayCardTypeCount(int32_t cardTableId)
{
    const Table::CardCfg* card = Table::Find<Table::TbCard>(cardTableId);
    if (!card) {
        RyxDebug::LogError("SetPlayCardTypeCount: card " + std::to_string(cardTableId) + " has no row");
        return;
    }
    // Counts by the card's ColorType, so different cards of one troop share a counter.
    ++CardTypePlayCount[card->ColorType];
}

int32_t BattleManager::GetPlayCardTypeCount(CardTypeEnum troop) const
{
    const int32_t* count = CardTypePlayCount.Find(troop);
    return count ? *count : 0;
}

CardTypeEnum BattleManager::GetPlayCardTypeMax() const
{
    CardTypeEnum result = CardTypeEnum::Gong;
    for (const auto& [troop, count] : CardTypePlayCount) {
        // Only a strictly greater count takes over, so Gong wins its ties and is also the answer
        // when nothing has been counted. Between other troops the first met wins.
        if (count > GetPlayCardTypeCount(result)) result = troop;
    }
    return result;
}

PlayCardTypeEnum BattleManager::MaxCardType() const
{
    PlayCardTypeEnum result = PlayCardTypeEnum::GaoZhang;
    // Starting at 0 means entries that were never played cannot win, and GaoZhang is returned when
    // there are no others.
    int32_t best = 0;
    for (const auto& [type, info] : DicPlayCardTypeInfo) {
        if (info.PlayCardTypeCount > best) {
            best = info.PlayCardTypeCount;
            result = type;
        }
    }
    return result;
}

std::vector<PlayCardTypeEnum> BattleManager::MaxCountCardType() const
{
    return AllWithTopValue(DicPlayCardTypeInfo, [](const PlayCardTypeInfo& info) { return info.PlayCardTypeCount; });
}

std::vector<PlayCardTypeEnum> BattleManager::MaxLevelCardType() const
{
    return AllWithTopValue(DicPlayCardTypeInfo, [](const PlayCardTypeInfo& info) { return info.PlayCardLevel; });
}

bool BattleManager::OnAddItemToBag(const ShopItemPtr& item)
{
    LtBag.push_back(item);
    Push(EventEnum::OnAddItemToBag);
    return true;
}

void BattleManager::OnAddItemToBagNoRefresh(const ShopItemPtr& item)
{
    LtBag.push_back(item);
}

bool BattleManager::OnRemoveItemFromBagNoRefresh(const ShopItemPtr& item)
{
    const auto found =
        std::find_if(LtBag.begin(), LtBag.end(), [&](const ShopItemPtr& held) { return SameItem(held, item); });
    if (found == LtBag.end()) return false;
    LtBag.erase(found);
    return true;
}

void BattleManager::OnRemoveItemFromBag(const ShopItemPtr& item)
{
    // The event goes out only if something was really removed.
    if (OnRemoveItemFromBagNoRefresh(item)) Push(EventEnum::OnRemoveItemFromBag);
}

// With buyanduse the item never entered the bag, so the steps that take it out or put it back are
// skipped. The return value tells the caller whether the item counts as used.
bool BattleManager::UsetItem(const ShopItemPtr& item, bool buyanduse)
{
    if (!item) return false;
    bool used = false;
    switch (item->ItemType()) {
        case EItemType::FaShu:
            // Taken out before the effect runs, so the effect sees the bag without this item. The
            // silent form is used because the use may still be refused, and the event waits for
            // the outcome.
            if (!buyanduse) OnRemoveItemFromBagNoRefresh(item);
            // A negative result from the spell means that it was refused.
            used = FaShuCollect::Instance().Execute(item) >= 0;
            break;
        case EItemType::ZhenTu:
            // A chart has no refusal path: its result is not read, and the removal pushes its own
            // event, so this case returns directly instead of reaching the shared ending.
            ZhenTuCollect::Instance().UseZhenTuCard(item->ItemId(), false);
            if (!buyanduse) OnRemoveItemFromBag(item);
            return true;
        case EItemType::JinNang:
            if (!buyanduse) OnRemoveItemFromBagNoRefresh(item);
            used = JinNangCollect::Instance().Execute(item);
            if (used) PlaySound(AudioConst::Use_JinNang);
            break;
        default:
            return true;
    }
    if (used) {
        Push(EventEnum::OnRemoveItemFromBag);
        return true;
    }
    // No event was pushed for the early removal, so the return to the bag is silent too.
    if (!buyanduse) OnAddItemToBagNoRefresh(item);
    return false;
}

int32_t BattleManager::NextRefreshCount(const std::string& key)
{
    return RefreshCounter::Take(*refreshCount, key);
}

void BattleManager::LoadGuideConfig()
{
    // Dropped first, so outside the tutorial the dictionary has no value at all and lookups return
    // null. This also frees the old configs, so pointers obtained from GetConfig do not outlive a
    // reload.
    GuideConfigDic.reset();
    if (!GuideState::Running()) return;
    GuideConfigDic.emplace();
    for (const Table::GuidePeizhiCfg& row : Table::Rows<Table::TbGuidePeiZhi>()) {
        // A row whose type is not 1, 2 or 3 leaves this null and is still stored under its type,
        // which is why GetConfig tests each entry.
        std::unique_ptr<GuideConfigBase> config;
        if (row.Type == 3) config = std::make_unique<GuideConfigShop>(row.Id);
        if (row.Type == 2) config = std::make_unique<GuideConfigBattle>(row.Id);
        if (row.Type == 1) config = std::make_unique<GuideConfigLevel>(row.Id);
        (*GuideConfigDic)[row.Type].push_back(std::move(config));
    }
}

const GuideConfigBase* BattleManager::GetConfig(int32_t level, int32_t round, int32_t kind) const
{
    const auto* list = GetConfigList(kind);
    if (!list) return nullptr;
    for (const auto& config : *list) {
        // The first match in table order wins. The dictionary keeps ownership; the caller gets a
        // plain pointer.
        if (config && config->GetConfig(level, round)) return config.get();
    }
    return nullptr;
}

const std::vector<std::unique_ptr<GuideConfigBase>>* BattleManager::GetConfigList(int32_t kind) const
{
    if (!GuideConfigDic) return nullptr;
    const auto found = GuideConfigDic->find(kind);
    return found == GuideConfigDic->end() ? nullptr : &found->second;
}

void BattleManager::LoadNewbieConfig()
{
    // The panel is offered only outside the tutorial, at difficulty 1 or below, and while
    // NewbieConfig is unset.
    if (GuideState::Running() || DifficultyId > 1 || NewbieConfig) return;
    UIManager::Instance().Show(UIID::UINewbiePanel, {}, nullptr, true);
}
