#pragma once
// The root object of the first scene: initialises the managers in a fixed order on wake-up, owns the
// game-state machine, runs all per-frame work from its tick, saves the player's records when the app
// loses focus and disposes the managers in a fixed order at quit.
#include <memory>
#include <vector>

#include "app/GameStateController.h"
#include "core/settings/EServiceURL.h"
#include "core/shell/EBattleType.h"
#include "core/shell/GameShell.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

class GameManager : public engine::Component, public GameShell {
public:
    // The first root object; none before wake-up and once it is gone.
    static GameManager* Instance() { return instance.Get(); }

    // Set in the scene before wake-up.
    engine::Handle<engine::SceneObject> UIRoot;  // its first child is the entry panel's parent
    engine::Handle<engine::SceneObject> TipsRoot;
    std::vector<engine::Handle<engine::SceneObject>> dontDestroyList;
    bool bTest = false;
    EServiceURL CurServiceURL() const;
    void SetCurServiceURL(EServiceURL url);

    bool ChangeAccount() const override { return changeAccount; }
    void SetChangeAccount(bool value) override { changeAccount = value; }
    EBattleType CurBattleType() const override { return curBattleType; }
    void SetBattleType(EBattleType type) override { curBattleType = type; }

    engine::SceneObject* GetUIRoot() const override { return UIRoot.Get(); }
    engine::SceneObject* GetTipsRoot() const override { return TipsRoot.Get(); }
    bool AdFreeBattle() const override;
    int FreeAdIngot() const override;

    GameStateController* GetGameStateController() const { return gameStateController.get(); }
    FSMBase* GetCurGameStatus() const;
    EGameState CurGameState() const override;
    EGameState PreGameState() const override;

    void ChangeGameStatus(EGameState state) override;
    // Starts or resumes a run; a new game first drops the saved run.
    void EnterGame(bool isNewGame, EBattleType eBattleType) override;

    void LoadMould();
    void RemoveMould();
    void Clear();

    // The per-frame work, run by the frame loop's tick phase.
    void Tick();

protected:
    void Awake() override;
    void Start() override;
    // The log hook is on while the root object is enabled: errors become error reports of the run report.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static inline engine::Handle<GameManager> instance;

    std::unique_ptr<GameStateController> gameStateController;
    bool changeAccount = false;
    EBattleType curBattleType = EBattleType::None;
    int tickHook = 0;
    int logHook = 0;
};
