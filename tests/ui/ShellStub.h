/*
 * Replaces the app shell with plain fields that a test can set and read, where only the state
 * changes carry any logic.
 */
#pragma once
// A root object for tests of managers that ask the app shell for the game state.
#include "core/shell/GameShell.h"
#include "engine/scene/Component.h"

class ShellStub : public engine::Component, public GameShell {
public:
    void ChangeGameStatus(EGameState state) override
    {
        // The old state is saved before it is overwritten: Login followed by EnterGame leaves
        // Login here.
        pre = cur;
        cur = state;
    }
    void EnterGame(bool, EBattleType) override { ChangeGameStatus(EGameState::EnterBattle); }
    EGameState CurGameState() const override { return cur; }
    EGameState PreGameState() const override { return pre; }
    bool ChangeAccount() const override { return false; }
    void SetChangeAccount(bool) override {}
    EBattleType CurBattleType() const override { return EBattleType::None; }
    void SetBattleType(EBattleType) override {}

    bool AdFreeBattle() const override { return adFree; }
    int FreeAdIngot() const override { return adIngot; }

    EGameState cur = EGameState::None;
    bool adFree = false;
    int adIngot = 0;
    EGameState pre = EGameState::None;

protected:
    // Adding the component to an active object is enough to make it the shell.
    void Awake() override { GameShell::Install(*this); }
};
