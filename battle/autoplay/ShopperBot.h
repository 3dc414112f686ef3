#pragma once
// The whole-run harness's shop-playing bot: between rounds it enters the shop as the round-won panel
// does and plays it through the shop's own operations by a simple value rule, and in the fight it uses
// the bag's strategy cards on the hand. Every choice is a pure function of the run state, so a seed
// plays the same way every time. Each action is one output line ("shop buy hero 12 gold 3", ...).
//
// The value rule: a hero offered is worth its stars (a weapon adds, a hero that leaves or decays takes
// off); an owned hero also by how often its effect took since it joined, and one that has not taken in
// two rounds is worth little. The bot buys the best hero it can pay while a slot is free, and when the
// slots are full it sells the weakest hero for an offer worth more. Charts of the most played hand type are bought and
// used at once, others that reach the bag are sold. Strategy cards that need no target are bought and used at once;
// those that act on cards go to the bag and are used at the start of the next fight on the cards of the
// recommended play. A pack is bought when the gold allows and opened at once: its best offer is taken
// (the best hero, the main chart, the highest soldier card, a strategy card or spell that accepts the
// pack's highest cards). The tavern is refreshed while nothing was bought and the gold covers the
// refresh and a hero besides.
#include <cstdint>
#include <functional>
#include <string>

class GameControl;

namespace ShopperBot {

using Out = std::function<void(const std::string&)>;

// Counts the heroes' effects while it lives (one per run played).
class Watch {
public:
    Watch();
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
};

// The shop visit after a won round, the fight controller hosting the shop entry.
void VisitShop(GameControl& fight, const Out& out);
// At the first decision of a round: the bag's strategy cards that act on cards, used on the hand.
void UseBagInFight(GameControl& fight, const Out& out);

}  // namespace ShopperBot
