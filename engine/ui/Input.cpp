/*
 * Collects SDL and injected input in one queue and replays it once per frame. ProcessFrame clears
 * the per-frame button flags, translates the pending SDL events, then dispatches the batch in
 * order; each dispatch updates the state that the button and position queries read before it calls
 * the EventSystem. Quit, focus and pause events from SDL bypass the queue and take effect during
 * translation.
 */
#include "engine/ui/Input.h"

#include <array>
#include <deque>

#include <SDL.h>

#include "engine/scene/AppEvents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace engine::Input {

namespace {

// held lasts from press to release, while down and up mark changes within the current frame. A
// press and release in one frame leaves both down and up true and held false.
struct State {
    std::deque<InputEvent> queue;
    std::array<bool, 3> held{};
    std::array<bool, 3> down{};
    std::array<bool, 3> up{};
    Vector2 position;
    bool textInput = false;
};

State& S()
{
    // Created on first use, so a call during static initialisation elsewhere still finds it ready.
    static State state;
    return state;
}

// Window coordinates (top left, y down, in window points) to screen pixels (y up).
Vector2 ToScreen(Uint32 windowId, int x, int y)
{
    // The scale stays 1 when the window is unknown or has no size, which also avoids dividing by
    // zero.
    float sx = 1, sy = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) {
            sx = static_cast<float>(Screen::Width()) / static_cast<float>(w);
            sy = static_cast<float>(Screen::Height()) / static_cast<float>(h);
        }
    }
    // With a window of 800 x 600 points and a screen of 1600 x 1200 pixels, (100, 50) becomes
    // (200, 1100): both axes double, then y is flipped from the top to the bottom.
    return {static_cast<float>(x) * sx, static_cast<float>(Screen::Height()) - static_cast<float>(y) * sy};
}

// Buttons other than right and middle, extra side buttons included, count as left.
PointerButton ButtonOf(Uint8 b)
{
    if (b == SDL_BUTTON_RIGHT) return PointerButton::Right;
    if (b == SDL_BUTTON_MIDDLE) return PointerButton::Middle;
    return PointerButton::Left;
}

Key KeyOf(SDL_Keycode k)
{
    switch (k) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return Key::Unknown;
    }
}

void Translate(const SDL_Event& e)
{
    InputEvent out;
    switch (e.type) {
        case SDL_QUIT:
            RequestQuit();
            return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                RequestQuit();
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                SendAppEvent(AppEvent::FocusLost);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                SendAppEvent(AppEvent::FocusGained);
            else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                SendAppEvent(AppEvent::Paused);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                SendAppEvent(AppEvent::Resumed);
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            SendAppEvent(AppEvent::Paused);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            SendAppEvent(AppEvent::Resumed);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
            out.position = ToScreen(e.button.windowID, e.button.x, e.button.y);
            out.button = ButtonOf(e.button.button);
            break;
        case SDL_MOUSEMOTION:
            out.kind = InputEvent::Kind::PointerMove;
            out.position = ToScreen(e.motion.windowID, e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEWHEEL:
            out.kind = InputEvent::Kind::Scroll;
            out.position = S().position;
            out.scroll = {e.wheel.preciseX, e.wheel.preciseY};
            break;
        case SDL_TEXTINPUT:
            out.kind = InputEvent::Kind::Text;
            out.text = e.text.text;
            break;
        case SDL_KEYDOWN:
            // With no text on the clipboard, Ctrl+V falls through to the key path, where KeyOf
            // does not know the letter and the event is dropped.
            if (e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & KMOD_CTRL) && SDL_HasClipboardText()) {
                // Paste arrives as typed text, so input fields filter it like typing.
                char* clip = SDL_GetClipboardText();
                out.kind = InputEvent::Kind::Text;
                out.text = clip ? clip : "";
                SDL_free(clip);
                break;
            }
            out.kind = InputEvent::Kind::KeyDown;
            out.key = KeyOf(e.key.keysym.sym);
            out.modifiers = {(e.key.keysym.mod & KMOD_SHIFT) != 0, (e.key.keysym.mod & KMOD_CTRL) != 0};
            // Keys outside KeyOf's list are not queued; typed characters arrive through
            // SDL_TEXTINPUT instead.
            if (out.key == Key::Unknown) return;
            break;
        default:
            return;
    }
    S().queue.push_back(std::move(out));
}

