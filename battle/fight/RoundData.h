#pragma once
// The record handed to every hero and hero-weapon effect and returned by it. Shared by the caller,
// the handler and the display event, so a handler's changes are the caller's.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/cards/Card.h"
#include "battle/hands/PlayCardTypeEnum.h"
#include "content/heroes/HeroInfo.h"
#include "engine/BigInteger.h"

class RoundData {
public:
    MagicEventEnum EvenType = MagicEventEnum::Null;
    bool IsTakeEffect = false;
    int32_t CardCountGain = 0;
    engine::BigInteger CardTypeBaseRateGain;
    double addScore = 0.0;
    double multipliRate = 0.0;
    int32_t CardTypeBaseScoreGain = 0;
    std::vector<CardPtr> CardArrOrigin;
    PlayCardTypeEnum CardTypeOrigin = PlayCardTypeEnum::Null;
    std::vector<CardPtr> CardArrChanged;
    std::string CardTypeChanged;
    int32_t GoldGain = 0;
    std::string SpecialFlag;
    engine::BigInteger ScoreTotal;
    engine::BigInteger RateTotal;
    int32_t GoldTotal = 0;
    float XRateGain = 0.0f;
    CardPtr currentCard;
    HeroInfoPtr heroInfo;
    WeaponEventEnum weaponEventEnum = WeaponEventEnum::Null;
    bool IsWeaponEffect = false;
    double weaponShowRate = 0.0;
    int32_t ZhenTuId = 0;
    int32_t heroIndex = 0;

    // The chips a CardScoring record adds: addScore truncated toward zero, saturated to 32 bits;
    // nothing for a negative value.
    int32_t AddScoreChips() const;
};

using RoundDataPtr = std::shared_ptr<RoundData>;
