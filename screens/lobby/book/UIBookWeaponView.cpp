/*
 * Fills two grids with pooled rows, hero weapons in one and soldier weapons in the other. SetData
 * runs the whole refresh: it gives back the rows of the last fill, takes the weapon list from the
 * book manager, has Split sort it into groups that carry their own label, root and grid, then asks
 * the pool for a row per entry. Rows that arrive are filled and kept in gameObjects, the list
 * ClearGameObject works on.
 */
#include "screens/lobby/book/UIBookWeaponView.h"

#include <utility>

#include "core/pool/ObjectPoolManager.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "screens/lobby/book/BookKinds.h"
#include "screens/lobby/book/BookRows.h"
#include "screens/lobby/book/UIBookItem.h"
#include "screens/lobby/book/UIBookManager.h"

namespace BookWeapons {

// The two groups come in by value with their labels and grids set, get their entries here and are
// moved into the result, heroes at index 0.
std::vector<Group> Split(const BookDataList& weapons, Group heroWeapons, Group soldierWeapons)
{
    for (const UIBookDataPtr& entry : weapons) {
        // An entry of neither sub type joins no group and so gets no row, and no counter includes
        // it.
        if (entry->SubType() == UIBookData::HeroWeapon) heroWeapons.entries.push_back(entry);
        if (entry->SubType() == UIBookData::SoldierWeapon) soldierWeapons.entries.push_back(entry);
    }
    std::vector<Group> groups{std::move(heroWeapons), std::move(soldierWeapons)};
    for (Group& group : groups) {
        if (group.entries.empty()) continue;
        if (engine::Text* c = group.counterLb.Get())
            c->SetText(BookKinds::CountText(group.counter, group.entries.size()));
        if (engine::GridLayoutGroup* grid = group.grid.Get()) grid->SetCellSize({BookKinds::CellWidth, 240.f});
    }
    return groups;
}

}  // namespace BookWeapons

void UIBookWeaponView::Deserialize(const engine::Properties& p)
{
    p.Read("bossWeaponcountLb", bossWeaponcountLb);
    p.Read("soliderWeaponcountLb", soliderWeaponcountLb);
    p.Read("titleLb", titleLb);
    p.Read("bossWeaponRoot", bossWeaponRoot);
    p.Read("soliderWeaponRoot", soliderWeaponRoot);
    p.Read("bossWeapongridLayout", bossWeapongridLayout);
    p.Read("soliderWeaponGridLayout", soliderWeaponGridLayout);
}

void UIBookWeaponView::Init()
{
    bookDatas.clear();
    gameObjects.clear();
}

void UIBookWeaponView::SetData()
{
    ClearGameObject();
    if (engine::Text* t = titleLb.Get()) t->SetText(BookWeapons::Title);
    bookDatas = UIBookManager::Instance().WeaponBookDatas();
    const auto groups = BookWeapons::Split(
        bookDatas, {{}, "英雄武器：{0}/{1}", bossWeaponcountLb, bossWeaponRoot, bossWeapongridLayout},
        {{}, "士兵武器：{0}/{1}", soliderWeaponcountLb, soliderWeaponRoot, soliderWeaponGridLayout});
    ObjectPoolManager* pool = ObjectPoolManager::Instance();
    if (!pool) return;
    engine::Handle<UIBookWeaponView> self(this);
    for (const BookWeapons::Group& group : groups) {
        for (const UIBookDataPtr& entry : group.entries) {
            // The entry is captured by value because groups ends with SetData; the page is held by
            // handle, so a row arriving after the page is gone is parked.
            pool->Spawn<UIBookItem>(BookWeapons::RowPath, group.root.Get(), [self, entry](UIBookItem* row) {
                UIBookWeaponView* page = self.Get();
                if (!page) return BookRows::Park(row);
                row->SetData(entry);
                page->gameObjects.emplace_back(row);
            });
        }
    }
}

void UIBookWeaponView::ClearGameObject()
{
    BookRows::ReturnAll(gameObjects);
}
