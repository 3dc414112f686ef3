/*
 * Fills a grid with pooled hero tiles and then scrolls to the first new hero. Each filling returns
 * the old tiles, stores a sorted list in shown and asks the pool for one tile per entry. The tiles
 * come through callbacks, possibly after a newer filling has begun, so each callback compares its
 * own filling number with fill. The arrival that completes the list starts the scroll. Filter
 * changes and book refreshes run the whole cycle again, while a red point refresh leaves the tiles
 * in place.
 */
#include "screens/lobby/book/UIBookHeroView.h"

#include <algorithm>
#include <climits>
#include <string>

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/events/EventMgr.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/timer/Timer.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "screens/lobby/book/BookKinds.h"
#include "screens/lobby/book/BookRows.h"
#include "screens/lobby/book/UIBookHeroItem.h"
#include "screens/lobby/book/UIBookManager.h"

namespace BookHeroOrder {

// Heroes with 5 stars and id 12, 3 stars and id 40, 3 stars and id 7 come out as 7, 40, 12. A
// missing row counts as INT_MAX stars, which puts it behind six-star heroes.
void Sort(BookDataList& entries)
{
    auto starOf = [](const UIBookDataPtr& entry) {
        const Table::HeroCfg* row = Table::Find<Table::TbHero>(entry->Id());
        return row ? row->Star : INT_MAX;
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const UIBookDataPtr& a, const UIBookDataPtr& b) {
        const int starA = starOf(a);
        const int starB = starOf(b);
        return starA != starB ? starA < starB : a->Id() < b->Id();
    });
}

float RowTop(int index, float cellHeight, float spacingY, float topInset)
{
    // The integer division turns a position into a row: positions 3 to 5 all give row 1. With
    // cells 200 high, spacing 10 and inset 20, position 7 lies in row 2 and gives 210 * 2 + 20 =
    // 440.
    return (cellHeight + spacingY) * static_cast<float>(index / Columns) + topInset;
}

}  // namespace BookHeroOrder

void UIBookHeroView::Deserialize(const engine::Properties& p)
{
    p.Read("countLb", countLb);
    p.Read("starDropDown", starDropDown);
    p.Read("typeDropdown", typeDropdown);
    p.Read("root", root);
    p.Read("sr", sr);
    p.Read("layoutGroup", layoutGroup);
}

void UIBookHeroView::Init()
{
    gameObjects.clear();
    starIdx = typeIdx = 0;
    BookHeroFilters::Bind(this, starDropDown, typeDropdown, filters);
}

void UIBookHeroView::Dispose()
{
    ClearGameObject();
    BookHeroFilters::Unbind(this, starDropDown, typeDropdown, filters);
}

void UIBookHeroView::ClearGameObject()
{
    // Raising the number outdates spawns still on their way. Dispose needs this as well, because
    // it starts no new filling that would do it.
    ++fill;
    BookRows::ReturnAll(gameObjects);
}

void UIBookHeroView::ShowScrollView()
{
    ClearGameObject();
    shown = UIBookManager::Instance().GetHeroList(starIdx, typeIdx);
    // Must be sorted before the tiles are requested: MoveToNewHero works out the row from the
    // position in shown, so the tiles have to be asked for in that same order.
    BookHeroOrder::Sort(shown);
    if (engine::Text* c = countLb.Get()) c->SetText(BookKinds::CountText(BookKinds::PanelCounter, shown.size()));
    // With no entries no callback would run, so the scroll is reset from here.
    if (shown.empty()) return MoveToNewHero();
    ObjectPoolManager* pool = ObjectPoolManager::Instance();
    if (!pool) return;
    // The callback may run after the page is gone or has been refilled. The handle answers the
    // first case and this copy of fill the second; in both the tile is parked and never joins the
    // grid.
    const int filling = fill;
    engine::Handle<UIBookHeroView> self(this);
    for (const UIBookDataPtr& entry : shown) {
        pool->Spawn<UIBookHeroItem>("UIBookPanel/UIBookHeroItem", root.Get(),
                                    [self, entry, filling](UIBookHeroItem* tile) {
                                        UIBookHeroView* page = self.Get();
                                        if (!page || page->fill != filling) return BookRows::Park(tile);
                                        tile->Object().SetName(std::to_string(entry->Id()));
                                        tile->SetData(entry, true);
                                        page->gameObjects.emplace_back(tile);
                                        // Counts arrivals and doesn't look for the last entry, so
                                        // the order of arrival doesn't matter: with 12 entries the
                                        // twelfth tile starts the scroll. The number check above
                                        // makes sure that both sizes belong to the same filling.
                                        if (page->gameObjects.size() == page->shown.size()) page->MoveToNewHero();
                                    });
    }
}

void UIBookHeroView::MoveToNewHero()
{
    const auto& marked = PlayerDataManager::Instance().PlayerUnlockNewHero();
    auto at = shown.end();
    // Only the first marked id is looked for. If the filters hide that hero, or nothing is marked,
    // the scroll goes to its fixed start position below.
    if (marked && !marked->empty()) {
        const int first = marked->front();
        at = std::find_if(shown.begin(), shown.end(), [first](const UIBookDataPtr& e) { return e->Id() == first; });
    }
    if (at == shown.end()) {
        if (engine::ScrollRect* scroll = sr.Get()) scroll->SetNormalizedPosition({0.f, 1.f});
        return;
    }
    const int index = static_cast<int>(at - shown.begin());
    engine::Handle<UIBookHeroView> self(this);
    // The index is fixed now, but page, scroll, grid and content are looked up again when the
    // timer fires, since any of them may be gone by then.
    Timer::Instance().AddOnce(
        ScrollDelayMs,
        [self, index] {
            UIBookHeroView* page = self.Get();
            engine::ScrollRect* scroll = page ? page->sr.Get() : nullptr;
            engine::GridLayoutGroup* grid = page ? page->layoutGroup.Get() : nullptr;
            engine::SceneObject* content = scroll ? scroll->Content().Get() : nullptr;
            if (!content || !grid) return;
            content->Rect().SetAnchoredPosition(
                {0.f, BookHeroOrder::RowTop(index, grid->CellSize().y, grid->Spacing().y, grid->Padding().top)});
        },
        self);
}

// The filters combine: each handler changes its own index, and the refill reads both.
void UIBookHeroView::OnStarDropDown(int idx)
{
    starIdx = idx;
    ShowScrollView();
}

void UIBookHeroView::OnTypeDropDown(int idx)
{
    typeIdx = idx;
    ShowScrollView();
}

void UIBookHeroView::OnRefreshBookPanel(const engine::Args&)
{
    ShowScrollView();
}

// The list isn't rebuilt, so a changed mark doesn't move the scroll.
void UIBookHeroView::OnRefreshMainUIRedPoint(const engine::Args&)
{
    BookHeroFilters::RefreshRedPoints(gameObjects);
}
