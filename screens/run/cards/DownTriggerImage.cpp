#include "screens/run/cards/DownTriggerImage.h"

#include "core/events/EventMgr.h"
#include "engine/ui/PointerEventData.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

// The input layer's vertical movement value: pixels of the screen scaled down by this much, so the
// threshold of -2.5 is a short but deliberate swipe.
constexpr float PixelsPerUnit = 10.f;

}  // namespace

void DownTriggerImage::OnPointerDown(engine::PointerEventData&)
{}

void DownTriggerImage::OnBeginDrag(engine::PointerEventData&)
{
    mouseDown = true;
    isDrag = true;
    mouseY = 0;
}

void DownTriggerImage::OnDrag(engine::PointerEventData& data)
{
    mouseY += data.delta.y / PixelsPerUnit;
}

void DownTriggerImage::OnPointerUp(engine::PointerEventData&)
{
    if (!isDrag && UIManager::Instance().IsOpening(UIID::UIItemTipsPanel))
        UIManager::Instance().Close(UIID::UIItemTipsPanel);
    isDrag = false;
}

void DownTriggerImage::OnEndDrag(engine::PointerEventData&)
{
    mouseDown = false;
    if (mouseY < SwipeThreshold) EventMgr::Instance().PushEvent(EventEnum::BackAllPlayerSoldierCard);
}
