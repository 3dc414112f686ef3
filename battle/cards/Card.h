#pragma once
// One soldier card of the run deck. Cards have reference semantics: the deck store, the hand,
// the selection and effect contexts share one object through CardPtr.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/cards/EWaxSealType.h"
#include "config/SettingsRecords.h"

class WaxSealBase;

// The stored fields of a card, in their stored order.
struct CardData {
    int32_t CardValue = 0;
    int32_t TableId = 0;
    std::string CardColor;
    std::string OriginCardColor;
    int32_t CardNum = 0;
    int32_t OriginCardNum = 0;
    bool IsScoring = false;
    int32_t score = 0;
    int32_t ArmsBaseScore = 0;
    int32_t ArmsBaseRate = 0;
    float ArmsMultipliRate = 0.0f;
    int32_t JinNangScore = 0;
    int32_t HeroScore = 0;
    int32_t OriginScore = 0;
    int32_t IsOut = 0;
    int32_t playOutType = 0;
    int32_t Rate = 0;
    int32_t OriginRate = 0;
    int32_t XRate = 0;
    StrengCardTypeEnum statusEnum = StrengCardTypeEnum::Null;
    bool IsStrength = false;
    int32_t Weapon = 0;
    EWaxSealType waxSealType = EWaxSealType::None;
    int32_t IsLost = 0;
    int32_t Gold = 0;
};

class Card : public CardData {
public:
    Card();  // all zero, for the JSON reader
    // A card made from a card table row; none (logged) when the row does not exist.
    static std::shared_ptr<Card> Create(int32_t tableId);
    explicit Card(const Table::CardCfg& row);

    // Deep copy: the copy gets its own seal object, of the stored colour, referring to the new card.
    Card(const Card& other);
    Card& operator=(const Card& other);
    ~Card();

    // The card's chips; none while the fight weakens it (the caller knows: GameControl::Weakens).
    int32_t GetScore(bool weakened) const;
    void ChangeCardValue(int32_t cardNum);
    void CardWeaponSkill(int32_t id);
    void SetStrengCardTypeEnum(StrengCardTypeEnum type, bool isChange);
    void CountStatus(int32_t count) const;
    void SetIsLost(int32_t isLost);
    void AddWaxSeal(EWaxSealType type);
    // The seal object of the stored colour, made without storing the deck (the loader's form).
    void RebuildWaxSeal();
    void Use();
    void PlayEnd(const std::any& data);
    void RoundEnd(const std::any& data);
    std::string SoldierDes(bool weakened) const;
    int32_t GetCardUsedNum() const;
    void SetIsOut(int32_t isOut) { IsOut = isOut; }

    // Base chips of a rank: the ace and the court cards give 11, every other rank its number.
    static int32_t ChipsOfRank(int32_t rank);
    static std::string SuitLetter(CardTypeEnum type);

    std::unique_ptr<WaxSealBase> CurWaxSeal;  // never stored; rebuilt from waxSealType
};

using CardPtr = std::shared_ptr<Card>;

// Adds 32-bit values the way the game's integers do: wrapping, without undefined behaviour.
inline int32_t WrappingAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

std::string_view StrengCardTypeName(StrengCardTypeEnum type);

// The stored form of the whole deck: {"data":[card, ...]} with the members in field order.
namespace CardArr {
std::string ToJson(const std::vector<CardPtr>& data);
std::string ToJson(const std::vector<CardData>& data);
// Cards as stored, or nullopt with a reason when the text is not a deck.
std::optional<std::vector<CardPtr>> FromJson(std::string_view text, std::string& error);
// One card as the object the deck holds it as, and back (no seal object: RebuildWaxSeal makes it).
std::string OneToJson(const CardData& card);
CardPtr OneFromJson(std::string_view text, std::string& error);
}  // namespace CardArr
