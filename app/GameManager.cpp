/*
 * Drives the app from wake-up to quit. Awake starts the basic services and hooks Tick into the
 * frame loop; Start creates the state machine and enters the version check. The feature managers
 * wait for LoadMould, which the table-loading state calls once the tables are there.
 * ChangeGameStatus and EnterGame run the new state's entry before they return. Before Start and
 * after quit there is no machine, so the state getters answer with null or None.
 */
#include "app/GameManager.h"

#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/run/CampManager.h"
#include "battle/run/DifficultyManager.h"
#include "battle/run/GuideConfig.h"
#include "battle/run/RecordManager.h"
#include "battle/run/RunSaves.h"
#include "battle/run/SeedCollect.h"
#include "battle/weapons/WeaponCollect.h"
#include "config/DataManager.h"
#include "content/decrees/ZhengLingCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/shop/ShopManager.h"
#include "content/strategy/JinNangCollect.h"
#include "content/tributes/GongPinCollect.h"
#include "core/assets/AaMgr.h"
#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventMgr.h"
#include "core/log/ErrorReport.h"
#include "core/log/RyxDebug.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/reddot/RedNodeMgr.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "core/timer/Timer.h"
#include "engine/DebugConsole.h"
#include "engine/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "engine/tween/TweenManager.h"
#include "net/AdManager.h"
#include "net/EmailManager.h"
#include "net/GameConfiguredMgr.h"
#include "net/NetManager.h"
#include "net/UIAchievementManager.h"
#include "net/UIRankManager.h"
#include "screens/lobby/UIBookManager.h"
#include "screens/run/guide/GuideManager.h"
#include "ui/language/LanguageManager.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/PopManager.h"

EServiceURL GameManager::CurServiceURL() const
{
    return Global::CurServiceURL;
}

void GameManager::SetCurServiceURL(EServiceURL url)
{
    Global::CurServiceURL = url;
}

bool GameManager::AdFreeBattle() const
{
    return BattleManager::Instance().adFreeBattle;
}

int GameManager::FreeAdIngot() const
{
    return GameConfiguredMgr::Instance().freeAdIngot;
}

FSMBase* GameManager::GetCurGameStatus() const
{
    return gameStateController ? gameStateController->CurGameState() : nullptr;
}

EGameState GameManager::CurGameState() const
{
    FSMBase* state = GetCurGameStatus();
    return state ? state->eGameState : EGameState::None;
}

EGameState GameManager::PreGameState() const
{
    return gameStateController ? gameStateController->PreGameState() : EGameState::None;
}

// A request before Start or after quit is logged and dropped, not kept for later.
void GameManager::ChangeGameStatus(EGameState state)
{
    if (!gameStateController) {
        RyxDebug::LogError("ChangeGameStatus before the state machine exists");
        return;
    }
    gameStateController->ChangeGameState(state);
}

void GameManager::EnterGame(bool isNewGame, EBattleType eBattleType)
{
    // The battle type and the cleared records must be in place first, because ChangeGameStatus
    // runs BattleManager's Init before it returns. With isNewGame false the stored run is left
    // alone for Init to find.
    SetBattleType(eBattleType);
    if (isNewGame) {
        BattleManager::Instance().NewbieConfig = false;
        PlayerDataManager::Instance().ClearGameData();
    }
    ChangeGameStatus(EGameState::EnterBattle);
}

// Runs after the tables are loaded. UIManager has to be initialised here before the table-loading
// state shows its panel.
void GameManager::LoadMould()
{
    RyxDebug::Log("功能模块加载", RyxDebug::COLOR::BABYBLUE);
    LanguageManager::Instance().Init();
    UIManager::Instance().Init();
    UIRankManager::Instance().Init();
    CampManager::Instance().Init();
    GuideManager::Instance().Init();
    DifficultyManager::Instance().Init();
    UIBookManager::Instance().Init();
    EmailManager::Instance().Init();
    UIAchievementManager::Instance().Init();
}

// Covers the same nine managers as LoadMould, in an order that is neither LoadMould's nor its
// reverse. It also runs when the app quits before the tables were loaded, so a Dispose can come
// without an Init.
void GameManager::RemoveMould()
{
    LanguageManager::Instance().Dispose();
    UIRankManager::Instance().Dispose();
    UIManager::Instance().Dispose();
    CampManager::Instance().Dispose();
    DifficultyManager::Instance().Dispose();
    GuideManager::Instance().Dispose();
    UIBookManager::Instance().Dispose();
    EmailManager::Instance().Dispose();
    UIAchievementManager::Instance().Dispose();
}

// Must stay ahead of the SetData calls in the lobby state's entry; run after them, it would clear
// what they had just set.
void GameManager::Clear()
{
    UIRankManager::Instance().Clear();
    CampManager::Instance().Clear();
    DifficultyManager::Instance().Clear();
    UIBookManager::Instance().Clear();
    EmailManager::Instance().Clear();
}

