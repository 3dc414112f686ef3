/*
 * Builds the catalogue from the configuration tables and answers queries on it. GetList fills one
 * slot per kind, and BookDatas casts the kind to its slot number, so slot order and EBookType
 * values have to agree. Entries are shared pointers: the filtered and grouped lists point to the
 * same objects, so an UnlockHero call also reaches lists handed out earlier.
 */
#include "screens/lobby/book/UIBookManager.h"

#include <algorithm>
#include <memory>

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "content/heroes/HeroCollect.h"

namespace {

template <class TableType>
BookDataList EveryRow(EBookType type)
{
    BookDataList list;
    for (const auto& row : Table::Rows<TableType>()) list.push_back(std::make_shared<UIBookData>(row.Id, type));
    return list;
}

bool Listed(const Table::ZhengLingCfg& row)
{
    return row.Show == 1;
}

}  // namespace

void UIBookManager::GetList()
{
    // The new catalogue is assembled aside and moved in whole at the end. That replaces the
    // vectors behind the references BookDatas returns, so a caller that keeps a list needs its own
    // copy.
    std::vector<BookDataList> built(BookTypeCount);
    built[0] = EveryRow<Table::TbHero>(EBookType::Hero);
    for (const Table::ZhengLingCfg& row : Table::Rows<Table::TbZhengLing>())
        if (Listed(row)) built[1].push_back(std::make_shared<UIBookData>(row.Id, EBookType::ZhengLing));
    built[2] = EveryRow<Table::TbJinNang>(EBookType::JinNang);
    built[3] = EveryRow<Table::TbZhenTu>(EBookType::ZhenTu);
    built[4] = EveryRow<Table::TbFaShu>(EBookType::FaShu);
    for (const Table::BossCardCfg& row : Table::Rows<Table::TbBossCard>())
        if (std::find(std::begin(UnlistedBossIds), std::end(UnlistedBossIds), row.Id) == std::end(UnlistedBossIds))
            built[5].push_back(std::make_shared<UIBookData>(row.Id, EBookType::Boss));
    built[6] = EveryRow<Table::TbStrengCard>(EBookType::Strength);
    built[7] = EveryRow<Table::TbWaxSeal>(EBookType::WaxSeal);
    // Weapons come from fixed ids instead of a table walk: 5 to 8, then 1 to 3, seven entries in
    // all. The third argument records which of the two groups an id belongs to.
    for (int id : HeroWeaponIds)
        built[8].push_back(std::make_shared<UIBookData>(id, EBookType::Weapon, UIBookData::HeroWeapon));
    for (int id : SoldierWeaponIds)
        built[8].push_back(std::make_shared<UIBookData>(id, EBookType::Weapon, UIBookData::SoldierWeapon));
    built[9] = EveryRow<Table::TbPackage>(EBookType::Package);
    built[10] = EveryRow<Table::TbGongPin>(EBookType::GongPin);
    lists = std::move(built);
}

void UIBookManager::Clear()
{
    // Empties the lists but keeps their number, because accessors such as HeroBookDatas index
    // without a range check.
    for (BookDataList& list : lists) list.clear();
}

void UIBookManager::Dispose()
{
    lists = std::vector<BookDataList>(BookTypeCount);
}

const BookDataList& UIBookManager::BookDatas(EBookType type) const
{
    static const BookDataList none;
    const int index = static_cast<int>(type);
    return index >= 0 && index < BookTypeCount ? lists[static_cast<size_t>(index)] : none;
}

BookDataList UIBookManager::GetHeroList(int star, int type) const
{
    BookDataList kept;
    for (const UIBookDataPtr& entry : HeroBookDatas()) {
        if (star != 0) {
            const Table::HeroCfg* row = HeroCollect::Instance().GetHero(entry->Id());
            // The filter value lies two below the star count: star 1 keeps rows with Star 3. A
            // hero without a table row fails every star filter, yet passes this step when star is
            // 0.
            if (!row || row->Star != star + 2) continue;
        }
        if (type == 1 && entry->LockItem()) continue;
        if (type != 0 && type != 1 && !entry->LockItem()) continue;
        kept.push_back(entry);
    }
    return kept;
}

void UIBookManager::UnlockHero(int heroId)
{
    for (const UIBookDataPtr& entry : HeroBookDatas()) {
        if (entry->Id() != heroId) continue;
        entry->Unlock(false);
        return;
    }
}

std::vector<ZhengLingGroupBookData> UIBookManager::GetZhengLingGroupList() const
{
    std::vector<ZhengLingGroupBookData> rows;
    const BookDataList& decrees = ZhengLingBookDatas();
    for (const UIBookDataPtr& entry : decrees) {
        const Table::ZhengLingCfg* row = Table::Find<Table::TbZhengLing>(entry->Id());
        if (!row || row->Unlock == 0) continue;
        // The search covers listed decrees only. If decree 10 unlocks 11, the row is (10, 11)
        // while 11 has Show 1, and (10, none) otherwise.
        auto unlocked = std::find_if(decrees.begin(), decrees.end(),
                                     [&](const UIBookDataPtr& other) { return other->Id() == row->Unlock; });
        const Table::ZhengLingCfg* second =
            unlocked == decrees.end() ? nullptr : Table::Find<Table::TbZhengLing>((*unlocked)->Id());
        // The iterator is dereferenced only when second is set, which rules out the end position.
        rows.emplace_back(entry, second && Listed(*second) ? *unlocked : nullptr);
    }
    return rows;
}
