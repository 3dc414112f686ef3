#pragma once
// The spell and strategy-card tests: a fight on the fight fixture's run with the spell and card rows
// (each handler under its own name), nine enhancements, heroes of 3, 5 and 6 stars, charts and the
// offer weights; the cards on the table from card words; the item events with their arguments; and a
// snapshot of everything a refused item must leave as it was.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/cards/Card.h"
#include "content/heroes/HeroInfo.h"
#include "core/events/EventEnum.h"
#include "engine/Args.h"
#include "run/battle/FightFixture.h"

namespace ItemRows {
// Spell ids 1..17 and strategy-card ids 1..26 follow the registration order of their handlers, so
// card 1 is the hero-value card, 2 the gold card and 15 the repeat card.
int32_t SpellId(const std::string& skill);
int32_t CardId(const std::string& skill);
inline constexpr int32_t ThreeStarA = 101, ThreeStarB = 102, ThreeStarC = 103;
inline constexpr int32_t FiveStarA = 201, FiveStarB = 202;
inline constexpr int32_t SixStarA = 301, SixStarB = 302;
inline constexpr int32_t JinNangHook = 401;  // runs "CardWatcher" when a strategy card is used
}  // namespace ItemRows

class ItemEffectTest : public FightTest {
public:
    ItemEffectTest();
    ~ItemEffectTest() override;

    // Stored deck cards put on the table; the given indexes are selected.
    std::vector<CardPtr> Table(const std::string& words, const std::vector<size_t>& selected = {});
    HeroInfoPtr Hero(int32_t tableId, int32_t weaponId = 0, bool forever = false);
    // Toasts stay on screen for a while: a case table clears them so each case sees only its own.
    static void ClearToasts();
    std::vector<engine::Args> Seen(EventEnum event) const;
    std::vector<engine::Args> PanelArgs(int id) const;

    // What a refused item must not change.
    struct State {
        std::vector<std::string> cards;  // every deck card's rank, suit, chips, weapon, enhancement, seal
        std::vector<std::string> roster;
        std::vector<std::string> bag;
        std::vector<std::string> used;
        int32_t gold = 0;
        int32_t handSize = 0;
        int32_t nines = 0;
        int32_t jinNangUses = 0;
        size_t itemEvents = 0;
        bool operator==(const State&) const = default;
    };
    State Snapshot() const;

    struct SeenEvent {
        EventEnum event;
        engine::Args args;
    };
    std::vector<SeenEvent> itemEvents;

private:
    struct Listener;
    std::unique_ptr<Listener> listener;
};

std::ostream& operator<<(std::ostream& out, const ItemEffectTest::State& state);
