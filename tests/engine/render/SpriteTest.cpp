/*
 * Checks how sprites are cut from a bitmap, how an atlas is read from JSON and how bitmaps survive
 * PNG encoding. Bitmaps filled with one colour serve as pages, because the sprite and atlas tests
 * look at geometry and names, not at pixels. The bitmap test uses four different pixels instead,
 * so a swapped row, column or channel would show.
 */
#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

TEST(Sprite, RectsAndBordersAreClippedToTheBitmap)
{
    auto page = Bitmap::Filled(64, 32, 0xffffffffu);
    // The rectangle reaches to x 88 and y 56 on a 64 by 32 page, so 16 by 16 pixels remain. The
    // left border of 30 is then wider than the sprite and is cut to 16.
    auto s = Sprite::Create(page, "edge", Rect{48, 16, 40, 40}, {0.5f, 0.5f}, SpriteBorder{30, 2, 2, 2});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->PixelRect(), (Rect{48, 16, 16, 16}));
    EXPECT_EQ(s->Border().left, 16);
    Rect uv = s->UvRect();
    // UVs are fractions of the page: 48 / 64 = 0.75 for x and 16 / 32 = 0.5 for the height.
    EXPECT_FLOAT_EQ(uv.x, 0.75f);
    EXPECT_FLOAT_EQ(uv.height, 0.5f);
    EXPECT_EQ(Sprite::Create(nullptr, "none", Rect{0, 0, 1, 1}), nullptr);
    EXPECT_EQ(Sprite::FromBitmap(page, "whole")->Size(), (Vector2{64, 32}));
}

TEST(SpriteAtlas, ParsesGoodEntriesAndNamesTheBadOnes)
{
    auto page = Bitmap::Filled(64, 64, 0xffffffffu);
    std::string error;
    // One bad entry must not cost the others: "b" has no height and the third entry has no name,
    // so both are dropped and reported. "c" has only an unusable border and stays, without one.
    auto atlas = SpriteAtlas::Parse(R"({"sprites": [
        {"name": "a", "x": 0, "y": 0, "w": 10, "h": 10, "border": [1, 2, 3, 4], "pivot": [0, 1]},
        {"name": "b", "x": 10, "y": 0, "w": 10},
        {"x": 0, "y": 0, "w": 5, "h": 5},
        {"name": "c", "x": 20, "y": 20, "w": 8, "h": 8, "border": "wide"}]})",
                                    page, &error);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Names(), (std::vector<std::string>{"a", "c"}));
    EXPECT_NE(error.find("skipped"), std::string::npos);
    EXPECT_EQ(atlas->GetSprite("a")->Border(), (SpriteBorder{1, 2, 3, 4}));
    EXPECT_EQ(atlas->GetSprite("a")->Pivot(), (Vector2{0, 1}));
    EXPECT_FALSE(atlas->GetSprite("c")->HasBorder()) << "a malformed border is ignored";
    EXPECT_EQ(atlas->GetSprite("zzz"), nullptr);

    // Here the document as a whole is unusable, so the result is null with an error, unlike the
    // skipped entries above. The error is cleared in each round so that an earlier message cannot
    // satisfy the check.
    const char* broken[] = {"", "[]", "{\"sprites\": 3}", "{not json"};
    for (const char* text : broken) {
        error.clear();
        EXPECT_EQ(SpriteAtlas::Parse(text, page, &error), nullptr) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(Bitmap, PngRoundTrip)
{
    // The lowest byte is alpha; the first pixel is half transparent so that lost alpha would be
    // noticed.
    const std::uint32_t px[4] = {0xff000080u, 0x00ff00ffu, 0x0000ffffu, 0x00000000u};
    auto b = Bitmap::FromPixels(2, 2, px);
    ASSERT_TRUE(b);
    EXPECT_EQ(Bitmap::FromPixels(3, 2, px), nullptr) << "wrong pixel count";
    std::string png = b->EncodePng();
    // A PNG signature takes 8 bytes, with the letters at bytes 1 to 3, so a longer result holds
    // more than the signature.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    auto back = Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
    ASSERT_TRUE(back);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(back->PixelAt(i % 2, i / 2), px[i]) << i;

    // A decoded picture may let its pixels go (a GPU holds them) and reads the same ones again.
    back->ReleasePixels();
    EXPECT_FALSE(back->HoldsPixels());
    EXPECT_EQ(back->Width(), 2);
    // Reading a pixel brings the released pixels back, which the next check confirms.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(back->PixelAt(i % 2, i / 2), px[i]) << i;
    EXPECT_TRUE(back->HoldsPixels());
    back->ReleasePixels();
    ASSERT_TRUE(back->Grey());
    EXPECT_EQ(back->Grey()->PixelAt(0, 0) & 0xff, 0x80u) << "grey keeps alpha";
    // A made picture has nothing to decode again from, so it keeps its pixels.
    b->ReleasePixels();
    EXPECT_TRUE(b->HoldsPixels());
    EXPECT_EQ(b->PixelAt(1, 0), px[1]);
}

}  // namespace
}  // namespace engine
