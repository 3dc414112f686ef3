#pragma once
// A fresh process state for run tests: new singletons, empty preferences, the authored tables, a scene
// (the server client is a scene object), player 1 with a wallet, and the calls of the stand-ins in one list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/autoplay/RunHarness.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "core/events/EventMgr.h"
#include "core/save/PlayerDataManager.h"
#include "core/shell/GameShell.h"
#include "core/shell/StandInCalls.h"
#include "core/singleton/SingletonReset.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIManager.h"

// The shell as the run sees it: the state changes and run starts it is asked for.
class FakeShell : public engine::Component, public GameShell {
public:
    void ChangeGameStatus(EGameState state) override
    {
        changes.push_back(state);
        if (state != EGameState::EnterBattle) state_ = state;
    }
    void EnterGame(bool isNewGame, EBattleType type) override
    {
        battleType = type;
        if (isNewGame) PlayerDataManager::Instance().ClearGameData();
        state_ = EGameState::EnterBattle;
        BattleManager::Instance().Init();
    }
    EGameState CurGameState() const override { return state_; }
    EGameState PreGameState() const override { return EGameState::None; }
    bool ChangeAccount() const override { return false; }
    void SetChangeAccount(bool) override {}
    EBattleType CurBattleType() const override { return battleType; }
    void SetBattleType(EBattleType type) override { battleType = type; }

    std::vector<EGameState> changes;
    EGameState state_ = EGameState::EnterBattle;
    EBattleType battleType = EBattleType::Normal;
};

class RunTest : public testing::Test {
protected:
    RunTest() { Restart(true); }
    ~RunTest() override
    {
        StandInCalls::SetSink(nullptr);
        BattleManager::SetManagerTrace(nullptr);
        scene.reset();
        engine::Time::SetClock(nullptr);
        ResetSingletonsForTests();
    }

    // As a restarted app: fresh singletons over the same storage (or an empty one).
    void Restart(bool emptyStorage = false)
    {
        scene.reset();
        ResetSingletonsForTests();
        if (emptyStorage) engine::Preferences::DeleteAll();
        EventMgr::Instance().Init();
        engine::Audio::Instance().Init(engine::AudioMode::Silent);
        ASSERT_TRUE(RunHarness::LoadTables(std::string(KINGDOMS_BIN_DIR) + "/assets/Table"));
        scene = std::make_unique<engine::Scene>();
        PlayerDataManager::Instance().SetPlayerId(1);
        RunHarness::StartPanels();
        calls.clear();
        StandInCalls::SetSink([this](const std::string& call) { calls.push_back(call); });
    }
    // The server's answer to the run's seed request, when the run asked for one.
    void AnswerSeed(const std::string& data)
    {
        if (PlayerDataManager::Instance().HasRecord("SeedSaveData")) return;
        SeedCollect::Instance().OnSeedAnswer(BattleManager::Instance().DifficultyId, data);
    }
    void InstallShell()
    {
        engine::SceneObject* object = engine::SceneObject::Create("Shell");
        shell = object->AddComponent<FakeShell>();
        GameShell::Install(*shell);
    }
    // A toast with the text was shown (a toast keeps its text after it faded).
    bool Toast(const std::string& text) const
    {
        engine::SceneObject* canvas = engine::FindObject("Canvas");
        if (!canvas) return false;
        for (const MessageTips* tips : canvas->GetComponentsInChildren<MessageTips>(true))
            if (tips->Message() == text) return true;
        return false;
    }
    GlobalConfigSavaData& Wallet() { return *PlayerDataManager::Instance().GlobalConfigSaveData(); }
    static std::string SeedAnswer(int32_t seed, bool freeAd = false)
    {
        return R"({"uniqueId":"u)" + std::to_string(seed) + R"(","seedStr":"s)" + std::to_string(seed) +
               R"(","seed":)" + std::to_string(seed) + R"(,"level":1,"freeAd":)" + (freeAd ? "true" : "false") + "}";
    }
    std::string Stored(const char* record) const
    {
        return engine::Preferences::GetString(PlayerDataManager::Instance().SaveKey(record));
    }

    std::vector<std::string> calls;
    std::unique_ptr<engine::Scene> scene;
    FakeShell* shell = nullptr;
    LogCapture log;
};
