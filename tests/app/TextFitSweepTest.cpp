#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppShell.h"
#include "config/DataManager.h"
#include "core/events/EventMgr.h"
#include "core/singleton/SingletonReset.h"
#include "core/timer/Timer.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/LocalContentBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CatalogSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/RectMask2D.h"
#include "engine/ui/widgets/Widgets.h"
#include "support/TextBoxes.h"

namespace {

using TextBoxes::Inset;
using TextBoxes::Inside;
using TextBoxes::LinesOnScreen;
using TextBoxes::Overlap;

// The smallest text a player reads on the 1080 x 1920 canvas (half of it on a half-size window).
constexpr float MinimumFontSize = 20.f;
// How far text keeps inside a framed (sliced) box, clear of its rim.
constexpr float FrameRim = 4.f;

std::vector<std::filesystem::path> Templates()
{
    std::vector<std::filesystem::path> found;
    const std::filesystem::path bin(KINGDOMS_BIN_DIR);
    for (const auto& folder : {bin / "assets" / "UIPrefabs", bin / "resources" / "Prefabs"}) {
        if (!std::filesystem::exists(folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".prefab") found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string Describe(const engine::Rect& r)
{
    std::ostringstream out;
    out << "x " << std::lround(r.x) << ".." << std::lround(r.x + r.width) << ", y " << std::lround(r.y) << ".."
        << std::lround(r.y + r.height);
    return out.str();
}

// The box a label is seen in: the nearest ancestor that draws (a visible image) or clips; groups
// that only gather their children are not seen.
const engine::SceneObject* Holder(const engine::SceneObject& object)
{
    for (const engine::SceneObject* up = object.Parent(); up; up = up->Parent()) {
        const engine::Vector2 size = engine::RectSize(*up);
        if (size.x <= 1 || size.y <= 1) continue;
        const engine::Image* image = up->GetComponent<engine::Image>();
        if ((image && image->GetAlpha() > 0) || up->GetComponent<engine::RectMask2D>()) return up;
    }
    return nullptr;
}

// Everything the panel's code may show, shown: hidden parts (offers, states) are placed by the same
// template.
void ShowAll(engine::SceneObject& object)
{
    object.SetActive(true);
    for (int i = 0; i < object.ChildCount(); ++i) ShowAll(*object.GetChild(i));
}

bool Clipped(const engine::SceneObject& object)
{
    for (const engine::SceneObject* up = object.Parent(); up; up = up->Parent())
        if (up->GetComponent<engine::RectMask2D>()) return true;
    return false;
}

class TextFitSweepTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetSingletonsForTests();
        engine::Log::SetEcho(false);
        engine::ContentCatalog::SetMain(std::make_unique<engine::LocalContentBackend>());
        engine::CatalogSprites::Clear();
        engine::CatalogSprites::Install();
        engine::UiSystem::RegisterComponents();
        engine::WidgetsStartStep({});
        AppShell::RegisterComponents();
        EventMgr::Instance().Init();
        Timer::Instance().Init();
        Table::DataManager& data = Table::DataManager::Instance();
        data.SetTextLoader([](const std::string& fileName, std::function<void(const std::string*)> done) {
            std::ifstream in(std::string(KINGDOMS_BIN_DIR) + "/assets/Table/" + fileName + ".json");
            std::stringstream text;
            text << in.rdbuf();
            const std::string loaded = in ? text.str() : std::string("[]");
            done(&loaded);
        });
        data.Init();
        data.InitTable();
    }
    void TearDown() override
    {
        engine::Log::SetEcho(true);
        ResetSingletonsForTests();
    }
};

// Every template on the full-size canvas, as its panel opens (before its code fills it): no text
// runs partly off the canvas; then with every hidden part shown too (offers, states), no text crosses
// the edge of the box it is seen in or the rim of a framed box, and none is smaller than a player
// can read. A caption wholly beside its box, or a text wholly off the canvas (parked, or waiting to
// slide in), is a placement, not a cut; a text moving from frame to frame is not judged. Lists every
// fault with where it lies.
TEST_F(TextFitSweepTest, EveryTemplatesTextFitsItsBoxAndTheCanvasAndIsReadable)
{
    engine::Scene scene;
    engine::UiDriver driver(1080, 1920);
    engine::SceneObject* root = engine::CreateUiRoot();
    engine::SceneObject* stage = root->GetChild(3);
    ASSERT_NE(stage, nullptr);
    const std::vector<std::filesystem::path> files = Templates();
    ASSERT_GE(files.size(), 10u);
    std::vector<std::string> faults;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream source;
        source << in.rdbuf();
        auto parsed = engine::Template::Parse(source.str(), file.stem().string());
        ASSERT_TRUE(parsed) << file << ": " << parsed.error;
        engine::SceneObject* made = engine::Instantiate(*parsed.value, stage);
        if (!made) continue;
        driver.Frames(1);
        // Lines that move from one frame to the next are sliding in: judged where they come to rest.
        std::map<const engine::Text*, engine::Rect> before;
        for (const engine::Text* text : made->GetComponentsInChildren<engine::Text>())
            before[text] = LinesOnScreen(*text);
        driver.Frames(1);
        const engine::Rect canvas = engine::ScreenBounds(*root);
        const std::string name = file.parent_path().filename().string() + "/" + file.filename().string();
        auto where = [&name](const engine::Text& text) {
            return name + " " + text.Object().Path() + " \"" + text.ShownText() + "\"";
        };
        std::set<const engine::Text*> moving;
        for (const engine::Text* text : made->GetComponentsInChildren<engine::Text>()) {
            const engine::Rect lines = LinesOnScreen(*text);
            const engine::Rect was = before.count(text) ? before[text] : lines;
            if (std::fabs(lines.x - was.x) > 0.5f || std::fabs(lines.y - was.y) > 0.5f) {
                moving.insert(text);
                continue;
            }
            // Wholly off the canvas is not shown yet (parked, or the start of a slide); partly off is cut.
            if (text->ShownText().empty() || Clipped(text->Object()) || !Overlap(lines, canvas)) continue;
            if (!Inside(lines, canvas)) faults.push_back(where(*text) + ": off the canvas at " + Describe(lines));
        }
        ShowAll(*made);
        driver.Frames(2);
        const float unit = engine::CanvasScaleFactor();
        for (const engine::Text* text : made->GetComponentsInChildren<engine::Text>()) {
            if (text->ShownText().empty() || moving.count(text)) continue;
            const float size = TextBoxes::SizeOnCanvas(*text);
            if (size < 0.05f * text->FontSize()) continue;  // squashed flat: the start of a pop-in, not shown yet
            if (size < MinimumFontSize - 0.5f)
                faults.push_back(where(*text) + ": " + std::to_string(std::lround(size)) + " units tall");
            const engine::SceneObject* holder = Holder(text->Object());
            if (!holder) continue;
            const engine::Rect lines = LinesOnScreen(*text);
            const engine::Rect box = engine::ScreenBounds(*holder);
            // A full-screen backdrop's edge is the canvas's, judged above as the panel opens.
            if (Inside(canvas, box)) continue;
            const engine::Image* frame = holder->GetComponent<engine::Image>();
            const bool framed = frame && frame->Type() == engine::ImageType::Sliced && frame->GetAlpha() > 0;
            const engine::Rect inner = framed ? Inset(box, FrameRim * unit) : box;
            if (Overlap(lines, box) && !Inside(lines, inner))
                faults.push_back(where(*text) + ": " + Describe(lines) + " crosses the " +
                                 (framed ? "rim of " : "edge of ") + holder->Name() + " at " + Describe(box));
        }
        engine::Destroy(made);
        driver.Frames(1);
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