// Stores position and button state before calling the EventSystem, so a handler that polls the
// queries already sees this event.
void Dispatch(const InputEvent& e)
{
    State& s = S();
    auto index = static_cast<std::size_t>(e.button);
    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            s.position = e.position;
            // Injected events can carry any button value, so the index is checked against the
            // three-entry arrays.
            if (index < 3) {
                s.held[index] = true;
                s.down[index] = true;
            }
            EventSystem::PointerDown(e.position, e.button);
            break;
        case InputEvent::Kind::PointerUp:
            s.position = e.position;
            if (index < 3) {
                s.held[index] = false;
                s.up[index] = true;
            }
            EventSystem::PointerUp(e.position, e.button);
            break;
        case InputEvent::Kind::PointerMove:
            s.position = e.position;
            EventSystem::PointerMove(e.position);
            break;
        case InputEvent::Kind::Scroll:
            EventSystem::Scroll(e.position, e.scroll);
            break;
        case InputEvent::Kind::Text:
            EventSystem::TextInput(e.text);
            break;
        case InputEvent::Kind::KeyDown:
            EventSystem::KeyDown(e.key, e.modifiers);
            break;
        case InputEvent::Kind::Quit:
            RequestQuit();
            break;
    }
}

}  // namespace

// The event waits for the next ProcessFrame and runs there ahead of the SDL events polled in that
// call, since those are appended behind it.
void Inject(InputEvent event)
{
    S().queue.push_back(std::move(event));
}

void ProcessFrame()
{
    State& s = S();
    // Cleared before anything is dispatched, so a press or release stays visible until the next
    // call.
    s.down.fill(false);
    s.up.fill(false);
    // Without SDL video there is nothing to poll, but injected events still run.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Translate(e);
    }
    // Events queued by a handler run in the next frame's input phase.
    std::deque<InputEvent> now;
    // Swapping the queue out also keeps the loop's indices valid while handlers inject more.
    now.swap(s.queue);
    for (std::size_t i = 0; i < now.size(); ++i) {
        // A run of moves is one move to where the run ends (each move costs a hit test).
        bool moveFollows = i + 1 < now.size() && now[i + 1].kind == InputEvent::Kind::PointerMove;
        // Moves A, B, C in a row dispatch only C, but in move, press, move both moves run, so the
        // press keeps its place in the order.
        if (now[i].kind == InputEvent::Kind::PointerMove && moveFollows) continue;
        Dispatch(now[i]);
    }
}

bool GetMouseButtonDown(int button)
{
    // An index outside 0..2 answers false and never reaches the array.
    return button >= 0 && button < 3 && S().down[static_cast<std::size_t>(button)];
}

bool GetMouseButtonUp(int button)
{
    return button >= 0 && button < 3 && S().up[static_cast<std::size_t>(button)];
}

bool GetMouseButton(int button)
{
    return button >= 0 && button < 3 && S().held[static_cast<std::size_t>(button)];
}

Vector2 MousePosition()
{
    return S().position;
}

void SetTextInputActive(bool on)
{
    State& s = S();
    // Repeated calls with the same value stop here, so SDL is told only about changes.
    if (on == s.textInput) return;
    s.textInput = on;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void Reset()
{
    State& s = S();
    // Drops queued events, button states and the position at once. A batch that ProcessFrame has
    // already swapped out still runs to its end.
    s = State{};
}

}  // namespace engine::Input
