/*
 * Declares the plain data carriers for asset exchanges, item descriptions, task claims, redeem
 * codes and hero purchases. Each struct is followed by a KINGDOMS_RECORD line that lists its
 * fields in declaration order, so a field added to a struct has to be added to that line too. The
 * structs hold no logic beyond default values and one equality operator.
 */
#pragma once
// The records of asset exchanges, tasks, owned heroes and redeem codes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Record.h"

struct DiamondChange {
    int32_t sourceAssets = 0;  // MoneyEnum numbers
    int32_t targetAssets = 0;
    int32_t sourceNum = 0;
};
KINGDOMS_RECORD(DiamondChange, sourceAssets, targetAssets, sourceNum)

struct AdChange {
    int32_t adType = 0;  // MoneyEnum number of the bought asset
};
KINGDOMS_RECORD(AdChange, adType)

struct ShopChange {};
// A record without fields still gets its line, with the type name alone.
KINGDOMS_RECORD(ShopChange)

struct Item {
    // A default Item is not all zeros: type, buy, sell and state start at 1 and star at 3.
    int32_t type = 1;
    int32_t itemId = 0;
    std::string name;
    std::string propName;
    std::string desc;
    int32_t buy = 1;
    int32_t sell = 1;
    int32_t state = 1;
    int32_t star = 3;
    std::string weapon;
    int32_t eventType = 0;
    std::string country;
};
KINGDOMS_RECORD(Item, type, itemId, name, propName, desc, buy, sell, state, star, weapon, eventType, country)

namespace LanXingFuNet {

struct SendTask {
    std::vector<int32_t> categories;
};
KINGDOMS_RECORD(SendTask, categories)

struct SendTaskClaimReward {
    std::vector<int32_t> taskIds;
    int32_t category = 0;  // 1 daily task, 2 first pass of a difficulty
    // Compares taskIds element by element, so {1, 2} and {2, 1} with the same category are
    // unequal.
    friend bool operator==(const SendTaskClaimReward&, const SendTaskClaimReward&) = default;
};
KINGDOMS_RECORD(SendTaskClaimReward, taskIds, category)

struct LuckyDrawCount {
    int32_t buyNum = 0;
};
KINGDOMS_RECORD(LuckyDrawCount, buyNum)

struct RedeemCodeRequest {
    std::string code;
    int32_t type = 0;
};
KINGDOMS_RECORD(RedeemCodeRequest, code, type)

struct OwnHero {
    std::vector<int32_t> heroes;
};
KINGDOMS_RECORD(OwnHero, heroes)

struct C2SBuyHero {
    int32_t heroId = 0;
    int32_t cost = 0;
    int32_t currency = 0;
};
KINGDOMS_RECORD(C2SBuyHero, heroId, cost, currency)

struct S2CBuyHero {
    int32_t heroId = 0;
    int32_t currency = 0;
    int32_t remain = 0;
};
KINGDOMS_RECORD(S2CBuyHero, heroId, currency, remain)

struct RewardItem {
    // Both fields are 32-bit here, while RewardsInfo in the run records holds the same pair in 64
    // bits.
    int32_t type = 0;  // a MoneyEnum number
    int32_t count = 0;
};
KINGDOMS_RECORD(RewardItem, type, count)

}  // namespace LanXingFuNet

// Callers outside the client name the records without their namespace too.
using LanXingFuNet::C2SBuyHero;
using LanXingFuNet::LuckyDrawCount;
using LanXingFuNet::OwnHero;
using LanXingFuNet::RedeemCodeRequest;
using LanXingFuNet::RewardItem;
using LanXingFuNet::S2CBuyHero;
using LanXingFuNet::SendTask;
using LanXingFuNet::SendTaskClaimReward;
