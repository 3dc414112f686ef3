/*
 * Turns comma-separated text into four hero rates, all or none, and hands the record to the save
 * gateway, which writes it under the current player's key.
 */
#include "core/save/records/HeroRateSaveData.h"

#include <optional>
#include <string>
#include <vector>

#include "core/codecs/DelimitedText.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataManager.h"

HeroRateSaveData::HeroRateSaveData(std::string_view text)
{
    if (text.empty()) return;
    const std::vector<std::string_view> parts = DelimitedText::Split(text, ',');
    // Values wait here until four are present, so "80,20,x,0" stops at x with two and leaves the
    // members' defaults whole; a fifth part is never read.
    std::vector<int32_t> rates;
    for (size_t i = 0; i < parts.size() && rates.size() < 4; ++i) {
        std::optional<int32_t> rate = DelimitedText::ParseInt32(parts[i]);
        if (!rate) break;
        rates.push_back(*rate);
    }
    if (rates.size() < 4) {
        RyxDebug::LogError("HeroRateSaveData: the hero rates \"" + std::string(text) +
                           "\" are not four integers; the rates stay 100, 0, 0, 0");
        return;
    }
    normalHeroRate = rates[0];
    foreverHeroRate = rates[1];
    rotHeroRate = rates[2];
    leaseHeroRate = rates[3];
}

void HeroRateSaveData::Save()
{
    PlayerDataManager::Instance().SaveByJsonEx(PlayerDataConst::HeroRateSaveData, *this);
}
