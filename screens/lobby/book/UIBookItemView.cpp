/*
 * Fills one page with pooled rows for the kind it is given. SetData returns the rows of the
 * previous kind, writes the header and cell size, copies the kind's catalogue list and spawns a
 * row per entry under root. Init belongs before the first SetData, since it forgets the row
 * handles without returning the rows to the pool.
 */
#include "screens/lobby/book/UIBookItemView.h"

#include "core/pool/ObjectPoolManager.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "screens/lobby/book/BookKinds.h"
#include "screens/lobby/book/BookRows.h"
#include "screens/lobby/book/UIBookItem.h"
#include "screens/lobby/book/UIBookManager.h"

void UIBookItemView::Deserialize(const engine::Properties& p)
{
    p.Read("countLb", countLb);
    p.Read("titleLb", titleLb);
    p.Read("root", root);
    p.Read("icon", icon);
    p.Read("gridLayout", gridLayout);
    p.Read("sprites", sprites);
}

void UIBookItemView::Init()
{
    bookDatas.clear();
    gameObjects.clear();
}

void UIBookItemView::SetData(EBookType eBookType)
{
    mEBookType = eBookType;
    ClearGameObject();
    const auto layout = BookKinds::Of(eBookType);
    // Decrees have a page of their own, so their kind ends here like an unknown one, with the old
    // rows already returned.
    if (!layout || eBookType == EBookType::ZhengLing) return;
    BookRows::ShowHeader(titleLb, countLb, icon, sprites, eBookType, layout->pageCounter);
    bookDatas = UIBookManager::Instance().BookDatas(eBookType);
    if (engine::GridLayoutGroup* grid = gridLayout.Get()) grid->SetCellSize({BookKinds::CellWidth, layout->cellHeight});
    const std::string path(layout->pageRow);
    engine::Handle<UIBookItemView> self(this);
    for (const UIBookDataPtr& entry : bookDatas) {
        ObjectPoolManager* pool = ObjectPoolManager::Instance();
        if (!pool) return;
        pool->Spawn<UIBookItem>(path, root.Get(), [self, entry](UIBookItem* row) {
            UIBookItemView* page = self.Get();
            // A pooled row that arrives after the page is gone is parked, since no gameObjects
            // list is left to return it later.
            if (!page) return BookRows::Park(row);
            row->SetData(entry);
            page->gameObjects.emplace_back(row);
        });
    }
}

void UIBookItemView::ClearGameObject()
{
    BookRows::ReturnAll(gameObjects);
}
