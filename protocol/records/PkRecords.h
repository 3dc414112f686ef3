#pragma once
// The seed challenge records: a player stakes tickets on the seed of a finished run, others pay to
// replay it. maxScore and levelInfos change type between records; the readers convert.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Record.h"

namespace LanXingFuNet {

struct PkListReq {
    int32_t num = 0;
    int32_t offset = 0;
    int32_t type = 0;  // 0 every open challenge, 1 the player's own
};
KINGDOMS_RECORD(PkListReq, num, offset, type)

struct CreatorInfo {
    std::string name;
    std::string avatar;
    int32_t userId = 0;
    friend bool operator==(const CreatorInfo&, const CreatorInfo&) = default;
};
KINGDOMS_RECORD(CreatorInfo, name, avatar, userId)

struct PkInfo {
    int32_t id = -1;  // -1: no challenge
    int32_t recordId = 0;
    int32_t seed = 0;
    int32_t stageType = 0;
    int32_t stage = 0;
    int32_t level = 0;
    int32_t country = 0;  // camp id + 10000
    std::string maxScore;
    std::vector<int32_t> heroes;
    std::string levelInfos;
    friend bool operator==(const PkInfo&, const PkInfo&) = default;
};
KINGDOMS_RECORD(PkInfo, id, recordId, seed, stageType, stage, level, country, maxScore, heroes, levelInfos)

struct PkChlgs {
    int32_t id = 0;
    int32_t pkId = 0;
    std::string gmtCreated;
    int32_t stage = 0;
    int32_t level = 0;
    int32_t maxScore = 0;
    int32_t levelInfos = 0;
    int32_t status = 0;
    CreatorInfo chlger;
};
KINGDOMS_RECORD(PkChlgs, id, pkId, gmtCreated, stage, level, maxScore, levelInfos, status, chlger)

struct PkListSeedInfo {
    CreatorInfo creatorInfo;
    PkInfo pkInfo;
    int32_t pkCost = 0;
    int32_t pkReward = 0;
    std::string expireDate;
    int32_t chlgNum = 0;
    int32_t totalChlgNum = 0;
    std::vector<PkChlgs> pkChlgs;
    int32_t myPk = 0;
    int32_t chlgSuccess = 0;
    int64_t expiredTime = 0;  // Unix seconds on the wire; the screens make a local date of it
};
KINGDOMS_RECORD(PkListSeedInfo, creatorInfo, pkInfo, pkCost, pkReward, expireDate, chlgNum, totalChlgNum, pkChlgs, myPk,
                chlgSuccess, expiredTime)

struct PkHistory {
    int32_t id = 0;
    int32_t pkId = 0;
    std::string gmtCreated;
    int32_t stage = 0;
    int32_t level = 0;
    std::string maxScore;
    int32_t levelInfos = 0;
    int32_t diamNum = 0;
    int32_t status = 0;
    CreatorInfo creatorInfo;
    PkInfo pkInfo;
};
KINGDOMS_RECORD(PkHistory, id, pkId, gmtCreated, stage, level, maxScore, levelInfos, diamNum, status, creatorInfo,
                pkInfo)

struct PkDetailReq {
    int32_t pkId = 0;
};
KINGDOMS_RECORD(PkDetailReq, pkId)

struct PkchallengeReq {
    int32_t pkGameId = 0;
    std::string uniqueId;  // the run id of the seed answer
    friend bool operator==(const PkchallengeReq&, const PkchallengeReq&) = default;
};
KINGDOMS_RECORD(PkchallengeReq, pkGameId, uniqueId)

struct StageHistoryReq {
    int32_t num = 0;
};
KINGDOMS_RECORD(StageHistoryReq, num)

struct PkCreateReq {
    int32_t recordId = 0;  // a MyOldBattleInfo id
    int32_t lxFu = 0;      // the staked tickets
};
KINGDOMS_RECORD(PkCreateReq, recordId, lxFu)

struct PkchlgMylistReq {
    int32_t num = 0;
    int32_t offset = 0;
};
KINGDOMS_RECORD(PkchlgMylistReq, num, offset)

struct MyOldBattleInfo {
    int32_t id = 0;
    int32_t seed = 0;
    int32_t stageType = 0;
    int32_t stage = 0;
    int32_t level = 0;
    int32_t country = 0;
    std::string maxScore;
    std::vector<int32_t> heroes;
    std::string levelInfos;
    std::string gmtCreated;
};
KINGDOMS_RECORD(MyOldBattleInfo, id, seed, stageType, stage, level, country, maxScore, heroes, levelInfos, gmtCreated)

}  // namespace LanXingFuNet

// Callers outside the client name the records without their namespace too.
using LanXingFuNet::CreatorInfo;
using LanXingFuNet::MyOldBattleInfo;
using LanXingFuNet::PkchallengeReq;
using LanXingFuNet::PkchlgMylistReq;
using LanXingFuNet::PkChlgs;
using LanXingFuNet::PkCreateReq;
using LanXingFuNet::PkDetailReq;
using LanXingFuNet::PkHistory;
using LanXingFuNet::PkInfo;
using LanXingFuNet::PkListReq;
using LanXingFuNet::PkListSeedInfo;
using LanXingFuNet::StageHistoryReq;
