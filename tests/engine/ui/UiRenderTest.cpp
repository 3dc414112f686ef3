/*
 * Renders small scenes to the headless output and compares single pixels with the colours expected
 * at reference points. Tests place boxes with the fixture's Box, call Render, and read back
 * through PixelAt, which halves the units and flips y. A property change shows in the pixels after
 * another Render, so tests alternate between changing and rendering. The cases cover draw order,
 * image fill and slicing, materials, groups, clipping, bad numbers and text uploads.
 */
#include <cmath>
#include <filesystem>
#include <limits>

#include "UiFixture.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/GroupHooks.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Pixels are packed as RGBA with red in the top byte, so p >> 24 is red and (p >> 8) & 0xff is
// blue.
constexpr std::uint32_t kRed = 0xff0000ff, kGreen = 0x00ff00ff, kBlue = 0x0000ffff, kBlack = 0x000000ff;

// Test stand-ins for the widgets' canvas group and rect mask.
class TestGroup : public Component, public ICanvasGroup {
public:
    // Plain fields let a test change a group's answers between two renders.
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    float GroupAlpha() const override { return alpha; }
    bool GroupInteractable() const override { return interactable; }
    bool GroupBlocksRaycasts() const override { return blocks; }
};

// Clips to the rect of the object it sits on; the tests set that rect's size to move the clip
// edges.
class TestMask : public Component, public IClipper {
public:
    bool Clips() const override { return true; }
};

using UiRenderTest = UiFixture;

TEST_F(UiRenderTest, LaterSiblingsAndChildrenDrawOnTop)
{
    SceneObject* a = Box(layer, "a", {0, 0}, {400, 400}, Color{1, 0, 0});
    Box(a, "child", {100, 0}, {100, 100}, Color{0, 0, 1});
    Box(layer, "b", {150, 0}, {400, 400}, Color{0, 1, 0});
    Render();
    // Along x, a covers -200 to 200, its child 50 to 150 and b -50 to 350. So -150 lies in a
    // alone, 100 in all three, and 400 in none.
    EXPECT_EQ(PixelAt({-150, 0}), kRed);
    EXPECT_EQ(PixelAt({100, 0}), kGreen) << "b is after a, so it covers a's child too";
    EXPECT_EQ(PixelAt({400, 0}), kBlack);
    a->SetAsLastSibling();
    Render();
    // As last sibling, a is drawn after b together with its child, so the child shows at 100 and a
    // itself shows at 0, where b lay on top before.
    EXPECT_EQ(PixelAt({100, 0}), kBlue);
    EXPECT_EQ(PixelAt({0, 0}), kRed);
    // Inactive objects and disabled images draw nothing.
    a->SetActive(false);
    Render();
    EXPECT_EQ(PixelAt({-150, 0}), kBlack);
    layer->Find("b")->GetComponent<Image>()->SetEnabled(false);
    Render();
    // 200 lies inside b, which is still active, so black here comes from the disabled image.
    EXPECT_EQ(PixelAt({200, 0}), kBlack);
}

TEST_F(UiRenderTest, CanvasesDrawAndHitBySortingOrderThenTopLevelOrder)
{
    Box(layer, "main", {0, 0}, {400, 400}, Color{1, 0, 0});
    // Created without a parent, so its canvas is a second top-level one, after the UI root.
    SceneObject* overlay = SceneObject::Create("Overlay");
    Canvas* canvas = overlay->AddComponent<Canvas>();
    SceneObject* top = Box(overlay, "top", {0, 0}, {200, 200}, Color{0, 1, 0});
    Render();
    EXPECT_EQ(PixelAt({0, 0}), kGreen);
    EXPECT_EQ(UiSystem::Raycast(ScreenOf({0, 0})), top);
    // A lower order puts the overlay beneath the root canvas for both drawing and hit testing, and
    // the raycast must agree with the pixels.
    canvas->SetSortingOrder(-1);
    Render();
    EXPECT_EQ(PixelAt({0, 0}), kRed);
    EXPECT_EQ(UiSystem::Raycast(ScreenOf({0, 0})), layer->Find("main"));
    EXPECT_EQ(Canvas::Main(), root->GetComponent<Canvas>()) << "the first top-level canvas is the main one";
}

