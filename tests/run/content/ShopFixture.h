#pragma once
// The shop, decree, tribute and chart tests: fresh singletons, the given tables over a settings row,
// a run at level 1, round 1 with seed 7, and the events these families push, with their arguments.
#include <map>
#include <string>
#include <vector>

#include "ContentTables.h"
#include "ShopTables.h"
#include "core/events/EventEnum.h"
#include "engine/Args.h"

class ShopTest : public ContentTest {
protected:
    ShopTest();
    ~ShopTest() override;

    // Loads the tables, with the settings row unless one is given; once a test (the table manager
    // keeps the first load).
    void LoadTables(std::map<std::string, std::vector<nlohmann::json>> tables);
    std::vector<engine::Args> Seen(EventEnum event) const;
    bool Toasted(const std::string& text) const;

    struct SeenEvent {
        EventEnum event;
        engine::Args args;
    };
    std::vector<SeenEvent> events;

private:
    struct Recorder;
    Recorder* recorder = nullptr;
};
