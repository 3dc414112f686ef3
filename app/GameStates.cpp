/*
 * Carries the game from start-up to the lobby and into a run. The version check puts up the entry
 * panel; the table state loads the tables, has GameManager initialise the feature managers and
 * moves on to login by itself, the one change of state made here. The lobby state drops old data,
 * refills the managers and opens the lobby panel after the server's user info has arrived. The run
 * state hands its three calls to BattleManager.
 */
#include "app/GameStates.h"

#include "app/GameManager.h"
#include "battle/run/BattleManager.h"
#include "battle/run/CampManager.h"
#include "battle/run/DifficultyManager.h"
#include "config/DataManager.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroTalkCache.h"
#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataManager.h"
#include "net/AdManager.h"
#include "net/EmailManager.h"
#include "net/GameConfiguredMgr.h"
#include "net/NetManager.h"
#include "net/UIAchievementManager.h"
#include "screens/lobby/book/UIBookManager.h"
#include "screens/run/guide/GuideManager.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/PopManager.h"

namespace {

void ChangeState(EGameState state)
{
    if (GameManager* root = GameManager::Instance()) root->ChangeGameStatus(state);
}

void CloseIfOpen(int uiID)
{
    if (UIManager::Instance().IsOpening(uiID)) UIManager::Instance().Close(uiID);
}

void OpenLobby(const S2CUserInfo& userInfo)
{
    // The server's totals first: a lobby panel kept from an earlier entry draws its wallet as it shows,
    // and nothing announces totals set silently after that.
    if (!userInfo.assets.Lt().empty()) PlayerDataManager::Instance().SetRewards(userInfo.assets.Lt(), false);
    UIManager::Instance().Show(
        UIID::UIMainPanel, {},
        [](UIBase*) {
            EventMgr::Instance().PushEvent(EventEnum::OnStartGuide, engine::Args::Of(1));
            // Login closes only in this callback, so it stays up until the lobby panel is there to
            // take its place.
            UIManager::Instance().Close(UIID::UILoginPanel);
        },
        false);
    // A run that has just ended may have left its result panel open.
    CloseIfOpen(UIID::UIGameDefeatedUI);
    CloseIfOpen(UIID::UILastLevelWin);
}

}  // namespace

void GameCheckVersionStatus::OnEnter()
{
    eGameState = EGameState::CheckVersion;
    RyxDebug::LogTodo("GameStatus--->Enter CheckVersion, 开始检测版本。如果版本不对 则更新资源，否则初始化模块");
    GameManager* root = GameManager::Instance();
    engine::SceneObject* uiRoot = root ? root->UIRoot.Get() : nullptr;
    // GetChild(0) is reached only with at least one child; a missing root, UI root or child ends
    // in the error below.
    engine::SceneObject* parent = uiRoot && uiRoot->ChildCount() > 0 ? uiRoot->GetChild(0) : nullptr;
    if (!parent) {
        RyxDebug::LogError("CheckVersion: the UI root has no first child for the entry panel");
        return;
    }
    EngineUtils::InstantiateGameObject("Prefabs/UI/UIEnterGamePanel/UIEnterGamePanel", parent);
}

void GameUpdateBundleStatus::OnEnter()
{
    eGameState = EGameState::UpdateBundle;
    RyxDebug::LogTodo("GameStatus--->Enter UpdateBundle,开始更新资源");
}

void GameInitGameStatus::OnEnter()
{
    eGameState = EGameState::InitGame;
    RyxDebug::Log("GameStatus--->InitGame, 初始化基础模块", RyxDebug::COLOR::BABYBLUE);
    Table::DataManager& data = Table::DataManager::Instance();
    data.InitTable();
    // Entering this state while it is current runs OnEnter again without OnExit; a handler left in
    // place would then run the whole module load twice.
    if (tableLoadedHandler) data.OnTableLoaded.Remove(tableLoadedHandler);
    tableLoadedHandler = data.OnTableLoaded.Add([this] { OnTableLoaded(); });
}

void GameInitGameStatus::OnExit()
{
    // Zero means no handler, so the destructor's extra call after a normal exit does nothing.
    if (tableLoadedHandler) Table::DataManager::Instance().OnTableLoaded.Remove(tableLoadedHandler);
    tableLoadedHandler = 0;
}

void GameInitGameStatus::OnTableLoaded()
{
    GameManager* root = GameManager::Instance();
    if (root) root->LoadMould();
    UIManager::Instance().Show(UIID::UICoinbarPilePanel, {}, nullptr, true);
    // Last, because the change runs at once: OnExit removes this handler and the login entry
    // finishes before the call returns.
    ChangeState(EGameState::Login);
}

void GameLoginStatus::OnEnter()
{
    eGameState = EGameState::Login;
    RyxDebug::Log("GameStatus--->Enter Login, 登录游戏", RyxDebug::COLOR::GREEN);
    // The account-change flag is cleared once the panel has read it in its Show: the panel is made anew
    // after each login, so clearing it at once would let the new panel log the old account back in.
    auto clearChange = [] {
        if (GameManager* root = GameManager::Instance()) root->SetChangeAccount(false);
    };
    // Read before Show, which can itself make the panel count as open.
    const bool alreadyOpen = UIManager::Instance().IsOpening(UIID::UILoginPanel);
    UIManager::Instance().Show(
        UIID::UILoginPanel, {},
        [clearChange](UIBase*) {
            CloseIfOpen(UIID::UIMainPanel);
            CloseIfOpen(UIID::UIPlayerInfoPanel);
            clearChange();
        },
        false);
    // For a panel that was already open, the flag does not wait for the callback.
    if (alreadyOpen) clearChange();
}

void GameEnterGameStatus::OnEnter()
{
    if (GameManager* root = GameManager::Instance()) root->Clear();
    AdManager::Instance().Init();
    eGameState = EGameState::EnterGame;
    RyxDebug::Log("GameStatus--->Enter EnterGame", RyxDebug::COLOR::GREEN);
    UIAchievementManager::Instance().SetData();
    // Set before Init, so it is in place for anything Init starts.
    GameConfiguredMgr::Instance().rebuildBook = [] { UIBookManager::Instance().SetData(); };
    GameConfiguredMgr::Instance().Init();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBackground(AudioConst::MainBgm);
    PopManager::Instance().SetData();
    CampManager::Instance().SetData();
    GuideManager::Instance().SetData();
    EmailManager::Instance().GetMailList(0);
    HeroCollect::Instance().Init();
    HeroTalkCache::Instance().Init();
    // The user info is asked for only when the difficulty data reports back, so OpenLobby runs
    // after both.
    DifficultyManager::Instance().SetData([] {
        if (NetManager* net = NetManager::Instance()) net->GetUserInfo(OpenLobby);
    });
}

void GameEnterBattleStatus::OnEnter()
{
    // Set before Init, so CurGameState already answers EnterBattle while the run is being set up.
    eGameState = EGameState::EnterBattle;
    RyxDebug::Log("GameStatus--->Enter EnterBattle", RyxDebug::COLOR::GREEN);
    BattleManager::Instance().Init();
}

void GameEnterBattleStatus::OnStay()
{
    BattleManager::Instance().Update();
}

void GameEnterBattleStatus::OnExit()
{
    BattleManager::Instance().Dispose();
}
