// One frame of a screen-sized tree of 2,000 UI objects (cards laid out by layout groups, with icons
// and labels) on the 540 x 960 headless output: the whole frame loop, its update + layout part and
// its render part alone, and one hit test.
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
#include "engine/ui/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/widgets/LayoutRebuilder.h"
#include "engine/ui/widgets/Widgets.h"

namespace {

using namespace engine;

// 200 cards of 10 objects: the card (a vertical group), a row of 5 icons (a horizontal group) and
// 3 labels; 3 of every 10 objects are texts.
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
        InstallWidgets();
        SceneObject* layer = CreateUiRoot()->Find("1");
        for (int i = 0; i < 200; ++i) {
            SceneObject* card = SceneObject::Create("card" + std::to_string(i), layer);
            card->Rect().SetSizeDelta({100, 90});
            card->Rect().SetAnchoredPosition(
                {-486.f + static_cast<float>(i % 10) * 108.f, 900.f - static_cast<float>(i / 10) * 95.f});
            card->AddComponent<Image>()->SetColor(Color{0.2f, 0.25f, 0.35f});
            auto* column = card->AddComponent<VerticalLayoutGroup>();
            column->SetSpacing(2);
            column->SetChildControlWidth(true);
            column->SetChildControlHeight(false);
            SceneObject* row = SceneObject::Create("icons", card);
            row->Rect().SetSizeDelta({96, 18});
            auto* icons = row->AddComponent<HorizontalLayoutGroup>();
            icons->SetSpacing(2);
            for (int k = 0; k < 5; ++k) {
                SceneObject* icon = SceneObject::Create("icon" + std::to_string(k), row);
                icon->Rect().SetSizeDelta({16, 16});
                icon->AddComponent<Image>()->SetColor(Color{0.9f, 0.6f, 0.2f});
            }
            for (int k = 0; k < 3; ++k) {
                SceneObject* label = SceneObject::Create("label" + std::to_string(k), card);
                label->Rect().SetSizeDelta({96, 20});
                Text* text = label->AddComponent<Text>();
                text->SetFontSize(14);
                text->SetText(k == 0 ? "关羽 " + std::to_string(i)
                                     : "<color=#ffd700>" + std::to_string(i * 37 + k) + "</color> 分");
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

// The frame without drawing: updates, routines, late updates, the canvas fit and the layout pass.
void UpdateAndLayout(benchmark::State& state)
{
    Screenful s;
    for (auto _ : state) {
        s.scene.Update();
        s.scene.StepRoutines();
        s.scene.LateUpdate();
        Canvas::Main()->FitToScreen();
        LayoutRebuilder::RebuildAll();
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
