// Round trips per second on loopback for the seed path (encrypt, post, decrypt, with the server's
// transaction behind each), and the server's resident memory after 10,000 stored round reports.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "LocalGameServer.h"

namespace {

long ResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

void SeedRoundTrip(benchmark::State& state)
{
    LocalGameServer server;
    long long id = 0;
    std::string token;
    server.SeedPlayer(R"({"ingot":0})", id, token);
    int failures = 0;
    for (auto _ : state) {
        const std::string answer = server.Call("/api/sd/get", R"({"stageType":1,"stageMode":1,"seed":0})", token);
        if (answer.find("\"code\":0") == std::string::npos) ++failures;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["failures"] = failures;
}
BENCHMARK(SeedRoundTrip)->Unit(benchmark::kMicrosecond);

void MemoryAfterTenThousandReports(benchmark::State& state)
{
    for (auto _ : state) {
        LocalGameServer server;
        long long id = 0;
        std::string token;
        server.SeedPlayer("{}", id, token);
        const long before = ResidentKilobytes(server.Pid());
        const std::string run = server.Call("/api/sd/get", R"({"stageType":1,"stageMode":1,"seed":0})", token);
        const std::string uniqueId = nlohmann::json::parse(run)["data"]["uniqueId"];
        for (int i = 0; i < 10000; ++i) {
            nlohmann::json round = {{"ts", i},
                                    {"seed", "1"},
                                    {"uniqueId", uniqueId},
                                    {"pass", true},
                                    {"stageType", 1},
                                    {"stage", 1},
                                    {"level", 1},
                                    {"totalScore", "160"},
                                    {"scores", {"120", "40"}},
                                    {"playInfos", {{{"play", "1:13,2:13"}}}}};
            server.Call("/api/bh/report",
                        nlohmann::json{{"stageInfos", {round}}, {"loginInfos", nlohmann::json::array()}}.dump(), token);
        }
        state.counters["rss_before_kB"] = static_cast<double>(before);
        state.counters["rss_after_kB"] = static_cast<double>(ResidentKilobytes(server.Pid()));
        state.counters["reports"] = nlohmann::json::parse(server.State(id))["reports"].get<double>();
    }
}
BENCHMARK(MemoryAfterTenThousandReports)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
