/*
 * Checks scrolling by dragging over a clipped viewport and reading the content's anchored position
 * back. The vertical fixture fills a list with buttons, so the tests can tell a drag from a click
 * and see which items can be reached. Movement type and inertia are set per test, since they
 * decide what happens at the edges and after release. The last test builds its own horizontal area
 * on the plain fixture.
 */
#include <cmath>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/RectMask2D.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace engine {
namespace {

// An item that takes drags itself (to count them) and hands each on to the list it is in.
class ForwardingItem : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Counts begin, drag and end calls together, so a complete drag gives at least 3.
    int seen = 0;
    void OnBeginDrag(PointerEventData& d) override { Forward<IBeginDragHandler>(d, &IBeginDragHandler::OnBeginDrag); }
    void OnDrag(PointerEventData& d) override { Forward<IDragHandler>(d, &IDragHandler::OnDrag); }
    void OnEndDrag(PointerEventData& d) override { Forward<IEndDragHandler>(d, &IEndDragHandler::OnEndDrag); }

private:
    // The search starts at the parent. Starting at this object would find this same handler again
    // and recurse without end.
    template <class H>
    void Forward(PointerEventData& d, void (H::*method)(PointerEventData&))
    {
        ++seen;
        ExecuteEvents::ExecuteUpward<H>(Object().Parent(), [&](H& h) { (h.*method)(d); });
    }
};

