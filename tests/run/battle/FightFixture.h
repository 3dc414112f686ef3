#pragma once
// A fight on a small authored run: tables of heroes, bosses, weapons, tributes and settings beside the
// deck tables, a run at level 1 round 1 of camp 1 (4 plays, 3 folds, 8 cards), skipped pauses (each
// one recorded), and the events of the fight recorded in order.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BattleTables.h"
#include "CardFixtures.h"
#include "battle/fight/GameControl.h"
#include "battle/fight/RoundData.h"
#include "content/shop/ShopItem.h"
#include "core/events/EventEnum.h"
#include "engine/Args.h"
#include "engine/BigInteger.h"

// Hero table ids and what their test handlers do.
namespace FightHeroes {
inline constexpr int32_t ChipsFront = 1;  // SettlementFront: +10 chips
inline constexpr int32_t DoubleEnd = 2;   // PlayCardEnd: doubles the multiplier (shown as X2)
inline constexpr int32_t CardPlus = 3;    // CardScoring: +7.9 chips (7 applied) and 1 gold
inline constexpr int32_t TwoAgain = 4;    // repeats ranks 2 to 5 while HeroData.TwoAgain is set
inline constexpr int32_t EliteAgain = 5;  // repeats elite ranks while HeroData.EliteAgain is set
inline constexpr int32_t Unknown = 6;     // CardScoring bit, but its effect has no handler
inline constexpr int32_t Silent = 7;      // CardScoring: fills gains without taking effect
inline constexpr int32_t Opener = 8;      // RoundStart: takes effect, gains nothing
// Heroes of the game's own effects.
inline constexpr int32_t FourRate = 9;          // PlayCardEnd
inline constexpr int32_t RateDZDouble = 10;     // PlayCardEnd
inline constexpr int32_t ScoreAll = 11;         // SettlementFront
inline constexpr int32_t ScoreAddBoth = 12;     // ScoreAdd at CardScoring and PlayCardEnd
inline constexpr int32_t ScoreAddOnCards = 13;  // ScoreAdd at CardScoring only
inline constexpr int32_t FourRateTwice = 14;    // FourRate at SettlementFront and PlayCardEnd
// As the game writes them: the moments of the effect, its removal handler, Compatible where copied.
inline constexpr int32_t GameTwoAgain = 15;      // Buy and CardScoring
inline constexpr int32_t GameCardCountOne = 16;  // Buy
inline constexpr int32_t GameMoneyMore = 17;     // PlayCardEnd
inline constexpr int32_t GameLeftAgain = 18;     // PlayCardEnd
inline constexpr int32_t CopyableFourRate = 19;  // PlayCardEnd, Compatible
}  // namespace FightHeroes

// Weapon table ids.
namespace FightWeapons {
inline constexpr int32_t TenRate = 1;
inline constexpr int32_t Score50 = 2;
inline constexpr int32_t DoubleRate = 3;
inline constexpr int32_t HeroAddOne = 4;
inline constexpr int32_t TenRateOnAddOnly = 5;  // moments lack PlayCardEnd
}  // namespace FightWeapons

class FightTest : public BattleTest {
public:
    // extraTables adds or replaces tables by file name ("tbjinnang") on top of the fight's own.
    explicit FightTest(const std::map<std::string, std::string>& extraTables = {});
    ~FightTest() override;

    // A fresh fight controller (the old one is destroyed).
    GameControl& NewFight(bool freshRound = false);
    GameControl& Fight() { return *fight; }

    // Puts cards into the deck store as already dealt, and returns them.
    std::vector<CardPtr> Store(const std::string& words);
    // Puts cards at the end of the draw pile, still to be dealt.
    std::vector<CardPtr> Pile(const std::string& words);
    // Plays words out of a hand of hand + words (both stored), judged as the screen does.
    void Play(const std::string& words, const std::string& held = "");
    HeroInfoPtr AddHero(int32_t tableId, int32_t weaponId = 0);

    // The effects the test rows name, registered with their dispatchers (the one place that knows
    // how the content families hold their handlers).
    static void RegisterHeroEffect(const std::string& name, std::function<RoundDataPtr(RoundDataPtr)> effect);
    static void RegisterBossAbility(const std::string& name, std::function<void()> ability);
    static void RegisterTributeAbility(const std::string& name, std::function<void()> ability);
    // Whether the strategy-card offer of the round has a card to give (card 7): the fight's tables hold
    // one card and its weights for the first rounds, and offered false moves the run past them.
    static void OfferStrategyCards(bool offered);

    // The running chips and multiplier as last shown (before the pipeline resets them).
    engine::BigInteger shownChips;
    engine::BigInteger shownRate;
    std::vector<engine::BigInteger> chipsSteps;  // every shown change of the running chips
    std::vector<EventEnum> events;
    std::vector<double> waits;
    std::vector<engine::BigInteger> totals;  // P of every scored play (RefreshHaemal)
    std::vector<std::string> calls;          // calls the stand-ins received, and "Show <id>" of each panel opened
    std::vector<std::pair<int, engine::Args>> shownPanels;  // each panel opened, with its arguments

    bool Called(const std::string& call) const;
    // What the player was shown: a panel opened by id (through the real panel manager), a toast on screen.
    bool PanelShown(int id) const;
    bool ToastShown(const std::string& text) const;
    // Fights ended as lost and as won so far (their log lines).
    int FightsLost() const;
    int FightsWon() const;

    bool EventSeen(EventEnum event) const;
    int EventCount(EventEnum event) const;

private:
    struct Recorder;
    GameControl* fight = nullptr;
    std::unique_ptr<Recorder> recorder;
};
