/*
 * Holds at most one armed fault per path and hands it out until its count is used up. Arm builds a
 * fault from JSON and stores it, Take copies it out and counts it down, and Clear drops them all;
 * the three share one map under one mutex.
 */
#include "server/FaultInjector.h"

#include <algorithm>
#include <array>
#include <utility>

#include <nlohmann/json.hpp>

namespace {

// The names are matched with case. A new kind needs the array size raised and its name added to
// the error text in Arm.
constexpr std::array<std::pair<std::string_view, Fault::Kind>, 9> Kinds = {{
    {"drop", Fault::Kind::Drop},
    {"delay", Fault::Kind::Delay},
    {"status", Fault::Kind::Status},
    {"notBase64", Fault::Kind::NotBase64},
    {"randomBase64", Fault::Kind::RandomBase64},
    {"cipherNotJson", Fault::Kind::CipherNotJson},
    {"noCode", Fault::Kind::NoCode},
    {"dataString", Fault::Kind::DataString},
    {"code", Fault::Kind::Code},
}};

constexpr int MaxDelayMs = 60000;

}  // namespace

bool FaultInjector::Arm(std::string_view json, std::string& error)
{
    nlohmann::json requested = nlohmann::json::parse(json, nullptr, false);
    if (!requested.is_object()) {
        error = "a fault is a JSON object";
        return false;
    }
    const std::string path = requested.value("path", std::string());
    const std::string kind = requested.value("kind", std::string());
    auto found = std::find_if(Kinds.begin(), Kinds.end(), [&](const auto& entry) { return entry.first == kind; });
    if (path.empty() || found == Kinds.end()) {
        error =
            "a fault needs a path and a kind (drop, delay, status, notBase64, randomBase64, cipherNotJson, "
            "noCode, dataString, code)";
        return false;
    }
    Fault fault;
    fault.kind = found->second;
    // A count of 0 or less becomes 1, so a fault that was armed applies to at least one request.
    fault.count = std::max(1, requested.value("count", 1));
    fault.delayMs = std::clamp(requested.value("delayMs", 0), 0, MaxDelayMs);
    fault.status = std::clamp(requested.value("status", 500), 100, 599);
    fault.code = requested.value("code", 0);
    fault.message = requested.value("message", std::string());
    std::lock_guard lock(mutex);
    // Arming a path again replaces its fault and the remaining count; the counts do not add up.
    faults[path] = std::move(fault);
    return true;
}

void FaultInjector::Clear()
{
    std::lock_guard lock(mutex);
    faults.clear();
}

std::optional<Fault> FaultInjector::Take(const std::string& path)
{
    std::lock_guard lock(mutex);
    // The exact path goes first, and while it has a fault the "*" entry is not counted down. The
    // count of "*" is shared: 3 covers three requests in total, not three per path.
    for (const std::string& key : {path, std::string("*")}) {
        auto it = faults.find(key);
        if (it == faults.end()) continue;
        // Copied before the countdown, because erasing the entry destroys it.
        Fault fault = it->second;
        if (--it->second.count <= 0) faults.erase(it);
        return fault;
    }
    return std::nullopt;
}
