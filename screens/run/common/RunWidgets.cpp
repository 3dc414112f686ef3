/*
 * Wraps common widget changes so that a missing part is skipped instead of dereferenced. Most
 * calls act at once on whatever the handle still points to. SetSprite and MoveUnderLater finish
 * later, so they copy the handles into their callbacks and resolve them again there. SetSpriteAt
 * adds a range check in front of SetSprite.
 */
#include "screens/run/common/RunWidgets.h"

#include <utility>

#include "core/log/RyxDebug.h"
#include "core/timer/Timer.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSource.h"
#include "engine/ui/Text.h"

namespace RunWidgets {

void SetActive(const engine::Handle<engine::SceneObject>& object, bool on)
{
    if (engine::SceneObject* o = object.Get()) o->SetActive(on);
}

// A missing object counts as inactive.
bool IsActive(const engine::Handle<engine::SceneObject>& object)
{
    const engine::SceneObject* o = object.Get();
    return o && o->ActiveSelf();
}

void SetText(const engine::Handle<engine::Text>& label, std::string text)
{
    if (engine::Text* t = label.Get()) t->SetText(std::move(text));
}

std::string TextOf(const engine::Handle<engine::Text>& label)
{
    const engine::Text* t = label.Get();
    return t ? t->GetText() : std::string();
}

void SetSprite(const engine::Handle<engine::Image>& image, const std::string& name)
{
    if (!image) return;
    // The name is copied too, since the caller's string may be gone when the callback needs it for
    // the placeholder.
    engine::SpriteSource::Resolve(name, [image, name](engine::SpritePtr sprite) {
        engine::Image* shown = image.Get();
        if (!shown) return;
        if (sprite)
            shown->SetSprite(std::move(sprite));
        else
            shown->SetMissingSprite(name);
    });
}

bool SetSpriteAt(const engine::Handle<engine::Image>& image, const std::vector<std::string>& sprites, int index,
                 std::string_view what)
{
    // The index may come from a subtraction and be negative: 2 stars minus 3 arrives as -1 and is
    // refused here.
    if (index < 0 || index >= static_cast<int>(sprites.size())) {
        RyxDebug::LogError(std::string(what) + ": 没有第 " + std::to_string(index) + " 张图 (共 " +
                           std::to_string(sprites.size()) + " 张)");
        return false;
    }
    SetSprite(image, sprites[static_cast<std::size_t>(index)]);
    // True means the list has the entry; the sprite itself may still be resolving or turn out
    // missing.
    return true;
}

void MoveUnderLater(const engine::Handle<engine::SceneObject>& object,
                    const engine::Handle<engine::SceneObject>& parent, uint32_t ms, TimerOwner owner)
{
    Timer::Instance().AddOnce(
        ms,
        [object, parent] {
            engine::SceneObject* o = object.Get();
            engine::SceneObject* p = parent.Get();
            if (o && p) o->SetParent(p, true);
        },
        owner);
}

}  // namespace RunWidgets
