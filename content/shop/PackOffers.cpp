/*
 * Turns a pack row into its offer by switching on the pack's kind and asking PackageCollect for
 * the draw at the run's current round. The selectors driven by Param advance a use counter, so a
 * second call to Draw makes a new draw instead of repeating the first; keep the result.
 */
#include "content/shop/PackOffers.h"

#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SoldierCollect.h"
#include "config/ContentRecords.h"
#include "content/shop/PackageCollect.h"

namespace PackOffers {

Offers Draw(const Table::PackageCfg& row, int32_t index, int32_t source)
{
    BattleManager& run = BattleManager::Instance();
    PackageCollect& offers = PackageCollect::Instance();
    const int32_t round = run.LevelSum();
    const int32_t param = row.Param;
    Offers drawn;
    switch (row.Type) {
        case PackageTypeEnum::Hero:
            drawn.ids = offers.HeroSelect(param, round, source, index);
            break;
        case PackageTypeEnum::JinNang:
        case PackageTypeEnum::FaShu:
            drawn.ids = row.Type == PackageTypeEnum::JinNang ? offers.JinNangSelect(param, round, source, index)
                                                             : offers.FaShuSelect(param, round, source, index);
            // Here index is the seed's last part and no counter moves, so equal round, source and
            // index start the same sequence of targets.
            for (int32_t cardId : offers.PackageSoldierSelect(run.PlayerCardNumber(), round, source, index))
                if (CardPtr card = GameCore::Instance().GetCard(cardId)) drawn.cards.push_back(std::move(card));
            break;
        case PackageTypeEnum::ZhenTu:
            drawn.ids = offers.ZhenTuSelect(param, round, source, index);
            break;
        case PackageTypeEnum::Soldier:
            for (int32_t tableId : offers.SoldierSelect(param, round, source, index))
                if (CardPtr card = Card::Create(tableId)) drawn.cards.push_back(std::move(card));
            // Comes after the loop because it works on the finished list of new cards.
            SoldierCollect::Instance().StrengthenSoldierInPackage(drawn.cards, round, source, index);
            break;
        default:
            break;
    }
    return drawn;
}

}  // namespace PackOffers
