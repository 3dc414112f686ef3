/*
 * Fills the deck store with the starting cards that a camp's Card kind selects from the card
 * table. Each selected row becomes a new Card through Create, and a row that gives no card is
 * skipped.
 */
#include "battle/deck/DeckCollect.h"

#include <string>

#include "battle/cards/Card.h"
#include "battle/hands/GameCore.h"
#include "config/TableLookup.h"
#include "core/log/RyxDebug.h"

void DeckCollect::GetConfigCard(int32_t campId)
{
    const Table::CampCfg* camp = Table::Find<Table::TbCamp>(campId);
    if (!camp) {
        RyxDebug::LogError("TbCamp has no row " + std::to_string(campId));
        return;
    }
    GameCore& deck = GameCore::Instance();
    const auto add = [&deck](const Table::CardCfg& row) {
        if (CardPtr card = Card::Create(row.Id)) deck.AddCardInAllCard(std::move(card), false);
    };
    const auto& rows = Table::Rows<Table::TbCard>();
    switch (camp->Card) {
        case 1:
            for (const Table::CardCfg& row : rows) add(row);
            RyxDebug::Log("加载初始牌型");
            break;
        case 2:
            // Two passes over the suits other than Dun and Gong add each row twice as separate
            // Card objects, so a change to one of a pair leaves its twin alone.
            for (int pass = 0; pass < 2; ++pass) {
                for (const Table::CardCfg& row : rows) {
                    if (row.ColorType != CardTypeEnum::Dun && row.ColorType != CardTypeEnum::Gong) add(row);
                }
            }
            RyxDebug::Log("加载牌组中有26张黑桃和26张红桃");
            break;
        case 3:
            for (const Table::CardCfg& row : rows) {
                if (row.Value <= 10) add(row);
            }
            break;
        default:
            break;
    }
}
