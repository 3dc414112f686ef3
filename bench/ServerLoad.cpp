// Simulated players against running kingdoms-server instances (scripts/server_load starts them): each
// player logs in, starts a paid run, posts its round reports, claims its first-pass reward and reads
// the stage page, over and over on one kept-alive connection, with a request id on every call. A call
// that finds its instance gone is resent, with the same id, to another one, as a balancer would.
// Requests per second, p50 and p99, errors, resends and each server's peak resident memory are the
// counters. With KINGDOMS_LOAD_ACKS the acknowledged runs per player are written to that file; with
// KINGDOMS_LOAD_VERIFY the store is checked against such a file instead of loading it.
//
// KINGDOMS_LOAD_URLS   comma-separated base URLs of the instances (test control enabled)
// KINGDOMS_LOAD_PIDS   comma-separated server process ids, for their peak memory
// KINGDOMS_LOAD_PLAYERS (200), KINGDOMS_LOAD_SECONDS (30), KINGDOMS_LOAD_NAME (a prefix for open ids)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "LocalGameServer.h"
#include "protocol/AES.h"
#include "protocol/ApiPaths.h"

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

std::vector<std::string> Split(const char* text)
{
    std::vector<std::string> parts;
    std::stringstream in(text ? text : "");
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

int EnvInt(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

long PeakKilobytes(const std::string& pid)
{
    std::ifstream status("/proc/" + pid + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

struct Totals {
    std::mutex mutex;
    std::vector<std::string> unexpected;  // the first few answers that should not have come
    std::atomic<long> requests{0}, errors{0}, resends{0};
};

class Player {
public:
    Player(const std::vector<std::string>& urls, int index, const std::string& openId, Totals& totals)
        : urls(urls), current(static_cast<size_t>(index) % urls.size()), openId(openId), totals(totals)
    {}

    // One call; the answer's code and data, or code -1 when no instance answered.
    Json Call(const std::string& path, const std::string& body)
    {
        const std::string requestId = openId + "-" + std::to_string(++sequence);
        const auto cipher = AES::Encrypt(body, LocalGameServer::TestKey);
        const auto start = Clock::now();
        for (size_t tried = 0; tried < urls.size(); ++tried) {
            if (tried > 0) ++totals.resends;
            auto& client = Client(current);
            httplib::Headers headers = {{"X-T", token}, {"X-REQ-ID", requestId}};
            auto result = client.Post(path, headers, cipher.Value(), "application/json");
            if (result && result->status == 200) {
                auto plain = AES::Decrypt(result->body, LocalGameServer::TestKey);
                Json answer = plain ? Json::parse(plain.Value(), nullptr, false) : Json();
                latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                ++totals.requests;
                return answer.is_object() ? answer : Json{{"code", -2}};
            }
            clients[current].reset();
            current = (current + 1) % urls.size();
        }
        ++totals.requests;
        ++totals.errors;
        // No instance is up: wait a little rather than spin.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return Json{{"code", -1}};
    }

    // One round of play; false when a call failed or answered what it should not.
    bool Round()
    {
        Json login = Call(std::string(ApiPaths::Login), Json{{"platform", "android"},
                                                             {"channel", "guest"},
                                                             {"openId", openId},
                                                             {"code", ""},
                                                             {"kid", ""},
                                                             {"macKey", ""},
                                                             {"password", ""},
                                                             {"email", ""}}
                                                            .dump());
        if (!Expect(login, {0})) return false;
        token = login["data"]["token"];
        Json seed = Call(std::string(ApiPaths::Seed), R"({"stageType":2,"stageMode":1,"seed":0})");
        if (!Expect(seed, {0})) return false;
        ++acknowledgedRuns;
        const std::string run = seed["data"]["uniqueId"];
        for (int level = 1; level <= 8; ++level) {
            Json round = {{"ts", ++sequence},   {"seed", "1"},    {"uniqueId", run},
                          {"pass", true},       {"stageType", 2}, {"stageMode", 1},
                          {"stage", level + 1}, {"level", 1},     {"country", 10001}};
            if (!Expect(Call(std::string(ApiPaths::BhReport), Json{{"stageInfos", Json::array({round})}}.dump()), {0}))
                return false;
        }
        if (!Expect(Call(std::string(ApiPaths::TaskClaimReward), R"({"taskIds":[2],"category":2})"), {0, 20020}))
            return false;
        return Expect(Call(std::string(ApiPaths::StageInfo), "{}"), {0});
    }

    std::vector<double> latencies;
    long acknowledgedRuns = 0;

private:
    bool Expect(const Json& answer, std::initializer_list<int> codes)
    {
        const int code = answer.value("code", -3);
        if (std::find(codes.begin(), codes.end(), code) != codes.end()) return true;
        if (code != -1) {  // a lost call is counted where it was lost
            ++totals.errors;
            std::lock_guard lock(totals.mutex);
            if (totals.unexpected.size() < 5) totals.unexpected.push_back(answer.dump());
        }
        return false;
    }
    httplib::Client& Client(size_t i)
    {
        if (clients.size() < urls.size()) clients.resize(urls.size());
        if (!clients[i]) {
            clients[i] = std::make_unique<httplib::Client>(urls[i]);
            clients[i]->set_keep_alive(true);
            clients[i]->set_tcp_nodelay(true);
            clients[i]->set_read_timeout(10, 0);
            clients[i]->set_connection_timeout(2, 0);
        }
        return *clients[i];
    }

    const std::vector<std::string>& urls;
    std::vector<std::unique_ptr<httplib::Client>> clients;
    size_t current;
    std::string openId, token;
    long sequence = 0;
    Totals& totals;
};

// Seeds the players through the first instance's test control: rich, the second difficulty open and
// its first pass claimable once. Their ids, in order.
std::vector<long long> SeedPlayers(const std::string& url, const std::string& name, int players)
{
    httplib::Client control(url);
    std::vector<long long> ids;
    for (int i = 0; i < players; ++i) {
        const Json player = {{"openId", name + std::to_string(i)},
                             {"ingot", 1000000000},
                             {"maxOpenStage", 2},
                             {"firstPass", {{"2", 1}}}};
        auto result = control.Post("/test/player", player.dump(), "application/json");
        ids.push_back(result ? Json::parse(result->body, nullptr, false).value("id", 0LL) : 0);
    }
    return ids;
}

void Verify(benchmark::State& state, const std::vector<std::string>& urls, const std::string& acksPath)
{
    std::ifstream in(acksPath);
    long players = 0, missing = 0, unacknowledged = 0, inconsistent = 0;
    httplib::Client control(urls.front());
    for (long long id = 0, acknowledged = 0; in >> id >> acknowledged;) {
        ++players;
        auto result = control.Post("/test/state", Json{{"id", id}}.dump(), "application/json");
        const Json held = result ? Json::parse(result->body, nullptr, false) : Json();
        const long runs = held.is_object() ? held.value("runs", -1L) : -1;
        const long ingot = held.is_object() ? held.value("ingot", -1L) : -1;
        // A run whose answer was lost with the killed instance may be stored unacknowledged: one at most.
        if (runs < acknowledged) ++missing;
        if (runs > acknowledged + 1) ++unacknowledged;
        if (ingot != 1000000000L - 10 * runs) ++inconsistent;
    }
    for (auto _ : state) {}
    state.counters["players"] = static_cast<double>(players);
    state.counters["acknowledged_runs_missing"] = static_cast<double>(missing);
    state.counters["runs_beyond_one_in_flight"] = static_cast<double>(unacknowledged);
    state.counters["wallets_not_matching_runs"] = static_cast<double>(inconsistent);
}

void Load(benchmark::State& state)
{
    const std::vector<std::string> urls = Split(std::getenv("KINGDOMS_LOAD_URLS"));
    if (urls.empty()) {
        state.SkipWithError("KINGDOMS_LOAD_URLS is not set: run scripts/server_load");
        return;
    }
    if (const char* verify = std::getenv("KINGDOMS_LOAD_VERIFY"); verify && *verify) return Verify(state, urls, verify);
    const int playerCount = EnvInt("KINGDOMS_LOAD_PLAYERS", 200);
    const int seconds = EnvInt("KINGDOMS_LOAD_SECONDS", 30);
    const char* named = std::getenv("KINGDOMS_LOAD_NAME");
    const std::string name = std::string(named && *named ? named : "load") + "-";
    const std::vector<long long> ids = SeedPlayers(urls.front(), name, playerCount);

    Totals totals;
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < playerCount; ++i)
        players.push_back(std::make_unique<Player>(urls, i, name + std::to_string(i), totals));
    double elapsed = 0;
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        const auto start = Clock::now();
        std::vector<std::thread> threads;
        for (auto& player : players)
            threads.emplace_back([&stop, &player] {
                while (!stop) player->Round();
            });
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        stop = true;
        for (auto& thread : threads) thread.join();
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    }
    std::vector<double> all;
    for (const auto& player : players) all.insert(all.end(), player->latencies.begin(), player->latencies.end());
    std::sort(all.begin(), all.end());
    auto percentile = [&](double p) {
        return all.empty() ? 0.0
                           : all[std::min(all.size() - 1, static_cast<size_t>(p * static_cast<double>(all.size())))];
    };
    state.counters["requests_per_s"] = static_cast<double>(totals.requests) / elapsed;
    state.counters["p50_ms"] = percentile(0.50);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["errors"] = static_cast<double>(totals.errors);
    state.counters["resends"] = static_cast<double>(totals.resends);
    state.counters["requests"] = static_cast<double>(totals.requests);
    for (const std::string& answer : totals.unexpected) std::printf("unexpected answer: %s\n", answer.c_str());
    int n = 0;
    for (const std::string& pid : Split(std::getenv("KINGDOMS_LOAD_PIDS")))
        state.counters["peak_rss_mb_" + std::to_string(n++)] = static_cast<double>(PeakKilobytes(pid)) / 1024.0;
    if (const char* acks = std::getenv("KINGDOMS_LOAD_ACKS"); acks && *acks) {
        std::ofstream out(acks);
        for (int i = 0; i < playerCount; ++i)
            out << ids[static_cast<size_t>(i)] << " " << players[static_cast<size_t>(i)]->acknowledgedRuns << "\n";
    }
}
BENCHMARK(Load)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
