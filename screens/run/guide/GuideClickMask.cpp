/*
 * Lets touches through to one target and reports a click that both began and ended on it. Update
 * runs the check each frame: it notes where the press fell, remembers the target's screen box
 * while the target exists, and judges the release with ReleasedInside. SetTarget starts afresh, so
 * a press made on the old target cannot complete a click on the new one.
 */
#include "screens/run/guide/GuideClickMask.h"

#include <cstdio>
#include <string>

#include "core/log/RyxDebug.h"
#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectMath.h"
#include "screens/run/guide/GuideManager.h"

void GuideClickMask::SetTarget(engine::SceneObject* target)
{
    m_RectTransform = engine::Handle<engine::SceneObject>(target);
    pressedInside = false;
    if (target) lastBounds = engine::ScreenBounds(*target);
}

bool GuideClickMask::IsRaycastLocationValid(engine::Vector2 screenPoint) const
{
    return !ContainsScreenPoint(screenPoint);
}

bool GuideClickMask::ContainsScreenPoint(engine::Vector2 screenPoint) const
{
    const engine::SceneObject* target = m_RectTransform.Get();
    return target && engine::RectangleContainsScreenPoint(*target, screenPoint);
}

// A living target is tested where it is now; for one already gone, the last box is used, edges
// included.
bool GuideClickMask::ReleasedInside(engine::Vector2 screenPoint) const
{
    if (m_RectTransform) return ContainsScreenPoint(screenPoint);
    const engine::Vector2 low = lastBounds.Min(), high = lastBounds.Max();
    return pressedInside && screenPoint.x >= low.x && screenPoint.x <= high.x && screenPoint.y >= low.y &&
           screenPoint.y <= high.y;
}

void GuideClickMask::Update()
{
    const engine::Vector2 pointer = engine::Input::MousePosition();
    if (engine::Input::GetMouseButtonDown(0)) pressedInside = ContainsScreenPoint(pointer);
    if (const engine::SceneObject* target = m_RectTransform.Get()) lastBounds = engine::ScreenBounds(*target);
    if (!engine::Input::GetMouseButtonUp(0)) return;
    const bool success = pressedInside && ReleasedInside(pointer);
    // Cleared before the call-back, which may set a new target; the call comes last, so nothing
    // here reads state it has changed.
    pressedInside = false;
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", engine::Time::RealTime());
    RyxDebug::Log("GuideGroup : " + std::to_string(GuideManager::Instance().CurGuideGroup()) + " GetMouseButtonUp" +
                  time);
    const engine::SceneObject* target = m_RectTransform.Get();
    RyxDebug::Log("m_RectTransform = " + (target ? target->Name() : std::string("null")) +
                  ", success = " + (success ? "True" : "False"));
    if (success && clickCallback) clickCallback(true);
}
