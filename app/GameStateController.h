#pragma once
// The game-state machine. A change runs to its end at once, also when it starts inside another state's
// entry or a callback: there is no queue.
#include <map>
#include <memory>

#include "app/FSMBase.h"
#include "core/shell/EGameState.h"

class GameStateController {
public:
    GameStateController();

    // The first change enters s with PreGameState None; a change to another state exits the current one
    // first; a change to the current state only runs its entry again and keeps PreGameState.
    void ChangeGameState(EGameState s);
    void OnStay();

    FSMBase* CurGameState() const { return curGameState; }
    EGameState PreGameState() const { return preGameState; }

private:
    std::map<EGameState, std::unique_ptr<FSMBase>> dic;
    FSMBase* curGameState = nullptr;  // points into dic, which lives as long as the machine
    EGameState preGameState = EGameState::None;
};
