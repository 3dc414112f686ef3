/*
 * Fills the two entry widgets of a row from a pair of book entries and shows the arrow only when
 * there is a second entry.
 */
#include "screens/lobby/book/UIBookZhengLingGroupItem.h"

#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "screens/lobby/book/UIBookItem.h"

namespace {

void Draw(const engine::Handle<UIBookItem>& widget, const UIBookDataPtr& entry)
{
    UIBookItem* item = widget.Get();
    if (!item) return;
    // Set both ways, since a reused row may still have this widget hidden from a pair without a
    // second entry; a null entry hides it and leaves its old data.
    item->Object().SetActive(entry != nullptr);
    if (entry) item->SetData(entry);
}

}  // namespace

void UIBookZhengLingGroupItem::Deserialize(const engine::Properties& p)
{
    p.Read("bookItem1", bookItem1);
    p.Read("bookItem2", bookItem2);
    p.Read("arrow", arrow);
}

void UIBookZhengLingGroupItem::SetData(const UIBookDataPtr& bookData1, const UIBookDataPtr& bookData2)
{
    if (engine::SceneObject* a = arrow.Get()) a->SetActive(bookData2 != nullptr);
    Draw(bookItem1, bookData1);
    Draw(bookItem2, bookData2);
}

void UIBookZhengLingGroupItem::Dispose()
{
    for (const auto& widget : {bookItem1, bookItem2})
        if (UIBookItem* item = widget.Get()) item->Dispose();
}
