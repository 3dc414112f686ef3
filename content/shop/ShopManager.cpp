/*
 * Holds the shop's state over a run: the decree on offer, the package row, the tavern row, the
 * refresh price and the discount. Init loads it or sets up a new run, EnterShop compares the
 * stored level and round with the run's to decide between keeping and redrawing the rows, and
 * SaveData writes it all back. Buying checks gold and room first, then delivers the item, takes
 * the offer out of its row and raises an event for the screens. Refreshing replaces the tavern row
 * only. Gold and the bag belong to BattleManager, heroes to HeroCollect and decrees to
 * ZhengLingCollect.
 */
#include "content/shop/ShopManager.h"

#include <algorithm>

#include "battle/fight/GameControl.h"
#include "battle/fight/RoundData.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/run/DifficultyManager.h"
#include "battle/run/GuideConfig.h"
#include "config/DataManager.h"
#include "config/TableLookup.h"
#include "content/decrees/ZhengLingCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/shop/PackageCollect.h"
#include "content/shop/ShopItemCodec.h"
#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/codecs/DelimitedText.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "core/save/records/ShopSaveData.h"
#include "engine/Preferences.h"
#include "ui/panels/UIManager.h"

namespace {

// Decrees that make every refresh 2 gold cheaper.
constexpr int32_t kCheaperRefreshDecrees[] = {7, 8};

const Table::GameCfg* Settings()
{
    return Table::DataManager::Instance().GameConfig();
}

// Configured size plus the run's extra slots; without a configuration only the extra slots count.
int32_t BagRoom()
{
    const Table::GameCfg* settings = Settings();
    return (settings ? settings->BagMaxCount : 0) + BattleManager::Instance().bagAddCount;
}

bool BagHasRoom()
{
    return static_cast<int32_t>(BattleManager::Instance().LtBag.size()) < BagRoom();
}

// The kinds that take up a bag slot when bought, which is why only they are checked against the
// bag's room and removed from it on sale.
bool IsBagItem(EItemType type)
{
    return type == EItemType::JinNang || type == EItemType::ZhenTu;
}

// Takes the offer itself out of the row: two offers of one id and kind may differ.
void RemoveOffer(std::vector<ShopItemPtr>& row, const ShopItemPtr& item)
{
    if (auto found = std::find(row.begin(), row.end(), item); found != row.end()) row.erase(found);
}

// Goes through SetPriceRate so that a carried hero's own rate drops to 0 too; hero prices are read
// from the HeroInfo.
void MakeFree(std::vector<ShopItemPtr>& items)
{
    for (const ShopItemPtr& item : items)
        if (item) item->SetPriceRate(0);
}

// Accepts commas and colons alike: "3:5,8" gives 3, 5, 8. Fields that are not numbers are dropped.
// The text is taken by value because it is rewritten, and because the split views point into it
// during the loop.
std::vector<int32_t> GuideIds(std::string text)
{
    std::replace(text.begin(), text.end(), ',', ':');
    std::vector<int32_t> ids;
    for (std::string_view field : DelimitedText::Split(text, ':')) {
        if (auto id = DelimitedText::ParseInt32(field)) ids.push_back(*id);
    }
    return ids;
}

// Arguments go by position, so their order must match the ShopSaveData constructor.
// startCardPackFree and mustAddZhengLing are not part of the record; Init sets both to false.
ShopSaveData ToRecord(const ShopManager& shop)
{
    return ShopSaveData(shop.RefreshGold, shop.RefreshBossCnt, shop.RefreshBossPrice, shop.Discount,
                        ClassExtend::ItemToString(shop.BuyZhengLingItem), ClassExtend::ListToString(shop.LtPackage),
                        ClassExtend::ListToString(shop.LtPub), shop.CurLevelBossRefreshCnt, shop.RefreshTavernSum,
                        shop.SoldierBuyCount, shop.curLevel, shop.curRound, shop.refreshCount, shop.adLockPub);
}

}  // namespace

