#pragma once
// What the deck tells the screens: its events and its toast, in one place.
#include <string>

#include "battle/fight/RoundData.h"
#include "content/heroes/HeroInfo.h"

namespace BattleEvents {
void RefreshCardPileBtnNum();
void HeroCardScoreShow(const HeroInfoPtr& hero, const RoundDataPtr& data);
void ShowMessage(const std::string& text);
}  // namespace BattleEvents
