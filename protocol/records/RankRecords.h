/*
 * Carries a ranking request, the page of rows that answers it and the weekly reward brackets.
 * S2CRankData holds S2CRankItem rows both as a list and as the single row me, so both are read
 * through the same fields.
 */
#pragma once
// The ranking records of the game-server API.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Record.h"
#include "protocol/records/IdAndValue.h"

namespace LanXingFuNet {

struct C2SRankInfo {
    std::string rankType;  // a UIRankManager::ERankType member name
    int32_t num = 0;
    int32_t offset = 0;
};
KINGDOMS_RECORD(C2SRankInfo, rankType, num, offset)

struct S2CRankItem {
    int32_t index = 0;
    std::string userId;
    std::string name;
    std::string avatar;
    std::vector<int32_t> achList;
    std::string title;
    // stage, level and score are text, while stageType and country are numbers; comparing scores
    // by value needs a conversion first.
    std::string stage;
    std::string level;
    std::string score;
    bool myself = false;
    std::vector<int32_t> heroes;
    int32_t stageType = 0;
    int32_t country = 0;
    std::vector<std::string> levelInfos;
};
KINGDOMS_RECORD(S2CRankItem, index, userId, name, avatar, achList, title, stage, level, score, myself, heroes,
                stageType, country, levelInfos)

struct S2CRankData {
    int32_t offset = 0;
    std::string dateFrom;
    std::string dateTo;
    std::vector<S2CRankItem> items;
    // Held by value, so it exists even when nothing filled it: index is then 0 and userId empty.
    S2CRankItem me;
};
KINGDOMS_RECORD(S2CRankData, offset, dateFrom, dateTo, items, me)

struct WeeklyRankRewardInfo {
    int32_t from = 0;
    int32_t to = 0;
    std::vector<LongIdAndLongValue> rewards;
};
KINGDOMS_RECORD(WeeklyRankRewardInfo, from, to, rewards)

}  // namespace LanXingFuNet

// Callers outside the client name the records without their namespace too.
using LanXingFuNet::C2SRankInfo;
using LanXingFuNet::S2CRankData;
using LanXingFuNet::S2CRankItem;
using LanXingFuNet::WeeklyRankRewardInfo;
