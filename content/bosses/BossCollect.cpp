/*
 * Decides which boss each level's third round faces, then works out its defence and runs its
 * skill. The choice lives in LevelConfig::bossArr, a row of three ids per level, with a text copy
 * in BattleManager::levelBossStr. InitBossLevel fills the grid from the saved text or by a seeded
 * draw and lays the guide's bosses on top; ResetBoss later replaces one level's boss and rewrites
 * the text. Init has to run before BossSkill can find a handler.
 */
#include "content/bosses/BossCollect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/fight/GameControl.h"
#include "battle/levels/LevelCollect.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "battle/run/DifficultyManager.h"
#include "battle/run/SeedCollect.h"
#include "config/TableLookup.h"
#include "content/bosses/BossSkills.h"
#include "content/bosses/DecimalValue.h"
#include "content/families/SeededDraws.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "core/codecs/DelimitedText.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "core/shell/RunScreenShell.h"

namespace {

constexpr int32_t GridLevels = LevelConfig::LevelCount;

using BossGrid = std::array<std::array<int32_t, 3>, LevelConfig::LevelCount>;

// The grid before any run: rounds 1 and 2 face defenders 1 and 2, level L's boss is L + 2, level 26's 4.
BossGrid BuiltInGrid()
{
    BossGrid grid{};
    for (int32_t row = 0; row < GridLevels; ++row) grid[row] = {1, 2, row < 25 ? row + 3 : 4};
    return grid;
}

// Levels count from 1 and grid rows from 0, so this check comes before any index of level - 1.
bool InGrid(int32_t level)
{
    return level >= 1 && level <= GridLevels;
}

// The class whose running weight interval [before, before + weight) holds the value; none when no
// pair does.
std::optional<int32_t> ClassOfWeight(const std::string& weightText, int32_t value)
{
    // With 1:30|2:70, value 29 gives class 1, value 30 gives class 2 and value 100 gives none. The
    // sum has 64 bits so that large int32 weights do not overflow it.
    int64_t sum = 0;
    for (std::string_view pair : DelimitedText::Split(weightText, '|')) {
        const std::vector<std::string_view> parts = DelimitedText::Split(pair, ':');
        const auto fields = parts.size() == 2 ? DelimitedText::ParseInt32Fields(parts) : std::nullopt;
        if (!fields) {
            // A malformed pair adds nothing to the sum, so the intervals after it move down
            // instead of leaving a gap.
            RyxDebug::LogError("boss权重格式不对：" + weightText);
            continue;
        }
        const int64_t before = sum;
        sum += (*fields)[1];
        if (value >= before && value < sum) return (*fields)[0];
    }
    return std::nullopt;
}

// Removes the first fitting row and returns its id, or -1 when none fits. The removal keeps one
// row from serving two levels in the same draw. The loop must end right after erase, which
// invalidates its iterator.
int32_t TakeFirst(std::vector<const Table::BossCardCfg*>& shuffled, bool atLeast, int32_t level)
{
    for (auto it = shuffled.begin(); it != shuffled.end(); ++it) {
        const Table::BossCardCfg* row = *it;
        if (row && (atLeast ? row->Level >= level : row->Level == level)) {
            const int32_t id = row->Id;
            shuffled.erase(it);
            return id;
        }
    }
    return -1;
}

}  // namespace

void BossCollect::Init()
{
    // A repeated call keeps the handlers already registered.
    if (bossSkillDic) return;
    bossSkillDic = std::make_unique<HandlerTable<BossSkilllHandle>>();
    BossSkills::Register(*bossSkillDic);
}

void BossCollect::InitBossLevel()
{
    // Has to come before the guide's bosses are set, because it rebuilds the whole grid and would
    // wipe them.
    RandomBossLevel(static_cast<int32_t>(LevelConfig::LevelWinScoreArr().size()));
    BattleManager& run = BattleManager::Instance();
    if (const auto* configs = run.GetConfigList(1)) {
        for (const auto& config : *configs)
            if (config && config->Cfg && config->Round == 3) SetGuideBoss(config->Level, 0, config->Cfg->Boss);
    }

    if (RunScreenShell* screens = RunScreenShell::Current())
        screens->ShowRunScreen([] { BattleManager::Instance().LoadNewbieConfig(); });
}

void BossCollect::RandomBossLevel(int32_t count)
{
    // A level the draw finds no boss for keeps its built-in boss, not one left by an earlier run of
    // the process.
    LevelConfig::bossArr = BuiltInGrid();
    BattleManager& run = BattleManager::Instance();
    // Saved text that parses ends the method here, so a resumed run keeps its bosses; text that
    // does not parse falls through to a new draw.
    if (!run.levelBossStr.empty()) {
        if (ReadBossId()) return;
        RyxDebug::LogError("boss缓存数据格式不对，重新随机：" + run.levelBossStr);
    }

    engine::Random random(SeedCollect::Instance().getRandomSeed(0, DrawSite::RunStart, 0));
    // Only 100 distinct values exist; and a set kept from the last draw would skew this one.
    count = std::clamp(count, 0, 100);
    bossWeight.Clear();
    while (static_cast<int32_t>(bossWeight.Count()) < count) bossWeight.Add(random.Range(0, 100));

    const std::vector<const Table::LevelBossCfg*> weightRows =
        LevelCollect::GetLevelListByLevel(SeedCollect::Instance().SeedLevel());
    // Goes on with the generator that drew the weights. Shuffling first would give other bosses
    // for the same seed.
    std::vector<const Table::BossCardCfg*> shuffled = GetRandomBossList(random);
    int32_t i = 0;
    for (int32_t weight : bossWeight) {
        const int32_t level = ++i;
        // Each call takes a row out of the shuffled list, so level 1 chooses first and later
        // levels get what is left.
        const int32_t id = GetBossIdByWeight(weightRows, shuffled, weight, level);
        if (id != -1 && InGrid(level)) LevelConfig::bossArr[level - 1][2] = id;
    }
    CacheBossId();
}