TEST_F(UiRenderTest, FillAmountIsClampedAndFillsFromItsOrigin)
{
    SceneObject* bar = Box(layer, "bar", {0, 0}, {400, 100}, Color{1, 0, 0});
    Image* image = bar->GetComponent<Image>();
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    // Pairs of the value set and the value expected back. NaN needs its own case because an
    // ordinary min/max clamp can let it through.
    const float cases[][2] = {{-0.5f, 0}, {0.25f, 0.25f}, {1.7f, 1}, {std::nanf(""), 0}};
    for (const auto& c : cases) {
        image->SetFillAmount(c[0]);
        EXPECT_FLOAT_EQ(image->FillAmount(), c[1]) << c[0];
    }
    image->SetFillAmount(0.25f);
    Render();
    // The bar runs from -200 to 200, so a quarter fill covers -200 to -100: -180 is inside and -60
    // outside.
    EXPECT_EQ(PixelAt({-180, 0}), kRed);
    EXPECT_EQ(PixelAt({-60, 0}), kBlack);
    // Origin 1 fills from the right, so the same quarter now covers 100 to 200.
    image->SetFillOrigin(1);
    Render();
    EXPECT_EQ(PixelAt({180, 0}), kRed);
    EXPECT_EQ(PixelAt({-180, 0}), kBlack);
    image->SetFillMethod(FillMethod::Vertical);
    image->SetFillOrigin(0);
    image->SetFillAmount(0.5f);
    Render();
    // The bar is 100 high; half of it filled from the bottom covers y from -50 to 0.
    EXPECT_EQ(PixelAt({0, -30}), kRed);
    EXPECT_EQ(PixelAt({0, 30}), kBlack);
}

TEST_F(UiRenderTest, RadialFillSweepsClockwiseFromTheBottom)
{
    SceneObject* dial = Box(layer, "dial", {0, 0}, {400, 400}, Color{0, 1, 0});
    Image* image = dial->GetComponent<Image>();
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillOrigin(0);
    image->SetFillAmount(0.25f);  // bottom to left, clockwise
    Render();
    // Each probe sits in the middle of one quadrant, away from the sweep's edges. A quarter turn
    // fills the lower left one.
    EXPECT_EQ(PixelAt({-150, -150}), kGreen);
    EXPECT_EQ(PixelAt({150, -150}), kBlack);
    EXPECT_EQ(PixelAt({-150, 150}), kBlack);
    image->SetFillAmount(0.75f);
    Render();
    // Three quarters clockwise fill lower left, upper left and upper right, leaving the lower
    // right empty.
    EXPECT_EQ(PixelAt({-150, 150}), kGreen);
    EXPECT_EQ(PixelAt({150, 150}), kGreen);
    EXPECT_EQ(PixelAt({150, -150}), kBlack);
    image->SetFillClockwise(false);
    Render();
    // Turning the other way from the bottom, the lower right fills first and the lower left is the
    // quarter left over.
    EXPECT_EQ(PixelAt({150, -150}), kGreen);
    EXPECT_EQ(PixelAt({-150, -150}), kBlack);
}

TEST_F(UiRenderTest, SlicedKeepsBordersAndSimpleStretches)
{
    // 40 x 40: a 10-pixel red border around green.
    std::vector<std::uint32_t> px(40 * 40, kRed);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x) px[static_cast<std::size_t>(y * 40 + x)] = kGreen;
    auto bitmap = Bitmap::FromPixels(40, 40, px);
    ASSERT_TRUE(bitmap);
    auto sprite = Sprite::Create(bitmap, "frame", Rect{0, 0, 40, 40}, {0.5f, 0.5f}, SpriteBorder{10, 10, 10, 10});
    SceneObject* box = Box(layer, "frame", {0, 0}, {400, 200});
    Image* image = box->GetComponent<Image>();
    image->SetSprite(sprite);
    image->SetType(ImageType::Sliced);
    Render();
    // The box ends at -200, so -196 is 4 units inside the edge and within the border, while -170
    // is 30 units in and already green. The probes at y 96 and 70 do the same for the top edge at
    // 100.
    EXPECT_EQ(PixelAt({-196, 0}), kRed) << "border kept at 10 units";
    EXPECT_EQ(PixelAt({-170, 0}), kGreen);
    EXPECT_EQ(PixelAt({0, 96}), kRed);
    EXPECT_EQ(PixelAt({0, 70}), kGreen);
    image->SetType(ImageType::Simple);
    Render();
    // 40 pixels spread over 400 units scale by 10, so the red border reaches from -200 to -100.
    EXPECT_EQ(PixelAt({-170, 0}), kRed) << "stretched border is 100 units wide";
    image->SetPreserveAspect(true);
    Render();
    EXPECT_EQ(PixelAt({-150, 0}), kBlack) << "kept square: 200 x 200 in the middle";
    // At 200 units the picture scales by 5 and its border is 50 wide: -96 falls in it and the
    // centre stays green.
    EXPECT_EQ(PixelAt({-96, 0}), kRed);
    EXPECT_EQ(PixelAt({0, 0}), kGreen);
    image->SetPreserveAspect(false);
    image->SetNativeSize();
    EXPECT_EQ(box->Rect().SizeDelta(), (Vector2{40, 40}));
    EXPECT_FLOAT_EQ(image->PreferredWidth(), 40);
}

