/*
 * Passes drag events on to the enclosing scroll area, and begin and end also to the common relay.
 * The scroll area gets the full begin, drag, end sequence and is told before the common relay
 * runs.
 */
#include "screens/lobby/guide/UIIntroductionDragView.h"

#include "engine/scene/Properties.h"
#include "engine/ui/widgets/ScrollRect.h"

void UIIntroductionDragView::Deserialize(const engine::Properties& properties)
{
    properties.Read("parentScrollRect", parentScrollRect);
}

void UIIntroductionDragView::OnBeginDrag(engine::PointerEventData& data)
{
    if (engine::ScrollRect* scroll = parentScrollRect.Get()) scroll->OnBeginDrag(data);
    UICommonDragView::OnBeginDrag(data);
}

// Only the scroll area needs the moves in between; the common relay gets just the start and the
// end.
void UIIntroductionDragView::OnDrag(engine::PointerEventData& data)
{
    if (engine::ScrollRect* scroll = parentScrollRect.Get()) scroll->OnDrag(data);
}

void UIIntroductionDragView::OnEndDrag(engine::PointerEventData& data)
{
    if (engine::ScrollRect* scroll = parentScrollRect.Get()) scroll->OnEndDrag(data);
    UICommonDragView::OnEndDrag(data);
}
