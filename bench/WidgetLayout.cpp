// Layout of a tree of UI objects arranged by layout groups: a grid of cards (200 fill the screen:
// 2,000 objects), each a vertical group of a horizontal icon row and four labels, redone once a
// frame; larger grids show how the cost grows with the number of objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "engine/ui/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/widgets/LayoutElement.h"
#include "engine/ui/widgets/LayoutRebuilder.h"

namespace {

using namespace engine;

struct LaidOut {
    Scene scene;
    std::unique_ptr<Renderer> output = CreateHeadlessRenderer(540, 960);

    explicit LaidOut(int cards)
    {
        Log::SetEcho(false);
        Screen::SetOutput(output.get());
        UiSystem::Install();
        SceneObject* layer = CreateUiRoot()->Find("1");
        SceneObject* grid = SceneObject::Create("grid", layer);
        grid->Rect().SetSizeDelta({1080, 1920});
        auto* g = grid->AddComponent<GridLayoutGroup>();
        g->SetCellSize({100, 90});
        g->SetSpacing({8, 5});
        g->SetConstraint(GridConstraint::FixedColumnCount);
        g->SetConstraintCount(10);
        for (int i = 0; i < cards; ++i) {
            SceneObject* card = SceneObject::Create("card" + std::to_string(i), grid);
            card->AddComponent<Image>()->SetColor(Color{0.2f, 0.25f, 0.35f});
            auto* column = card->AddComponent<VerticalLayoutGroup>();
            column->SetChildControlWidth(true);
            column->SetChildControlHeight(true);
            column->SetChildForceExpandHeight(false);
            SceneObject* icons = SceneObject::Create("icons", card);
            auto* row = icons->AddComponent<HorizontalLayoutGroup>();
            row->SetSpacing(4);
            row->SetChildForceExpandWidth(false);
            icons->AddComponent<LayoutElement>()->SetPreferredHeight(16);
            for (int k = 0; k < 4; ++k) {
                SceneObject* icon = SceneObject::Create("icon" + std::to_string(k), icons);
                icon->Rect().SetSizeDelta({16, 16});
                icon->AddComponent<Image>()->SetColor(Color{0.9f, 0.6f, 0.2f});
            }
            for (int k = 0; k < 4; ++k) {
                SceneObject* label = SceneObject::Create("label" + std::to_string(k), card);
                Text* text = label->AddComponent<Text>();
                text->SetFontSize(14);
                text->SetText(k == 0 ? "关羽 " + std::to_string(i) : std::to_string(i * 37 + k) + " 分");
            }
        }
        LayoutRebuilder::RebuildAll();
    }
    ~LaidOut() { Screen::SetOutput(nullptr); }
};

void LayoutAll(benchmark::State& state)
{
    const int cards = static_cast<int>(state.range(0));
    LaidOut s(cards);
    for (auto _ : state) LayoutRebuilder::RebuildAll();
    state.counters["objects"] = cards * 10 + 1;
}

BENCHMARK(LayoutAll)
    ->Arg(200)
    ->Arg(800)
    ->Arg(3200)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Making the tree, laying it out once and destroying it: what opening and closing a panel of that
// many objects costs the layout's registry.
void BuildLayOutAndDestroy(benchmark::State& state)
{
    const int cards = static_cast<int>(state.range(0));
    for (auto _ : state) {
        LaidOut s(cards);
        benchmark::DoNotOptimize(s);
    }
    state.counters["objects"] = cards * 10 + 1;
}
BENCHMARK(BuildLayOutAndDestroy)
    ->Arg(200)
    ->Arg(800)
    ->Arg(3200)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
