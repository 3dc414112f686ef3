/*
 * Tracks which decrees a run has open and bought, and picks the one to offer. Start-up registers
 * the effects, reads the rows and then either restores the saved record or builds and stores a
 * first one. A purchase runs the effect, records the id and opens the next decree of the chain.
 * The offer is drawn from decrees that are open and not bought, using the level, the run seed and
 * a refresh counter.
 */
#include "content/decrees/ZhengLingCollect.h"

#include <algorithm>

#include "battle/run/BattleManager.h"
#include "battle/run/GuideConfig.h"
#include "battle/run/SeedCollect.h"
#include "config/TableLookup.h"
#include "content/families/RefreshCounter.h"
#include "content/families/SeededDraws.h"
#include "core/helpers/WeightUtils.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "core/save/records/ZhengLingSaveData.h"
#include "ui/panels/UIManager.h"

namespace {

// Passed over at level 1, round 2 unless nothing else of the drawn star is left.
constexpr int32_t kPassedOverAtFirstLevel = 27;

}  // namespace

// The order matters. A new run picks its open decrees from the list LoadConfig fills, and the
// tutorial purchase is refused unless the effects are registered and the decree is open. If the
// restored record already lists that purchase, it is not made again.
void ZhengLingCollect::Init()
{
    dicFunc = {};
    allZhengLings.clear();
    unlockZhengLingDic.Clear();
    buyZhengLings.clear();
    RegisterFunc();
    LoadConfig();
    LoadUnlockData();
    if (GuideState::Running()) BuyZhengLing(kGuideZhengLingId);
}

void ZhengLingCollect::Dispose()
{
    // Saved at shutdown because a purchase does not write the record itself.
    SaveData();
    dicFunc = {};
}

void ZhengLingCollect::LoadConfig()
{
    allZhengLings.clear();
    for (const Table::ZhengLingCfg& row : Table::Rows<Table::TbZhengLing>()) {
        if (row.Show == 1) allZhengLings.push_back(std::make_shared<ZhengLingData>(row.Id));
    }
}

// With a record, the open decrees are rebuilt from their ids and the bought ones executed again
// with the repeat flag set. Without one, the decrees whose own Unlock test passes become the open
// set.
void ZhengLingCollect::LoadUnlockData()
{
    unlockZhengLingDic.Clear();
    buyZhengLings.clear();
    PlayerDataManager& saves = PlayerDataManager::Instance();
    if (auto record = saves.LoadFromJsonEx<ZhengLingSaveData>(PlayerDataConst::ZhengLing)) {
        for (int32_t id : record->UnlockZhengLings) unlockZhengLingDic.Set(id, std::make_shared<ZhengLingData>(id));
        for (auto& entry : unlockZhengLingDic) entry.second->UnlockZhengLing();
        buyZhengLings = record->BuyZhengLings;
        // A temporary made from the id is enough, so a bought decree need not be among the saved
        // open ones.
        for (int32_t id : buyZhengLings) ZhengLingData(id).Excute(true);
        return;
    }
    for (const ZhengLingDataPtr& data : allZhengLings) {
        if (data->Unlock()) unlockZhengLingDic.Set(data->ZhengLingId(), data);
    }
    std::vector<int32_t> active;
    for (const auto& entry : unlockZhengLingDic) {
        if (entry.second->Active()) active.push_back(entry.first);
    }
    // This first record is what allows SaveData to write later, since it returns early without
    // one.
    saves.SaveByJsonEx(PlayerDataConst::ZhengLing, ZhengLingSaveData(active, buyZhengLings));
}

void ZhengLingCollect::SaveData()
{
    PlayerDataManager& saves = PlayerDataManager::Instance();
    // Without this check, shutting down after the record was removed would create it again, and
    // the next load would treat the run as a resumed one.
    if (!saves.HasRecord(PlayerDataConst::ZhengLing)) return;
    std::vector<int32_t> active;
    for (const auto& entry : unlockZhengLingDic) {
        if (entry.second && entry.second->Active()) active.push_back(entry.first);
    }
    saves.SaveByJsonEx(PlayerDataConst::ZhengLing, ZhengLingSaveData(active, buyZhengLings));
}

bool ZhengLingCollect::CanBuyZhengLing(int32_t zhengLingId) const
{
    if (HadBuyZhengLing(zhengLingId)) {
        UIManager::Instance().ShowMessage("政令已购买!");
        return false;
    }
    const ZhengLingDataPtr* data = unlockZhengLingDic.Find(zhengLingId);
    // Covers a decree that is not open, an empty entry and an id without a row; the row is read
    // just below.
    if (!data || !*data || !(*data)->Cfg()) return false;
    // A decree whose effect is not built would be paid for and do nothing.
    if (!dicFunc.Contains((*data)->Cfg()->Function)) {
        RyxDebug::LogError("政令效果未注册：" + (*data)->Cfg()->Function + " (id " + std::to_string(zhengLingId) + ")");
        return false;
    }
    return true;
}

