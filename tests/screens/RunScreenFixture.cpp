/*
 * Builds the engine, the content tables and the managers around a screen test, and gives the test
 * helpers to load templates, start runs and look for toasts or logged errors. SetUp resets the
 * singletons, then makes the scene, the managers and a frame hook that ticks the timer and the
 * panels; TearDown removes that hook before anything it calls goes away. The helpers write into
 * singletons, read content files or advance frames through the driver, so those that touch the
 * scene need SetUp to have run.
 */
#include "RunScreenFixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "battle/fight/GameControl.h"
#include "battle/run/BattleManager.h"
#include "battle/run/CampManager.h"
#include "battle/run/DifficultyManager.h"
#include "battle/run/records/SeedSaveData.h"
#include "config/DataManager.h"
#include "core/assets/AaMgr.h"
#include "core/events/EventMgr.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "core/singleton/SingletonReset.h"
#include "core/timer/Timer.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/LocalContentBackend.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CatalogSprites.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Widgets.h"
#include "screens/run/RunComponents.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/RunScreenOpener.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UiComponents.h"

void RunScreenFixture::SetUp()
{
    ResetSingletonsForTests();
    Global::ResetDefaults();
    engine::Preferences::DeleteAll();
    engine::Log::SetEcho(false);
    // The hook captures this and appends to errors, so TearDown has to remove it before the
    // fixture dies. Errors and exceptions are kept; other message types are dropped.
    errorHook = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error || type == engine::LogType::Exception) errors.push_back(message);
    });
    engine::ContentCatalog::SetMain(std::make_unique<engine::LocalContentBackend>());
    engine::CatalogSprites::Clear();
    engine::CatalogSprites::Install();
    scene = std::make_unique<engine::Scene>();
    engine::UiSystem::RegisterComponents();
    engine::WidgetsStartStep({});
    RegisterUiComponents();
    RegisterRunComponents();
    driver = std::make_unique<engine::UiDriver>();
    uiRoot = engine::CreateUiRoot();
    engine::SceneObject::Create("TipsRoot", uiRoot);
    EventMgr::Instance().Init();
    Timer::Instance().Init();
    AaMgr::Instance().Init();
    LoadTables();
    UIManager::Instance().Init();
    layer = UIManager::Instance().LayerObject(EUILayer::MainUI);
    // Without a main layer object, templates made with no parent hang under the UI root instead.
    if (!layer) layer = uiRoot;
    fight = engine::SceneObject::Create("GameControl")->AddComponent<GameControl>();
    // The run screen seam, as the app installs it.
    engine::SceneObject::Create("RunScreenOpener")->AddComponent<RunScreenOpener>();
    tickHook = engine::AddFrameHook(engine::FramePhase::Tick, "run screen test tick", [] {
        Timer::Instance().Update();
        UIManager::Instance().Update();
    });
    std::filesystem::create_directories(shots);
}

void RunScreenFixture::TearDown()
{
    // The tick hook goes first because it reaches the Timer and UIManager singletons, which the
    // last step resets. The error hook outlives the scene, so errors logged while the scene is
    // destroyed still land in errors.
    engine::RemoveFrameHook(tickHook);
    driver.reset();
    scene.reset();
    engine::Log::RemoveHook(errorHook);
    engine::Log::SetEcho(true);
    ResetSingletonsForTests();
}

void RunScreenFixture::LoadTables()
{
    // The loader owns a copy, so it does not depend on the fixture's lifetime, and later changes
    // to replacedTables have no effect until LoadTables runs again.
    const std::map<std::string, std::string> replaced = replacedTables;
    Table::DataManager& data = Table::DataManager::Instance();
    data.SetTextLoader([replaced](const std::string& fileName, std::function<void(const std::string*)> done) {
        if (auto it = replaced.find(fileName); it != replaced.end()) return done(&it->second);
        std::ifstream in(std::string(KINGDOMS_BIN_DIR) + "/assets/Table/" + fileName + ".json");
        std::stringstream text;
        text << in.rdbuf();
        // A file that cannot be opened reads as an empty JSON array rather than failing here. The
        // text is a local, so the pointer given to done is valid only during that call.
        const std::string loaded = in ? text.str() : std::string("[]");
        done(&loaded);
    });
    data.Init();
    data.InitTable();
}

