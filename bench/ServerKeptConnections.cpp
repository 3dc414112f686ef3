// Encrypted game calls on kept (keep-alive) connections, as the game's transport makes them: the
// wall time of one call, and 50 clients calling at once (calls per second, p50 and p99 latency).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "LocalGameServer.h"
#include "protocol/AES.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* SeedPath = "/api/sd/get";
constexpr const char* SeedBody = R"({"stageType":1,"stageMode":1,"seed":0})";

// One connection kept open across calls; no Nagle on the client, as libcurl does by default.
class KeptClient {
public:
    KeptClient(int port, std::string token) : client("127.0.0.1", port), token(std::move(token))
    {
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        client.set_read_timeout(10, 0);
    }

    bool Call()
    {
        auto body = AES::Encrypt(SeedBody, LocalGameServer::TestKey);
        if (!body) return false;
        auto result = client.Post(SeedPath, {{"X-T", token}}, body.Value(), "application/json");
        if (!result || result->status != 200) return false;
        auto plain = AES::Decrypt(result->body, LocalGameServer::TestKey);
        return plain && plain.Value().find("\"code\":0") != std::string::npos;
    }

private:
    httplib::Client client;
    std::string token;
};

void KeptConnectionRoundTrip(benchmark::State& state)
{
    LocalGameServer server;
    long long id = 0;
    std::string token;
    server.SeedPlayer(R"({"ingot":0})", id, token);
    KeptClient client(server.Port(), token);
    int failures = client.Call() ? 0 : 1;  // the connection is made outside the timing
    for (auto _ : state)
        if (!client.Call()) ++failures;
    state.counters["failures"] = failures;
}
BENCHMARK(KeptConnectionRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

void FiftyKeptClients(benchmark::State& state)
{
    constexpr int Clients = 50;
    constexpr auto Duration = std::chrono::seconds(5);
    for (auto _ : state) {
        LocalGameServer::Options options;
        options.connectionsPerAddress = Clients;
        options.workers = Clients;
        LocalGameServer server(options);
        std::vector<std::string> tokens(Clients);
        for (auto& token : tokens) {
            long long id = 0;
            server.SeedPlayer(R"({"ingot":0})", id, token);
        }
        std::atomic<int> failures = 0;
        std::vector<std::vector<double>> latencies(Clients);
        std::vector<std::thread> threads;
        const auto start = Clock::now();
        for (int c = 0; c < Clients; ++c)
            threads.emplace_back([&, c] {
                KeptClient client(server.Port(), tokens[c]);
                while (Clock::now() - start < Duration) {
                    const auto before = Clock::now();
                    if (!client.Call()) ++failures;
                    latencies[c].push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
                }
            });
        for (auto& thread : threads) thread.join();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::vector<double> all;
        for (const auto& each : latencies) all.insert(all.end(), each.begin(), each.end());
        std::sort(all.begin(), all.end());
        auto percentile = [&](double p) { return all.empty() ? 0.0 : all[size_t(p * double(all.size() - 1))]; };
        state.counters["calls_per_s"] = double(all.size()) / seconds;
        state.counters["p50_ms"] = percentile(0.50);
        state.counters["p99_ms"] = percentile(0.99);
        state.counters["failures"] = failures.load();
    }
}
BENCHMARK(FiftyKeptClients)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
