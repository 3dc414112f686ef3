#pragma once
// The UI test driver: runs the real frame loop headless on a fixed-step clock and acts as a player
// through the real input path and hit test.
//
// Paths are absolute, from the top level ("Canvas/1/UIMainPanel(Clone)/Start"). Actions find the
// object among active objects, aim at the centre of its rect and fail (false, logged) when the
// object is missing or something else would take the touch there. Queries see inactive objects.
//
// While a server call is in flight a frame lasts at least its step of wall time (ServerPace.h).
//
// One driver at a time; it owns the screen's output while it lives and gives it back when it goes.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Clock.h"
#include "engine/Math.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Renderer;
class SceneObject;

class UiDriver {
public:
    explicit UiDriver(int width = 540, int height = 960, double step = 1.0 / 60.0);
    ~UiDriver();
    UiDriver(const UiDriver&) = delete;
    UiDriver& operator=(const UiDriver&) = delete;

    void Frames(int count = 1);
    // Whole frames covering at least this much game time.
    void Seconds(double seconds);

    bool Press(std::string_view path);
    // The same for an object that its path does not name alone (siblings of one name).
    bool Press(const SceneObject& target);
    // Holds the press for the time given (frames keep running) before releasing.
    bool LongPress(std::string_view path, double seconds);
    // Presses at the object's centre, moves by `delta` (reference units of the canvas) in `steps`
    // frames, and releases there.
    bool Drag(std::string_view path, Vector2 delta, int steps = 8);
    // The same between two screen points (pixels, y up).
    void DragScreen(Vector2 from, Vector2 to, int steps = 8);
    void PressScreen(Vector2 point);
    // Text into the selected object (the focused input field), then a frame.
    void Type(std::string_view utf8);
    void PressKey(Key key);

    // Queries; an object that is not there gives the empty answer (and false).
    SceneObject* Find(std::string_view path) const;
    bool Exists(std::string_view path) const;
    bool IsActive(std::string_view path) const;
    // The shown text of the first Text on the object or below it (markup removed).
    std::string TextOf(std::string_view path) const;
    std::string SpriteOf(std::string_view path) const;
    float FillOf(std::string_view path) const;
    // The centre of the object's rect on the screen (pixels, y up).
    Vector2 ScreenPositionOf(std::string_view path) const;
    Vector2 AnchoredPositionOf(std::string_view path) const;

    bool Screenshot(const std::string& pngPath);
    Renderer& Output() { return *output; }
    TestClock& Clock() { return *clock; }

private:
    bool Aim(std::string_view path, Vector2& point) const;
    bool Aim(const SceneObject& target, const std::string& what, Vector2& point) const;
    void Send(int kind, Vector2 point);

    std::unique_ptr<Renderer> output;
    Renderer* previousOutput = nullptr;
    std::weak_ptr<const void> previousAlive;  // the previous output may go while the driver lives
    std::shared_ptr<TestClock> clock;
    FrameLoop loop;
};

}  // namespace engine
