#pragma once
// A state of the game-state machine; every state writes its own value at the start of its entry.
#include "core/shell/EGameState.h"

class FSMBase {
public:
    virtual ~FSMBase() = default;

    EGameState GameState() const { return eGameState; }

    virtual void OnEnter() = 0;
    virtual void OnStay() = 0;
    virtual void OnExit() = 0;

    EGameState eGameState = EGameState::None;
};
