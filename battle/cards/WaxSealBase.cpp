/*
 * Builds the seal object for a stored colour and runs its reward when the fight executes it. Make
 * picks the class; gold adds 3 gold, while blue and purple put an item into the bag when
 * CanAddBaiHuo allows it. Red overrides nothing, so executing a red seal does nothing here.
 */
#include "battle/cards/WaxSealBase.h"

#include "battle/hands/PlayCardTypeEnum.h"
#include "battle/run/BattleManager.h"
#include "config/TableLookup.h"
#include "content/shop/ShopManager.h"
#include "content/strategy/JinNangCollect.h"
#include "core/log/RyxDebug.h"

// An id without a row in the seal table leaves the colour at None, although waxSealId keeps the
// id; checks through CurWaxSealType then do not match this seal.
WaxSealBase::WaxSealBase(Card* card, int32_t id)
    : curWaxSealType(Table::Find<Table::TbWaxSeal>(id) ? static_cast<EWaxSealType>(id) : EWaxSealType::None),
      curCard(card),
      waxSealId(id)
{}

const Table::WaxSealCfg* WaxSealBase::Cfg() const
{
    return Table::Find<Table::TbWaxSeal>(waxSealId);
}

std::unique_ptr<WaxSealBase> WaxSealBase::Make(Card* card, EWaxSealType type)
{
    const auto id = static_cast<int32_t>(type);
    switch (type) {
        case EWaxSealType::Gold:
            return std::make_unique<WaxSealGold>(card, id);
        case EWaxSealType::Red:
            return std::make_unique<WaxSealRed>(card, id);
        case EWaxSealType::Blue:
            return std::make_unique<WaxSealBlue>(card, id);
        case EWaxSealType::Purple:
            return std::make_unique<WaxSealPurple>(card, id);
        default:
            return nullptr;
    }
}

WaxSealGold::WaxSealGold(Card* card, int32_t id) : WaxSealBase(card, id)
{
    RyxDebug::Log("添加金色蜡封");
}
WaxSealRed::WaxSealRed(Card* card, int32_t id) : WaxSealBase(card, id)
{
    RyxDebug::Log("添加红色蜡封");
}
WaxSealBlue::WaxSealBlue(Card* card, int32_t id) : WaxSealBase(card, id)
{
    RyxDebug::Log("添加蓝色蜡封");
}
WaxSealPurple::WaxSealPurple(Card* card, int32_t id) : WaxSealBase(card, id)
{
    RyxDebug::Log("添加紫色蜡封");
}

void WaxSealGold::Execute(const std::any&)
{
    if (Trigger()) BattleManager::Instance().AddCurrentTotalGold(3, true);
}

void WaxSealBlue::Execute(const std::any& o)
{
    // The pointer form of any_cast gives null for any other payload, so the seal does nothing
    // instead of throwing. The hand type's number becomes the item id: type 5 adds ShopItem(5,
    // ZhenTu).
    const auto* type = std::any_cast<PlayCardTypeEnum>(&o);
    if (!type || !Trigger() || !ShopManager::Instance().CanAddBaiHuo()) return;
    BattleManager::Instance().OnAddItemToBag(
        std::make_shared<ShopItem>(static_cast<int32_t>(*type), EItemType::ZhenTu));
}

void WaxSealPurple::Execute(const std::any&)
{
    if (!Trigger()) return;
    const std::vector<ShopItemPtr> drawn = JinNangCollect::Instance().GetCanBuyJinNangItem(1);
    if (drawn.empty() || !drawn.front() || !ShopManager::Instance().CanAddBaiHuo()) return;
    BattleManager::Instance().OnAddItemToBag(drawn.front());
}
