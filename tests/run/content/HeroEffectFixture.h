#pragma once
// Hero effect handlers called one at a time: a row for every registered handler name (row id = its
// place in the registry + 1) and a few plain rows, a camp of 4 plays and 3 folds, and contexts made
// from cards written as in the fight tests ("Ks", "5h-" for a card that does not score).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ContentTables.h"
#include "battle/fight/RoundData.h"
#include "content/heroes/HeroInfo.h"
#include "core/events/EventEnum.h"

class HeroEffectTest : public ContentTest {
public:
    // A hero row as the game writes one: the handler at the moments of the mask, its removal and
    // display handlers where the registry has them ("Invalid" and "Show" before the name).
    static nlohmann::json GameRow(int32_t id, const std::string& skill, int32_t mask, int32_t compatible = 1,
                                  int32_t star = 3);

protected:
    ~HeroEffectTest() override;

    // More tables beside the fixture's own; "tbhero" rows are added to the fixture's hero rows.
    explicit HeroEffectTest(std::map<std::string, std::vector<nlohmann::json>> tables = {});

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
    // A toast shown (the panel manager logs it while its panels are not built).
    bool Toasted(const std::string& text) const;
    // How often the event was pushed since the test began (hand-limit refreshes, labels, the bag).
    int Pushes(EventEnum event) const;
    bool Leaving(const HeroInfoPtr& hero) const;

private:
    struct Tally;
    std::unique_ptr<Tally> tally;
};