TEST_F(UiRenderTest, HoleOverlayLeavesTheHoleClear)
{
    Box(layer, "under", {0, 0}, {1080, 1920}, Color{0, 0, 1});
    SceneObject* overlay = Box(layer, "overlay", {0, 0}, {1080, 1920}, Color{0, 0, 0, 0.5f});
    Image* image = overlay->GetComponent<Image>();
    image->SetMaterial(ImageMaterial::HoleOverlay);
    // The second pair is a half size, so the hole spans x 100 to 300 and y 50 to 150.
    image->SetHole({200, 100}, {100, 50});
    Render();
    EXPECT_EQ(PixelAt({200, 100}), kBlue);
    std::uint32_t dark = PixelAt({0, 0});
    // Half-transparent black over full blue leaves about 255 * 0.5 = 128 in the blue byte.
    EXPECT_NEAR(static_cast<int>((dark >> 8) & 0xff), 128, 2);
    // 30 units above the hole's top edge, the overlay is as dark as at the centre.
    EXPECT_EQ(PixelAt({200, 180}), dark);
    // Unlike SetHole, this takes the full size, so 200 x 100 is kept as a half size of 100 x 50.
    image->SetHoleRect({200, 100}, {200, 100});
    EXPECT_EQ(image->HoleHalfSize(), (Vector2{100, 50}));
}

TEST_F(UiRenderTest, MissingPictureDrawsALabelledPlaceholder)
{
    SceneObject* icon = Box(layer, "icon", {0, 0}, {300, 200});
    Image* image = icon->GetComponent<Image>();
    image->SetMissingSprite("Hero/caocao.png");
    EXPECT_TRUE(image->IsPlaceholder());
    EXPECT_EQ(image->SpriteName(), "Hero/caocao.png");
    Render();
    EXPECT_NE(PixelAt({-100, 60}), kBlack) << "the tinted body";
    EXPECT_EQ(PixelAt({-149, 99}), kBlack) << "rounded corner";
    // The label: some bright pixel along the centre line.
    std::uint32_t body = PixelAt({-140, 90});
    // Counts points whose red byte exceeds the body's by more than 40. A step of 2 units is one
    // output pixel, and more than three hits are asked for, so a stray pixel does not pass for a
    // label.
    int brighter = 0;
    for (int x = -120; x <= 120; x += 2)
        if ((PixelAt({float(x), 0}) >> 24) > (body >> 24) + 40) ++brighter;
    EXPECT_GT(brighter, 3);
}

TEST_F(UiRenderTest, GreyMaterialAndGroupAlpha)
{
    SceneObject* box = Box(layer, "box", {0, 0}, {200, 200}, Color{1, 0, 0});
    box->GetComponent<Image>()->SetMaterial(ImageMaterial::Grey);
    Render();
    std::uint32_t p = PixelAt({0, 0});
    EXPECT_EQ(p >> 24, (p >> 16) & 0xff);
    EXPECT_EQ((p >> 16) & 0xff, (p >> 8) & 0xff);
    // Grey gives all three channels the same value, and pure red weighs about 0.3 in it: 255 * 0.3
    // is roughly 77.
    EXPECT_NEAR(static_cast<int>(p >> 24), 77, 2);

    box->GetComponent<Image>()->SetMaterial(ImageMaterial::Default);
    TestGroup* outer = layer->AddComponent<TestGroup>();
    outer->alpha = 0.5f;
    TestGroup* inner = box->AddComponent<TestGroup>();
    inner->alpha = 0.5f;
    Render();
    // Two groups at 0.5 leave a quarter of full red, 255 * 0.25, or about 64.
    EXPECT_NEAR(static_cast<int>(PixelAt({0, 0}) >> 24), 64, 2) << "alphas multiply";
    EXPECT_FLOAT_EQ(GroupAlphaInHierarchy(*box), 0.25f);
    outer->interactable = false;
    // The inner group still says it is interactable, so one refusing ancestor is enough. Once that
    // group is disabled, its answer no longer counts.
    EXPECT_FALSE(IsInteractableInHierarchy(*box));
    outer->SetEnabled(false);
    EXPECT_TRUE(IsInteractableInHierarchy(*box));
}

