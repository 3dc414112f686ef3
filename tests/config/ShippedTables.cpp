/*
 * Loads the data tables through the real manager for the table tests and keeps what was logged and
 * announced, then offers helpers that split the text fields of rows. Load must run first, since it
 * resets the singletons and refills the shared error list and counter that LoadErrors and
 * Announcements return.
 */
#include "ShippedTables.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/singleton/SingletonReset.h"
#include "core/timer/Timer.h"
#include "engine/Log.h"
#include "engine/content/ContentCatalog.h"

namespace ShippedTables {

namespace {

std::vector<std::string> errors;
int announcements = 0;

}  // namespace

void Load()
{
    errors.clear();
    announcements = 0;
    ResetSingletonsForTests();
    engine::Log::SetEcho(false);
    int hook = engine::Log::AddHook([](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error || type == engine::LogType::Exception) errors.push_back(message);
    });
    auto& manager = Table::DataManager::Instance();
    manager.Init();
    // The listener is added before InitTable starts the loading, so the announcement cannot be
    // missed.
    manager.OnTableLoaded.Add([] { ++announcements; });
    manager.InitTable();
    // Polling moves the asset loads on and the tick moves timers. The loop stops at the first
    // announcement or after 20 rounds, so a load that never finishes cannot hang the tests.
    for (int frame = 0; frame < 20 && announcements == 0; ++frame) {
        engine::ContentCatalog::Main().Poll();
        Timer::Instance().Tick(0.1);
    }
    engine::Log::RemoveHook(hook);
    engine::Log::SetEcho(true);
}

const std::vector<std::string>& LoadErrors()
{
    return errors;
}

int Announcements()
{
    return announcements;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator)) parts.push_back(part);
    // getline drops an empty part at the end: "1,2," yields "1" and "2", and this line adds the
    // third, empty part.
    if (text.back() == separator) parts.push_back({});
    return parts;
}

std::vector<int> Ids(const std::string& text, char separator)
{
    std::vector<int> ids;
    for (const auto& part : Split(text, separator)) ids.push_back(std::stoi(part));
    return ids;
}

std::vector<std::pair<int, int>> Pairs(const std::string& weight)
{
    std::vector<std::pair<int, int>> pairs;
    for (const auto& pair : Split(weight, '|')) {
        auto parts = Split(pair, ':');
        // The check records a failure and goes on; the malformed pair is then left out of the
        // result.
        EXPECT_EQ(parts.size(), 2u) << weight;
        if (parts.size() == 2) pairs.emplace_back(std::stoi(parts[0]), std::stoi(parts[1]));
    }
    return pairs;
}

int WeightSum(const std::string& weight)
{
    int sum = 0;
    for (auto [number, w] : Pairs(weight)) {
        EXPECT_GE(w, 0) << weight;
        sum += w;
    }
    return sum;
}

}  // namespace ShippedTables
