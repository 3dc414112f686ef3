#pragma once
// The run deck: every soldier card of the run under its id, the seeded draw order and the deal
// position, stored under raw preference keys; the hand-type judgement and the recommended play.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/cards/Card.h"
#include "battle/hands/PlayCardTypeEnum.h"
#include "core/singleton/Singleton.h"

class GameCore : public Singleton<GameCore> {
public:
    void Init() override;
    void Dispose() override;

    // Builds the camp's starting deck, or loads the stored one. Stored text that is damaged is
    // reported and treated as no stored deck.
    void LoadCardGroup(bool defaultCard);
    void Save();
    // Save, only while a deck is stored: after a lost run deleted it, leaving the run or the focus
    // must not bring the old deck back for the next run.
    void SaveData();
    // A fresh round deals from the deck permuted with the round's seed; a resumed fight keeps its order.
    void Shuffle(bool freshRound);
    std::vector<int32_t> Dealt(int32_t count, const std::vector<CardPtr>& hand);
    int32_t AddCardInAllCard(CardPtr card, bool changeIndex);
    CardPtr GetCard(int32_t id) const;  // none (logged) for an id not in the store
    void SetCardPlayOut(int32_t id, int32_t type);
    int32_t SoldierCardNum() const;
    int32_t GetAllCardCount() const;
    int32_t CardGroupRemain() const;
    void ClearCardTempData();
    void ClearData();

    // "handCards": the hand's ids joined by ","; reading passes over ids that are not in the
    // store and yields none when the text is not a list of numbers.
    void SaveHandCards(const std::vector<CardPtr>& hand);
    std::optional<std::vector<CardPtr>> LoadHandCards() const;

    static std::vector<CardPtr>& SortByNum(std::vector<CardPtr>& cards);
    static int32_t GetColorNum(std::string_view cardColor);
    static std::string GetCardTypeName(int32_t type);
    const Table::CardCfg* GetCardConfig(int32_t id) const;

    // Hand-type judgement.
    PlayCardTypeEnum CalculateAndIsScoring(const std::vector<CardPtr>& cardArr0, bool isSetIsScoring);
    bool CalculateAndIsScoring(const std::vector<CardPtr>& cardArr, PlayCardTypeEnum judgeType);
    static int32_t CheckShunzi(const std::vector<CardPtr>& cards);
    static std::string CardTypeMap(PlayCardTypeEnum type);

    // Recommended play: a greedy cascade over counts, suits and runs of the hand.
    PlayCardTypeEnum Recommend(const std::vector<CardPtr>& hand, std::vector<CardPtr>& out);
    PlayCardTypeEnum Recommend(const std::vector<CardPtr>& hand, PlayCardTypeEnum maxCardType,
                               std::vector<CardPtr>& out);
    static PlayCardTypeEnum JudgeType(const std::vector<CardPtr>& cards, const std::vector<CardPtr>& wilds,
                                      PlayCardTypeEnum judgeType, std::vector<CardPtr>& out);
    static bool IsContainHulu(const std::vector<CardPtr>& cards, const std::vector<CardPtr>& wilds,
                              std::vector<CardPtr>& out);
    static bool IsContainShunzi(const std::vector<CardPtr>& cards, const std::vector<CardPtr>& wilds,
                                std::vector<CardPtr>& out);

    // The draw order as stored in "cardPointerArr".
    static std::string JoinIds(const std::vector<int32_t>& ids);

    int32_t cardValue = 0;
    std::vector<CardPtr> allCardDic;  // the card of id i at position i - 1
    std::vector<int32_t> cardValueList;
    int32_t index = 0;
    int32_t destroyCardNum = 0;

private:
    void Permute();
    void WritePointers();
    void ResetStore();
    bool LoadStored();
    bool IsLiving(int32_t id) const;
};
