#pragma once
// The records of run seeds, stage statistics, server tasks and run reports.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Record.h"

struct Seed {
    int32_t stageType = 0;  // difficulty id
    int32_t stageMode = 0;  // 1 normal run, 2 seed challenge
    int32_t seed = 0;       // 0 asks for a new seed
    friend bool operator==(const Seed&, const Seed&) = default;
};
KINGDOMS_RECORD(Seed, stageType, stageMode, seed)

struct LoginInfos {
    int64_t ts = 0;
};
KINGDOMS_RECORD(LoginInfos, ts)

struct StageInfos {
    int64_t ts = 0;
    std::string seed;
    bool pass = false;
    int32_t stage = 0;
    int32_t level = 0;
    int64_t totalScore = 0;
    std::vector<int64_t> scores;
    std::vector<std::string> playInfos;
    std::vector<int32_t> jokers;
    std::vector<int32_t> strategies;
    std::vector<int32_t> orderFlags;
    std::vector<std::string> levelInfos;
};
KINGDOMS_RECORD(StageInfos, ts, seed, pass, stage, level, totalScore, scores, playInfos, jokers, strategies, orderFlags,
                levelInfos)

// A typed view of the report body; the reports themselves are built as JSON trees by the run core.
struct BattleReport {
    std::vector<StageInfos> stageInfos;
    std::vector<LoginInfos> loginInfos;
};
KINGDOMS_RECORD(BattleReport, stageInfos, loginInfos)

namespace LanXingFuNet {

struct RewardsInfo {
    RewardsInfo() = default;
    RewardsInfo(int64_t type, int64_t count) : type(type), count(count) {}

    int64_t type = 0;  // asset id, a MoneyEnum number
    int64_t count = 0;
    friend bool operator==(const RewardsInfo&, const RewardsInfo&) = default;
};
KINGDOMS_RECORD(RewardsInfo, type, count)

struct SeedRes {
    std::string uniqueId;  // the run's id on the server
    std::string seedStr;
    int32_t seed = 0;
    int32_t level = 0;
    bool freeAd = false;
    friend bool operator==(const SeedRes&, const SeedRes&) = default;
};
KINGDOMS_RECORD(SeedRes, uniqueId, seedStr, seed, level, freeAd)

struct StageTotalInfo {
    int32_t stageType = 0;
    int32_t pass = 0;
    int32_t notPass = 0;
    friend bool operator==(const StageTotalInfo&, const StageTotalInfo&) = default;
};
KINGDOMS_RECORD(StageTotalInfo, stageType, pass, notPass)

struct TaskInfo {
    int32_t type = 0;
    int32_t need = 0;
    int32_t completed = 0;
    friend bool operator==(const TaskInfo&, const TaskInfo&) = default;
};
KINGDOMS_RECORD(TaskInfo, type, need, completed)

struct StageTaskInfo {
    int32_t id = 0;
    std::string name;
    int32_t status = 0;
    int32_t category = 0;
    std::vector<RewardsInfo> rewards;
    std::vector<TaskInfo> items;
    friend bool operator==(const StageTaskInfo&, const StageTaskInfo&) = default;
};
KINGDOMS_RECORD(StageTaskInfo, id, name, status, category, rewards, items)

struct StageTaskListInfo {
    std::vector<StageTaskInfo> tasks;
};
KINGDOMS_RECORD(StageTaskListInfo, tasks)

struct S2CStageInfo {
    int32_t maxOpenStage = 0;
    std::vector<StageTotalInfo> statStageList;
    std::vector<StageTaskInfo> stage1stPass;
    friend bool operator==(const S2CStageInfo&, const S2CStageInfo&) = default;
};
KINGDOMS_RECORD(S2CStageInfo, maxOpenStage, statStageList, stage1stPass)

}  // namespace LanXingFuNet

// Callers outside the client name the records without their namespace too.
using LanXingFuNet::RewardsInfo;
using LanXingFuNet::S2CStageInfo;
using LanXingFuNet::SeedRes;
using LanXingFuNet::StageTaskInfo;
using LanXingFuNet::StageTaskListInfo;
using LanXingFuNet::StageTotalInfo;
using LanXingFuNet::TaskInfo;
