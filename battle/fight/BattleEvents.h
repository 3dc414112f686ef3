#pragma once
// What the deck and the run tell the screens: their events and their toasts (also logged), in one place.
#include <string>

#include "battle/fight/RoundData.h"
#include "content/heroes/HeroInfo.h"

namespace BattleEvents {
void RefreshCardPileBtnNum();
void HeroCardScoreShow(const HeroInfoPtr& hero, const RoundDataPtr& data);
void ShowMessage(const std::string& text);
}  // namespace BattleEvents
