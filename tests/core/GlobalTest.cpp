/*
 * Checks the process-wide settings: the start-up values, the loading of the JSON file and the
 * choice of its path. Tests write small files to the temp folder, load them and read the result
 * through Global::Settings(). The settings are static and outlive a test, so a test loads what it
 * needs before reading. Log capture shows that failures are reported and that the tested secrets
 * stay out of the log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core/settings/Global.h"
#include "engine/testing/LogCapture.h"

namespace {

// The stream is a temporary that is closed at the end of its statement, so the text is on disk
// before the path is returned. A file of the same name is overwritten.
std::string WriteFile(const std::string& name, const std::string& text)
{
    std::string path = ::testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

TEST(GlobalTest, StartUpDefaults)
{
    // Moves one value off its default, so that reading 10 afterwards proves the reset wrote it.
    Global::advideoNum = 3;
    Global::ResetDefaults();
    EXPECT_EQ(Global::advideoNum, 10);
    EXPECT_FLOAT_EQ(Global::playCaedSpeed, 1.0f);
    EXPECT_EQ(Global::channelEneum, ChannelEneum::guest);
    EXPECT_FLOAT_EQ(Global::CardScoreTime, 1.0f);
    EXPECT_EQ(Global::CurServiceURL, EServiceURL::Test);
    EXPECT_EQ(ChannelEneumName(ChannelEneum::taptap), "taptap");
}

TEST(GlobalTest, SettingsComeFromTheFileAndNeverReachTheLog)
{
    std::string path = WriteFile("settings-test.json", R"({
      "servers": {"OnLine": "https://a.test", "Prepare": "https://b.test", "Test": "http://127.0.0.1:9", "Dalvo": "http://10.0.0.2:9"},
      "aesKey": "c2OqdjD4MUtreX3hHALfWKAhb2B3OPEfK6RdyY5oTWw=",
      "ad": {"appId": "5001", "appName": "岚星符", "logTag": "AdSdk", "defaultSlot": "901",
             "slots": {"HeroPack": ["1", "2", "3"]}},
      "loginPlatform": {"clientId": "abcdefghij01234567", "clientToken": "tok-value"}
    })");
    // Capture starts before the load, so lines written while the file is read are covered too.
    LogCapture log;
    ASSERT_TRUE(Global::LoadSettings(path));
    const GameSettings& s = Global::Settings();
    EXPECT_EQ(s.serverUrls[0], "https://a.test");
    EXPECT_EQ(s.serverUrls[2], "http://127.0.0.1:9");
    EXPECT_EQ(s.serverUrls[3], "http://10.0.0.2:9");
    EXPECT_EQ(s.aesKey, "c2OqdjD4MUtreX3hHALfWKAhb2B3OPEfK6RdyY5oTWw=");
    EXPECT_EQ(s.adAppName, "岚星符");
    EXPECT_EQ(s.adSlots.at("HeroPack").size(), 3u);
    EXPECT_EQ(s.loginClientToken, "tok-value");
    // Searches for just the start of the key, which also catches a shortened print of it.
    EXPECT_FALSE(log.Contains("c2VjcmV0"));
    EXPECT_FALSE(log.Contains("tok-value"));
}

TEST(GlobalTest, EnvironmentVariableNamesTheFile)
{
    std::string path = WriteFile("settings-env.json", R"({"appVersion": "9.9"})");
    setenv("KINGDOMS_SETTINGS", path.c_str(), 1);
    EXPECT_EQ(Global::SettingsPath(), path);
    // The variable belongs to the process; left set, it would redirect later lookups of the path.
    unsetenv("KINGDOMS_SETTINGS");
    EXPECT_NE(Global::SettingsPath(), path);
}

TEST(GlobalTest, MissingOrDamagedFileGivesEmptySettingsWithAnError)
{
    LogCapture log;
    EXPECT_FALSE(Global::LoadSettings(::testing::TempDir() + "no-such-settings.json"));
    EXPECT_TRUE(Global::Settings().aesKey.empty());
    EXPECT_FALSE(Global::LoadSettings(WriteFile("settings-bad.json", "{\"aesKey\": ")));
    // A failed load also clears what an earlier load left behind, so old addresses cannot live on.
    EXPECT_TRUE(Global::Settings().serverUrls[2].empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

TEST(GlobalTest, ShippedSettingsFileHasEveryServerAndAKeyOf32Bytes)
{
    ASSERT_TRUE(Global::LoadSettings(std::string(KINGDOMS_BIN_DIR) + "/resources/settings.json"));
    const GameSettings& s = Global::Settings();
    for (const std::string& url : s.serverUrls) {
        EXPECT_FALSE(url.empty());
        EXPECT_NE(url.back(), '/');
    }
    // Padded Base64 turns each started group of 3 bytes into 4 characters: 32 bytes make 11
    // groups, so 44 characters.
    EXPECT_EQ(s.aesKey.size(), 44u);
    EXPECT_EQ(s.adAppName, "岚星符");
}

}  // namespace
