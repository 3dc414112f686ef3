/*
 * Wraps engine calls for creating objects, reading time, converting positions and greying images.
 * The three InstantiateGameObject overloads differ in their source: a resource path, which is read
 * and parsed first, a live object, or a parsed template. In each the callback runs last, on an
 * instance already placed under its parent, and is skipped when creation fails.
 */
#include "core/helpers/EngineUtils.h"

#include <cstdio>

#include "core/log/RyxDebug.h"
#include "engine/DeviceIdentity.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/widgets/Button.h"

namespace EngineUtils {

engine::SceneObject* InstantiateGameObject(std::string_view path, engine::SceneObject* parent,
                                           const std::function<void(engine::SceneObject&)>& callback)
{
    auto text = engine::Resources::ReadText(path);
    if (!text) return nullptr;
    // The instance is named after the last path segment: "Prefabs/UI/Shop" gives "Shop", and a
    // path without a slash is used whole.
    std::string name(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
    auto parsed = engine::Template::Parse(*text, name);
    if (!parsed) {
        RyxDebug::LogError("InstantiateGameObject: " + parsed.error);
        return nullptr;
    }
    // Unlike the other two overloads, this one leaves the template's own local scale in place.
    engine::SceneObject* instance = engine::Instantiate(*parsed.value, parent);
    if (instance && callback) callback(*instance);
    return instance;
}

void InstantiateGameObject(const engine::SceneObject& original, engine::SceneObject* parent,
                           const std::function<void(engine::SceneObject&)>& callback)
{
    engine::SceneObject* instance = engine::Instantiate(original, parent);
    if (!instance) return;
    // The reset comes before the callback, so a scale set by the callback stays.
    instance->Rect().SetLocalScale({1.f, 1.f, 1.f});
    if (callback) callback(*instance);
}

engine::SceneObject* InstantiateGameObject(const engine::Template& source, engine::SceneObject* parent,
                                           const std::function<void(engine::SceneObject&)>& callback)
{
    engine::SceneObject* instance = engine::Instantiate(source, parent);
    if (!instance) return nullptr;
    instance->Rect().SetLocalScale({1.f, 1.f, 1.f});
    if (callback) callback(*instance);
    return instance;
}

int64_t TimeStampOf(std::chrono::system_clock::time_point instant)
{
    using namespace std::chrono;
    // floor rounds towards the past, also before 1970: 1.9 ms gives 1 and -0.1 ms gives -1, where
    // a plain cast would give 0.
    return floor<milliseconds>(instant.time_since_epoch()).count();
}

int64_t GetTimeStamp()
{
    return engine::Time::UtcNowMillis();
}

engine::Vector2 Screen2UIPos(const engine::SceneObject& rect, engine::Vector3 world)
{
    engine::Vector2 local;
    // The (0, 0) returned on failure looks the same as a real hit on the local origin, so callers
    // cannot tell the two apart.
    if (!engine::ScreenPointToLocalPointInRectangle(rect, engine::WorldToScreenPoint(world), local)) return {};
    return local;
}

std::shared_ptr<const engine::Sprite> Texture2DToSprite(std::shared_ptr<engine::Bitmap> texture, std::string name)
{
    if (!texture) return nullptr;
    // The size is read before the next statement moves the texture away; after the move the
    // pointer would be null.
    engine::Rect whole{0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return engine::Sprite::Create(std::move(texture), std::move(name), whole, {0.f, 0.f});
}

void SetGray(engine::Image& image, bool isGray)
{
    image.SetMaterial(isGray ? engine::ImageMaterial::Grey : engine::ImageMaterial::Default);
}

void SetGray(engine::Button& button, bool isGray)
{
    // Only an Image on the button's own object is looked up here; images on child objects keep
    // their material.
    if (engine::Image* image = button.Object().GetComponent<engine::Image>()) SetGray(*image, isGray);
}

std::string GetAndroidDeviceID()
{
    return "";
}

std::string GetDeviceUUid()
{
    return GetAndroidDeviceID() + engine::DeviceIdentity::Id();
}

std::string GetTimeFormat(int64_t time)
{
    using namespace std::chrono;
    // Takes seconds, while GetTimeStamp gives milliseconds, so divide by 1000 first. Rounding down
    // to whole days keeps earlier dates right: 86400 gives 1970-01-02 and -1 gives 1969-12-31.
    sys_days day = floor<days>(sys_seconds(seconds(time)));
    year_month_day date(day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace EngineUtils
