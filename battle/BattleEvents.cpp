/*
 * Empty bodies: calls to these three link and do nothing.
 */
#include "battle/BattleEvents.h"

namespace BattleEvents {
void RefreshCardPileBtnNum() {}
void HeroCardScoreShow(const HeroInfoPtr&, const RoundDataPtr&) {}
void ShowMessage(const std::string&) {}
}  // namespace BattleEvents
