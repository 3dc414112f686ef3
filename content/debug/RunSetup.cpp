/*
 * Applies one change to every card of the shared deck, skipping empty slots, or writes one cell of
 * the tribute grid.
 */
#include "content/debug/RunSetup.h"

#include "battle/cards/Card.h"
#include "battle/hands/GameCore.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "core/log/RyxDebug.h"

namespace RunSetup {

void SealDeck(EWaxSealType seal)
{
    for (const CardPtr& card : GameCore::Instance().allCardDic)
        if (card) card->AddWaxSeal(seal);
}

int32_t StrengthenDeck(StrengCardTypeEnum type)
{
    int32_t cards = 0;
    for (const CardPtr& card : GameCore::Instance().allCardDic) {
        if (!card) continue;
        card->SetStrengCardTypeEnum(type, true);
        ++cards;
    }
    return cards;
}

void ArmDeck(int32_t weapon)
{
    GameCore& deck = GameCore::Instance();
    // The weapon is written straight into each card, so the deck is saved once after the loop.
    for (const CardPtr& card : deck.allCardDic)
        if (card) card->Weapon = weapon;
    deck.Save();
}

void SetTribute(int32_t round, int32_t tributeId)
{
    const int32_t level = BattleManager::Instance().Level;
    // Level and round count from 1 and the grid from 0: level 3, round 2 is cell [2][1]. Values
    // out of range leave the grid untouched.
    if (level < 1 || level > LevelConfig::GongPinRowCount || round < 1 || round > 2) {
        RyxDebug::LogError("No tribute cell for level " + std::to_string(level) + " round " + std::to_string(round));
        return;
    }
    LevelConfig::gongPinArr[static_cast<size_t>(level - 1)][static_cast<size_t>(round - 1)] = tributeId;
}

}  // namespace RunSetup
