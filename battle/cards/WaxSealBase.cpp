#include "battle/cards/WaxSealBase.h"

#include "config/TableLookup.h"
#include "core/log/RyxDebug.h"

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

std::unique_ptr<WaxSealBase> WaxSealGold::CloneFor(Card* card) const
{
    return std::make_unique<WaxSealGold>(card, waxSealId);
}
std::unique_ptr<WaxSealBase> WaxSealRed::CloneFor(Card* card) const
{
    return std::make_unique<WaxSealRed>(card, waxSealId);
}
std::unique_ptr<WaxSealBase> WaxSealBlue::CloneFor(Card* card) const
{
    return std::make_unique<WaxSealBlue>(card, waxSealId);
}
std::unique_ptr<WaxSealBase> WaxSealPurple::CloneFor(Card* card) const
{
    return std::make_unique<WaxSealPurple>(card, waxSealId);
}
