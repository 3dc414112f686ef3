/*
 * Plays a user against the running UI: actions put events into Input and run frames of the loop,
 * so their effect can be queried when the call returns. Actions on an object first go through Aim,
 * which turns it into a screen point and refuses when the hit test finds something else there; the
 * screen-level ones skip that check. The constructor puts a headless output and a test clock in
 * place, and the destructor takes them out again. Queries only read the scene through Find and run
 * no frames.
 */
#include "engine/testing/UiDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/ServerPace.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiDriver::UiDriver(int width, int height, double step)
    : output(CreateHeadlessRenderer(width, height)),
      previousOutput(Screen::Output()),
      clock(std::make_shared<TestClock>(step))
{
    if (previousOutput) previousAlive = previousOutput->Liveness();
    Screen::SetOutput(output.get());
    Time::SetClock(clock);
    UiSystem::Install();
}

UiDriver::~UiDriver()
{
    // With no previous output the weak pointer was never set and counts as expired, so null goes
    // back in. This runs before output is destroyed, so the screen is not left pointing at it.
    Screen::SetOutput(previousAlive.expired() ? nullptr : previousOutput);
    Time::SetClock(nullptr);
}

void UiDriver::Frames(int count)
{
    for (int i = 0; i < count; ++i) FrameAtServerPace(clock->Step(), [this] { loop.RunFrame(); });
}

void UiDriver::Seconds(double seconds)
{
    // Game time per frame: at a time scale of 0.5 twice as many frames run, and at 0, where no
    // count would be enough, just one. The 1e-9 below keeps rounding error from adding a frame:
    // half a second at a step of 1/60 is 30 frames, not 31.
    double step = clock->Step() * std::max(0.f, Time::TimeScale());
    // Counted in double and held to the int range before the conversion (NaN gives one frame).
    double frames = step > 0 ? std::ceil(seconds / step - 1e-9) : 1;
    Frames(frames >= 1 ? static_cast<int>(std::min(frames, double(std::numeric_limits<int>::max()))) : 1);
}

