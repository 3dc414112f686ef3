// Parsing the 39 shipped tables from text, as the table loader does when their texts arrive.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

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

auto AllTables()
{
    return Makers<TbGameConfig, TbLevelBattle, TbGongPin, TbBossCard, TbHero, TbWeapon, TbZhengLing, TbLevelBoss,
                  TbLevelGongPin, TbCard, TbStrengCard, TbWaxSeal, TbUI, TbLevelPackage, TbLevelHero, TbLevelJinNang,
                  TbLevelZhenTu, TbLevelFaShu, TbPackage, TbCardType, TbMonster, TbStageInfo, TbZhenTu, TbJinNang,
                  TbFaShu, TbHead, TbSoldierWeapon, TbCamp, TbDeck, TbGuide, TbDifficulty, TbGuidePeiZhi,
                  TbHeroesCombination, TbText, TbItem, TbNewbie, TbLanguage, TbLevelZhenLing, TbAchievement>();
}

// The shipped rows repeated `times` times, each copy's ids moved past the last copy's.
std::string Repeated(const std::string& text, int times)
{
    const nlohmann::json rows = nlohmann::json::parse(text);
    nlohmann::json out = nlohmann::json::array();
    for (int copy = 0; copy < times; ++copy)
        for (nlohmann::json row : rows) {
            if (row.is_object() && row.contains("id") && row["id"].is_number_integer())
                row["id"] = row["id"].get<int64_t>() + int64_t(copy) * 1000000;
            out.push_back(std::move(row));
        }
    return out.dump();
}

void ParseTables(benchmark::State& state, int times)
{
    auto makers = AllTables();
    std::vector<std::string> texts;
    size_t bytes = 0;
    for (const auto& [key, make] : makers) {
        texts.push_back(times == 1 ? ReadTable(key) : Repeated(ReadTable(key), times));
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

void BM_ParseAllTables(benchmark::State& state)
{
    ParseTables(state, 1);
}
BENCHMARK(BM_ParseAllTables)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Every table at ten times its rows: how the parse grows with content.
void BM_ParseAllTablesTenTimes(benchmark::State& state)
{
    ParseTables(state, 10);
}
BENCHMARK(BM_ParseAllTablesTenTimes)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
