#pragma once
// Hero effect handlers called one at a time: a row for every registered handler name (row id = its
// place in the registry + 1) and a few plain rows, a camp of 4 plays and 3 folds, and contexts made
// from cards written as in the fight tests ("Ks", "5h-" for a card that does not score).
#include <functional>
#include <string>
#include <vector>

#include "ContentTables.h"
#include "battle/fight/RoundData.h"
#include "content/heroes/HeroInfo.h"

class HeroEffectTest : public ContentTest {
protected:
    HeroEffectTest();

    static constexpr int32_t PlainHero = 500;     // a three-star hero without an effect
    static constexpr int32_t FourStarHero = 501;  // a four-star hero without an effect

    static int32_t RowOf(const std::string& skill);
    // Appends a hero of the handler's row to the roster.
    HeroInfoPtr Own(const std::string& skill, int32_t data = 0, EHeroType type = EHeroType::Normal);
    HeroInfoPtr OwnRow(int32_t tableId, int32_t price = 0, EHeroType type = EHeroType::Normal);
    // Played cards with deck ids 1, 2, ...; scoring unless the word ends in "-".
    static std::vector<CardPtr> Cards(const std::string& words);
    // A context of the moment for the hero, with the running multiplier and chips.
    static RoundDataPtr Context(MagicEventEnum moment, const HeroInfoPtr& hero, const std::string& words = "",
                                int64_t rate = 10, int64_t chips = 10);
    // Runs the handler registered under the name.
    static RoundDataPtr Run(const std::string& name, RoundDataPtr data);
    static std::string Show(const std::string& name, const HeroInfoPtr& hero);

    int Talks() const;
    bool Leaving(const HeroInfoPtr& hero) const;
};
