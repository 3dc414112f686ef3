/*
 * Drives a small UI through UiDriver and checks what reaches the objects. The fixture builds a
 * button under layer "2" of the UI root, and tests address it by path, such as Canvas/2/Button. A
 * press passes through the hit test to Holder, which records it, while refusals show up as a false
 * return and as messages collected by the log hook. Time moves by running frames through the
 * driver, so the checks compare frame time with wall time. The last test covers which output
 * Screen points to as renderers and drivers come and go.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include <httplib.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/net/Http.h"
#include "engine/net/LoopbackServer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Measures how long the press lasted in game time, as a long-press handler would.
class Holder : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // -1 marks that no press has been seen yet; held is set on release as release time minus
    // downAt.
    double downAt = -1, held = -1;
    int clicks = 0;
    void OnPointerDown(PointerEventData&) override { downAt = Time::GameTime(); }
    void OnPointerUp(PointerEventData&) override { held = Time::GameTime() - downAt; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class UiDriverTest : public testing::Test {
protected:
    UiDriverTest()
    {
        Log::SetEcho(false);
        // The hook captures this and writes to errors, so it must be removed before the fixture's
        // members are destroyed.
        hook = Log::AddHook([this](const std::string& m, const std::string&, LogType t) {
            if (t == LogType::Error) errors.push_back(m);
        });
        Input::Reset();
        layer = CreateUiRoot()->Find("2");
        button = SceneObject::Create("Button", layer);
        button->Rect().SetSizeDelta({300, 120});
        button->AddComponent<Image>();
        holder = button->AddComponent<Holder>();
        SceneObject* label = SceneObject::Create("Label", button);
        // The label is a child with markup in its text, so tests can aim at the button through it
        // and read its text without the tags.
        label->AddComponent<Text>()->SetText("<b>开始</b>");
    }
    ~UiDriverTest() override
    {
        // Members are destroyed after this body, and errors goes before driver and scene. A
        // message logged during their teardown would otherwise be pushed into a dead vector.
        Log::RemoveHook(hook);
        Log::SetEcho(true);
    }
    Scene scene;
    UiDriver driver;
    SceneObject* layer = nullptr;
    SceneObject* button = nullptr;
    Holder* holder = nullptr;
    std::vector<std::string> errors;
    int hook = 0;
};

TEST_F(UiDriverTest, PressAndLongPressGoThroughTheHitTest)
{
    ASSERT_TRUE(driver.Press("Canvas/2/Button"));
    EXPECT_EQ(holder->clicks, 1);
    ASSERT_TRUE(driver.Press("Canvas/2/Button/Label")) << "a child of the button is aimed at through it";
    EXPECT_EQ(holder->clicks, 2);
    ASSERT_TRUE(driver.LongPress("Canvas/2/Button", 1.5));
    // Accepts a hold from about 1.47 to 1.53 seconds, a thirtieth of a second either way.
    EXPECT_NEAR(holder->held, 1.5, 1.0 / 30);
    EXPECT_EQ(holder->clicks, 3);
    EXPECT_TRUE(errors.empty());
}

TEST_F(UiDriverTest, RefusesWhatIsMissingInactiveOrCovered)
{
    EXPECT_FALSE(driver.Press("Canvas/2/Nothing"));
    SceneObject* cover = SceneObject::Create("Cover", layer);
    cover->Rect().SetSizeDelta({1080, 1920});
    // A fully transparent image still takes raycasts, so this cover blocks the button without
    // being seen.
    cover->AddComponent<Image>()->SetColor(Color::Clear());
    EXPECT_FALSE(driver.Press("Canvas/2/Button"));
    EXPECT_EQ(holder->clicks, 0);
    // One error for the missing path and one for the covered button, in that order; errors[1] is
    // the second.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("covered by Canvas/2/Cover"), std::string::npos) << errors[1];
    cover->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_TRUE(driver.Press("Canvas/2/Button"));

    button->SetActive(false);
    EXPECT_FALSE(driver.Press("Canvas/2/Button"));
    EXPECT_TRUE(driver.Exists("Canvas/2/Button")) << "queries see inactive objects";
    EXPECT_FALSE(driver.IsActive("Canvas/2/Button"));
    // The text comes from the child label, with its bold tags stripped, even while the button is
    // inactive.
    EXPECT_EQ(driver.TextOf("Canvas/2/Button"), "开始");
}

TEST_F(UiDriverTest, TimeAndPositions)
{
    double start = Time::GameTime();
    driver.Seconds(0.5);
    EXPECT_NEAR(Time::GameTime() - start, 0.5, 1e-9);
    // NaN compares false with everything, so a plain loop condition on it could run no frame at
    // all.
    for (double odd : {0.0, -3.0, std::nan("")}) {
        int64_t frames = Time::FrameCount();
        driver.Seconds(odd);
        EXPECT_EQ(Time::FrameCount() - frames, 1) << odd << " seconds still run one frame";
    }
    button->Rect().SetAnchoredPosition({200, -100});
    Vector2 centre = driver.ScreenPositionOf("Canvas/2/Button");
    // The canvas is twice the screen size, so (200, -100) units become (100, -50) pixels from the
    // centre (270, 480), giving (370, 430) with y up.
    EXPECT_NEAR(centre.x, 270 + 100, 1e-3);
    EXPECT_NEAR(centre.y, 480 - 50, 1e-3);
    EXPECT_EQ(driver.AnchoredPositionOf("Canvas/2/Button"), (Vector2{200, -100}));
}

// A server answers in wall time while the client's time-outs count frame time: while a call is in flight
// the fixed clock never runs ahead of the wall clock, however fast the frames are.
TEST_F(UiDriverTest, WhileACallIsInFlightTheFixedClockKeepsTheWallClocksPace)
{
    testing_net::LoopbackServer server([](httplib::Server& routes) {
        routes.Get("/late", [](const httplib::Request&, httplib::Response& res) {
            // The delay keeps the call open across many frames, which gives the two clocks a
            // chance to drift apart.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content("late", "text/plain");
        });
    });
    Async<HttpResponse> op = Http::Get(server.Url("/late"), 10);
    const double clockStart = Time::RealTime();
    const auto wallStart = std::chrono::steady_clock::now();
    while (!op.IsDone() && std::chrono::steady_clock::now() - wallStart < std::chrono::seconds(10)) driver.Frames(1);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // The loop also ends after ten seconds of wall time, so completion is checked before the
    // result is read.
    ASSERT_TRUE(op.IsDone());
    ASSERT_FALSE(op.HasFailed()) << op.Error();
    EXPECT_EQ(op.Result().body, "late");
    EXPECT_LE(Time::RealTime() - clockStart, wall) << "frames ran ahead of the server's time";
    EXPECT_EQ(Http::InFlight(), 0);
}

// The screen keeps a plain pointer to its output; a renderer that goes while attached must not
// leave it dangling, nor may a driver hand back an output that went while it ran.
TEST(ScreenOutput, ARendererDestroyedWhileAttachedDetachesItself)
{
    auto small = CreateHeadlessRenderer(100, 200);
    ASSERT_TRUE(small);
    Screen::SetOutput(small.get());
    EXPECT_EQ(Screen::Width(), 100);
    small.reset();
    EXPECT_EQ(Screen::Output(), nullptr);
    // With no output attached, Screen reports 540 x 960 instead of the size of the renderer that
    // has gone.
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);

    UiSystem::StartOutput(true);
    ASSERT_NE(Screen::Output(), nullptr);
    {
        UiDriver driver(320, 480);
        EXPECT_EQ(Screen::Width(), 320);
        UiSystem::ShutDownOutput();  // the app's output goes (a quit) while the driver runs
    }
    // The driver's end must leave Screen empty here, because the output that was attached before
    // it no longer exists.
    EXPECT_EQ(Screen::Output(), nullptr);
    EXPECT_EQ(Screen::Width(), 540);
}

}  // namespace
}  // namespace engine
