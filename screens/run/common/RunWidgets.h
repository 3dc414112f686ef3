#pragma once
// Small steps every run-screen widget takes on the parts its template names: showing and hiding a
// part that may be missing, texts, and sprites chosen by name or by their place in a sprite list.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/timer/TimerOwner.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace RunWidgets {

void SetActive(const engine::Handle<engine::SceneObject>& object, bool on);
template <class C>
void SetActive(const engine::Handle<C>& part, bool on)
{
    if (C* component = part.Get()) component->Object().SetActive(on);
}
bool IsActive(const engine::Handle<engine::SceneObject>& object);
void SetText(const engine::Handle<engine::Text>& label, std::string text);
std::string TextOf(const engine::Handle<engine::Text>& label);
// The image shows the named sprite once it has resolved; a name that does not resolve leaves the
// labelled placeholder, so a missing picture is seen, not silently blank.
void SetSprite(const engine::Handle<engine::Image>& image, const std::string& name);
// Element index of the list; false (logged with `what`) when the list has no such element.
bool SetSpriteAt(const engine::Handle<engine::Image>& image, const std::vector<std::string>& sprites, int index,
                 std::string_view what);
// After ms on the millisecond timer (while owner lives), moves the object under parent keeping its
// place on screen, so that it draws above parent's other children (a description bubble).
void MoveUnderLater(const engine::Handle<engine::SceneObject>& object,
                    const engine::Handle<engine::SceneObject>& parent, uint32_t ms, TimerOwner owner);

}  // namespace RunWidgets
