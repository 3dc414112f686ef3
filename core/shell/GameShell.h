#pragma once
// What the folders below the app ask of the app shell: the game-state machine, the account-change flag
// and the kind of run being entered. The root object (GameManager, in app/) installs itself on wake-up;
// callers reach it here because they may not include the app. Held through a handle: none once it is gone.
#include "core/shell/EBattleType.h"
#include "core/shell/EGameState.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

class GameShell {
public:
    virtual ~GameShell() = default;

    virtual void ChangeGameStatus(EGameState state) = 0;
    virtual void EnterGame(bool isNewGame, EBattleType eBattleType) = 0;
    // The current state's value; None before the first change.
    virtual EGameState CurGameState() const = 0;
    virtual EGameState PreGameState() const = 0;
    virtual bool ChangeAccount() const = 0;
    virtual void SetChangeAccount(bool value) = 0;
    virtual EBattleType CurBattleType() const = 0;
    virtual void SetBattleType(EBattleType type) = 0;
    // The UI root ("Canvas", whose children are the layer parents) and the parent of toasts.
    virtual engine::SceneObject* GetUIRoot() const { return nullptr; }
    virtual engine::SceneObject* GetTipsRoot() const { return nullptr; }
    // What the confirm dialog's ad offers read of the run and the server configuration: whether the
    // current run waives ads, and the price in gold bars of an offer once no videos remain.
    virtual bool AdFreeBattle() const { return false; }
    virtual int FreeAdIngot() const { return 0; }

    // The installed root object, or none.
    static GameShell* Current();
    // root must also derive from GameShell; a second root does not replace a live first one.
    static void Install(engine::Component& root);
};