// Restores the saved shop, or sets up a fresh one if no record can be loaded. Every field of the
// record is assigned in both branches, so nothing from an earlier run carries over.
void ShopManager::Init()
{
    startCardPackFree = mustAddZhengLing = false;
    PlayerDataManager& saves = PlayerDataManager::Instance();
    if (auto record = saves.LoadFromJsonEx<ShopSaveData>(PlayerDataConst::ShopSaveData)) {
        RefreshGold = record->RefreshGold;
        RefreshBossCnt = record->RefreshBossCnt;
        RefreshBossPrice = record->RefreshBossPrice;
        Discount = record->Discount;
        BuyZhengLingItem = ClassExtend::StringToItem(record->BuyZhengLingItem);
        LtPackage = ClassExtend::StringToList(record->LtPackages);
        LtPub = ClassExtend::StringToList(record->LtPub);
        CurLevelBossRefreshCnt = record->CurLevelBossRefreshCnt;
        RefreshTavernSum = record->RefreshTavernSum;
        SoldierBuyCount = record->SoldierBuyCount;
        curLevel = record->CurLevel;
        curRound = record->CurRound;
        refreshCount = record->RefreshCount;
        adLockPub = record->AdLockPub;
    } else {
        const Table::GameCfg* settings = Settings();
        RefreshGold = settings ? std::max(settings->RefreshShopCoin, 0) : 0;
        RefreshBossCnt = -1;
        RefreshBossPrice = 0;
        Discount = 100;
        BuyZhengLingItem.reset();
        LtPackage.clear();
        LtPub.clear();
        CurLevelBossRefreshCnt = RefreshTavernSum = SoldierBuyCount = 0;
        // With a run at level 1 or above, 0 never matches, so the first EnterShop counts as a new
        // visit and draws everything.
        curLevel = 0;
        curRound = 1;
        refreshCount = 0;
        adLockPub = false;
        // Creates the record. SaveData only updates an existing one, so without this write a new
        // run's shop would not be saved by it.
        saves.SaveByJsonEx(PlayerDataConst::ShopSaveData, ToRecord(*this));
    }
    RyxDebug::Log("ShopManager 初始化");
}

void ShopManager::SaveData()
{
    PlayerDataManager& saves = PlayerDataManager::Instance();
    // Without a record nothing is written, so a late save cannot bring back one that has been
    // deleted.
    if (!saves.HasRecord(PlayerDataConst::ShopSaveData)) return;
    saves.SaveByJsonEx(PlayerDataConst::ShopSaveData, ToRecord(*this));
}

void ShopManager::Dispose()
{
    // Has to come before the resets, or the cleared values would replace the run's shop in the
    // record.
    SaveData();
    RefreshGold = 0;
    RefreshBossCnt = -1;
    RefreshBossPrice = 0;
    Discount = 0;
    BuyZhengLingItem.reset();
    LtPackage.clear();
    LtPub.clear();
    CurLevelBossRefreshCnt = RefreshTavernSum = SoldierBuyCount = 0;
    curLevel = curRound = refreshCount = 0;
    startCardPackFree = mustAddZhengLing = adLockPub = false;
}

// Appends to LtPackage without clearing it, so callers make sure that the row is empty first.
// itemIndex records the position drawn; it is not renumbered when an earlier package is bought.
void ShopManager::FillPackages()
{
    const Table::GameCfg* settings = Settings();
    const std::vector<int32_t> ids = PackageCollect::Instance().GetPackages(settings ? settings->BagMaxCount : 0);
    for (size_t i = 0; i < ids.size(); ++i) {
        auto item = std::make_shared<ShopItem>(ids[i], EItemType::Package);
        item->itemIndex = static_cast<int32_t>(i);
        item->SetPriceRate(startCardPackFree ? 0 : 1);
        LtPackage.push_back(std::move(item));
    }
}

// Returns a fresh tavern row without storing it, with every offer at rate 0 while
// startCardPackFree is set.
std::vector<ShopItemPtr> ShopManager::DrawPub()
{
    std::vector<ShopItemPtr> items = GetPubItems(refreshCount);
    if (startCardPackFree) MakeFree(items);
    return items;
}

