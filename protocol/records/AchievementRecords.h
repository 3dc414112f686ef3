#pragma once
// The achievement records of the game-server API; the status numbers belong to the achievement client.
#include <cstdint>
#include <vector>

#include "engine/Record.h"

namespace LanXingFuNet {

struct AchievementInfo {
    AchievementInfo() = default;
    explicit AchievementInfo(int32_t id) : id(id) {}

    int32_t id = 0;
    int32_t status = 0;
    int32_t rate = 0;
    int64_t createTime = 0;
};
KINGDOMS_RECORD(AchievementInfo, id, status, rate, createTime)

struct AchievementPutInfo {
    AchievementPutInfo() = default;
    AchievementPutInfo(int32_t id, int32_t status) : id(id), status(status) {}

    int32_t id = 0;
    int32_t status = 0;
};
KINGDOMS_RECORD(AchievementPutInfo, id, status)

struct AchievementList {
    std::vector<AchievementInfo> achList;
};
KINGDOMS_RECORD(AchievementList, achList)

}  // namespace LanXingFuNet

// Callers outside the client name the records without their namespace too.
using LanXingFuNet::AchievementInfo;
using LanXingFuNet::AchievementList;
using LanXingFuNet::AchievementPutInfo;
