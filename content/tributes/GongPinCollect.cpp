/*
 * Keeps the tributes a run owns and lays out which tribute each round of the level grid offers.
 * Gaining one puts its id in gongPinList, and its effect, looked up by the row's Skill, runs at
 * once or waits for a later GongPinSkill call; a fired tribute usually leaves the list. Init must
 * come first, as it registers the effects and restores the list, and list changes reach the save
 * only through SaveData or Dispose. The grid comes from one seeded random stream, so the order of
 * its draws is part of the result.
 */
#include "content/tributes/GongPinCollect.h"

#include <algorithm>

#include "battle/hands/GameCore.h"
#include "battle/levels/LevelCollect.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "battle/run/GuideConfig.h"
#include "battle/run/SeedCollect.h"
#include "config/TableLookup.h"
#include "content/families/SeededDraws.h"
#include "core/codecs/DelimitedText.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "core/save/records/GongPinSaveData.h"

namespace {

constexpr int32_t kGridLevels = 20;
constexpr int32_t kHighestStar = 24;

// Types tested here fire inside AddGongPin; the others are just added to the list there. An
// Immediately tribute is used up by firing, a ShopHero one fires and stays owned.
bool FiresOnGain(GongPinEnum type)
{
    return type == GongPinEnum::Immediately || type == GongPinEnum::ShopHero;
}

// Pack tributes that the doubling tribute opens once more when the pack plane closes.
bool OpensAPack(int32_t id)
{
    // A new pack tribute has to be listed here by id, or its doubled copy is never queued in
    // tmpPackageList.
    return id == 10 || id == 11 || id == 12 || id == 13 || id == 16;
}

// Takes out the first match only, so other copies of the same id stay owned; an absent id changes
// nothing.
void RemoveOne(std::vector<int32_t>& ids, int32_t id)
{
    if (auto found = std::find(ids.begin(), ids.end(), id); found != ids.end()) ids.erase(found);
}

std::string FormatOne(std::string text, const std::string& value)
{
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

void GongPinCollect::Init()
{
    // Init can run again after Dispose, while the effects need registering only once.
    if (!built) {
        RegisterSkills();
        built = true;
    }
    gongPinList.clear();
    tmpPackageList.clear();
    PlayerDataManager& saves = PlayerDataManager::Instance();
    if (auto record = saves.LoadFromJsonEx<GongPinSaveData>(PlayerDataConst::LabelSaveData)) {
        // Restored as owned, not gained again: gaining would fire the immediate ones a second time.
        gongPinList = record->LabelList;
        return;
    }
    // SaveData writes only over an existing record, so without this empty one the run's tributes
    // would never be saved.
    saves.SaveByJsonEx(PlayerDataConst::LabelSaveData, GongPinSaveData{});
}

void GongPinCollect::Dispose()
{
    // Has to come before the clear, or an empty list would be stored.
    SaveData();
    gongPinList.clear();
}

void GongPinCollect::SaveData()
{
    PlayerDataManager& saves = PlayerDataManager::Instance();
    if (!saves.HasRecord(PlayerDataConst::LabelSaveData)) return;
    saves.SaveByJsonEx(PlayerDataConst::LabelSaveData, GongPinSaveData{gongPinList});
}

const Table::GongPinCfg* GongPinCollect::GetGongPinCard(int32_t id) const
{
    if (id == 0) {
        RyxDebug::LogError("贡品Id不对");
        return nullptr;
    }
    return Table::Find<Table::TbGongPin>(id);
}

void GongPinCollect::AddGongPin(int32_t id)
{
    // Added before firing, because GongPinSkill removes the used copy from this list. An id
    // without a row is still added but fires nothing.
    gongPinList.push_back(id);
    const Table::GongPinCfg* row = GetGongPinCard(id);
    if (row && FiresOnGain(row->EventType)) GongPinSkill(id);
    // Tribute 9 and the doubling tribute itself are never doubled, and leave a held doubling
    // tribute in place.
    const bool doubled =
        id != 9 && id != kDoubling && std::find(gongPinList.begin(), gongPinList.end(), kDoubling) != gongPinList.end();
    if (!doubled) return;
    // Removed before the recursive call, which would otherwise find it again and never end. Each
    // doubling tribute held adds one more copy: with two of them, gaining id 7 runs AddGongPin for
    // it three times.
    RemoveOne(gongPinList, kDoubling);
    AddGongPin(id);
    if (OpensAPack(id)) tmpPackageList.push_back(id);
}

void GongPinCollect::RemoveGongPin(int32_t id)
{
    RemoveOne(gongPinList, id);
}

void GongPinCollect::GongPinSkill(int32_t id)
{
    const Table::GongPinCfg* row = GetGongPinCard(id);
    const GongPinSkilllHandle* skill = row ? gongPinSkillDic.Find(row->Skill) : nullptr;
    if (!skill) return;
    (*skill)();
    RyxDebug::Log("贡品触发技能：" + std::to_string(id));
    // Removed by value after the effect has run, so no iterator into the list is held while the
    // effect may change it. A tribute without a registered effect returned earlier and stays
    // owned.
    if (row->EventType != GongPinEnum::ShopHero && id != kDoubling) RemoveOne(gongPinList, id);
}

// Replays one queued pack tribute per call, oldest first. The id is copied before the call, and
// since it sits at the front, RemoveOne drops exactly that entry.
void GongPinCollect::CopyPackGongPin()
{
    if (tmpPackageList.empty()) return;
    const int32_t id = tmpPackageList.front();
    GongPinSkill(id);
    RemoveOne(tmpPackageList, id);
}

std::string GongPinCollect::GongPinDes(int32_t id) const
{
    // Looked up directly rather than through GetGongPinCard, which would log a second error for id
    // 0.
    const Table::GongPinCfg* row = id == 0 ? nullptr : Table::Find<Table::TbGongPin>(id);
    if (!row) {
        RyxDebug::LogError("贡品Id报错");
        return "";
    }
    const BattleManager& run = BattleManager::Instance();
    switch (id) {
        case 14:
            return FormatOne(row->LabelDes, std::to_string(std::min(gongPinCionMax, run.AllPlayCount)));
        case 15:
            return FormatOne(row->LabelDes, std::to_string(std::min(gongPinCionMax, run.AllRemainFoldCount)));
        case 22:
            // With a JumpRoundCount of 2 the text shows 15.
            return FormatOne(row->LabelDes, std::to_string(run.JumpRoundCount * 5 + 5));
        case 23:
            return FormatOne(row->LabelDes, GameCore::CardTypeMap(run.MaxCardType()));
        default:
            return row->LabelDes;
    }
}

// Uses up the first weapon tribute in owned order: a list of 5, 3 gives weapon 5 and leaves 3 for
// the next hero. False means nothing was armed or spent.
bool GongPinCollect::GongPinHeroAddWeapon(const HeroInfoPtr& hero)
{
    if (!hero) return false;
    for (auto it = gongPinList.begin(); it != gongPinList.end(); ++it) {
        int32_t weapon = 0;
        switch (*it) {
            case 3:
                weapon = 7;
                break;
            case 4:
                weapon = 8;
                break;
            case 5:
                weapon = 5;
                break;
            case 6:
                weapon = 6;
                break;
            default:
                continue;
        }
        hero->SetWeaponId(weapon);
        // The erase invalidates the iterator, so the loop has to end here.
        gongPinList.erase(it);
        return true;
    }
    return false;
}

void GongPinCollect::RandomGongPinLevel(int32_t count)
{
    SeedCollect& seeds = SeedCollect::Instance();
    engine::Random random(seeds.getRandomSeed(0, DrawSite::RunStart, 0));
    gongPinWeight.clear();
    // Draws until count different values are held, so count must not exceed the number of values
    // Range can give, or the loop never ends.
    while (static_cast<int32_t>(gongPinWeight.size()) < count) {
        const int32_t value = random.Range(0, 100);
        if (std::find(gongPinWeight.begin(), gongPinWeight.end(), value) == gongPinWeight.end())
            gongPinWeight.push_back(value);
    }
    const auto& weights = LevelCollect::GetLevelGongPinListByLevel(seeds.SeedLevel());
    // Shuffled with the same generator after the weights; swapping the two steps would change the
    // grid for a given seed.
    std::vector<const Table::GongPinCfg*> shuffled = GetRandomGongPinList(random);
    const BattleManager& run = BattleManager::Instance();
    int32_t level = 1;
    int32_t column = 0;
    for (int32_t value : gongPinWeight) {
        if (level > kGridLevels || level > static_cast<int32_t>(LevelConfig::gongPinArr.size())) break;
        // Rounds run on across the three columns: level 2, column 0 is round 4. The draw comes
        // before the guide's override, so a fallback pick leaves the shared pool even when the
        // guide replaces it.
        int32_t entry = GetGongPinIdByWeight(weights, shuffled, value, (level - 1) * 3 + column + 1);
        const GuideConfigBase* guide = run.GetConfig(level, column + 1, 1);
        if (guide && guide->Cfg && guide->Cfg->Gongpin > 0) entry = guide->Cfg->Gongpin;
        LevelConfig::gongPinArr[static_cast<size_t>(level - 1)][static_cast<size_t>(column)] = entry;
        if (++column == 3) {
            column = 0;
            ++level;
        }
    }
}

std::vector<const Table::GongPinCfg*> GongPinCollect::GetRandomGongPinList(engine::Random& random) const
{
    return SeededDraws::InsertionShuffle(SeededDraws::RowsOf<Table::TbGongPin>(), random);
}

// Turns a weight into a star by running totals, then into a tribute. With "1:30|2:50" the bands
// are 0 to 29 and 30 to 79, so weight 45 gives star 2; a weight outside the bands leaves star 0.
int32_t GongPinCollect::GetGongPinIdByWeight(const std::vector<const Table::LevelGongPinCfg*>& weights,
                                             std::vector<const Table::GongPinCfg*>& shuffled, int32_t weight,
                                             int32_t roundNumber) const
{
    int32_t star = 0;
    for (const Table::LevelGongPinCfg* row : weights) {
        if (!row || row->Round != roundNumber) continue;
        int32_t sum = 0;
        for (std::string_view pair : DelimitedText::Split(row->Weight, '|')) {
            const auto fields = DelimitedText::ParseInt32Fields(DelimitedText::Split(pair, ':'));
            if (!fields || fields->size() < 2) continue;
            const int32_t before = sum;
            sum += (*fields)[1];
            if (weight >= before && weight < sum) {
                star = (*fields)[0];
                break;
            }
        }
    }
    const int32_t id = getGongPinId(shuffled, star);
    if (id != -1) return id;
    // Stepping down from the top finds the highest star left: with stars 5 and 3 in the pool,
    // nothing matches until 5. Such a pick is erased from the pool, unlike an exact star match,
    // which can repeat in later rounds.
    for (int32_t fallback = kHighestStar; fallback >= 1; --fallback) {
        const int32_t found = getGongPinIdBiggerThanLevel(shuffled, fallback);
        if (found != -1) return found;
    }
    return -1;
}

int32_t GongPinCollect::getGongPinId(const std::vector<const Table::GongPinCfg*>& shuffled, int32_t star)
{
    for (const Table::GongPinCfg* row : shuffled) {
        if (row && row->Star == star) return row->Id;
    }
    return -1;
}

int32_t GongPinCollect::getGongPinIdBiggerThanLevel(std::vector<const Table::GongPinCfg*>& shuffled, int32_t star)
{
    for (auto it = shuffled.begin(); it != shuffled.end(); ++it) {
        if (*it && (*it)->Star >= star) {
            const int32_t id = (*it)->Id;
            shuffled.erase(it);
            return id;
        }
    }
    return -1;
}

void GongPinCollect::SetGuideGongPing(int32_t stage, int32_t level, int32_t id)
{
    // Stage and level count from 1, so stage 2, level 3 writes row 1, column 2; anything outside
    // the grid is ignored.
    if (stage < 1 || stage > static_cast<int32_t>(LevelConfig::gongPinArr.size()) || level < 1 || level > 3) return;
    LevelConfig::gongPinArr[static_cast<size_t>(stage - 1)][static_cast<size_t>(level - 1)] = id;
}
