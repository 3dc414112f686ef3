// A whole run in the headless harness: every round's deal, recommended play, scoring, report and the
// save at the end of every frame, against the real SQLite store. Reports the levels reached, the frames
// saved and the peak memory of the process.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include "battle/autoplay/RunHarness.h"
#include "battle/run/BattleManager.h"
#include "core/events/EventMgr.h"
#include "core/singleton/SingletonReset.h"
#include "engine/AppData.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"

namespace {

const std::string& Tables()
{
    static const std::string folder = engine::AppData::BinaryFolder() + "/assets/Table";
    return folder;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One run from a fresh store; the level the run ended on.
int32_t PlayOnce(int32_t seed, int32_t lastLevel)
{
    ResetSingletonsForTests();
    engine::Preferences::DeleteAll();
    EventMgr::Instance().Init();
    RunHarness::LoadTables(Tables());
    engine::Scene scene;
    RunHarness::Options options;
    options.seed = seed;
    options.lastLevel = lastLevel;
    return RunHarness::Play(options).level;
}

void BM_WholeRun(benchmark::State& state)
{
    engine::Log::SetEcho(false);
    engine::Audio::Instance().Init(engine::AudioMode::Silent);
    const auto file = std::filesystem::temp_directory_path() / ("bench-run-" + std::to_string(getpid()) + ".sqlite");
    engine::Preferences::Open(file.string());
    int32_t seed = 1;
    int64_t levels = 0;
    for (auto _ : state) levels += PlayOnce(seed++, static_cast<int32_t>(state.range(0)));
    state.counters["levels_reached"] =
        benchmark::Counter(static_cast<double>(levels), benchmark::Counter::kAvgIterations);
    state.counters["peak_MB"] = PeakMegabytes();
    engine::Preferences::Close();
    std::filesystem::remove(file);
}
BENCHMARK(BM_WholeRun)->Arg(8)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
