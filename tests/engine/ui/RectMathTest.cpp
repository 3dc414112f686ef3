/*
 * Checks layout and coordinate conversions on a 1080 x 1920 reference canvas shown on a 540 x 960
 * output. Three spaces meet here: reference units with y up, world units of 100 reference units
 * each, and screen pixels at half a reference unit. Tests place objects under the fixture's layer
 * through their RectTransform, then compare the rect, local, world and screen results with values
 * worked out by hand. The scaler test resizes the output, and the reparenting test installs a
 * global hook that it must clear again.
 */
#include "UiFixture.h"

namespace engine {
namespace {

using RectMathTest = UiFixture;

// Compares each axis on its own, so eps bounds the x and y errors separately, not the distance
// between the points.
void ExpectNear(Vector2 a, Vector2 b, float eps = 0.01f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

// The scale factor is 540 / 1080 = 960 / 1920 = 0.5. Both ratios agree, so the width-or-height
// match has no influence until the output changes shape.
TEST_F(RectMathTest, RootAndLayersCoverTheReferenceCanvas)
{
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), "Canvas");
    ASSERT_EQ(root->ChildCount(), 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(root->GetChild(i)->Name(), std::to_string(i));
    EXPECT_EQ(CreateUiRoot(), root) << "made once";
    ExpectNear(RectSize(*root), {1080, 1920});
    ExpectNear(RectSize(*layer), {1080, 1920});
    EXPECT_FLOAT_EQ(Canvas::Main()->ScaleFactor(), 0.5f);
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 160.f);
}

TEST_F(RectMathTest, AnchorsPivotAndSizeDeltaMakeTheRect)
{
    SceneObject* panel = SceneObject::Create("panel", layer);
    RectTransform& rt = panel->Rect();
    rt.SetAnchorMin({0, 0.5f});
    rt.SetAnchorMax({1, 0.5f});  // stretched across
    // On a stretched axis the size delta is added to the anchor span: 1080 - 80 = 1000. On y the
    // anchors coincide, so 300 is the height itself.
    rt.SetSizeDelta({-80, 300});
    rt.SetPivot({0, 1});
    rt.SetAnchoredPosition({40, 0});
    Rect r = RectOf(*panel);
    EXPECT_FLOAT_EQ(r.width, 1000);
    EXPECT_FLOAT_EQ(r.height, 300);
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.y, -300);
    // Pivot at the top left: it sits at the left edge + 40, on the centre line.
    Vector3 local = LocalPosition(*panel);
    EXPECT_FLOAT_EQ(local.x, -540 + 40);
    EXPECT_FLOAT_EQ(local.y, 0);
    // World units are 100 reference units with the canvas centre at the origin.
    Vector3 world = WorldPosition(*panel);
    EXPECT_FLOAT_EQ(world.x, -5.0f);
    EXPECT_FLOAT_EQ(world.y, 0);
    // From -500 units at scale 0.5 the point lies 250 pixels left of the centre: 270 - 250 = 20.
    ExpectNear(WorldToScreenPoint(world), {20, 480});
}

TEST_F(RectMathTest, LocalAndWorldSettersRoundTrip)
{
    SceneObject* parent = SceneObject::Create("p", layer);
    parent->Rect().SetAnchoredPosition({100, 200});
    parent->Rect().SetLocalScale({2, 2, 1});
    SceneObject* child = SceneObject::Create("c", parent);
    child->Rect().SetAnchorMin({1, 1});
    child->Rect().SetAnchorMax({1, 1});
    SetWorldPosition(*child, {1.5f, -2.f, 0});
    Vector3 w = WorldPosition(*child);
    EXPECT_NEAR(w.x, 1.5f, 1e-4f);
    EXPECT_NEAR(w.y, -2.f, 1e-4f);
    // Local units under a parent scaled by 2: (150 - 100) / 2 = 25 from the parent's pivot.
    Vector3 local = LocalPosition(*child);
    EXPECT_NEAR(local.x, 25, 1e-3f);
    EXPECT_NEAR(local.y, -200, 1e-3f);
    SetLocalPosition(*child, {0, 0, 5});
    // The child's anchor is the parent's top right corner, (50, 50) from its pivot, so local (0,
    // 0) reads as anchored (-50, -50).
    ExpectNear(child->Rect().AnchoredPosition(), {-50, -50});
    EXPECT_FLOAT_EQ(child->Rect().AnchoredPosition3D().z, 5);
}

