/*
 * Applies formation charts and supplies them to the bag and shop code. Using a chart raises hand
 * type levels in BattleManager, announces the change, records the use in JinNangCollect's list,
 * and then runs the heroes' hooks through RosterHooks. A chart used by the player is finally
 * passed on to HeroCollect.
 */
#include "content/formations/ZhenTuCollect.h"

#include "battle/fight/RoundData.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "config/TableLookup.h"
#include "content/families/RosterHooks.h"
#include "content/families/SeededDraws.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/PackageCollect.h"
#include "content/strategy/JinNangCollect.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "engine/Random.h"
#include "ui/panels/UIManager.h"

namespace {

// Types are numbered from 1 to 12, which leaves 13 free as the id of the chart for all of them.
constexpr int32_t kHandTypes = 12;

void Toast(const Table::ZhenTuCfg* row)
{
    // A missing row only silences the toast; GetZhenTuCfg has already logged it.
    if (row) UIManager::Instance().ShowMessage(row->Description);
}

}  // namespace

std::vector<int32_t> ZhenTuCollect::ZhenTuList() const
{
    std::vector<int32_t> ids;
    for (const ShopItemPtr& item : BattleManager::Instance().LtBag) {
        if (item && item->ItemType() == EItemType::ZhenTu) ids.push_back(item->ItemId());
    }
    return ids;
}

const Table::ZhenTuCfg* ZhenTuCollect::GetZhenTuCfg(int32_t id) const
{
    const Table::ZhenTuCfg* row = Table::Find<Table::TbZhenTu>(id);
    if (!row) RyxDebug::LogError("阵图Id不对：" + std::to_string(id));
    return row;
}

void ZhenTuCollect::UseZhenTuCard(int32_t cardId, bool isHero)
{
    const Table::ZhenTuCfg* row = GetZhenTuCfg(cardId);
    BattleManager& run = BattleManager::Instance();
    if (cardId == kAllTypesChart) {
        for (int32_t type = 1; type <= kHandTypes; ++type)
            run.InsertPlayCardTypeLevel(static_cast<PlayCardTypeEnum>(type));
        if (isHero) {
            Toast(row);
        } else {
            // With all types raised there is no single level to show, so the event carries 13 as
            // its type and 0 for both levels.
            EventMgr::Instance().PushEvent(EventEnum::ZhenFaUpLevel,
                                           engine::Args::Of(static_cast<PlayCardTypeEnum>(kAllTypesChart), 0, 0));
        }
    } else {
        const auto type = static_cast<PlayCardTypeEnum>(cardId);
        run.InsertPlayCardTypeLevel(type);
        // Read after the raise, so it is the new level; a type now at 3 is announced as going from
        // 2 to 3.
        const int32_t level = run.GetPlayCardTypeInfo(type).PlayCardLevel;
        if (isHero) {
            Toast(row);
        } else {
            EventMgr::Instance().PushEvent(EventEnum::ZhenFaUpLevel, engine::Args::Of(type, level - 1, level));
        }
    }
    // The list is shared with the strategy cards, and the prefix tells the charts apart: chart 5
    // is recorded as "ZhenTu:5".
    JinNangCollect::Instance().usedJinNangList.push_back("ZhenTu:" + std::to_string(cardId));
    // The hooks run before the chart is handed to HeroCollect, so a hero that looks at the used
    // charts during its hook does not yet find this one.
    ExcuteHero(cardId);
    if (!isHero) HeroCollect::Instance().UseZhenTu(cardId);
}

void ZhenTuCollect::ExcuteHero(int32_t cardId)
{
    RosterHooks::Run(MagicEventEnum::UseZhenTu, [cardId](RoundData& data) { data.ZhenTuId = cardId; });
}

std::vector<ShopItemPtr> ZhenTuCollect::GetCanBuyZhenTuItem(int32_t site, int32_t count)
{
    std::vector<ShopItemPtr> items;
    // The last argument is fixed at 0, so requests differ only in count, LevelSum and site.
    for (int32_t id : PackageCollect::Instance().ZhenTuSelect(count, BattleManager::Instance().LevelSum(), site, 0))
        items.push_back(std::make_shared<ShopItem>(id, EItemType::ZhenTu));
    return items;
}

std::vector<const Table::ZhenTuCfg*> ZhenTuCollect::GetRandomList(int32_t seed) const
{
    // The generator is local, so the order depends only on the seed and the table and disturbs no
    // other draw.
    engine::Random random(seed);
    return SeededDraws::InsertionShuffle(SeededDraws::RowsOf<Table::TbZhenTu>(), random);
}

int32_t ZhenTuCollect::getRandomPlayCardTypeEnum()
{
    // The upper bound is excluded; types 10 to 12 do not come up here, though charts can raise
    // them.
    return engine::UnseededRandom::Range(1, 10);
}