SceneObject* UiDriver::Find(std::string_view path) const
{
    std::size_t slash = path.find('/');
    std::string_view top = path.substr(0, slash);
    Scene& scene = Scene::Current();
    for (int i = 0, n = scene.TopLevelCount(); i < n; ++i) {
        SceneObject* obj = scene.GetTopLevel(i);
        if (!obj || obj->Name() != top) continue;
        if (slash == std::string_view::npos) return obj;
        // Top-level names may repeat, so a miss here goes on to the next object of that name.
        if (SceneObject* found = obj->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool UiDriver::Exists(std::string_view path) const
{
    return Find(path) != nullptr;
}

bool UiDriver::IsActive(std::string_view path) const
{
    SceneObject* obj = Find(path);
    return obj && obj->ActiveInHierarchy();
}

std::string UiDriver::TextOf(std::string_view path) const
{
    SceneObject* obj = Find(path);
    Text* text = obj ? obj->GetComponentInChildren<Text>(true) : nullptr;
    return text ? text->ShownText() : std::string();
}

std::string UiDriver::SpriteOf(std::string_view path) const
{
    SceneObject* obj = Find(path);
    Image* image = obj ? obj->GetComponent<Image>() : nullptr;
    return image ? image->SpriteName() : std::string();
}

float UiDriver::FillOf(std::string_view path) const
{
    SceneObject* obj = Find(path);
    Image* image = obj ? obj->GetComponent<Image>() : nullptr;
    return image ? image->FillAmount() : 0.f;
}

Vector2 UiDriver::ScreenPositionOf(std::string_view path) const
{
    SceneObject* obj = Find(path);
    return obj ? ScreenBounds(*obj).Center() : Vector2{};
}

Vector2 UiDriver::AnchoredPositionOf(std::string_view path) const
{
    SceneObject* obj = Find(path);
    return obj ? obj->Rect().AnchoredPosition() : Vector2{};
}

bool UiDriver::Aim(std::string_view path, Vector2& point) const
{
    SceneObject* target = FindObject(path);
    if (!target) {
        Log::Error("UiDriver: nothing active at " + std::string(path));
        return false;
    }
    return Aim(*target, std::string(path), point);
}

bool UiDriver::Aim(const SceneObject& target, const std::string& what, Vector2& point) const
{
    Affine2D m = LocalToScreen(target);
    point = m.Apply(RectOf(target).Center());
    // A label inside a button may be what is hit; the walk up its parents then reaches the button
    // and the aim holds. Hitting nothing at all is a failure too.
    SceneObject* hit = UiSystem::Raycast(point);
    // The touch must land on the object itself or on something inside it.
    for (SceneObject* o = hit; o; o = o->Parent())
        if (o == &target) return true;
    Log::Error("UiDriver: " + what + " is covered by " + (hit ? hit->Path() : std::string("nothing")));
    return false;
}

void UiDriver::Send(int kind, Vector2 point)
{
    InputEvent e;
    e.kind = static_cast<InputEvent::Kind>(kind);
    e.position = point;
    Input::Inject(e);
    // One event per frame, so a press and its release reach the loop in separate frames.
    Frames(1);
}

void UiDriver::PressScreen(Vector2 point)
{
    Send(static_cast<int>(InputEvent::Kind::PointerDown), point);
    Send(static_cast<int>(InputEvent::Kind::PointerUp), point);
}

bool UiDriver::Press(std::string_view path)
{
    Vector2 point;
    if (!Aim(path, point)) return false;
    PressScreen(point);
    return true;
}

bool UiDriver::Press(const SceneObject& target)
{
    Vector2 point;
    // Checked here because no path lookup has filtered out inactive objects; an inactive target
    // returns false without a log line.
    if (!target.ActiveInHierarchy() || !Aim(target, target.Path(), point)) return false;
    PressScreen(point);
    return true;
}

bool UiDriver::LongPress(std::string_view path, double seconds)
{
    Vector2 point;
    if (!Aim(path, point)) return false;
    Send(static_cast<int>(InputEvent::Kind::PointerDown), point);
    Seconds(seconds);
    Send(static_cast<int>(InputEvent::Kind::PointerUp), point);
    return true;
}

void UiDriver::DragScreen(Vector2 from, Vector2 to, int steps)
{
    steps = std::max(1, steps);
    Send(static_cast<int>(InputEvent::Kind::PointerDown), from);
    // Starts at 1 because the press is already at from. With 4 steps the moves go to 0.25, 0.5,
    // 0.75 and 1 of the way, so the release happens where the last move ended; the whole drag
    // takes 6 frames.
    for (int i = 1; i <= steps; ++i)
        Send(static_cast<int>(InputEvent::Kind::PointerMove),
             Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Send(static_cast<int>(InputEvent::Kind::PointerUp), to);
}

bool UiDriver::Drag(std::string_view path, Vector2 delta, int steps)
{
    Vector2 from;
    if (!Aim(path, from)) return false;
    // delta is in canvas units but events are in pixels: at a factor of 0.5, a delta of 100 moves
    // the pointer 50 pixels.
    float scale = CanvasScaleFactor();
    DragScreen(from, from + delta * scale, steps);
    return true;
}

void UiDriver::Type(std::string_view utf8)
{
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = std::string(utf8);
    Input::Inject(e);
    Frames(1);
}

void UiDriver::PressKey(Key key)
{
    InputEvent e;
    e.kind = InputEvent::Kind::KeyDown;
    e.key = key;
    Input::Inject(e);
    Frames(1);
}

bool UiDriver::Screenshot(const std::string& pngPath)
{
    // Draws afresh without running the loop, so the picture shows the current state and no frame
    // is spent on it.
    UiSystem::RenderFrame(*output);
    return output->SaveScreenshot(pngPath);
}

}  // namespace engine
