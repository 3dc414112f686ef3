#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/widgets/ContentSizeFitter.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "engine/ui/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/widgets/LayoutElement.h"
#include "engine/ui/widgets/LayoutRebuilder.h"

namespace engine {
namespace {

// A layout controller that counts how often it is laid out and, when asked, throws as one reading a
// gone handle does.
class ProbeController : public Component, public ILayoutController {
public:
    int calls = 0;
    bool throws = false;
    void SetLayoutHorizontal() override
    {
        ++calls;
        if (throws) throw HandleGone();
    }
    void SetLayoutVertical() override {}
    bool SizesSelf() const override { return false; }

protected:
    void OnEnable() override { LayoutRebuilder::Register(*this); }
    void OnDisable() override { LayoutRebuilder::Unregister(*this); }
};

class LayoutTest : public WidgetFixture {
protected:
    // The child's rect in the parent's space measured from its top-left corner, y down.
    static Rect FromTopLeft(const SceneObject& child)
    {
        const Rect parent = RectOf(*child.Parent());
        const Vector3 p = LocalPosition(child);
        const Rect r = RectOf(child);
        return {p.x + r.x - parent.x, (parent.y + parent.height) - (p.y + r.y + r.height), r.width, r.height};
    }
};

TEST_F(LayoutTest, VerticalGroupSkipsInactiveAndIgnoredChildrenEveryFrame)
{
    SceneObject* list = Node(layer, "List", {0, 0}, {400, 1000});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 10, 20, 0});
    group->SetSpacing(5);
    group->SetChildControlWidth(true);
    group->SetChildForceExpandHeight(false);
    SceneObject* a = Box(list, "A", {0, 0}, {50, 100});
    SceneObject* hidden = Box(list, "Hidden", {0, 0}, {50, 100});
    SceneObject* floating = Box(list, "Floating", {123, 45}, {50, 100});
    floating->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    SceneObject* b = Box(list, "B", {0, 0}, {50, 60});
    hidden->SetActive(false);
    driver->Frames(1);

    EXPECT_EQ(FromTopLeft(*a), (Rect{10, 20, 380, 100}));
    EXPECT_EQ(FromTopLeft(*b), (Rect{10, 125, 380, 60}));
    EXPECT_EQ(floating->Rect().AnchoredPosition(), (Vector2{123, 45}));

    hidden->SetActive(true);
    driver->Frames(1);
    EXPECT_EQ(FromTopLeft(*b), (Rect{10, 230, 380, 60}));

    group->SetEnabled(false);  // a disabled group leaves its children where they are
    hidden->SetActive(false);
    driver->Frames(1);
    EXPECT_EQ(FromTopLeft(*b), (Rect{10, 230, 380, 60}));
}

TEST_F(LayoutTest, HorizontalGroupAlignsAndSharesFlexibleSpace)
{
    SceneObject* row = Node(layer, "Row", {0, 0}, {1000, 200});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildAlignment(TextAnchor::MiddleRight);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    SceneObject* a = Box(row, "A", {0, 0}, {100, 50});
    SceneObject* b = Box(row, "B", {0, 0}, {200, 80});
    driver->Frames(1);
    EXPECT_EQ(FromTopLeft(*a), (Rect{690, 75, 100, 50}));
    EXPECT_EQ(FromTopLeft(*b), (Rect{800, 60, 200, 80}));

    group->SetChildControlWidth(true);
    auto* ea = a->AddComponent<LayoutElement>();
    ea->SetPreferredWidth(100);
    ea->SetFlexibleWidth(1);
    auto* eb = b->AddComponent<LayoutElement>();
    eb->SetPreferredWidth(200);
    eb->SetFlexibleWidth(3);
    driver->Frames(1);
    // 1000 - 310 = 690 spare: a quarter to A, three quarters to B.
    EXPECT_NEAR(FromTopLeft(*a).width, 272.5f, 1e-3f);
    EXPECT_NEAR(FromTopLeft(*b).width, 717.5f, 1e-3f);
    EXPECT_NEAR(FromTopLeft(*b).x, 282.5f, 1e-3f);
}

TEST_F(LayoutTest, GridConstraintAndStartCorner)
{
    SceneObject* grid = Node(layer, "Grid", {0, 0}, {1000, 1000});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 100});
    g->SetSpacing({10, 20});
    g->SetConstraint(GridConstraint::FixedColumnCount);
    g->SetConstraintCount(3);
    g->SetChildAlignment(TextAnchor::UpperCenter);
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(Box(grid, "C" + std::to_string(i), {0, 0}, {40, 40}));
    cells[1]->SetActive(false);
    driver->Frames(1);
    // Six active cells in rows of three, the 320-wide block centred.
    EXPECT_EQ(FromTopLeft(*cells[0]), (Rect{340, 0, 100, 100}));
    EXPECT_EQ(FromTopLeft(*cells[2]), (Rect{450, 0, 100, 100}));
    EXPECT_EQ(FromTopLeft(*cells[4]), (Rect{340, 120, 100, 100}));
    EXPECT_EQ(FromTopLeft(*cells[6]), (Rect{560, 120, 100, 100}));

    g->SetStartCorner(GridCorner::LowerRight);
    driver->Frames(1);
    EXPECT_EQ(FromTopLeft(*cells[0]), (Rect{560, 120, 100, 100}));
}