TEST_F(RectMathTest, ScreenConversionsHonourRotationScaleAndSquash)
{
    SceneObject* box = SceneObject::Create("box", layer);
    box->Rect().SetSizeDelta({200, 100});
    box->Rect().SetAnchoredPosition({100, 0});
    Vector2 local;
    // The box centre is at pixel 270 + 100 * 0.5 = 320. A point 20 pixels above it is 40 local
    // units up.
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(*box, {320, 500}, local));
    ExpectNear(local, {0, 40});
    // Half the box is 50 x 25 pixels, so these points fall just inside a corner and just outside
    // the right edge.
    EXPECT_TRUE(RectangleContainsScreenPoint(*box, {320 + 49, 480 + 24}));
    EXPECT_FALSE(RectangleContainsScreenPoint(*box, {320 + 51, 480}));

    box->Rect().SetLocalEulerAngles({0, 0, 90});  // now 100 wide and 200 tall on the canvas
    EXPECT_FALSE(RectangleContainsScreenPoint(*box, {320 + 40, 480}));
    EXPECT_TRUE(RectangleContainsScreenPoint(*box, {320, 480 + 45}));

    // Setting the angles replaces the earlier quarter turn: the width is 200 * 0.5 * 0.5 = 50
    // pixels, the height 100 * 0.5 = 50.
    box->Rect().SetLocalEulerAngles({0, 60, 0});  // |cos 60| = 0.5: half as wide
    Rect bounds = ScreenBounds(*box);
    EXPECT_NEAR(bounds.width, 50, 0.01f);
    EXPECT_NEAR(bounds.height, 50, 0.01f);

    box->Rect().SetLocalEulerAngles({0, 90, 0});  // edge on: no local point exists
    EXPECT_FALSE(ScreenPointToLocalPointInRectangle(*box, {320, 480}, local));
    EXPECT_FALSE(RectangleContainsScreenPoint(*box, {320, 480}));
}

TEST_F(RectMathTest, ScalerMatchesWidthOrHeight)
{
    output->Resize(1080, 1080);
    Canvas* canvas = root->GetComponent<Canvas>();
    canvas->SetMatchWidthOrHeight(0);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.f);
    canvas->SetMatchWidthOrHeight(1);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1080.f / 1920.f);
    canvas->SetMatchWidthOrHeight(0.5f);
    // Halfway, the ratios 1 and 0.5625 blend geometrically: sqrt(0.5625) = 0.75, where a plain
    // average would give 0.78. The root then measures 1080 / 0.75 = 1440 units a side.
    EXPECT_NEAR(canvas->ScaleFactor(), std::sqrt(1080.f / 1920.f), 1e-5f);
    canvas->FitToScreen();
    ExpectNear(RectSize(*root), {1080 / canvas->ScaleFactor(), 1080 / canvas->ScaleFactor()}, 0.05f);
}

TEST_F(RectMathTest, ReparentingKeepsTheWorldPlacementWhenAsked)
{
    InstallPlacementHook();
    SceneObject* a = SceneObject::Create("a", layer);
    a->Rect().SetAnchoredPosition({-300, 100});
    SceneObject* b = SceneObject::Create("b", layer);
    b->Rect().SetAnchoredPosition({200, -400});
    b->Rect().SetLocalScale({0.5f, 0.5f, 1});
    b->Rect().SetLocalEulerAngles({0, 0, 30});
    SceneObject* item = SceneObject::Create("item", a);
    item->Rect().SetAnchoredPosition({50, 60});
    item->Rect().SetSizeDelta({80, 40});
    Vector3 before = WorldPosition(*item);
    Rect boundsBefore = ScreenBounds(*item);

    // The new parent is half size and turned by 30 degrees, so keeping the position alone is not
    // enough: the unchanged bounds show that scale and rotation are compensated too.
    item->SetParent(b, true);
    Vector3 after = WorldPosition(*item);
    EXPECT_NEAR(after.x, before.x, 1e-4f);
    EXPECT_NEAR(after.y, before.y, 1e-4f);
    Rect boundsAfter = ScreenBounds(*item);
    EXPECT_NEAR(boundsAfter.width, boundsBefore.width, 0.01f);
    EXPECT_NEAR(boundsAfter.height, boundsBefore.height, 0.01f);

    Vector2 anchored = item->Rect().AnchoredPosition();
    // The anchored position, now about (-219, 1420), is reused under a, which moves world x from
    // -2.5 to about -5.2.
    item->SetParent(a, false);
    ExpectNear(item->Rect().AnchoredPosition(), anchored);
    EXPECT_GT(std::fabs(WorldPosition(*item).x - before.x), 0.01f) << "local values kept, so it moves";
    // The hook outlives the test unless cleared. The checks above are all EXPECT, so a failed one
    // still reaches this line.
    SetPlacementHook(nullptr);
}

}  // namespace
}  // namespace engine
