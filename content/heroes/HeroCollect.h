#pragma once
// The run's hero roster: the heroes owned in the current run, left to right, the hero slots, the hero
// prices, and the dispatch of hero effects by the handler names of the hero rows.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/fight/RoundData.h"
#include "config/ContentRecords.h"
#include "content/families/HandlerTable.h"
#include "content/heroes/HeroInfo.h"
#include "content/heroes/HeroSaveData.h"
#include "content/shop/ShopItem.h"
#include "core/singleton/Singleton.h"

class HeroCollect : public Singleton<HeroCollect> {
public:
    // As a rule a handler returns the context it was given, with gains and IsTakeEffect set.
    using SkillHandle = std::function<RoundDataPtr(RoundDataPtr)>;
    // The short text a hero card shows.
    using ShowSkillHandle = std::function<std::string(const HeroInfoPtr&)>;

    // Builds the handler tables unless the effect table exists (Dispose drops it).
    void Init() override;
    // Saves, disposes the hero run state and forgets the roster, the slots and the effect table.
    void Dispose() override;
    // Starts the run's roster: the camp's slots and a new stored record, or the stored heroes re-added
    // in order without hooks. A stored hero whose row is gone is dropped with an error line.
    void SetData();
    // Stores the roster and the slots as "HeroSaveData" while the run's record is stored.
    void SaveData();

    // The hero row; none with the error line "传入英雄Id不对，ID：" and the id.
    const Table::HeroCfg* GetHero(int32_t id) const;
    const std::vector<Table::HeroCfg>& GetHeroList() const;

    bool CanAddHero() const;
    // A hero carrying weapon 7, 14, 21, 28 or 35 may take one slot beyond the count.
    bool CanAddHero(const HeroInfoPtr& heroInfo) const;
    // Appends the hero (no free slot: the error dialog; the same object twice: nothing); with Trigger
    // its Buy hook and its weapon run.
    void AddHeroListId(const HeroInfoPtr& heroInfo, bool Trigger);
    // Its death line, weapon removal and removal handler run while it is still in the roster.
    void RemoveHeroListId(const HeroInfoPtr& heroInfo);
    bool HeroTableIdContains(int32_t tableId) const;
    // num may be negative.
    void SetHeroMaxNum(int32_t num);

    // The handler named by the hero row's Skill; the context comes back unchanged for a name without a
    // handler or a hero disabled for the fight. The caller has tested the moment's bit.
    RoundDataPtr HeroSkill(RoundDataPtr data) const;
    // Runs the owned heroes whose row holds the moment, in roster order as it was before the first acts
    // (a hook may change the roster), and shows those that took effect (HeroCardScoreShow); their
    // results.
    std::vector<RoundDataPtr> RunMoment(MagicEventEnum moment, const CardPtr& card = nullptr);
    void InvalidHero(const HeroInfoPtr& heroInfo) const;
    std::string HeroShowSkill(const HeroInfoPtr& heroInfo) const;
    void UseZhenTu(int32_t zhenTuId);

    int32_t GetBuyPice(const HeroInfo& heroInfo) const;
    int32_t GetFinalPrice(const HeroInfo& heroInfo) const;
    int32_t GetSellPrice(const HeroInfo& heroInfo) const;

    // Unseeded: up to count heroes not owned, of the star (any star but 6 when star is 0); fewer when
    // no more qualify. round, site and refresh are not used.
    std::vector<ShopItemPtr> GetCanBuyHeroItem(int32_t count, int32_t round, int32_t site, int32_t refresh,
                                               int32_t star) const;
    // All hero rows in the seeded insertion order of the seed.
    std::vector<const Table::HeroCfg*> GetRandomList(int32_t seed) const;

    // Rank 1 and the court cards, or every rank while ChangeElite holds.
    static bool isElite(int32_t rank);
    // Owned heroes whose row's Skill is the name.
    int32_t hasTwoSameHero(const std::string& skill) const;
    // The sell prices of the heroes left of the first SellRateHero hero (the whole roster without one).
    int32_t GetAllLeftSellMoney() const;

    const std::vector<HeroInfoPtr>& HeroCardList() const { return heroCardList; }

    std::vector<HeroInfoPtr> heroCardList;
    std::unique_ptr<HandlerTable<SkillHandle>> heroSkillDic;
    std::unique_ptr<HandlerTable<ShowSkillHandle>> showSkillDic;
    std::optional<::HeroSaveData> HeroSaveData;
    int32_t HeroCardMaxNum = 0;

private:
    bool Owns(const HeroInfoPtr& heroInfo) const;
};