// Opens a visit. Entering again in the same level and round keeps what is left of the rows and
// refills only an empty one; any other level or round redraws them. The decree follows the level
// alone, unless mustAddZhengLing asks for a new one.
void ShopManager::EnterShop()
{
    RyxDebug::Log("进入商店");
    const BattleManager& run = BattleManager::Instance();
    if (curLevel != run.Level || mustAddZhengLing) {
        const int32_t id = ZhengLingCollect::Instance().CreateZhengLing();
        // An id without a row leaves the current decree in place and mustAddZhengLing set, so the
        // request is still open at the next visit.
        if (Table::Find<Table::TbZhengLing>(id)) {
            BuyZhengLingItem = std::make_shared<ShopItem>(id, EItemType::ZhengLing);
            mustAddZhengLing = false;
        }
    }
    if (curLevel == run.Level && curRound == run.Round) {
        if (LtPackage.empty()) FillPackages();
        if (LtPub.empty()) LtPub = DrawPub();
    } else {
        LtPackage.clear();
        FillPackages();
        if (adLockPub) {
            // The lock lasts for one new visit: the kept row is used now, and the next redraw is a
            // normal one unless it is locked again.
            adLockPub = false;
            std::vector<ShopItemPtr> drawn = GetPubItems(refreshCount);
            // Only the gap is filled: with 2 offers kept and 5 drawn, the first 3 drawn are
            // appended. If the kept row is as long or longer, nothing is added, and the
            // subtraction is avoided because it would wrap in an unsigned type.
            const size_t missing = drawn.size() > LtPub.size() ? drawn.size() - LtPub.size() : 0;
            LtPub.insert(LtPub.end(), drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(missing));
            if (startCardPackFree) MakeFree(LtPub);
        } else {
            LtPub = DrawPub();
        }
        refreshCount = 0;
    }
    // Stored only now, since the comparisons above need the previous visit's level and round.
    curLevel = run.Level;
    curRound = run.Round;
    // Comes after the normal draw so that a guide's fixed offers replace it.
    ApplyGuideShop();
    // Cleared only after both rows are drawn, as both read it; the free offers last for this one
    // entry.
    startCardPackFree = false;
    refreshCount = 0;
}

void ShopManager::ApplyGuideShop()
{
    const BattleManager& run = BattleManager::Instance();
    const GuideConfigBase* guide = run.GetConfig(run.Level, run.Round, 3);
    // Without a guide entry for this level and round, the drawn offers stay as they are.
    if (!guide || !guide->Cfg) return;
    BuyZhengLingItem = std::make_shared<ShopItem>(guide->Cfg->ZhengLing, EItemType::ZhengLing);
    RyxDebug::Log("设置新手引导配置商店政令数据 : ZhengLingId = " + std::to_string(guide->Cfg->ZhengLing));
    LtPackage.clear();
    for (int32_t id : GuideIds(guide->Cfg->Package)) {
        RyxDebug::Log("设置新手引导配置商店礼盒数据 : PackageId = " + std::to_string(id));
        LtPackage.push_back(std::make_shared<ShopItem>(id, EItemType::ZhenTu));
    }
    LtPub.clear();
    for (int32_t id : GuideIds(guide->Cfg->Pub)) {
        RyxDebug::Log("设置新手引导配置商店酒馆英雄数据 : HeroId = " + std::to_string(id));
        auto item = std::make_shared<ShopItem>(id, EItemType::Hero);
        // Hero offers need their HeroInfo attached: without it the price would be 0 and name, icon
        // and text would be empty.
        item->heroInfo = std::make_shared<HeroInfo>(id);
        LtPub.push_back(std::move(item));
    }
}

void ShopManager::RefreshShop(bool isAd)
{
    if (!isAd) {
        // Pays the current price before raising it: at 5 the player pays 5 and the next refresh
        // costs 6. A refresh by ad skips both steps but still counts in the two counters below.
        BattleManager::Instance().AddCurrentTotalGold(-RefreshGold, false);
        AddRefreshGold(1);
    }
    // Raised before the draw, so GetPubItems receives 1 for the first refresh of a visit.
    refreshCount += 1;
    RefreshTavernSum += 1;
    LtPub = GetPubItems(refreshCount);
    EventMgr::Instance().PushEvent(EventEnum::OnShopRefresh);
}

// Run before any gold is taken, so a refused purchase costs nothing. A full bag or roster is
// reported to the player here; a refused decree returns without a message from this method.
bool ShopManager::CanDeliver(ESourceType source, const ShopItem& item) const
{
    UIManager& ui = UIManager::Instance();
    if (IsBagItem(item.ItemType()) && !BagHasRoom()) {
        ui.ShowMessage("背包已满!");
        return false;
    }
    if (item.ItemType() == EItemType::Hero && !HeroCollect::Instance().CanAddHero(item.heroInfo)) {
        ui.ShowMessage("英雄数量达到上限!");
        return false;
    }
    if (source == ESourceType::ZhengLing && !ZhengLingCollect::Instance().CanBuyZhengLing(item.ItemId())) return false;
    return true;
}