// A 600 x 600 viewport with a 1500-high content anchored at its top and ten 150-high buttons.
class ScrollRectTest : public WidgetFixture {
protected:
    // The content hangs from the view's top edge with its pivot there, so its y is 0 at the top
    // and grows as the list scrolls down. The furthest position is 1500 - 600 = 900.
    ScrollRectTest()
    {
        SceneObject* view = Box(layer, "List", {0, 0}, {600, 600}, Color{0.2f, 0.2f, 0.2f});
        view->AddComponent<RectMask2D>();
        content = Node(view, "Content", {0, 0}, {0, 1500});
        content->Rect().SetAnchorMin({0, 1});
        content->Rect().SetAnchorMax({1, 1});
        content->Rect().SetPivot({0.5f, 1});
        for (int i = 0; i < 10; ++i) {
            // Measured from the content's top, Item0 is centred at -75, Item1 at -225 and Item9 at
            // -1425. A height of 140 in a 150 step leaves a gap of 10.
            SceneObject* item = Box(content, "Item" + std::to_string(i), {0, -75.f - 150.f * i}, {500, 140});
            item->Rect().SetAnchorMin({0.5f, 1});
            item->Rect().SetAnchorMax({0.5f, 1});
            item->AddComponent<Button>()->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->onValueChanged.AddListener([this](Vector2) { ++changes; });
        driver->Frames(1);
    }
    float Y() const { return content->Rect().AnchoredPosition().y; }

    SceneObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<int> clicked;
    int changes = 0;
};

TEST_F(ScrollRectTest, DragBegunOnAButtonScrollsAndDoesNotClick)
{
    // Without inertia the content stops where the drag left it, so the distance can be compared
    // exactly.
    scroll->SetInertia(false);
    ASSERT_TRUE(driver->Drag("Canvas/0/List/Content/Item1", {0, 300}));
    EXPECT_NEAR(Y(), 300.f, 0.5f);
    EXPECT_TRUE(clicked.empty());
    EXPECT_GT(changes, 0);
    driver->Frames(30);
    EXPECT_NEAR(Y(), 300.f, 0.5f);  // no inertia: it stays
    // Item3 sits at -525 in the content and the scroll of 300 brings it to -225, inside the view.
    // The click shows that the earlier drag left the buttons working.
    ASSERT_TRUE(driver->Press("Canvas/0/List/Content/Item3"));
    EXPECT_EQ(clicked, (std::vector<int>{3}));
    // The normalised position runs from 1 at the top to 0 at the bottom: 1 - 300 / 900 is about
    // 0.667.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.f - 300.f / 900.f, 1e-3f);
}

TEST_F(ScrollRectTest, DragsForwardedByAChildThatHandlesThemScrollTheList)
{
    scroll->SetInertia(false);
    auto* item = content->Find("Item0")->AddComponent<ForwardingItem>();
    ASSERT_TRUE(driver->Drag("Canvas/0/List/Content/Item0", {0, 250}));
    // More than two calls means that begin, at least one move and end reached the item, while the
    // position below shows the list received them too.
    EXPECT_GT(item->seen, 2);
    EXPECT_NEAR(Y(), 250.f, 0.5f);
}

TEST_F(ScrollRectTest, ElasticEdgeStretchesLessThanTheDragAndSpringsBack)
{
    driver->Drag("Canvas/0/List/Content/Item0", {0, -200});
    const float pulled = Y();
    // Pulling down at the top goes past the edge, but by less than the 200 dragged.
    EXPECT_LT(pulled, -1.f);
    EXPECT_GT(pulled, -200.f);
    driver->Seconds(2.0);
    EXPECT_NEAR(Y(), 0.f, 0.5f);
    // The spring has to finish with a velocity of exactly zero, not merely a small one.
    EXPECT_FLOAT_EQ(scroll->Velocity().y, 0.f);
}

TEST_F(ScrollRectTest, ClampedEdgeHolds)
{
    scroll->SetMovementType(MovementType::Clamped);
    driver->Drag("Canvas/0/List/Content/Item0", {0, -200});
    EXPECT_NEAR(Y(), 0.f, 0.01f);
    // The drag is far longer than the 900 available, so it must stop at the bottom edge.
    driver->Drag("Canvas/0/List/Content/Item2", {0, 2000});
    EXPECT_NEAR(Y(), 900.f, 0.01f);
}

TEST_F(ScrollRectTest, InertiaCarriesOnAfterReleaseUntilStopped)
{
    scroll->SetMovementType(MovementType::Clamped);
    driver->Drag("Canvas/0/List/Content/Item2", {0, 200}, 4);
    const float released = Y();
    // The velocity left at release is what moves the content in the frames that follow.
    EXPECT_GT(scroll->Velocity().y, 100.f);
    driver->Frames(5);
    const float coasting = Y();
    EXPECT_GT(coasting, released + 1.f);
    scroll->StopMovement();
    driver->Frames(5);
    EXPECT_FLOAT_EQ(Y(), coasting);
    // A press stops the coast too.
    driver->Drag("Canvas/0/List/Content/Item4", {0, 100}, 3);
    EXPECT_GT(std::fabs(scroll->Velocity().y), 1.f);
    // The position is read after the press and compared five frames later, so any remaining coast
    // would show.
    driver->PressScreen(driver->ScreenPositionOf("Canvas/0/List"));
    const float pressed = Y();
    driver->Frames(5);
    EXPECT_FLOAT_EQ(Y(), pressed);
}

TEST_F(ScrollRectTest, NormalisedPositionReadsAndMovesTheContent)
{
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_NEAR(Y(), 900.f, 0.01f);
    // Halfway along the 900 range is 450.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Y(), 450.f, 0.01f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.5f, 1e-4f);
    scroll->SetHorizontalNormalizedPosition(0.3f);  // not scrolling that way and content as wide as view
    EXPECT_FLOAT_EQ(content->Rect().AnchoredPosition().x, 0.f);
}

TEST_F(ScrollRectTest, ItemsOutsideTheViewportAreClippedFromHits)
{
    // Item5 is below the 600-high view: pressing where it is hits nothing of the list.
    EXPECT_FALSE(driver->Press("Canvas/0/List/Content/Item5"));
    EXPECT_TRUE(clicked.empty());
    errors.clear();
}

// The range is 1200 - 400 = 800 and x goes negative as the content moves left, so -200 reads as
// 200 / 800 = 0.25.
TEST_F(WidgetFixture, HorizontalScrollAreaMovesOnlyAcross)
{
    SceneObject* view = Box(layer, "Row", {0, 0}, {400, 200}, Color{0.2f, 0.2f, 0.2f});
    view->AddComponent<RectMask2D>();
    SceneObject* content = Node(view, "Content", {0, 0}, {1200, 0});
    content->Rect().SetAnchorMin({0, 0});
    content->Rect().SetAnchorMax({0, 1});
    content->Rect().SetPivot({0, 0.5f});
    Box(content, "Cell", {100, 0}, {180, 180});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetVertical(false);
    scroll->SetInertia(false);
    scroll->SetMovementType(MovementType::Clamped);
    driver->Frames(1);
    content->Rect().SetAnchoredPosition({-200, 0});
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.25f, 1e-4f);
    // The 120 of vertical movement must be dropped, while the 300 across takes x from -200 to
    // -500.
    ASSERT_TRUE(driver->Drag("Canvas/0/Row", {-300, 120}));
    EXPECT_NEAR(content->Rect().AnchoredPosition().x, -500.f, 0.5f);
    EXPECT_FLOAT_EQ(content->Rect().AnchoredPosition().y, 0.f);
    driver->Drag("Canvas/0/Row", {-2000, 0});
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1.f, 1e-3f);
}

}  // namespace
}  // namespace engine
