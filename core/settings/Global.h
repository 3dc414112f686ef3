#pragma once
// App-wide settings read and written at run time, and the settings file: "resources/settings.json"
// beside the binary unless the environment variable KINGDOMS_SETTINGS names another file.
#include <string>

#include "core/settings/ChannelEneum.h"
#include "core/settings/EServiceURL.h"
#include "core/settings/GameSettings.h"

class Global {
public:
    static int advideoNum;
    static float playCaedSpeed;
    static ChannelEneum channelEneum;
    static float CardScoreTime;
    static float ScreenRate;
    static constexpr float LongScreenRate = 0.5f;
    static constexpr float WideScreenRate = 0.6f;
    static std::string GameType;
    // The server environment chosen for this process (the root object's CurServiceURL).
    static EServiceURL CurServiceURL;

    // Back to the start-up values above (for tests and a fresh start).
    static void ResetDefaults();

    // Loaded on first use from SettingsPath(); a missing or malformed file logs an error and gives
    // empty settings.
    static const GameSettings& Settings();
    static std::string SettingsPath();
    // Replaces the settings with the file at path; false (and the settings left empty) when it cannot be read.
    static bool LoadSettings(const std::string& path);
};
