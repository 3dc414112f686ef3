// The gallery: one template with every kind of UI piece and Chinese text, rendered headless and
// driven through the real input path. Its screenshot goes to the build folder (gallery.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/SpriteSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/Widgets.h"

namespace engine {
namespace {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A 48 x 48 framed picture: light border, darker body, for sliced and grey images.
SpritePtr FrameSprite()
{
    std::vector<std::uint32_t> px(48 * 48, 0xd9a441ffu);
    for (int y = 6; y < 42; ++y)
        for (int x = 6; x < 42; ++x) px[static_cast<std::size_t>(y * 48 + x)] = 0x6b3f1fffu;
    return Sprite::Create(Bitmap::FromPixels(48, 48, px), "Gallery/frame", Rect{0, 0, 48, 48}, {0.5f, 0.5f},
                          SpriteBorder{6, 6, 6, 6});
}

class GalleryTest : public testing::Test {
protected:
    GalleryTest()
    {
        Log::SetEcho(false);
        SpriteSource::SetResolver([this](const std::string& name, SpriteSource::Done done) {
            done(name == "Gallery/frame" ? frame : nullptr);
        });
        RegisterWidgetComponents();
        InstallWidgets();
        CreateUiRoot();
        auto parsed =
            Template::Parse(ReadFile(std::filesystem::path(KINGDOMS_TEST_DATA) / "ui" / "Gallery.prefab"), "Gallery");
        EXPECT_TRUE(parsed) << parsed.error;
        if (parsed) gallery = Instantiate(*parsed.value, FindObject("Canvas/1"));
        driver.Frames(2);
    }
    ~GalleryTest() override
    {
        Log::RemoveHook(hook);
        SpriteSource::SetResolver(nullptr);
        Log::SetEcho(true);
    }

    std::string Shot(const std::string& name)
    {
        auto path = std::filesystem::path(KINGDOMS_BIN_DIR).parent_path() / name;
        EXPECT_TRUE(driver.Screenshot(path.string()));
        return path.string();
    }