void GameManager::Awake()
{
    // The first root to wake keeps the role while it lives; a later one does not replace it.
    if (!instance) instance = this;
    GameShell::Install(*this);
    for (const auto& object : dontDestroyList) {
        if (engine::SceneObject* kept = object.Get()) kept->SetKeepAcrossScenes(true);
    }
    if (bTest) engine::DebugConsole::Start();
    AaMgr::Instance().Init();
    RedNodeMgr::Instance().Init();
    EventMgr::Instance().Init();
    if (NetManager* net = NetManager::Instance()) net->Init();
    if (ObjectPoolManager* pool = ObjectPoolManager::Instance()) pool->Init();
    Timer::Instance().Init();
    if (AudioManager* audio = AudioManager::Instance()) audio->Init();
    PlayerDataManager::Instance().Init();
    Table::DataManager::Instance().Init();
    PopManager::Instance().Init();
    // The three guide hooks ask GuideManager at each call, so they can be set here although its
    // Init runs only in LoadMould.
    PopManager::Instance().SetGuideRunning([] { return GuideManager::Instance().BStartGuide(); });
    GameControl::SetGuideStep([] {
        const GuideManager& guide = GuideManager::Instance();
        // 0 stands for no guide: with CurGuideID 7 the hook gives 7 while the guide runs and 0
        // once it has ended.
        return guide.BStartGuide() ? guide.CurGuideID : 0;
    });
    GuideState::SetSource([] { return GuideManager::Instance().BStartGuide(); });
    if (Global::advideoNum > 0) AdManager::Instance().Init();

    // The hook holds a handle, not this: a tick after the object is gone finds null and does
    // nothing.
    engine::Handle<GameManager> self(this);
    tickHook = engine::AddFrameHook(engine::FramePhase::Tick, "GameManager", [self] {
        if (GameManager* root = self.Get()) root->Tick();
    });
}

void GameManager::Start()
{
    curBattleType = EBattleType::None;
    changeAccount = false;
    gameStateController = std::make_unique<GameStateController>();
    gameStateController->ChangeGameState(EGameState::CheckVersion);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBackground(AudioConst::MainBgm);
}

void GameManager::Tick()
{
    // The state goes first; a change it makes completes at once, so the guide and UI updates below
    // already run under the new state in the same frame.
    if (gameStateController) gameStateController->OnStay();
    Timer::Instance().Update();
    if (AudioManager* audio = AudioManager::Instance()) audio->Tick();
    GuideManager::Instance().Update();
    UIManager::Instance().Update();
}

void GameManager::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus) {
        RyxDebug::Log("OnApplicationFocus: 游戏开始");
        return;
    }
    RyxDebug::Log("OnApplicationFocus: 游戏暂停");
    PlayerDataManager& gateway = PlayerDataManager::Instance();
    // Saved in whatever state the game is; the run's records follow only while a run is on.
    gateway.SaveByJsonEx(PlayerDataConst::GlobalConfig, gateway.GlobalConfigSaveData());
    if (CurGameState() != EGameState::EnterBattle) return;
    engine::Preferences::Transaction transaction;  // the run's records reach storage together
    GuideManager::Instance().SaveData();
    RunSaves::SaveRun();
}

void GameManager::OnApplicationPause(bool paused)
{
    RyxDebug::Log(paused ? "OnApplicationPause: 游戏暂停" : "OnApplicationPause: 游戏开始");
}

// The order matters: the current state's exit may still need BattleManager or DataManager, so it
// runs before the table data and the timer and event services go. Resetting the machine also makes
// a later Tick skip the state.
void GameManager::OnApplicationQuit()
{
    RyxDebug::Log("OnApplicationQuit: 退出游戏");
    RemoveMould();
    PopManager::Instance().Dispose();
    engine::TweenManager::Instance().KillAll(false);
    if (gameStateController) {
        if (FSMBase* state = gameStateController->CurGameState()) state->OnExit();
        gameStateController.reset();
    }
    AaMgr::Instance().Dispose();
    PlayerDataManager::Instance().Dispose();
    Table::DataManager::Instance().Dispose();
    Timer::Instance().Dispose();
    EventMgr::Instance().Dispose();
    AdManager::Instance().Dispose();
}

void GameManager::OnEnable()
{
    // Only the first root adds the hook, and only once; instance is set in Awake, which therefore
    // has to run first.
    if (logHook || instance.Get() != this) return;
    logHook = ErrorReport::AddHook(
        [](int type, const std::string& report) { RecordManager::Instance().RecordError(type, report); });
}

void GameManager::OnDisable()
{
    ErrorReport::RemoveHook(logHook);
    // Zero means no hook, so the next OnEnable adds one again.
    logHook = 0;
}

void GameManager::OnDestroy()
{
    engine::RemoveFrameHook(tickHook);
    tickHook = 0;
    // The last saves' checkpoint runs off the frame; the process must not end before it.
    engine::Preferences::WaitForSave();
    RyxDebug::Log("程序销毁", RyxDebug::COLOR::RED);
}
