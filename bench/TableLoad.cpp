// Parsing the 39 shipped tables from text, as the table loader does when their texts arrive.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "config/Tables.h"
#include "engine/AppData.h"

namespace {

using namespace Table;

std::string ReadTable(const std::string& key)
{
    std::ifstream in(std::filesystem::path(engine::AppData::BinaryFolder()) / "assets" / "Table" / (key + ".json"));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class... T>
std::vector<std::pair<std::string, std::unique_ptr<TableBase> (*)()>> Makers()
{
    return {{T::LowerCase(T::ClassName), [] { return std::unique_ptr<TableBase>(std::make_unique<T>()); }}...};
}

void BM_ParseAllTables(benchmark::State& state)
{
    auto makers =
        Makers<TbGameConfig, TbLevelBattle, TbGongPin, TbBossCard, TbHero, TbWeapon, TbZhengLing, TbLevelBoss,
               TbLevelGongPin, TbCard, TbStrengCard, TbWaxSeal, TbUI, TbLevelPackage, TbLevelHero, TbLevelJinNang,
               TbLevelZhenTu, TbLevelFaShu, TbPackage, TbCardType, TbMonster, TbStageInfo, TbZhenTu, TbJinNang, TbFaShu,
               TbHead, TbSoldierWeapon, TbCamp, TbDeck, TbGuide, TbDifficulty, TbGuidePeiZhi, TbHeroesCombination,
               TbText, TbItem, TbNewbie, TbLanguage, TbLevelZhenLing, TbAchievement>();
    std::vector<std::string> texts;
    size_t bytes = 0;
    for (const auto& [key, make] : makers) {
        texts.push_back(ReadTable(key));
        bytes += texts.back().size();
    }
    for (auto _ : state) {
        for (size_t i = 0; i < makers.size(); ++i) {
            auto table = makers[i].second();
            table->_LoadData(texts[i]);
            benchmark::DoNotOptimize(table);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ParseAllTables)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