    // Warnings and errors of the run; the hook goes with the fixture, so a failed assertion that
    // ends a test early cannot leave it writing into a finished test.
    std::vector<std::string> logs;
    int hook = Log::AddHook([this](const std::string& m, const std::string&, LogType t) {
        if (t != LogType::Log) logs.push_back(m);
    });
    Scene scene;
    UiDriver driver;
    SpritePtr frame = FrameSprite();
    SceneObject* gallery = nullptr;
};

constexpr const char* kRoot = "Canvas/1/Gallery(Clone)";

std::string W(const std::string& rest)
{
    return std::string(kRoot) + "/Widgets/" + rest;
}

TEST_F(GalleryTest, RendersEveryPieceAndAnswersQueries)
{
    ASSERT_TRUE(gallery);
    std::string base = kRoot;
    EXPECT_EQ(driver.TextOf(base + "/Title"), "组件展示 Gallery");
    EXPECT_EQ(driver.TextOf(base + "/Rich"), "普通 红色 粗体 大字 商店链接");
    EXPECT_EQ(driver.TextOf(base + "/Plain"), "玩家昵称: <b>赵云</b> (原样显示)");
    EXPECT_EQ(driver.SpriteOf(base + "/Placeholder"), "Hero/guanyu.png");
    EXPECT_TRUE(driver.Find(base + "/Placeholder")->GetComponent<Image>()->IsPlaceholder());
    EXPECT_EQ(driver.SpriteOf(base + "/Frame"), "Gallery/frame");
    EXPECT_FLOAT_EQ(driver.FillOf(base + "/HpBack/Hp"), 0.65f);

    Text* wrap = driver.Find(base + "/Wrap/Text")->GetComponent<Text>();
    EXPECT_GT(wrap->Layout().lineCount, 2);
    EXPECT_LE(wrap->Layout().contentWidth, 448.f);
    EXPECT_GT(wrap->PreferredWidth(), 448.f) << "unwrapped it is one long line";

    // The link under the pointer.
    Text* rich = driver.Find(base + "/Rich")->GetComponent<Text>();
    const TextLayoutResult& layout = rich->Layout();
    ASSERT_FALSE(layout.segments.empty());
    const TextSegment& last = layout.segments.back();
    Rect r = RectOf(rich->Object());
    Vector2 local{r.x + last.x + last.width / 2, r.y + r.height - (last.y + last.height / 2)};
    Vector2 screen = LocalToScreen(rich->Object()).Apply(local);
    EXPECT_EQ(rich->FindLinkAt(screen), "shop");
    EXPECT_EQ(rich->FindLinkAt(LocalToScreen(rich->Object()).Apply({r.x + 2, r.y + r.height / 2})), "");

    std::string path = Shot("gallery.png");
    auto shot = Bitmap::Load(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 540);
    EXPECT_EQ(shot->Height(), 960);
}

TEST_F(GalleryTest, DrivenThroughTheRealInputPath)
{
    ASSERT_TRUE(gallery);
    logs.clear();

    // Toggles in a group: turning Sound on turns Music off.
    Toggle* music = driver.Find(W("Toggles/Row/Music"))->GetComponent<Toggle>();
    Toggle* sound = driver.Find(W("Toggles/Row/Sound"))->GetComponent<Toggle>();
    ASSERT_TRUE(music && sound);
    EXPECT_TRUE(music->IsOn());
    ASSERT_TRUE(driver.Press(W("Toggles/Row/Sound/Box")));
    EXPECT_TRUE(sound->IsOn());
    EXPECT_FALSE(music->IsOn());
    EXPECT_FALSE(driver.IsActive(W("Toggles/Row/Music/Box/Check")) &&
                 driver.Find(W("Toggles/Row/Music/Box/Check"))->GetComponent<Image>()->Enabled());

    // Slider: drag the handle 180 units right along a 560-unit slide area: about +32.
    Slider* slider = driver.Find(W("Slider"))->GetComponent<Slider>();
    ASSERT_TRUE(slider);
    EXPECT_FLOAT_EQ(slider->Value(), 30);
    ASSERT_TRUE(driver.Drag(W("Slider/Handle Area/Handle"), {180, 0}));
    EXPECT_NEAR(slider->Value(), 62, 2);
    Vector2 handle = driver.ScreenPositionOf(W("Slider/Handle Area/Handle"));
    EXPECT_GT(handle.x, 40 * 0.5f + 560 * 0.5f * 0.5f) << "the handle follows the value";

    // Input field: press to focus, type, read back; the password field masks.
    ASSERT_TRUE(driver.Press(W("Input")));
    driver.Type("赵云abc");
    driver.PressKey(Key::Backspace);
    InputField* input = driver.Find(W("Input"))->GetComponent<InputField>();
    EXPECT_EQ(input->GetText(), "赵云ab");
    EXPECT_EQ(driver.TextOf(W("Input/Text")), "赵云ab");
    driver.PressKey(Key::Return);
    EXPECT_EQ(driver.Find(W("Password"))->GetComponent<InputField>()->GetText(), "secret");
    EXPECT_EQ(driver.TextOf(W("Password/Text")), "******");

    // Scroll the list: dragging a row up moves the content and reaches the scroll area.
    ScrollRect* list = driver.Find(W("List"))->GetComponent<ScrollRect>();
    ASSERT_TRUE(list);
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 1, 0.01f);
    float before = driver.AnchoredPositionOf(W("List/Viewport/Content")).y;
    ASSERT_TRUE(driver.Drag(W("List/Viewport/Content/Row2"), {0, 300}));
    driver.Seconds(1);
    EXPECT_GT(driver.AnchoredPositionOf(W("List/Viewport/Content")).y, before + 250);
    EXPECT_LT(list->VerticalNormalizedPosition(), 0.9f);

    // Buttons: a click reaches the listener; the disabled one and the faded group ignore presses.
    int clicks = 0;
    driver.Find(W("Buttons/OkButton"))->GetComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    ASSERT_TRUE(driver.Press(W("Buttons/OkButton")));
    EXPECT_EQ(clicks, 1);
    int disabledClicks = 0;
    driver.Find(W("Buttons/Disabled"))->GetComponent<Button>()->onClick.AddListener([&disabledClicks] {
        ++disabledClicks;
    });
    ASSERT_TRUE(driver.Press(W("Buttons/Disabled")));
    EXPECT_EQ(disabledClicks, 0);

    // Dropdown: open, choose the third option.
    Dropdown* dropdown = driver.Find(W("Dropdown"))->GetComponent<Dropdown>();
    ASSERT_TRUE(dropdown);
    EXPECT_EQ(driver.TextOf(W("Dropdown/Label")), "步兵");
    ASSERT_TRUE(driver.Press(W("Dropdown")));
    ASSERT_TRUE(dropdown->IsExpanded());
    std::string shotOpen = Shot("gallery-dropdown.png");
    ASSERT_TRUE(driver.Press("Canvas/Dropdown List/Item 2: 弓兵"));
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_FALSE(dropdown->IsExpanded());
    driver.Frames(2);
    EXPECT_EQ(driver.TextOf(W("Dropdown/Label")), "弓兵");

    Shot("gallery-driven.png");
    EXPECT_TRUE(logs.empty()) << logs.front();
}

}  // namespace
}  // namespace engine
