// One frame of a screen-sized tree of 2,000 UI objects (card backgrounds, icons and labels) on the
// 540 x 960 headless output: the whole frame loop, and its update + layout and render parts alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

// 200 cards of 10 objects: a background, 5 icons and 4 labels (4 of every 10 objects are texts).
struct Screenful {
    Scene scene;
    std::unique_ptr<Renderer> output = CreateHeadlessRenderer(540, 960);
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>();
    FrameLoop loop;
    int objects = 0;

    Screenful()
    {
        Log::SetEcho(false);
        Time::SetClock(clock);
        Screen::SetOutput(output.get());
        UiSystem::Install();
        SceneObject* layer = CreateUiRoot()->Find("1");
        for (int i = 0; i < 200; ++i) {
            SceneObject* card = SceneObject::Create("card" + std::to_string(i), layer);
            card->Rect().SetSizeDelta({100, 90});
            card->Rect().SetAnchoredPosition({-486.f + static_cast<float>(i % 10) * 108.f, 900.f - static_cast<float>(i / 10) * 95.f});
            card->AddComponent<Image>()->SetColor(Color{0.2f, 0.25f, 0.35f});
            for (int k = 0; k < 5; ++k) {
                SceneObject* icon = SceneObject::Create("icon" + std::to_string(k), card);
                icon->Rect().SetSizeDelta({16, 16});
                icon->Rect().SetAnchoredPosition({-40.f + static_cast<float>(k) * 20.f, 30});
                icon->AddComponent<Image>()->SetColor(Color{0.9f, 0.6f, 0.2f});
            }
            for (int k = 0; k < 4; ++k) {
                SceneObject* label = SceneObject::Create("label" + std::to_string(k), card);
                label->Rect().SetSizeDelta({96, 18});
                label->Rect().SetAnchoredPosition({0, 8.f - static_cast<float>(k) * 18.f});
                Text* text = label->AddComponent<Text>();
                text->SetFontSize(14);
                text->SetText(k == 0 ? "关羽 " + std::to_string(i) : "<color=#ffd700>" + std::to_string(i * 37 + k) + "</color> 分");
            }
        }
        objects = 200 * 10;
        loop.RunFrame();  // the first frame lays out and rasterises every label
    }
    ~Screenful()
    {
        Screen::SetOutput(nullptr);
        Time::SetClock(nullptr);
    }
};

void FullFrame(benchmark::State& state)
{
    Screenful s;
    for (auto _ : state) s.loop.RunFrame();
    state.counters["objects"] = s.objects;
}

// The frame without drawing: updates, routines, late updates and the canvas fit.
void UpdateAndLayout(benchmark::State& state)
{
    Screenful s;
    for (auto _ : state) {
        s.scene.Update();
        s.scene.StepRoutines();
        s.scene.LateUpdate();
        Canvas::Main()->FitToScreen();
    }
}

// One hit test through the whole tree (every pointer event does one).
void Raycast(benchmark::State& state)
{
    Screenful s;
    for (auto _ : state) benchmark::DoNotOptimize(UiSystem::Raycast({270, 480}));
}

void RenderOnly(benchmark::State& state)
{
    Screenful s;
    for (auto _ : state) UiSystem::RenderFrame(*s.output);
}

BENCHMARK(FullFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(UpdateAndLayout)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(Raycast)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(RenderOnly)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
