#pragma once
// The level bosses of a run, drawn once from the run seed and kept in the run record as text, the city
// defence of every fight, and the boss abilities that a defender runs at the fight's two moments.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/hands/PlayCardTypeEnum.h"
#include "config/ContentRecords.h"
#include "config/LevelRecords.h"
#include "content/families/HandlerTable.h"
#include "core/codecs/OrderedSet.h"
#include "core/singleton/Singleton.h"
#include "engine/BigInteger.h"
#include "engine/Random.h"

class BossCollect : public Singleton<BossCollect> {
public:
    using BossSkilllHandle = std::function<void()>;

    // Builds the ability table unless it exists.
    void Init() override;
    void Dispose() override {}
    void Update() override {}

    // Draws or restores the level bosses, applies the tutorial's bosses, then asks the run screen seam
    // for the run screen; the tutorial's first panel follows once it is up.
    void InitBossLevel();
    // The seeded draw of count level bosses, or the grid restored from levelBossStr when that is not
    // empty. Starts from the grid's built-in form; cached text that does not read as 26 rows of 3 ids is
    // reported and drawn afresh.
    void RandomBossLevel(int32_t count);
    // Fills the grid from levelBossStr; false (grid untouched) when the text is malformed. A cell whose
    // boss row is gone keeps the built-in id, with an error line.
    bool ReadBossId();
    void CacheBossId();
    // A seeded id from 3 to the number of boss rows as the boss of that level, then re-caches.
    void ResetBoss(int32_t level, int32_t site, int32_t refresh);
    // The boss of level stage; level is not used.
    void SetGuideBoss(int32_t stage, int32_t level, int32_t bossId);
    // The level's boss (third round); 0 with an error line outside levels 1 to 26.
    int32_t GetBoss(int32_t level) const;
    const std::vector<Table::BossCardCfg>& GetBossList() const;
    const Table::BossCardCfg* GetBossCard(int32_t id) const;
    // All boss rows in the insertion order drawn from the generator, whose sequence goes on.
    std::vector<const Table::BossCardCfg*> GetRandomBossList(engine::Random& random) const;
    // One level boss of level number n for the draw value weight; the boss found leaves the list.
    int32_t GetBossIdByWeight(const std::vector<const Table::LevelBossCfg*>& weightRows,
                              std::vector<const Table::BossCardCfg*>& shuffled, int32_t weight, int32_t n) const;
    static int32_t getBossId(std::vector<const Table::BossCardCfg*>& shuffled, int32_t level);
    static int32_t getBossIdBiggerThanLevel(std::vector<const Table::BossCardCfg*>& shuffled, int32_t level);

    // Runs the boss's ability unless a hero blocks it (ShenWei always, Wei once).
    void BossSkill(int32_t bossId);
    MagicEventEnum BossEventEnum(int32_t bossId) const;
    // The city defence of a fight against that boss at that level, from the level's base defence.
    engine::BigInteger BossAddDefense(const engine::BigInteger& base, int32_t bossId, int32_t level) const;
    // Disables one random hero for the fight.
    void RandomHeroDisabled();

    std::unique_ptr<HandlerTable<BossSkilllHandle>> bossSkillDic;
    OrderedSet<int32_t> bossWeight;
    PlayCardTypeEnum cardType = PlayCardTypeEnum::Null;
    std::string weakenCardColor = "s";
    std::vector<int32_t> weakenPlayCardList;
    int32_t clickCardValue = 0;
};
