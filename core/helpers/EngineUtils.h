#pragma once
// Small helpers over the engine and the device: time stamps and date texts, deep copies of records.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class Bitmap;
class Button;
class Image;
class SceneObject;
class Sprite;
class Template;
}  // namespace engine

namespace EngineUtils {

// Creates an instance of the template built into the app under path ("Prefabs/UI/..."), as a child of
// parent (the top level when none), hands it to callback and returns it; none (logged) when the
// template is missing or damaged.
engine::SceneObject* InstantiateGameObject(std::string_view path, engine::SceneObject* parent,
                                           const std::function<void(engine::SceneObject&)>& callback = nullptr);
// An instance of a live template object under parent with its local scale reset to one.
void InstantiateGameObject(const engine::SceneObject& original, engine::SceneObject* parent,
                           const std::function<void(engine::SceneObject&)>& callback = nullptr);

// An instance of a parsed template under parent with its local scale reset to one, handed to callback
// and returned.
engine::SceneObject* InstantiateGameObject(const engine::Template& source, engine::SceneObject* parent,
                                           const std::function<void(engine::SceneObject&)>& callback = nullptr);
// Whole milliseconds since 1970-01-01 00:00 UTC of the engine's wall clock (a test clock in tests),
// fractions dropped.
int64_t GetTimeStamp();
int64_t TimeStampOf(std::chrono::system_clock::time_point instant);

// The UTC date of a moment given in seconds since 1970 as "yyyy-MM-dd", whatever the local time zone.
std::string GetTimeFormat(int64_t time);

// A world position projected to the screen, then into the local coordinates of a UI rectangle; (0, 0)
// when the rectangle is squashed flat.
engine::Vector2 Screen2UIPos(const engine::SceneObject& rect, engine::Vector3 world);
// A sprite of the whole downloaded picture with its pivot at the lower-left corner.
std::shared_ptr<const engine::Sprite> Texture2DToSprite(std::shared_ptr<engine::Bitmap> texture,
                                                        std::string name = "texture");
// Greys an image (locked or unavailable entries) or gives it back its default look.
void SetGray(engine::Image& image, bool isGray);
// The same on the button's own image; a button without one is left alone.
void SetGray(engine::Button& button, bool isGray);

// The device id the login sends: the platform's secure id followed by the engine's device id. Desktop
// builds have no platform id, so it is empty there and the engine's id stands alone.
std::string GetAndroidDeviceID();
std::string GetDeviceUUid();

// An independent copy of a plain record and everything it holds; records are value types, so this is
// their copy, spelled as the callers name it.
template <class T>
T DeepCopy(const T& source)
{
    return T(source);
}
// Cards and heroes are held through shared pointers: the copy is a new object, never the same one
// shared; none stays none.
template <class T>
std::shared_ptr<T> DeepCopy(const std::shared_ptr<T>& source)
{
    return source ? std::make_shared<T>(DeepCopy(*source)) : nullptr;
}

}  // namespace EngineUtils
