/*
 * Checks drawing, texture caching, bitmaps and fonts without a window by reading back single
 * pixels. Colours read back are packed as 0xRRGGBBAA, so opaque red is 0xff0000ff. The renderer
 * tests draw between BeginFrame and EndFrame and compare points chosen inside and outside the
 * drawn shapes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Bitmap.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

TEST(HeadlessRenderer, DrawsClipsAndSavesScreenshots)
{
    auto r = CreateHeadlessRenderer(64, 48);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->IsHeadless());
    EXPECT_EQ(r->Width(), 64);
    EXPECT_EQ(r->Height(), 48);
    r->BeginFrame(Rgba8{0, 0, 0, 255});
    r->FillRect(PixelRect{0, 0, 32, 48}, Rgba8{255, 0, 0, 255});
    // Limits drawing to x 40 to 49 and y 0 to 9. The green fill spans x 32 to 63, so (45, 5) turns
    // green while (45, 20) keeps the black of the clear.
    r->PushClip(PixelRect{40, 0, 10, 10});
    r->FillRect(PixelRect{32, 0, 32, 48}, Rgba8{0, 255, 0, 255});
    r->PopClip();
    // Half-transparent blue over the red half blends.
    r->FillRect(PixelRect{0, 40, 8, 8}, Rgba8{0, 0, 255, 128});
    r->EndFrame();
    EXPECT_EQ(r->ReadPixel(5, 5), 0xff0000ffu);
    EXPECT_EQ(r->ReadPixel(45, 5), 0x00ff00ffu);
    EXPECT_EQ(r->ReadPixel(45, 20), 0x000000ffu) << "outside the clip";
    std::uint32_t mixed = r->ReadPixel(2, 44);
    // Alpha 128 of 255 leaves 255 * 127 / 255 = 127 of the red and adds 128 of blue; the tolerance
    // of 2 allows for rounding.
    EXPECT_NEAR(static_cast<int>(mixed >> 24), 127, 2);
    EXPECT_NEAR(static_cast<int>((mixed >> 8) & 0xff), 128, 2);

    auto path = std::filesystem::temp_directory_path() / "kingdoms_renderer_test.png";
    ASSERT_TRUE(r->SaveScreenshot(path.string()));
    // Loading the file back checks that saving keeps both size and channel order.
    auto back = Bitmap::Load(path.string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 64);
    EXPECT_EQ(back->PixelAt(45, 5), 0x00ff00ffu);
    std::filesystem::remove(path);
}

TEST(HeadlessRenderer, TexturesFollowTheirBitmaps)
{
    auto r = CreateHeadlessRenderer(16, 16);
    ASSERT_TRUE(r);
    auto bitmap = Bitmap::Filled(4, 4, 0x336699ffu);
    Vertex v[4] = {{0, 0, {}, 0, 0}, {16, 0, {}, 1, 0}, {16, 16, {}, 1, 1}, {0, 16, {}, 0, 1}};
    // Two triangles share the diagonal from corner 0 to corner 2 and together cover the whole 16
    // by 16 target.
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    r->BeginFrame();
    r->DrawTriangles(bitmap.get(), v, idx);
    r->EndFrame();
    EXPECT_EQ(r->ReadPixel(8, 8), 0x336699ffu);
    EXPECT_EQ(r->CachedTextureCount(), 1u);
    // A tinted rect copy, then triangles again: the tint does not stick to the texture.
    r->BeginFrame();
    r->DrawRect(bitmap.get(), PixelRect{0, 0, 16, 16}, PixelRect{0, 0, 1, 1}, Rgba8{255, 0, 0, 255});
    // The tint multiplies per channel: red 0x33 times 255/255 stays 0x33, while green and blue are
    // multiplied by 0.
    EXPECT_EQ(r->ReadPixel(8, 8), 0x330000ffu);
    r->DrawTriangles(bitmap.get(), v, idx);
    EXPECT_EQ(r->ReadPixel(8, 8), 0x336699ffu);
    r->EndFrame();
    bitmap.reset();
    // The cache is checked after a further frame, which gives the renderer the chance to drop the
    // texture of the freed bitmap.
    r->BeginFrame();
    r->EndFrame();
    EXPECT_EQ(r->CachedTextureCount(), 0u) << "a texture whose bitmap is gone is dropped";
}

TEST(Bitmap, DecodeRejectsGarbageAndGreyKeepsAlpha)
{
    const std::uint8_t junk[] = {1, 2, 3, 4, 5};
    std::string error;
    EXPECT_EQ(Bitmap::Decode(junk, &error), nullptr);
    EXPECT_FALSE(error.empty());
    auto red = Bitmap::Filled(2, 2, 0xff000080u);
    auto grey = red->Grey();
    ASSERT_TRUE(grey);
    std::uint32_t p = grey->PixelAt(1, 1);
    // Equal red and green show that the colour is gone, while the alpha of 0x80 has to survive.
    EXPECT_EQ(p >> 24, (p >> 16) & 0xff);
    EXPECT_EQ(p & 0xff, 0x80u);
    // Compares the handles, not the pixels: a second call returns the same bitmap.
    EXPECT_EQ(red->Grey(), grey) << "made once";
}

TEST(Fonts, CjkFontMeasuresAndRenders)
{
    // Fonts depend on the machine, so a missing font skips the test instead of failing it.
    if (!Fonts::Available()) GTEST_SKIP() << "no font file";
    FontStyle style{32};
    EXPECT_GT(Fonts::Measure("中文", style), Fonts::Measure("中", style));
    auto glyphs = Fonts::Render("中文", style);
    ASSERT_TRUE(glyphs);
    EXPECT_GT(glyphs->Width(), 32);
    // Empty text has nothing to draw and yields no bitmap, so callers must expect null.
    EXPECT_EQ(Fonts::Render("", style), nullptr);
    FontMetrics m = Fonts::Metrics(style);
    EXPECT_GT(m.ascent, 0);
    // The descent is negative, as it is measured upwards from the baseline.
    EXPECT_LT(m.descent, 0);
}

}  // namespace
}  // namespace engine