// The offer is taken by value, so this copy keeps it alive after its row lets go of it; delivery
// and the final event still read it. With isAd set, both the gold check and the payment are
// skipped, but the room checks still apply.
bool ShopManager::BuyItem(ESourceType eSourceType, ShopItemPtr item, bool isAd)
{
    if (!item) return false;
    BattleManager& run = BattleManager::Instance();
    // Read once, so the amount checked is the amount paid.
    const int32_t price = item->FinalPrice();
    if (!isAd && run.CurrentTotalGold < price) {
        UIManager::Instance().ShowMessage("金币不足!");
        return false;
    }
    if (!CanDeliver(eSourceType, *item)) return false;
    if (!isAd) run.AddCurrentTotalGold(-price, false);
    switch (eSourceType) {
        case ESourceType::Pub:
            RemoveOffer(LtPub, item);
            if (item->ItemType() == EItemType::Hero) {
                HeroCollect::Instance().AddHeroListId(item->heroInfo, true);
            } else if (IsBagItem(item->ItemType())) {
                run.OnAddItemToBag(item);
            } else if (item->ItemType() == EItemType::Solider && item->soliderCard) {
                // A soldier goes to the run's cards and not to the bag, and only if the offer
                // carries its card.
                GameCore::Instance().AddCardInAllCard(item->soliderCard, false);
            }
            break;
        case ESourceType::BaiHuo:
            RemoveOffer(LtPackage, item);
            if (IsBagItem(item->ItemType())) {
                run.OnAddItemToBag(item);
            } else if (item->ItemType() == EItemType::Package) {
                RyxDebug::Log("打开item展示：" + std::to_string(item->ItemId()) + "，索引" +
                              std::to_string(item->itemIndex));
                if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect(AudioConst::Open_Card_Box);
                // Buying a package delivers no item here; the event passes on its id and index so
                // that its contents can be shown.
                EventMgr::Instance().PushEvent(EventEnum::RefreshPackagePlane,
                                               engine::Args::Of(item->ItemId(), item->itemIndex, ESourceType::BaiHuo));
            }
            break;
        case ESourceType::ZhengLing:
            // BuyZhengLing runs before the slot is emptied. Emptying it also keeps the same decree
            // from being bought twice.
            ZhengLingCollect::Instance().BuyZhengLing(item->ItemId());
            BuyZhengLingItem.reset();
            break;
        default:
            break;
    }
    EventMgr::Instance().PushEvent(EventEnum::OnShopBuy, engine::Args::Of(eSourceType, item));
    return true;
}

// Buys an offer and uses it at once, so no bag slot is needed and room in the bag is not checked.
bool ShopManager::BuyAndUseItem(ESourceType eSourceType, ShopItemPtr item)
{
    if (!item) return false;
    BattleManager& run = BattleManager::Instance();
    const int32_t price = item->FinalPrice();
    if (run.CurrentTotalGold < price) {
        UIManager::Instance().ShowMessage("金币不足!");
        return false;
    }
    if (item->ItemType() == EItemType::Hero && !HeroCollect::Instance().CanAddHero(item->heroInfo)) {
        UIManager::Instance().ShowMessage("英雄数量达到上限!");
        return false;
    }
    // Use comes before payment: if it fails, neither the gold nor the row changes. The price was
    // read earlier, so an effect of the item cannot change what it costs.
    if (!run.UsetItem(item, true)) return false;
    run.AddCurrentTotalGold(-price, false);
    if (eSourceType == ESourceType::Pub) RemoveOffer(LtPub, item);
    if (eSourceType == ESourceType::BaiHuo) RemoveOffer(LtPackage, item);
    EventMgr::Instance().PushEvent(EventEnum::OnShopBuy, engine::Args::Of(eSourceType, item));
    return true;
}

