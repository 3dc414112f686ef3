/*
 * Runs weapon effects by looking up the skill name of a weapon's row in a map of functions that
 * Init fills. HeroAddWeapon and other callers pass a RoundData whose weaponEventEnum tells the
 * moment; WeaponSkill checks it against the row, and the effect changes that same record. Until
 * Init has run, no effect is found and records come back as they were.
 */
#include "battle/weapons/WeaponCollect.h"

#include "battle/weapons/HeroWeaponSaveData.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "content/heroes/HeroCollect.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"

namespace {
RoundDataPtr TenRate(RoundDataPtr data)
{
    data->CardTypeBaseRateGain += 10;
    data->IsWeaponEffect = true;
    return data;
}

RoundDataPtr Score50(RoundDataPtr data)
{
    data->CardTypeBaseScoreGain = WrappingAdd(data->CardTypeBaseScoreGain, 50);
    data->IsWeaponEffect = true;
    return data;
}

// Sets the gain to half of the running total, replacing any earlier gain: a RateTotal of 40 gives
// 600 / 10 - 40 = 20.
RoundDataPtr DoubleWeaponRate(RoundDataPtr data)
{
    data->CardTypeBaseRateGain = data->RateTotal * 15 / 10 - data->RateTotal;
    data->multipliRate = 1.5;
    data->weaponShowRate = 1.5;
    data->IsWeaponEffect = true;
    return data;
}

// Acts only when the moment is exactly Add or exactly Remove, so both calls must reach it for the
// 1 and the -1 to pair up.
RoundDataPtr HeroAddOne(RoundDataPtr data)
{
    if (data->weaponEventEnum == WeaponEventEnum::Add) HeroCollect::Instance().SetHeroMaxNum(1);
    if (data->weaponEventEnum == WeaponEventEnum::Remove) HeroCollect::Instance().SetHeroMaxNum(-1);
    return data;
}
}  // namespace

void WeaponCollect::Init()
{
    GetData();
    // The filled optional marks the tables as built, so a repeated Init only loads the record
    // again.
    if (weaponSkillDic) return;
    notMonopolizationList.clear();
    for (const Table::WeaponCfg& row : Table::Rows<Table::TbWeapon>()) {
        if (row.Monopolization == 0) notMonopolizationList.push_back(row.Id);
    }
    weaponSkillDic.emplace();
    (*weaponSkillDic)["TenRate"] = TenRate;
    (*weaponSkillDic)["Score50"] = Score50;
    (*weaponSkillDic)["DoubleWeaponRate"] = DoubleWeaponRate;
    (*weaponSkillDic)["HeroAddOne"] = HeroAddOne;
}

void WeaponCollect::GetData()
{
    PlayerDataManager& save = PlayerDataManager::Instance();
    if (!save.LoadFromJsonEx<HeroWeaponSaveData>(PlayerDataConst::HeroWeaponSaveData))
        save.SaveByJsonEx<HeroWeaponSaveData>(PlayerDataConst::HeroWeaponSaveData, nullptr);
}

void WeaponCollect::SaveData()
{
    PlayerDataManager& save = PlayerDataManager::Instance();
    // Without this check, Dispose would bring back a record that had been deleted in the meantime.
    if (!save.LoadFromJsonEx<HeroWeaponSaveData>(PlayerDataConst::HeroWeaponSaveData)) return;
    save.SaveByJsonEx(PlayerDataConst::HeroWeaponSaveData, HeroWeaponSaveData{});
}

const Table::WeaponCfg* WeaponCollect::GetWeaponCfg(int32_t id) const
{
    const Table::WeaponCfg* row = Table::Find<Table::TbWeapon>(id);
    if (!row) RyxDebug::LogError("获取武器Id 不对" + std::to_string(id));
    return row;
}

RoundDataPtr WeaponCollect::WeaponSkill(int32_t id, RoundDataPtr data)
{
    const Table::WeaponCfg* row = GetWeaponCfg(id);
    if (!row || !data) return data;
    const auto moments = static_cast<int32_t>(data->weaponEventEnum);
    // A bit of the moment that the row lacks stops the effect: with moment 1, a row of 3 gives 1 &
    // ~3 = 0 and runs, a row of 2 gives 1 and returns. A moment of 0 passes for every row.
    if ((moments & ~static_cast<int32_t>(row->EventType)) != 0) return data;
    RyxDebug::Log("装备" + std::to_string(id) + "触发技能");
    if (!weaponSkillDic) return data;
    const auto it = weaponSkillDic->find(row->Skill);
    return it == weaponSkillDic->end() ? data : it->second(data);
}

void WeaponCollect::HeroAddWeapon(const HeroInfoPtr& heroInfo, int32_t id, bool isImmediatelyRefresh)
{
    if (!heroInfo) return;
    // Remove has to run while weaponId still names the old weapon. Giving a hero the same weapon
    // again runs Remove and then Add, so a lasting effect is not counted twice.
    if (heroInfo->weaponId != 0) {
        auto data = std::make_shared<RoundData>();
        data->weaponEventEnum = WeaponEventEnum::Remove;
        WeaponSkill(heroInfo->weaponId, data);
    }
    heroInfo->weaponId = id;
    if (id != 0) {
        auto data = std::make_shared<RoundData>();
        data->weaponEventEnum = WeaponEventEnum::Add;
        WeaponSkill(id, data);
    }
    if (isImmediatelyRefresh) EventMgr::Instance().PushEvent(EventEnum::RefreshHeroCardArrange);
}

std::string WeaponCollect::GetHeroWeaponDes(const HeroInfoPtr& heroInfo) const
{
    if (!heroInfo || heroInfo->weaponId == 0) return {};
    // Looks the row up directly, so an unknown id yields an empty text without the error line of
    // GetWeaponCfg.
    const Table::WeaponCfg* row = Table::Find<Table::TbWeapon>(heroInfo->weaponId);
    return row ? "\n" + row->Name + "：" + row->MagicDes : std::string();
}
