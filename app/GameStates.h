/*
 * Gives each phase of the game its own state class, with empty bodies where a phase has nothing to
 * do per frame or on leaving.
 */
#pragma once
// The six states: version check, content download, table load, login, lobby and run.
#include "app/FSMBase.h"

class GameCheckVersionStatus final : public FSMBase {
public:
    void OnEnter() override;
    void OnStay() override {}
    void OnExit() override {}
};

class GameUpdateBundleStatus final : public FSMBase {
public:
    void OnEnter() override;
    void OnStay() override {}
    void OnExit() override {}
};

class GameInitGameStatus final : public FSMBase {
public:
    // The handler captures this, so it must be removed before the state dies, also when OnExit has
    // not run yet.
    ~GameInitGameStatus() override { OnExit(); }
    void OnEnter() override;
    void OnStay() override {}
    void OnExit() override;

private:
    void OnTableLoaded();
    // Zero while no handler is registered.
    int tableLoadedHandler = 0;
};

class GameLoginStatus final : public FSMBase {
public:
    void OnEnter() override;
    void OnStay() override {}
    void OnExit() override {}
};

class GameEnterGameStatus final : public FSMBase {
public:
    void OnEnter() override;
    void OnStay() override {}
    void OnExit() override {}
};

class GameEnterBattleStatus final : public FSMBase {
public:
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;
};
