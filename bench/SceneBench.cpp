// The scene's per-frame cost, template instantiation and hiding a panel, on trees the size of a busy screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace {

// The cheapest useful component: one addition per Update, so the timings show the engine's own
// cost rather than the component's.
class Spinner : public engine::Component {
public:
    float angle = 0;
    float speed = 1;

protected:
    void Deserialize(const engine::Properties& p) override { p.Read("speed", speed); }
    void Update() override { angle += speed; }
};

// Creates fanOut children with a Spinner each and repeats this below them until depth levels
// exist. The parent itself gets no component, and a depth below 1 still builds one level.
void BuildTree(engine::SceneObject* parent, int depth, int fanOut)
{
    for (int i = 0; i < fanOut; ++i) {
        engine::SceneObject* child = engine::SceneObject::Create(std::to_string(i), parent);
        child->AddComponent<Spinner>();
        if (depth > 1) BuildTree(child, depth - 1, fanOut);
    }
}

void FrameOfABusyScene(benchmark::State& state)
{
    engine::Log::SetEcho(false);
    // A test clock keeps real time out of the frames; it is global, so it is taken out again after
    // the loop.
    engine::Time::SetClock(std::make_shared<engine::TestClock>());
    engine::Scene scene;
    // 8 + 64 + 512 + 4096 objects, a component each.
    BuildTree(engine::SceneObject::Create("Canvas"), 4, 8);
    engine::FrameLoop loop;
    for (auto _ : state) loop.RunFrame();
    engine::Time::SetClock(nullptr);
}
BENCHMARK(FrameOfABusyScene);

void InstantiatePanel(benchmark::State& state)
{
    engine::Log::SetEcho(false);
    // The template refers to the component by this name, so it has to be registered before a panel
    // is built.
    engine::RegisterComponent<Spinner>("Spinner");
    std::string children;
    // Only items after the first get a leading comma, which keeps the JSON array valid. With an
    // Icon under each of the 40 items, a panel has 81 objects and 41 Spinners.
    for (int i = 0; i < 40; ++i)
        children += std::string(i ? "," : "") + R"({"name": "Item)" + std::to_string(i) +
                    R"(", "components": [{"type": "Spinner", "speed": 2}], "children": [{"name": "Icon"}]})";
    auto parsed =
        engine::Template::Parse(R"({"components": [{"type": "Spinner"}], "children": [)" + children + "]}", "Panel");
    engine::Scene scene;
    for (auto _ : state) {
        engine::SceneObject* panel = engine::Instantiate(*parsed.value);
        engine::Destroy(panel);
        // Destroy only marks the panel; without the flush, dead panels would pile up over the
        // iterations and their removal would go unmeasured.
        scene.FlushDestroyed();
    }
}
BENCHMARK(InstantiatePanel);

// Waits for the next frame without end, so a started routine stays alive for the whole
// measurement.
engine::Routine Forever()
{
    for (;;) co_await engine::NextFrame();
}

// Hiding and showing a panel of 2,000 components while 2,000 routines run elsewhere (the run screen's
// animations): the panel's cost should follow its own routines, not every routine of the scene.
void HidePanelWhileRoutinesRun(benchmark::State& state)
{
    engine::Log::SetEcho(false);
    engine::Scene scene;
    engine::SceneObject* busy = engine::SceneObject::Create("Busy");
    for (int i = 0; i < 2000; ++i) busy->AddComponent<Spinner>()->StartRoutine(Forever());
    engine::SceneObject* panel = engine::SceneObject::Create("Panel");
    for (int i = 0; i < 200; ++i) {
        engine::SceneObject* row = engine::SceneObject::Create(std::to_string(i), panel);
        for (int k = 0; k < 10; ++k) row->AddComponent<Spinner>();
    }
    // Each pass ends with the panel active again, so the next one starts from the same state. No
    // frame runs in between, which leaves just the two switches in the timing.
    for (auto _ : state) {
        panel->SetActive(false);
        panel->SetActive(true);
    }
}
BENCHMARK(HidePanelWhileRoutinesRun)->Unit(benchmark::kMillisecond);

}  // namespace
