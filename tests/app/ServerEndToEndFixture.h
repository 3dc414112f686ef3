#pragma once
// An end-to-end test against a local game server of its own: the client's settings name that server
// while the test runs, and the player has finished the first-run tutorial unless the test says not.
#include <gtest/gtest.h>

#include "EndToEndFixture.h"
#include "LocalGameServer.h"
#include "core/settings/Global.h"
#include "support/TestSettings.h"

class ServerEndToEndFixture : public EndToEndFixture {
protected:
    explicit ServerEndToEndFixture(LocalGameServer::Options options = {}, bool tutorialDone = true)
        : server(options), tutorialDone(tutorialDone)
    {}
    void SetUp() override
    {
        ASSERT_TRUE(server.Running());
        EndToEndFixture::SetUp();
        if (tutorialDone) MarkTutorialDone();
        Global::LoadSettings(server.ClientSettingsPath());
    }
    void TearDown() override
    {
        Global::LoadSettings(TestSettings::Path());
        EndToEndFixture::TearDown();
    }

    LocalGameServer server;

private:
    bool tutorialDone;
};
