/*
 * Puts the sprite chosen by index on the Image of the same object once its name has resolved.
 */
#include "ui/widgets/UIImageList.h"

#include "core/log/RyxDebug.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSource.h"

namespace UITools {

void UIImageList::Deserialize(const engine::Properties& properties)
{
    properties.Read("sprites", sprites);
}

void UIImageList::SetData(int idx, bool isSetNative)
{
    // Looked up at each call, so SetData does not depend on an earlier setup step and can be
    // called from another component's Awake.
    image = Object().GetComponent<engine::Image>();
    if (idx < 0 || idx >= static_cast<int>(sprites.size())) {
        RyxDebug::LogError("UIImageList: no sprite " + std::to_string(idx) + " on " + Object().Path());
        return;
    }
    // The callback holds the image's handle, not this list, so it does nothing once the image is
    // gone.
    engine::Handle<engine::Image> target = image;
    engine::SpriteSource::Resolve(sprites[idx], [target, isSetNative](engine::SpritePtr sprite) {
        engine::Image* shown = target.Get();
        if (!shown) return;
        shown->SetSprite(sprite);
        if (isSetNative) shown->SetNativeSize();
    });
}

}  // namespace UITools