engine::SceneObject* RunScreenFixture::Make(const std::string& address, engine::SceneObject* parent)
{
    std::ifstream in(std::string(KINGDOMS_BIN_DIR) + "/assets/" + address);
    std::stringstream text;
    text << in.rdbuf();
    // The stem names the parsed template: UIPrefabs/A/B.prefab gives B. A parse failure marks the
    // test as failed without stopping it and returns null, so callers have to check the result.
    const std::string file = std::filesystem::path(address).stem().string();
    auto parsed = engine::Template::Parse(text.str(), file);
    if (!parsed) {
        ADD_FAILURE() << address << ": " << parsed.error;
        return nullptr;
    }
    engine::SceneObject* made = engine::Instantiate(*parsed.value, parent ? parent : layer);
    driver->Frames(3);
    return made;
}

std::string RunScreenFixture::PathOf(const engine::SceneObject& object) const
{
    return object.Path();
}

std::string RunScreenFixture::Shot(const std::string& name) const
{
    return (shots / name).string();
}

void RunScreenFixture::StartLevelOne(int32_t round, int32_t gold, std::vector<int32_t> roundState)
{
    // Writes the fields directly and does not call Init, unlike StartSeededRun, which goes through
    // the run's own start.
    BattleManager& run = BattleManager::Instance();
    run.Level = 1;
    run.Round = round;
    run.CurrentTotalGold = gold;
    run.CampId = 1;
    run.DifficultyId = 1;
    run.roundState = std::move(roundState);
}

void RunScreenFixture::StartSeededRun(int32_t seed, int32_t difficulty)
{
    PlayerDataManager& gateway = PlayerDataManager::Instance();
    gateway.SetPlayerId(1);
    CampManager::Instance().Init();
    CampManager::Instance().SetData();
    CampManager::Instance().CurCampId = 1;
    DifficultyManager::Instance().Init();
    DifficultyManager::Instance().SetDifficultyEx(difficulty);
    // The seed record is saved after the player id is set and before run.Init() starts the run
    // with intiSeed on.
    PlayerData::SeedSaveData record;
    record.SeedStr = std::to_string(seed);
    record.Seed = seed;
    record.SeedLevel = 1;
    gateway.SaveByJsonEx(PlayerDataConst::SeedSaveData, record);
    BattleManager& run = BattleManager::Instance();
    run.intiSeed = true;
    run.NewbieConfig = true;
    run.Init();
    driver->Seconds(0.5);
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpening(UIID::UINewbiePanel)) ui.Close(UIID::UINewbiePanel);
    driver->Seconds(0.3);
}

std::string RunScreenFixture::AuthoredTable(const std::string& name)
{
    std::ifstream in(std::string(KINGDOMS_BIN_DIR) + "/assets/Table/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text must match exactly. The scene is checked before each frame advance, so a toast already
// showing costs no frames, while a false answer costs 2000 of them and moves the clock
// accordingly.
bool RunScreenFixture::Toasted(const std::string& text) const
{
    for (int frame = 0; frame < 2000; ++frame) {
        for (MessageTips* tips : uiRoot->GetComponentsInChildren<MessageTips>())
            if (tips->Object().ActiveInHierarchy() && tips->Message() == text) return true;
        driver->Frames(1);
    }
    return false;
}

// Finds the part anywhere in a message collected since SetUp, unlike Toasted, which compares the
// whole text.
bool RunScreenFixture::HasError(const std::string& part) const
{
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(part) != std::string::npos; });
}
