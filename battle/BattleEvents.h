#pragma once
// What the deck tells the screens: its events and its toast, in one place.
#include "battle/RoundData.h"
#include "content/HeroInfo.h"

#include <string>

namespace BattleEvents {
void RefreshCardPileBtnNum();
void HeroCardScoreShow(const HeroInfoPtr& hero, const RoundDataPtr& data);
void ShowMessage(const std::string& text);
}  // namespace BattleEvents
