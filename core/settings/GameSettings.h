#pragma once
// Settings read from the settings file at start-up: server addresses, the body-encryption key and the
// SDK identifiers. Some are secrets: nothing here is ever written to a log.
#include <array>
#include <map>
#include <string>
#include <vector>

struct GameSettings {
    std::array<std::string, 4> serverUrls;  // by EServiceURL: scheme and host, no trailing "/"
    std::string aesKey;                     // Base64 of the 32-byte body key
    std::string appVersion;
    // The server transport's time-out of one attempt and pause before a resend, in seconds.
    double httpTimeOut = 6;
    double httpRetryInterval = 2;
    std::string adAppId;
    std::string adAppName;
    std::string adLogTag;  // the ad SDK marks its own log lines with it
    std::string adDefaultSlot;
    std::map<std::string, std::vector<std::string>> adSlots;  // purpose name -> one to three slot ids
    std::string adBannerSlot;
    std::string adLocalConfig;                       // the mediation's custom local configuration
    std::map<std::string, std::string> adExtraData;  // extra data entries of every ad slot
    double adVideoSeconds = 0;                       // how long the local ad network's video plays
    std::string loginClientId;
    std::string loginClientToken;
    std::string loginPlatformDirectory;  // the platform stand-in's account file, made absolute
    std::string userAgreementUrl;
    std::string privacyPolicyUrl;
    // Avatar pictures may come over plain http from 127.0.0.1 (tests' picture servers); else https only.
    bool loopbackImages = false;
    std::string chatGroupUrl;
};