// Sells a bag item or a hero for its SellPrice. The price is read first, before the hero's sell
// skill or its removal can affect it. Both early returns in the hero branch leave the gold
// untouched.
void ShopManager::SellItem(ShopItemPtr item)
{
    if (!item) return;
    BattleManager& run = BattleManager::Instance();
    const int32_t price = item->SellPrice();
    if (IsBagItem(item->ItemType())) {
        run.OnRemoveItemFromBag(item);
    } else if (item->ItemType() == EItemType::Hero) {
        const HeroInfoPtr& hero = item->heroInfo;
        if (!hero) return;
        if (hero->HeroType == static_cast<int32_t>(EHeroType::Forever)) {
            UIManager::Instance().ShowMessage("永恒英雄不能出售!");
            return;
        }
        HeroCollect& heroes = HeroCollect::Instance();
        const Table::HeroCfg* row = heroes.GetHero(hero->tableId);
        // EventType is a set of bits, so a hero with several moments still matches as long as the
        // Sell bit is among them.
        if (row && (static_cast<int32_t>(row->EventType) & static_cast<int32_t>(MagicEventEnum::Sell)) != 0) {
            auto data = std::make_shared<RoundData>();
            data->EvenType = MagicEventEnum::Sell;
            data->heroInfo = hero;
            // Fires while the hero is still in the line-up; the removal follows.
            heroes.HeroSkill(data);
        }
        heroes.RemoveHeroListId(hero);
        HeroData& state = HeroData::Instance();
        // A negative rate is left alone; from 0 upwards each hero sold adds 4, so 8 becomes 12.
        if (state.SellHeroRate >= 0) state.SellHeroRate += 4;
        // Moved out and cleared before the loop, so a hero queued while others join does not
        // disturb the walk and stays queued. They join after the removal, when the sold hero no
        // longer takes up a place.
        const std::vector<HeroInfoPtr> queued = std::move(state.HeroAddList);
        state.HeroAddList.clear();
        for (const HeroInfoPtr& joining : queued) heroes.AddHeroListId(joining, true);
        GameControl* fight = GameControl::Current();
        // There may be no current fight. The flag works once: the first hero sold clears it, in
        // memory and in the preferences, and lifts the weakening from all listed cards.
        if (fight && fight->saleHeroReplyCard) {
            fight->saleHeroReplyCard = false;
            engine::Preferences::SetInt("saleHeroReplyCard", 0);
            fight->weakenCardList.clear();
            EventMgr::Instance().PushEvent(EventEnum::RefreshSoldierShow);
        }
    }
    run.AddCurrentTotalGold(price, true);
}

// Adds one package to the end of the current row at the normal rate, or nothing if none can be
// drawn.
void ShopManager::AddPackageSlotGetNewItem()
{
    const std::vector<int32_t> ids = PackageCollect::Instance().GetPackages(1);
    if (ids.empty()) return;
    auto item = std::make_shared<ShopItem>(ids.front(), EItemType::Package);
    LtPackage.push_back(std::move(item));
}

// Not a silent query: a full bag also shows the player a message, so it suits an actual attempt to
// add something.
bool ShopManager::CanAddBaiHuo() const
{
    if (BagHasRoom()) return true;
    UIManager::Instance().ShowMessage("背包已满！");
    return false;
}

void ShopManager::SetRefreshGold(int32_t value, bool isTempChange)
{
    RefreshGold = std::max(value, 0);
    // A temporary price is taken as given; only a lasting one gets the decree reductions.
    if (isTempChange) return;
    // Each owned decree takes off 2 and stops at 0: with both owned, 5 goes to 3 and then 1, while
    // 3 goes to 1 and then 0.
    for (int32_t decree : kCheaperRefreshDecrees) {
        if (ZhengLingCollect::Instance().HadBuyZhengLing(decree)) RefreshGold = std::max(RefreshGold - 2, 0);
    }
}

// A change relative to the current price, with no decree reduction applied again. A negative value
// lowers it, but not below 0.
void ShopManager::AddRefreshGold(int32_t value)
{
    RefreshGold = std::max(RefreshGold + value, 0);
}

void ShopManager::SetDiscount(int32_t value)
{
    RyxDebug::Log("折扣 = " + std::to_string(value));
    // The argument is the percentage taken off, while the field holds the percentage still paid:
    // 20 stores 80, and 0 restores the full price. ShopItem::FinalPrice multiplies by the field.
    Discount = 100 - value;
    EventMgr::Instance().PushEvent(EventEnum::OnDiscount);
}

// True while this player's stored game count is 0 and the run is on difficulty 1. The key starts
// with the player id, as in "42GameCnt", so players on one device are counted apart; a key not yet
// stored reads as 0.
bool ShopManager::GuideLevel() const
{
    const std::string key = std::to_string(PlayerDataManager::Instance().GetUserSaveData().PlayerId) + "GameCnt";
    return engine::Preferences::GetInt(key, 0) == 0 && BattleManager::Instance().DifficultyId == 1;
}
