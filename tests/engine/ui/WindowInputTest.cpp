// The window back end and the platform events, on SDL's dummy video driver (no display needed).
#include <cstdlib>

#include <SDL.h>

#include "UiFixture.h"
#include "engine/scene/AppEvents.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
namespace {

// Counts presses and releases that arrive at its object.
class Presses : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    int downs = 0, ups = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerUp(PointerEventData&) override { ++ups; }
};

class WindowInputTest : public UiFixture {
protected:
    WindowInputTest()
    {
        // SDL reads this variable when its video part starts, so it must be set before the window
        // is created.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window = CreateWindowRenderer("test", 540, 960);
        if (window) Screen::SetOutput(window.get());
    }
    ~WindowInputTest() override
    {
        // Screen goes back to the headless output before the window is freed. The base destructor,
        // which runs afterwards, still uses that output.
        Screen::SetOutput(output.get());
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The quit request outlives the window and would otherwise still be set in the next test.
        ClearQuitRequest();
    }
    // SDL copies the event into its queue, so passing the address of a local is fine and callers
    // may reuse theirs.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    std::unique_ptr<Renderer> window;
};

TEST_F(WindowInputTest, MouseEventsReachTheUiAndCloseAsksToQuit)
{
    if (!window) GTEST_SKIP() << "no dummy video driver";
    EXPECT_FALSE(window->IsHeadless());
    EXPECT_EQ(Screen::Width(), 540);
    Presses* presses = Box(layer, "box", {0, 400}, {200, 200})->AddComponent<Presses>();

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 270;
    e.button.y = 480 - 200;  // window y grows downwards: 400 reference units above the centre
    Push(e);
    Input::ProcessFrame();
    EXPECT_EQ(presses->downs, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Window y 280 counts from the top; from the bottom it is 960 - 280 = 680.
    EXPECT_EQ(Input::MousePosition(), (Vector2{270, 680}));
    e.type = SDL_MOUSEBUTTONUP;
    Push(e);
    Input::ProcessFrame();
    EXPECT_EQ(presses->ups, 1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    std::vector<AppEvent> appEvents;
    int listener = AddAppEventListener([&appEvents](AppEvent a) { appEvents.push_back(a); });
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    // Pushing just queues an event; flags and listeners change when ProcessFrame handles it.
    EXPECT_FALSE(QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Input::ProcessFrame();
    EXPECT_TRUE(QuitRequested());
    RemoveAppEventListener(listener);
    // The quit sets its flag without being reported to listeners, so the lost focus is the sole
    // entry.
    EXPECT_EQ(appEvents, (std::vector<AppEvent>{AppEvent::FocusLost}));

    // The window draws like the headless surface (read back before presenting).
    window->BeginFrame();
    UiSystem::DrawCanvases(*window);
    // The box covers window rows 230 to 330, so row 280 is its white middle and row 600 is
    // background.
    EXPECT_EQ(window->ReadPixel(270, 280), 0xffffffffu);
    EXPECT_EQ(window->ReadPixel(270, 600), 0x000000ffu);
    window->EndFrame();
}

}  // namespace
}  // namespace engine
