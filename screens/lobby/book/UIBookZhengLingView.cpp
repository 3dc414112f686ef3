/*
 * Builds the decree page from two lists of the book manager: the flat list feeds the counter, the
 * paired list feeds the rows. SetData first returns the rows of the last fill, then sets title,
 * counter and cell size, and last spawns a pooled row per pair. Each arriving row is filled and
 * added to gameObjects so that ClearGameObject can return it.
 */
#include "screens/lobby/book/UIBookZhengLingView.h"

#include "core/pool/ObjectPoolManager.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "screens/lobby/book/BookKinds.h"
#include "screens/lobby/book/BookRows.h"
#include "screens/lobby/book/UIBookManager.h"
#include "screens/lobby/book/UIBookZhengLingGroupItem.h"

void UIBookZhengLingView::Deserialize(const engine::Properties& p)
{
    p.Read("zhengLingCountLb", zhengLingCountLb);
    p.Read("titleLb", titleLb);
    p.Read("root", root);
    p.Read("gridLayout", gridLayout);
}

void UIBookZhengLingView::Init()
{
    bookDatas.clear();
    gameObjects.clear();
}

void UIBookZhengLingView::SetData()
{
    ClearGameObject();
    if (engine::Text* t = titleLb.Get()) t->SetText(Title);
    UIBookManager& book = UIBookManager::Instance();
    bookDatas = book.ZhengLingBookDatas();
    const std::vector<ZhengLingGroupBookData> rows = book.GetZhengLingGroupList();
    // Counts decrees, not rows: a row can hold two, so rows.size() would give another number.
    if (engine::Text* c = zhengLingCountLb.Get()) c->SetText(BookKinds::CountText(Counter, bookDatas.size()));
    if (engine::GridLayoutGroup* grid = gridLayout.Get()) grid->SetCellSize({460.f, 225.f});
    ObjectPoolManager* pool = ObjectPoolManager::Instance();
    // Without a pool the title and counter are already up to date and only the rows are absent.
    if (!pool) return;
    engine::Handle<UIBookZhengLingView> self(this);
    for (const ZhengLingGroupBookData& pair : rows) {
        // The pair is copied into the callback because rows is local to SetData, and the handle
        // tells whether the page still exists when the row comes.
        pool->Spawn<UIBookZhengLingGroupItem>("UIBookPanel/UIBookZhengLingGroupItem", root.Get(),
                                              [self, pair](UIBookZhengLingGroupItem* row) {
                                                  UIBookZhengLingView* page = self.Get();
                                                  if (!page) return BookRows::Park(row);
                                                  row->SetData(pair.mBookData1, pair.mBookData2);
                                                  page->gameObjects.emplace_back(row);
                                              });
    }
}

void UIBookZhengLingView::ClearGameObject()
{
    BookRows::ReturnAll(gameObjects);
}
