#pragma once
// The hero weapons: the table of weapon effects by name, giving a weapon to a hero, and running a
// weapon's effect on an effect context at the moments its row names (Add, Remove, PlayCardEnd).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/fight/RoundData.h"
#include "config/ContentRecords.h"
#include "content/heroes/HeroInfo.h"
#include "core/singleton/Singleton.h"

using WeaponSkilllHandle = std::function<RoundDataPtr(RoundDataPtr)>;

enum class WeaponType : int32_t { Null = 0, FuPian = 1, ShanBo = 2, LeiShe = 3, DuoCai = 4 };

class WeaponCollect : public Singleton<WeaponCollect> {
public:
    // Loads the record, then builds the effect table once per process.
    void Init() override;
    void Dispose() override { SaveData(); }

    void GetData();
    // Replaces the record only while one is stored.
    void SaveData();
    // The weapon row, or none with an error line.
    const Table::WeaponCfg* GetWeaponCfg(int32_t id) const;
    // Runs the weapon's effect when every moment bit of the record is among the row's moments; the
    // record comes back unchanged otherwise.
    RoundDataPtr WeaponSkill(int32_t id, RoundDataPtr data);
    // Gives the hero the weapon (0 takes it away), running the old one's Remove and the new one's Add.
    void HeroAddWeapon(const HeroInfoPtr& heroInfo, int32_t id, bool isImmediatelyRefresh);
    // "\n" + name + "：" + description of the hero's weapon; empty without one.
    std::string GetHeroWeaponDes(const HeroInfoPtr& heroInfo) const;

    const std::vector<int32_t>& NotMonopolizationList() const { return notMonopolizationList; }

private:
    std::optional<std::map<std::string, WeaponSkilllHandle>> weaponSkillDic;
    std::vector<int32_t> notMonopolizationList;
};
