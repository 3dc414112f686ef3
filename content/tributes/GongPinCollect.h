#pragma once
// The tributes of a run: the seeded grid of the tribute offered for skipping each round, the owned
// tributes (saved as "LabelSaveData"), the rules of gaining and firing them and their 24 effects.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/ContentRecords.h"
#include "config/LevelRecords.h"
#include "content/families/HandlerTable.h"
#include "content/heroes/HeroInfo.h"
#include "core/singleton/Singleton.h"
#include "engine/Random.h"

class GongPinCollect : public Singleton<GongPinCollect> {
public:
    using GongPinSkilllHandle = std::function<void()>;

    // The tribute that doubles the next one gained.
    static constexpr int32_t kDoubling = 18;

    // Builds the effects once; restores the owned list of a resumed run without firing anything.
    void Init() override;
    void Dispose() override;
    // Rewrites "LabelSaveData" when the run has one.
    void SaveData();

    const std::vector<int32_t>& GongPinList() const { return gongPinList; }
    void AddGongPin(int32_t id);
    // Removes one occurrence.
    void RemoveGongPin(int32_t id);
    void GongPinSkill(int32_t id);
    // Fires the first pack tribute queued by the doubling tribute.
    void CopyPackGongPin();
    // None for id 0 (logged) or a missing row.
    const Table::GongPinCfg* GetGongPinCard(int32_t id) const;
    std::string GongPinDes(int32_t id) const;
    // Arms the hero from the first weapon tribute owned, which is used up; false when none is owned.
    bool GongPinHeroAddWeapon(const HeroInfoPtr& hero);

    void RandomGongPinLevel(int32_t count);
    std::vector<const Table::GongPinCfg*> GetRandomGongPinList(engine::Random& random) const;
    int32_t GetGongPinIdByWeight(const std::vector<const Table::LevelGongPinCfg*>& weights,
                                 std::vector<const Table::GongPinCfg*>& shuffled, int32_t weight,
                                 int32_t roundNumber) const;
    // The first tribute of exactly that star; it stays in the list. -1 when none.
    static int32_t getGongPinId(const std::vector<const Table::GongPinCfg*>& shuffled, int32_t star);
    // The first tribute of at least that star, taken out of the list. -1 when none.
    static int32_t getGongPinIdBiggerThanLevel(std::vector<const Table::GongPinCfg*>& shuffled, int32_t star);
    // Sets the entry of level stage, round column level (counted from 1).
    static void SetGuideGongPing(int32_t stage, int32_t level, int32_t id);

    const std::vector<int32_t>& GongPinWeight() const { return gongPinWeight; }
    const std::vector<int32_t>& TmpPackageList() const { return tmpPackageList; }

    // The gold cap of the gold tributes.
    int32_t gongPinCionMax = 40;
    HandlerTable<GongPinSkilllHandle> gongPinSkillDic;
    // Owned ids in the order gained, repeats allowed; the fight walks it to fire its passes.
    std::vector<int32_t> gongPinList;

private:
    void RegisterSkills();

    bool built = false;
    std::vector<int32_t> gongPinWeight;  // distinct, in insertion order
    std::vector<int32_t> tmpPackageList;
};