bool BossCollect::ReadBossId()
{
    // Expects one row per level joined by ';', each with three ids joined by ','. The result is
    // built in a local grid, so a failure halfway leaves bossArr untouched.
    const std::string& text = BattleManager::Instance().levelBossStr;
    const std::vector<std::string_view> rows = DelimitedText::Split(text, ';');
    if (rows.size() != GridLevels) return false;
    BossGrid grid{};
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string_view> cells = DelimitedText::Split(rows[r], ',');
        const auto ids = cells.size() == 3 ? DelimitedText::ParseInt32Fields(cells) : std::nullopt;
        if (!ids) return false;
        for (size_t c = 0; c < 3; ++c) grid[r][c] = (*ids)[c];
    }
    // An id that no longer has a row loses only its own cell to the built-in value; the rest of
    // the saved grid stands.
    const BossGrid builtIn = BuiltInGrid();
    for (size_t r = 0; r < grid.size(); ++r) {
        for (size_t c = 0; c < 3; ++c) {
            if (GetBossCard(grid[r][c])) continue;
            RyxDebug::LogError("boss缓存中的bossId已没有配置，丢弃，ID：" + std::to_string(grid[r][c]));
            grid[r][c] = builtIn[r][c];
        }
    }
    LevelConfig::bossArr = grid;
    return true;
}

void BossCollect::CacheBossId()
{
    std::string text;
    for (const auto& row : LevelConfig::bossArr) {
        if (!text.empty()) text += ';';
        text += std::to_string(row[0]) + "," + std::to_string(row[1]) + "," + std::to_string(row[2]);
    }
    BattleManager::Instance().levelBossStr = std::move(text);
}

void BossCollect::ResetBoss(int32_t level, int32_t site, int32_t refresh)
{
    const int32_t bosses = static_cast<int32_t>(GetBossList().size());
    if (!InGrid(level) || bosses < 3) {
        RyxDebug::LogError("重置boss失败，关卡：" + std::to_string(level) + "，boss数量：" + std::to_string(bosses));
        return;
    }
    engine::Random random(SeedCollect::Instance().getRandomSeed(level, site, refresh));
    // The upper bound is exclusive: 30 rows give 3 to 30, and exactly 3 rows can only give 3. Ids
    // 1 and 2 stay out, as the built-in grid uses them for the first two rounds.
    LevelConfig::bossArr[level - 1][2] = random.Range(3, bosses + 1);
    CacheBossId();
}

void BossCollect::SetGuideBoss(int32_t stage, int32_t, int32_t bossId)
{
    if (!InGrid(stage)) {
        RyxDebug::LogError("新手引导boss关卡不对：" + std::to_string(stage));
        return;
    }
    // Neither looks the id up in the table nor refreshes the cached text.
    LevelConfig::bossArr[stage - 1][2] = bossId;
}

int32_t BossCollect::GetBoss(int32_t level) const
{
    if (!InGrid(level)) {
        RyxDebug::LogError("关卡不对：" + std::to_string(level));
        // 0 marks a level outside the grid, so callers must not take it for a drawn boss.
        return 0;
    }
    return LevelConfig::bossArr[level - 1][2];
}

const std::vector<Table::BossCardCfg>& BossCollect::GetBossList() const
{
    return Table::Rows<Table::TbBossCard>();
}

const Table::BossCardCfg* BossCollect::GetBossCard(int32_t id) const
{
    return Table::Find<Table::TbBossCard>(id);
}

std::vector<const Table::BossCardCfg*> BossCollect::GetRandomBossList(engine::Random& random) const
{
    return SeededDraws::InsertionShuffle(SeededDraws::RowsOf<Table::TbBossCard>(), random);
}

int32_t BossCollect::GetBossIdByWeight(const std::vector<const Table::LevelBossCfg*>& weightRows,
                                       std::vector<const Table::BossCardCfg*>& shuffled, int32_t weight,
                                       int32_t n) const
{
    // Stays 0 when no row of this level covers the weight. If several rows do, the last one wins.
    int32_t bossClass = 0;
    for (const Table::LevelBossCfg* row : weightRows) {
        if (!row || row->BigRound != n) continue;
        if (const std::optional<int32_t> found = ClassOfWeight(row->Weight, weight)) bossClass = *found;
    }
    int32_t id = getBossId(shuffled, bossClass);
    // With the wanted class used up, this tries level 5 and above, then 4 and above, down to 1, so
    // the strongest remaining bosses go first. -1 is left only when no row of level 1 or more
    // remains.
    for (int32_t fallback = 5; id == -1 && fallback >= 1; --fallback) id = getBossIdBiggerThanLevel(shuffled, fallback);
    return id;
}

