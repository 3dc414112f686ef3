// One frame of a game screen of 2,000 UI objects (a full-screen backdrop; cards with sliced frames,
// laid out by layout groups, with atlas icons and labels) on the 540 x 960 headless output: the whole
// frame loop, its update + layout part and its render part alone, and one hit test.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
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

// Pictures the way a game screen has them: an atlas page of icons, a frame drawn sliced, a
// full-screen backdrop; each with a gradient so nothing is a solid colour.
std::shared_ptr<Bitmap> Gradient(int w, int h, std::uint32_t from, std::uint32_t to)
{
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    auto channel = [](std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xffu); };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int k = (x + y) * 255 / std::max(1, w + h - 2);
            std::uint32_t out = 0;
            for (int shift : {24, 16, 8, 0}) {
                const int v = channel(from, shift) + (channel(to, shift) - channel(from, shift)) * k / 255;
                out |= static_cast<std::uint32_t>(v) << shift;
            }
            px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = out;
        }
    }
    return Bitmap::FromPixels(w, h, px);
}

// A card list screen: a full-screen backdrop, then 200 cards of 10 objects each: the card (a sliced
// frame, a vertical group), a row of 5 icons from one atlas page (a horizontal group) and 3 labels
// at the sizes game screens use.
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
        auto page = Gradient(128, 128, 0xd9a441ffu, 0x7a3b12ffu);
        SpritePtr frame = Sprite::Create(Gradient(48, 48, 0x3a4a66ffu, 0x1c2333ffu), "frame", Rect{0, 0, 48, 48},
                                         {0.5f, 0.5f}, SpriteBorder{12, 12, 12, 12});
        SpritePtr backdrop = Sprite::FromBitmap(Gradient(270, 480, 0x22304aff, 0x0b0f1aff), "backdrop");
        std::vector<SpritePtr> icons;
        for (int k = 0; k < 8; ++k) {
            icons.push_back(
                Sprite::Create(page, "icon" + std::to_string(k),
                               Rect{static_cast<float>(k % 4) * 32.f, static_cast<float>(k / 4) * 32.f, 32, 32}));
        }
        SceneObject* layer = CreateUiRoot()->Find("1");
        SceneObject* back = SceneObject::Create("Backdrop", layer);
        back->Rect().SetAnchorMin({0, 0});
        back->Rect().SetAnchorMax({1, 1});
        back->Rect().SetSizeDelta({0, 0});
        back->AddComponent<Image>()->SetSprite(backdrop);
        for (int i = 0; i < 200; ++i) {
            SceneObject* card = SceneObject::Create("card" + std::to_string(i), layer);
            card->Rect().SetSizeDelta({104, 92});
            card->Rect().SetAnchoredPosition(
                {-486.f + static_cast<float>(i % 10) * 108.f, 900.f - static_cast<float>(i / 10) * 95.f});
            Image* cardFrame = card->AddComponent<Image>();
            cardFrame->SetSprite(frame);
            cardFrame->SetType(ImageType::Sliced);
            auto* column = card->AddComponent<VerticalLayoutGroup>();
            column->SetSpacing(2);
            column->SetChildControlWidth(true);
            column->SetChildControlHeight(false);
            SceneObject* row = SceneObject::Create("icons", card);
            row->Rect().SetSizeDelta({100, 18});
            auto* iconRow = row->AddComponent<HorizontalLayoutGroup>();
            iconRow->SetSpacing(2);
            for (int k = 0; k < 5; ++k) {
                SceneObject* icon = SceneObject::Create("icon" + std::to_string(k), row);
                icon->Rect().SetSizeDelta({18, 18});
                icon->AddComponent<Image>()->SetSprite(icons[static_cast<std::size_t>((i + k) % 8)]);
            }
            const float sizes[3] = {24, 20, 20};
            for (int k = 0; k < 3; ++k) {
                SceneObject* label = SceneObject::Create("label" + std::to_string(k), card);
                label->Rect().SetSizeDelta({100, 22});
                Text* text = label->AddComponent<Text>();
                text->SetFontSize(sizes[k]);
                text->SetText(k == 0 ? "关羽 " + std::to_string(i)
                                     : "<color=#ffd700>" + std::to_string(i * 37 + k) + "</color> 分");
            }
        }
        objects = 1 + 200 * 10;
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

// The same with a score label counting up every frame, as the run screen's do.
void FullFrameWithATickingLabel(benchmark::State& state)
{
    Screenful s;
    Text* score = s.scene.GetTopLevel(0)->Find("1/card57/label1")->GetComponent<Text>();
    int value = 0;
    for (auto _ : state) {
        score->SetText(std::to_string(++value));
        s.loop.RunFrame();
    }
}

// The frame without drawing: updates, routines, late updates, the canvas fit and a full layout pass
// (what every frame cost before layout followed changes).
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
BENCHMARK(FullFrameWithATickingLabel)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(UpdateAndLayout)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(Raycast)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(RenderOnly)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
