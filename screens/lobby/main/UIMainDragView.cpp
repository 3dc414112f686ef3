/*
 * Remembers the last pointer position, so listeners get steps and not the total distance.
 */
#include "screens/lobby/main/UIMainDragView.h"

#include "engine/ui/PointerEventData.h"

void UIMainDragView::OnBeginDrag(engine::PointerEventData& data)
{
    if (isDrag) return;
    isDrag = true;
    pos = data.position;
}

void UIMainDragView::OnDrag(engine::PointerEventData& data)
{
    if (!isDrag) return;
    const engine::Vector2 delta = data.position - pos;
    if (delta.x != 0 && DragAction.ListenerCount() > 0) DragAction.Invoke(delta);
    // Updated for vertical steps too, so the next step starts from the latest position.
    pos = data.position;
}

void UIMainDragView::OnEndDrag(engine::PointerEventData&)
{
    if (isDrag && DragEndAction.ListenerCount() > 0) DragEndAction.Invoke();
}
