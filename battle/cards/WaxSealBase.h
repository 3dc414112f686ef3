#pragma once
// A card's wax seal. Gold pays 3 gold once per scoring, blue puts the chart of the last scored hand
// type into the bag at a won round, purple draws a strategy card when folded; the red seal's repeat is
// carried out by the fight, which recognises it by its colour.
#include <any>
#include <cstdint>
#include <memory>

#include "battle/cards/EWaxSealType.h"
#include "config/SettingsRecords.h"

class Card;

class WaxSealBase {
public:
    WaxSealBase(Card* card, int32_t id);
    virtual ~WaxSealBase() = default;

    virtual bool Trigger() { return true; }
    virtual void Execute(const std::any&) {}

    EWaxSealType CurWaxSealType() const { return curWaxSealType; }
    const Table::WaxSealCfg* Cfg() const;

    // The seal object of a colour, or none for any other value.
    static std::unique_ptr<WaxSealBase> Make(Card* card, EWaxSealType type);

protected:
    EWaxSealType curWaxSealType = EWaxSealType::None;
    Card* curCard = nullptr;  // the card that owns this seal
    int32_t waxSealId = 0;
};

class WaxSealGold : public WaxSealBase {
public:
    WaxSealGold(Card* card, int32_t id);
    void Execute(const std::any& o) override;
};
class WaxSealRed : public WaxSealBase {
public:
    WaxSealRed(Card* card, int32_t id);
};
class WaxSealBlue : public WaxSealBase {
public:
    WaxSealBlue(Card* card, int32_t id);
    void Execute(const std::any& o) override;
};
class WaxSealPurple : public WaxSealBase {
public:
    WaxSealPurple(Card* card, int32_t id);
    void Execute(const std::any& o) override;
};
