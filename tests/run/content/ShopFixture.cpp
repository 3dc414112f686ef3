/*
 * Gives the shop tests a fixed start and a record of pushed events. LoadTables fills the tables
 * and sets level, round and seed, while Recorder registers one Probe per watched event, and the
 * probes append to the shared events list that Seen filters.
 */
#include "ShopFixture.h"

#include <memory>

#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "core/events/EventMgr.h"

struct ShopTest::Recorder {
    struct Probe {
        ShopTest* test;
        EventEnum event;
        void On(const engine::Args& args) { test->events.push_back({event, args}); }
    };
    explicit Recorder(ShopTest* test)
    {
        for (EventEnum event : {EventEnum::ZhenFaUpLevel, EventEnum::OnShopBuy, EventEnum::OnShopRefresh,
                                EventEnum::OnDiscount, EventEnum::RefreshPackagePlane, EventEnum::RefreshSoldierShow,
                                EventEnum::OnAddItemToBag, EventEnum::HeroCardScoreShow}) {
            // The binding keeps the probe's address, so probes live on the heap and stay put when
            // the vector grows.
            probes.push_back(std::make_unique<Probe>(Probe{test, event}));
            EventMgr::Instance().RegistEvent(event, EventBinding(probes.back().get(), &Probe::On));
        }
    }
    std::vector<std::unique_ptr<Probe>> probes;
};

ShopTest::ShopTest() : recorder(new Recorder(this))
{}

ShopTest::~ShopTest()
{
    delete recorder;
}

void ShopTest::LoadTables(std::map<std::string, std::vector<nlohmann::json>> tables)
{
    // The map is a copy, so adding the default row leaves the caller's tables alone.
    if (!tables.count("tbgameconfig")) tables["tbgameconfig"] = {ShopTables::Settings()};
    ContentTables::Load(tables);
    BattleManager& run = BattleManager::Instance();
    run.Level = 1;
    run.Round = 1;
    SeedCollect::Instance().SetSeed(7);
    SeedCollect::Instance().SetSeedLevel(1);
}

// Keeps the order of the pushes; an event that Recorder does not register comes back empty.
std::vector<engine::Args> ShopTest::Seen(EventEnum event) const
{
    std::vector<engine::Args> seen;
    for (const SeenEvent& e : events)
        if (e.event == event) seen.push_back(e.args);
    return seen;
}

bool ShopTest::Toasted(const std::string& text) const
{
    // Without panels the panel manager logs the toast.
    return log.Contains("UIManager.ShowMessage before Init: " + text);
}
