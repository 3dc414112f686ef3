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
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/SpriteSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"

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
        CreateUiRoot();
        auto parsed = Template::Parse(ReadFile(std::filesystem::path(KINGDOMS_TEST_DATA) / "ui" / "Gallery.prefab"), "Gallery");
        EXPECT_TRUE(parsed) << parsed.error;
        if (parsed) gallery = Instantiate(*parsed.value, FindObject("Canvas/1"));
        driver.Frames(2);
    }
    ~GalleryTest() override
    {
        SpriteSource::SetResolver(nullptr);
        Log::SetEcho(true);
    }

    std::string Shot(const std::string& name)
    {
        auto path = std::filesystem::path(KINGDOMS_BIN_DIR).parent_path() / name;
        EXPECT_TRUE(driver.Screenshot(path.string()));
        return path.string();
    }

    Scene scene;
    UiDriver driver;
    SpritePtr frame = FrameSprite();
    SceneObject* gallery = nullptr;
};

constexpr const char* kRoot = "Canvas/1/Gallery(Clone)";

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

    Text* wrap = driver.Find(base + "/Wrap")->GetComponent<Text>();
    EXPECT_GT(wrap->Layout().lineCount, 2);
    EXPECT_LE(wrap->Layout().contentWidth, 480.f);
    EXPECT_GT(wrap->PreferredWidth(), 480.f) << "unwrapped it is one long line";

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

}  // namespace
}  // namespace engine