TEST_F(UiRenderTest, ClipperHidesChildrenOutsideItsRect)
{
    SceneObject* view = SceneObject::Create("view", layer);
    view->Rect().SetSizeDelta({200, 200});
    view->AddComponent<TestMask>();
    Box(view, "content", {0, 0}, {800, 100}, Color{0, 1, 0});
    Render();
    // The view covers -100 to 100 and the content -400 to 400, so 150 is inside the content but
    // outside the clip.
    EXPECT_EQ(PixelAt({50, 0}), kGreen);
    EXPECT_EQ(PixelAt({150, 0}), kBlack);
}

// Texture coordinates that are not numbers make the software back end read far outside the
// texture; such a draw is dropped, and sprites never hand them out.
TEST_F(UiRenderTest, NanTextureCoordinatesDrawNothingInsteadOfCrashing)
{
    // Hands NaN coordinates straight to the draw context, bypassing Sprite, so the drawing side is
    // tested by itself. Its page is red, so anything drawn would show against black.
    class BadUv : public Graphic {
    public:
        std::shared_ptr<Bitmap> page = Bitmap::Filled(4, 4, 0xff0000ffu);
        void OnDraw(DrawContext& ctx) override
        {
            ctx.DrawQuad(ctx.LocalRect(), Color::White(), page.get(), Rect{std::nanf(""), 0, 1, 1});
        }
    };
    SceneObject* bad = SceneObject::Create("bad", layer);
    bad->Rect().SetAnchoredPosition({-200, 0});
    bad->Rect().SetSizeDelta({200, 200});
    bad->AddComponent<BadUv>();
    auto page = Bitmap::Filled(4, 4, 0x00ff00ffu);
    const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
    // Covers a NaN origin, a NaN size and infinities of both signs. Creation must still succeed,
    // with numbers in the UV rect and the left border.
    for (Rect r : {Rect{nan, 0, 4, 4}, Rect{0, 0, nan, nan}, Rect{inf, -inf, -inf, inf}}) {
        SpritePtr sprite = Sprite::Create(page, "odd", r, {0.5f, 0.5f}, SpriteBorder{nan, 1, 1, 1});
        ASSERT_TRUE(sprite);
        Rect uv = sprite->UvRect();
        EXPECT_FALSE(std::isnan(uv.x) || std::isnan(uv.y) || std::isnan(uv.width) || std::isnan(uv.height));
        EXPECT_FALSE(std::isnan(sprite->Border().left));
    }
    SceneObject* good = Box(layer, "good", {200, 0}, {200, 200});
    good->GetComponent<Image>()->SetSprite(Sprite::FromBitmap(page, "page"));
    // A valid sprite drawn after the bad quad in the same frame shows that dropping one draw does
    // not stop the rest.
    good->Rect().SetLocalEulerAngles({0, 0, 10});  // drawn as triangles
    Render();
    EXPECT_EQ(PixelAt({-200, 0}), kBlack);
    EXPECT_EQ(PixelAt({200, 0}), kGreen);
}

// Clip edges far outside the output (a mask scaled up by a tween) or not numbers at all.
TEST_F(UiRenderTest, ClipperOfHugeOrNanSizeStaysSane)
{
    SceneObject* huge = SceneObject::Create("huge", layer);
    // 1e20 does not fit in an int, and converting such a float is undefined in C++, so clip edges
    // need limiting before they become pixels.
    huge->Rect().SetSizeDelta({1e20f, 1e20f});
    huge->AddComponent<TestMask>();
    Box(huge, "inside", {-200, 0}, {200, 200}, Color{0, 1, 0});
    SceneObject* broken = SceneObject::Create("broken", layer);
    broken->Rect().SetSizeDelta({std::nanf(""), 100});
    broken->AddComponent<TestMask>();
    Box(broken, "hidden", {200, 0}, {200, 200}, Color{0, 0, 1});
    Render();
    EXPECT_EQ(PixelAt({-200, 0}), kGreen) << "a clip larger than the screen clips nothing on it";
    EXPECT_EQ(PixelAt({200, 0}), kBlack) << "a clip that is not a number shows nothing";
}

TEST_F(UiRenderTest, UnchangedTextIsNotRasterisedAgain)
{
    SceneObject* label = SceneObject::Create("label", layer);
    label->Rect().SetSizeDelta({600, 100});
    Text* text = label->AddComponent<Text>();
    text->SetText("你好, <color=#ff0000>世界</color>");
    text->SetFontSize(40);
    Render();
    std::uint64_t uploads = output->TextureUploads();
    EXPECT_GT(uploads, 0u);
    Render();
    Render();
    // The count belongs to the whole output, and the label is all that this scene draws, so an
    // equal count means the two extra frames reused its texture.
    EXPECT_EQ(output->TextureUploads(), uploads);
    text->SetText("再见");
    Render();
    EXPECT_GT(output->TextureUploads(), uploads);
}

}  // namespace
}  // namespace engine
