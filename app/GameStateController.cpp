/*
 * Owns one object per state and switches between them; each object is made once and reused, so a
 * state's fields outlive its exit.
 */
#include "app/GameStateController.h"

#include "app/GameStates.h"
#include "core/log/RyxDebug.h"

GameStateController::GameStateController()
{
    dic[EGameState::CheckVersion] = std::make_unique<GameCheckVersionStatus>();
    dic[EGameState::UpdateBundle] = std::make_unique<GameUpdateBundleStatus>();
    dic[EGameState::InitGame] = std::make_unique<GameInitGameStatus>();
    dic[EGameState::Login] = std::make_unique<GameLoginStatus>();
    dic[EGameState::EnterGame] = std::make_unique<GameEnterGameStatus>();
    dic[EGameState::EnterBattle] = std::make_unique<GameEnterBattleStatus>();
}

void GameStateController::ChangeGameState(EGameState s)
{
    auto found = dic.find(s);
    // EGameState::None has no entry, so asking for it ends here and the current state stays.
    if (found == dic.end()) {
        RyxDebug::LogError("ChangeGameState: no state " + std::to_string(static_cast<int>(s)));
        return;
    }
    FSMBase* target = found->second.get();
    if (!curGameState) {
        curGameState = target;
        preGameState = EGameState::None;
    } else if (curGameState != target) {
        preGameState = curGameState->eGameState;
        curGameState->OnExit();
        curGameState = target;
    }
    // curGameState is already set, so an entry that asks for another change exits this state
    // before its own OnEnter returns.
    curGameState->OnEnter();
}

void GameStateController::OnStay()
{
    if (curGameState) curGameState->OnStay();
}
