/*
 * Turns a camp's deck kind into cards: picks rows of the card table and adds a new card for each
 * to GameCore.
 */
#include "battle/DeckCollect.h"

#include "battle/BattleConfig.h"
#include "battle/Card.h"
#include "battle/GameCore.h"
#include "core/RyxDebug.h"

#include <string>

void DeckCollect::GetConfigCard(int32_t campId)
{
    const CampCfg* camp = BattleConfig::FindCamp(campId);
    if (!camp) {
        RyxDebug::LogError("TbCamp has no row " + std::to_string(campId));
        return;
    }
    GameCore& deck = GameCore::Instance();
    const auto add = [&deck](const CardCfg& row) {
        // A row for which Create yields no card is left out.
        if (CardPtr card = Card::Create(row.Id)) deck.AddCardInAllCard(std::move(card), false);
    };
    const auto& rows = BattleConfig::CardRows();
    switch (camp->Card) {
    case 1:
        for (const CardCfg& row : rows) add(row);
        RyxDebug::Log("加载初始牌型");
        break;
    case 2:
        // Two passes double the remaining suits: with 13 rows in each of two suits, 2 x 13 gives
        // 26 cards per suit, 52 in all.
        for (int pass = 0; pass < 2; ++pass) {
            for (const CardCfg& row : rows) {
                if (row.ColorType != CardTypeEnum::Dun && row.ColorType != CardTypeEnum::Gong) add(row);
            }
        }
        RyxDebug::Log("加载牌组中有26张黑桃和26张红桃");
        break;
    case 3:
        for (const CardCfg& row : rows) {
            if (row.Value <= 10) add(row);
        }
        break;
    default: break;
    }
}