bool ZhengLingCollect::BuyZhengLing(int32_t zhengLingId)
{
    if (!CanBuyZhengLing(zhengLingId)) return false;
    // Holds its own pointer, because opening the next decree adds to the same map while this one
    // is still in use.
    const ZhengLingDataPtr data = *unlockZhengLingDic.Find(zhengLingId);
    // The effect runs before the id is recorded, so during it HadBuyZhengLing still answers false
    // for this decree. The callback comes last and sees both the purchase and the newly opened
    // decree.
    data->Buy();
    buyZhengLings.push_back(zhengLingId);
    UnlockAndAddNewZhengLing(*data);
    if (OnBuyZhengLing) OnBuyZhengLing(zhengLingId);
    return true;
}

bool ZhengLingCollect::ExecuteZhengLing(const std::string& funcName, const std::string& param, bool reTrigger)
{
    const ZhengLingExecuteHandle* effect = dicFunc.Find(funcName);
    if (!effect) return false;
    (*effect)(param, reTrigger);
    return true;
}

void ZhengLingCollect::UnlockAndAddNewZhengLing(const ZhengLingData& data)
{
    const int32_t next = data.Cfg() ? data.Cfg()->Unlock : 0;
    // 0 ends the chain. A decree that is already open keeps its present object and state.
    if (next == 0 || unlockZhengLingDic.Contains(next)) return;
    auto chained = std::make_shared<ZhengLingData>(next);
    // A row that is missing or not shown stays closed, matching the filter in LoadConfig.
    if (!chained->Cfg() || chained->Cfg()->Show != 1) return;
    chained->UnlockZhengLing();
    unlockZhengLingDic.Set(next, std::move(chained));
}

bool ZhengLingCollect::HadBuyZhengLing(int32_t zhengLingId) const
{
    return std::find(buyZhengLings.begin(), buyZhengLings.end(), zhengLingId) != buyZhengLings.end();
}

// The order depends on the generator and on the order of the open map, so the same offer needs
// both to be the same.
std::vector<ZhengLingDataPtr> ZhengLingCollect::GetRandomZhenlingList(engine::Random& random) const
{
    std::vector<ZhengLingDataPtr> open;
    for (const auto& entry : unlockZhengLingDic) {
        if (!HadBuyZhengLing(entry.first)) open.push_back(entry.second);
    }
    return SeededDraws::InsertionShuffle(open, random);
}

int32_t ZhengLingCollect::GetRefreshCount(int32_t round, const std::string& site) const
{
    return RefreshCounter::Take(RefreshCounter::ZhengLingKey(round, site));
}

int32_t ZhengLingCollect::CreateZhengLing()
{
    const BattleManager& run = BattleManager::Instance();
    const int32_t level = run.Level;
    // Read once and used for both the shuffle seed and the star draw, so the two belong to the
    // same refresh.
    const int32_t counter = GetRefreshCount(level, "CreateZhengLing");
    engine::Random random(SeedCollect::Instance().getRandomSeed(level, DrawSite::ZhengLing, counter));
    const std::vector<ZhengLingDataPtr> list = GetRandomZhenlingList(random);
    if (list.empty()) return 0;
    // Weight rows are keyed by level plus 10000, so level 3 reads row 10003. Without a row nothing
    // is offered.
    const auto* weights = Table::Find<Table::TbLevelZhenLing>(level + 10000);
    if (!weights) {
        RyxDebug::Log("获取JinNang数据为空 id:" + std::to_string(level), RyxDebug::COLOR::RED);
        return 0;
    }
    RyxDebug::Log("获取JinNang数据 star", RyxDebug::COLOR::GREEN);
    const std::vector<int32_t> stars =
        WeightUtils::getWeightIds(weights->Weight, 1, level, Site(DrawSite::ZhengLing), counter);
    // Falls back to star 1 when the weighted draw returns nothing.
    const int32_t star = stars.empty() ? 1 : stars.front();

    const bool passOver27 = level == 1 && run.Round == 2;
    ZhengLingDataPtr chosen;
    ZhengLingDataPtr remembered;
    // Takes the first decree of the drawn star in shuffled order, so the shuffle decides among
    // equals.
    for (const ZhengLingDataPtr& data : list) {
        if (!data->Cfg() || data->Cfg()->Star != star) continue;
        if (passOver27 && data->ZhengLingId() == kPassedOverAtFirstLevel) {
            // Set aside and not dropped, so it can still be offered if it is the only one with
            // that star.
            if (!remembered) remembered = data;
            continue;
        }
        chosen = data;
        break;
    }
    // If no decree has the drawn star, the first of the shuffled list is offered whatever its
    // star, so a list that is not empty always yields an id at this point.
    if (!chosen) chosen = remembered ? remembered : list.front();
    RyxDebug::Log("生成政令 : " + std::to_string(chosen->ZhengLingId()));
    return chosen->ZhengLingId();
}
