#pragma once
// The lobby of a seeded player on the local server, reached as after a login, with the toasts and the
// lobby panel as tests read them.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "EndToEndFixture.h"
#include "LocalGameServer.h"
#include "app/AppShell.h"
#include "core/helpers/EngineUtils.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "core/shell/GameShell.h"
#include "engine/Preferences.h"
#include "net/NetManager.h"
#include "net/UIRankManager.h"
#include "screens/lobby/UIMainPanel.h"
#include "screens/lobby/seeds/UISeedBattleHint.h"
#include "ui/dialogs/MessageTips.h"

inline const std::string Lobby = "Canvas/0/UIMainPanel(Clone)";
inline const std::string Top = Lobby + "/Top";
inline const std::string Stages = Lobby + "/Views/PveView";
inline const std::string Cards = Stages + "/DragView";

// The lobby of a seeded player on the local server, reached as after a login: the app's start-up to
// the login state, then the player's token and the lobby entry with its requests.
class LobbyFixture : public EndToEndFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Running());
        EndToEndFixture::SetUp();
        MarkTutorialDone();
        if (clockOfTheServer) TakeTheServersTime();
        Global::LoadSettings(server.ClientSettingsPath());
    }
    void TearDown() override
    {
        Global::LoadSettings(Global::SettingsPath());
        EndToEndFixture::TearDown();
    }
    // Logs the seeded player in and enters the lobby; true once its cards are laid out.
    bool EnterLobby(const std::string& playerJson)
    {
        server.SeedPlayer(playerJson, playerId, token);
        root = AppShell::BuildRootScene();
        driver.Frames(1);              // the root's start
        root->SetChangeAccount(true);  // the test logs the seeded player in itself
        if (!FramesUntil([&] { return root->CurGameState() == EGameState::Login; })) return false;
        NetManager::Instance()->token = token;
        PlayerDataManager& players = PlayerDataManager::Instance();
        players.SetPlayerId(playerId);
        UserSaveData user = players.GetUserSaveData();
        user.PlayerName = "赵子龙";  // as a login would have stored it
        players.SaveByJsonEx(PlayerDataConst::User, user);
        // The player ticked the weekly reward teaser's "not today" and the seed rules' "don't show
        // again": neither opens over the tabs these tests press.
        engine::Preferences::SetString(UIRankManager::PreviewKey(playerId),
                                       std::to_string(EngineUtils::GetTimeStamp()));
        engine::Preferences::SetInt(UISeedBattleHint::PrefKey, 1);
        root->ChangeGameStatus(EGameState::EnterGame);
        const bool laidOut = FramesUntil([&] { return driver.Exists(Cards + "/1"); });
        if (!laidOut)
            ADD_FAILURE() << "state " << static_cast<int>(root->CurGameState()) << " lobby " << driver.Exists(Lobby)
                          << " view " << driver.IsActive(Stages) << " drag " << driver.Exists(Cards) << " children "
                          << (driver.Find(Cards) ? driver.Find(Cards)->ChildCount() : -1) << " "
                          << ::testing::PrintToString(errors);
        return laidOut;
    }
    // The texts of the toasts shown now.
    std::vector<std::string> Toasts() const
    {
        std::vector<std::string> shown;
        engine::SceneObject* tips = GameShell::Current() ? GameShell::Current()->GetTipsRoot() : nullptr;
        if (!tips) return shown;
        for (MessageTips* toast : tips->GetComponentsInChildren<MessageTips>())
            if (toast->Object().ActiveInHierarchy()) shown.push_back(toast->Message());
        return shown;
    }
    bool Toasted(const std::string& text)
    {
        return FramesUntil(
            [&] {
                for (const std::string& shown : Toasts())
                    if (shown == text) return true;
                return false;
            },
            3);
    }
    UIMainPanel* Panel() const
    {
        engine::SceneObject* lobby = driver.Find(Lobby);
        return lobby ? lobby->GetComponent<UIMainPanel>() : nullptr;
    }

    LocalGameServer server;
    // Set before SetUp: the client's test clock starts at the server's present instead of its fixed date.
    bool clockOfTheServer = false;
    // The server runs on real time and the client's clock moves by frames: dates the server sends read
    // right on a client clock set to the present, again after waits that let the two drift.
    void TakeTheServersTime()
    {
        driver.Clock().SetUtcMillis(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
    }
    GameManager* root = nullptr;
    long long playerId = 0;
    std::string token;
};
