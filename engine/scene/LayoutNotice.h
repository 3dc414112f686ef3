#pragma once
// How the UI layout learns what may have moved or resized the things its controllers arrange. The
// scene reports a placement's size, anchors or pivot, children added, removed, moved or reordered,
// activation, and components added, removed, enabled or disabled; a component whose preferred sizes
// change (a text's content, an image's sprite, a layout element's numbers) reports itself. The UI
// layer installs the listener; the scene knows nothing of layout beyond this call.
namespace engine {

class SceneObject;

void NoticeLayoutChange(SceneObject& changed);

namespace detail {
using LayoutNoticeHook = void (*)(SceneObject& changed);
void SetLayoutNoticeHook(LayoutNoticeHook hook);
}  // namespace detail

}  // namespace engine
