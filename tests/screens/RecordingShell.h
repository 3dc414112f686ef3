/*
 * Installs itself as the game shell when its component wakes, and from then on turns requests to
 * change state or enter a run into text. Entries queue in arrival order: EnterGame(true, type 1)
 * becomes "enter new 1". Queries answer None or false and setters drop their value, so no request
 * really changes state.
 */
#pragma once
// The app shell as the run screens see it, recording the state changes and run entries asked of it.
#include <string>
#include <vector>

#include "core/shell/GameShell.h"
#include "engine/scene/Component.h"

class RecordingShell : public engine::Component, public GameShell {
public:
    void ChangeGameStatus(EGameState state) override
    {
        calls.push_back("state " + std::to_string(static_cast<int>(state)));
    }
    void EnterGame(bool isNewGame, EBattleType type) override
    {
        calls.push_back(std::string("enter ") + (isNewGame ? "new " : "resume ") +
                        std::to_string(static_cast<int>(type)));
    }
    EGameState CurGameState() const override { return EGameState::None; }
    EGameState PreGameState() const override { return EGameState::None; }
    bool ChangeAccount() const override { return false; }
    void SetChangeAccount(bool) override {}
    EBattleType CurBattleType() const override { return EBattleType::None; }
    void SetBattleType(EBattleType) override {}

    // Tests clear this between cases and compare it whole.
    std::vector<std::string> calls;

protected:
    void Awake() override { GameShell::Install(*this); }
};