int32_t BossCollect::getBossId(std::vector<const Table::BossCardCfg*>& shuffled, int32_t level)
{
    return TakeFirst(shuffled, false, level);
}

int32_t BossCollect::getBossIdBiggerThanLevel(std::vector<const Table::BossCardCfg*>& shuffled, int32_t level)
{
    return TakeFirst(shuffled, true, level);
}

void BossCollect::BossSkill(int32_t bossId)
{
    // In a fight, ShenWei blocks the skill outright. Otherwise a call that finds Wei unset only
    // sets it and returns, so the handler runs from the next call on. Outside a fight neither flag
    // counts.
    if (GameControl::Current()) {
        HeroData& heroes = HeroData::Instance();
        if (heroes.ShenWei) return;
        if (!heroes.Wei) {
            heroes.Wei = true;
            return;
        }
    }
    const Table::BossCardCfg* row = GetBossCard(bossId);
    if (!row || !bossSkillDic) return;
    if (const BossSkilllHandle* handler = bossSkillDic->Find(row->BossSkill)) (*handler)();
}

MagicEventEnum BossCollect::BossEventEnum(int32_t bossId) const
{
    const Table::BossCardCfg* row = GetBossCard(bossId);
    return row ? row->EventType : MagicEventEnum::Null;
}

// Tries three answers in order: the guide's fixed Blood, the bare base for bosses 6 and 28 while
// disabledBoss is set, then the scaled value. The guide has no boss id to match, so its Round is
// compared with bossId and its level's win score with base.
engine::BigInteger BossCollect::BossAddDefense(const engine::BigInteger& base, int32_t bossId, int32_t level) const
{
    BattleManager& run = BattleManager::Instance();
    const std::vector<engine::BigInteger>& winScores = LevelConfig::LevelWinScoreArr();
    if (const auto* configs = run.GetConfigList(1)) {
        for (const auto& config : *configs) {
            if (!config || !config->Cfg || !InGrid(config->Level)) continue;
            if (winScores[config->Level - 1] != base || config->Round != bossId) continue;
            RyxDebug::Log("设置新手引导配置城池血量数据 : Blood = " + std::to_string(config->Cfg->Blood));
            return config->Cfg->Blood;
        }
    }
    if (const GameControl* fight = GameControl::Current();
        fight && fight->disabledBoss && (bossId == 6 || bossId == 28))
        return base;

    DecimalValue growth;
    if (run.CityDefenseLv > 0) {
        // The exponent is level - 1, so level 1 always has growth 1; a rate of 1.5 gives 2.25 at
        // level 3.
        const double power = std::pow(static_cast<double>(run.CityDefenseLv), static_cast<double>(level) - 1.0);
        growth = DecimalValue::FromDouble(power).RoundedAwayFromZero(2);
    }
    // A missing row would stop the fight's set-up: report it and leave its factor out.
    const Table::BossCardCfg* boss = GetBossCard(bossId);
    if (!boss) RyxDebug::LogError("城池防御：boss不存在，ID：" + std::to_string(bossId));
    const Table::DifficultyCfg* difficulty = DifficultyManager::Instance().Item(run.DifficultyId);
    const DecimalValue one = DecimalValue::FromBigInteger(1);
    const DecimalValue d1 =
        DecimalValue::FromBigInteger(base) * (boss ? DecimalValue::FromFloat(boss->RaiseScoreRate) : one);
    const DecimalValue d2 = difficulty ? DecimalValue::FromFloat(difficulty->BaseRation) : one;
    // With growth the result drops to a multiple of 50: base 310, rate 1.5, growth 2.25 and
    // difficulty 1 make 1046.25, cut to 1046, then 1000. Without growth that factor is left out,
    // not taken as zero, and 465 is returned as it is.
    if (growth.Sign() > 0) {
        const engine::BigInteger v = (d1 * growth * d2).Truncate();
        return v - v % 50;
    }
    return (d1 * d2).Truncate();
}

void BossCollect::RandomHeroDisabled()
{
    GameControl* fight = GameControl::Current();
    if (fight) {
        // Cleared first, so at most one hero is disabled at a time and an empty roster leaves
        // none. The pick is unseeded, so the run's seed does not reproduce it.
        fight->disabledHeroList.clear();
        const std::vector<HeroInfoPtr>& heroes = HeroCollect::Instance().heroCardList;
        if (!heroes.empty())
            fight->disabledHeroList.push_back(
                heroes[static_cast<size_t>(engine::UnseededRandom::Range(0, static_cast<int32_t>(heroes.size())))]);
    }
    // Sent even without a fight or a hero to disable, so listeners cannot take it as proof that
    // the list changed.
    EventMgr::Instance().PushEvent(EventEnum::RefreshHeroCardArrange);
}