TEST_F(LayoutTest, FitterSizesToItsGroupAndRebuildsOnRequest)
{
    SceneObject* content = Node(layer, "Content", {0, 0}, {500, 10});
    auto* group = content->AddComponent<VerticalLayoutGroup>();
    group->SetChildControlHeight(true);
    group->SetChildForceExpandHeight(false);
    group->SetPadding({0, 0, 10, 10});
    group->SetSpacing(4);
    auto* fitter = content->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) {
        SceneObject* row = Box(content, "Row" + std::to_string(i), {0, 0}, {500, 10});
        row->AddComponent<LayoutElement>()->SetPreferredHeight(50);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    EXPECT_FLOAT_EQ(RectSize(*content).y, 10 + 50 * 3 + 4 * 2 + 10);
    EXPECT_EQ(FromTopLeft(*content->Find("Row2")), (Rect{0, 118, 500, 50}));

    content->Find("Row1")->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    EXPECT_FLOAT_EQ(RectSize(*content).y, 10 + 50 * 2 + 4 + 10);

    // Rows whose width the group controls have no min width of their own: the fitter closes up.
    fitter->SetHorizontalFit(FitMode::MinSize);
    group->SetChildControlWidth(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    EXPECT_FLOAT_EQ(RectSize(*content).x, 0.f);
}

TEST_F(LayoutTest, FitterSizesATextToItsPreferredWidth)
{
    SceneObject* holder = Node(layer, "Holder", {0, 0}, {10, 60});
    auto* text = holder->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetWrap(false);
    text->SetText("宽度随文字变化");
    holder->AddComponent<ContentSizeFitter>()->SetHorizontalFit(FitMode::PreferredSize);
    driver->Frames(1);
    EXPECT_GT(RectSize(*holder).x, 200.f);
    EXPECT_FLOAT_EQ(RectSize(*holder).x, text->PreferredWidth());
}

// Each controller runs inside its own guard: one that throws is logged and the others still lay out.
TEST_F(LayoutTest, AThrowingControllerLeavesTheOthersWorking)
{
    SceneObject* broken = Node(layer, "Broken", {0, 0}, {100, 100});
    auto* controller = broken->AddComponent<ProbeController>();
    controller->throws = true;
    SceneObject* list = Node(layer, "List", {0, 0}, {400, 1000});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->SetChildControlWidth(true);
    SceneObject* a = Box(list, "A", {0, 0}, {50, 100});
    errors.clear();
    driver->Frames(1);
    EXPECT_EQ(FromTopLeft(*a).width, 400);
    EXPECT_GE(controller->calls, 1);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("Broken"), std::string::npos) << errors.front();
}

// A still screen costs no layout; a change lays out what it touches, from the highest parent that
// arranges or fits its children, and nothing elsewhere.
TEST_F(LayoutTest, OnlyWhatChangedIsLaidOutAgain)
{
    SceneObject* elsewhere = Node(layer, "Elsewhere", {0, 0}, {100, 100});
    auto* counter = elsewhere->AddComponent<ProbeController>();
    SceneObject* list = Node(layer, "List", {0, 0}, {400, 1000});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandHeight(false);
    SceneObject* card = Node(list, "Card", {0, 0}, {400, 100});
    auto* column = card->AddComponent<VerticalLayoutGroup>();
    column->SetChildControlHeight(true);
    column->SetChildForceExpandHeight(false);
    auto* size = Node(card, "Row", {0, 0}, {400, 100})->AddComponent<LayoutElement>();
    size->SetPreferredHeight(50);
    SceneObject* after = Node(list, "After", {0, 0}, {400, 100});
    after->AddComponent<LayoutElement>()->SetPreferredHeight(30);
    driver->Frames(1);
    const int laidOut = counter->calls;
    EXPECT_EQ(FromTopLeft(*after).y, 50);

    // Nothing changed: nothing is laid out, so a child moved by code stays where it was put.
    after->Rect().SetAnchoredPosition({5, 5});
    driver->Frames(3);
    EXPECT_EQ(counter->calls, laidOut);
    EXPECT_EQ(after->Rect().AnchoredPosition(), (Vector2{5, 5}));

    // A preferred size two groups down moves the sibling of the outer group's child.
    size->SetPreferredHeight(80);
    driver->Frames(1);
    EXPECT_EQ(FromTopLeft(*after).y, 80);
    EXPECT_EQ(counter->calls, laidOut) << "the change is laid out where it happened only";

    // Children added, hidden and reordered, text changed, sizes changed: each is laid out.
    SceneObject* added = Node(list, "Added", {0, 0}, {400, 100});
    added->AddComponent<LayoutElement>()->SetPreferredHeight(10);
    driver->Frames(1);
    EXPECT_EQ(FromTopLeft(*added).y, 110);
    card->SetActive(false);
    driver->Frames(1);
    EXPECT_EQ(FromTopLeft(*after).y, 0);
    card->SetActive(true);
    added->SetAsFirstSibling();
    driver->Frames(1);
    EXPECT_EQ(FromTopLeft(*card).y, 10);
    Text* label = Label(card, "Label", "一");
    label->SetWrap(false);
    label->Object().AddComponent<ContentSizeFitter>()->SetHorizontalFit(FitMode::PreferredSize);
    driver->Frames(1);
    const float narrow = RectSize(label->Object()).x;
    label->SetText("一二三四五六七八");
    driver->Frames(1);
    EXPECT_GT(RectSize(label->Object()).x, narrow * 4);
    list->Rect().SetSizeDelta({500, 1000});
    driver->Frames(1);
    EXPECT_EQ(FromTopLeft(*card).width, 500);
    // Whatever was laid out piecemeal is what a full layout gives.
    const Rect before = FromTopLeft(*label->Object().Parent());
    LayoutRebuilder::RebuildAll();
    EXPECT_EQ(FromTopLeft(*label->Object().Parent()), before);
}

}  // namespace
}  // namespace engine
