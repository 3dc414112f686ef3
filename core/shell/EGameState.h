#pragma once
// The states of the game-state machine.
enum class EGameState {
    None = 0,
    CheckVersion = 1,
    UpdateBundle = 2,
    InitGame = 3,
    Login = 4,
    EnterGame = 5,
    EnterBattle = 6
};
