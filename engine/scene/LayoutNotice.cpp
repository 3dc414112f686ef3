/*
 * Passes notices to a single listener; while none is set they are dropped.
 */
#include "engine/scene/LayoutNotice.h"

namespace engine {

namespace {

detail::LayoutNoticeHook hook = nullptr;

}  // namespace

void NoticeLayoutChange(SceneObject& changed)
{
    if (hook) hook(changed);
}

void detail::SetLayoutNoticeHook(LayoutNoticeHook h)
{
    hook = h;
}

}  // namespace engine
