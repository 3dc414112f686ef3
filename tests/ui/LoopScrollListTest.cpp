/*
 * Checks a scrolling list that shows many entries with a small set of recycled cells. The tests
 * set a count, move the content object directly and then call the drag handlers or run frames.
 * They read the result from the map of shown cells, from the log of filled indices and from the
 * number of cell objects. The expected numbers follow from a line step of 220, which is a cell of
 * 200 plus a gap of 20.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "PanelFixture.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/lists/LoopScrollList.h"

namespace {

// A vertical list of 3 per row, cells 200 x 200 with 20 between rows, in a view 700 high.
class LoopScrollListTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        list = engine::SceneObject::Create("List", Layer(0));
        // The list stays inactive until its references, padding and callback are set, so its
        // activation at the end finds the component fully wired.
        list->SetActive(false);
        list->Rect().SetSizeDelta({660, 700});
        engine::SceneObject* viewport = engine::SceneObject::Create("Viewport", list);
        viewport->Rect().SetSizeDelta({660, 700});
        content = engine::SceneObject::Create("Content", viewport);
        cellTemplate = engine::SceneObject::Create("Cell", list);
        cellTemplate->Rect().SetSizeDelta({200, 200});
        cellTemplate->SetActive(false);
        scroll = list->AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
        loop = list->AddComponent<LoopScrollList>();
        loop->scrollRect = scroll;
        loop->content = content;
        loop->itemPrefab = cellTemplate;
        loop->padding.itemsPerRow = 3;
        loop->padding.ySpacing = 20;
        // Records which entries were filled, so a test can tell a refilled cell from one left
        // alone.
        loop->ItemCallback = [this](int index, engine::SceneObject* cell) {
            filled.push_back(index);
            cell->SetName(std::to_string(index));
        };
        list->SetActive(true);
    }
    std::set<int> Shown() const
    {
        std::set<int> shown;
        for (const auto& [index, cell] : loop->dicCell) shown.insert(index);
        return shown;
    }
    static std::set<int> Range(int from, int to)
    {
        std::set<int> r;
        for (int i = from; i < to; ++i) r.insert(i);
        return r;
    }
    // Counts the cells in use and those waiting in the pool, which may not exist yet. An unchanged
    // sum means cells were reused. The template hangs under the list and is not counted.
    int CellObjects() const { return content->ChildCount() + (loop->Pool() ? loop->Pool()->ChildCount() : 0); }

    engine::SceneObject* list = nullptr;
    engine::SceneObject* content = nullptr;
    engine::SceneObject* cellTemplate = nullptr;
    engine::ScrollRect* scroll = nullptr;
    LoopScrollList* loop = nullptr;
    std::vector<int> filled;
};

TEST_F(LoopScrollListTest, GeometryFollowsTheCellsSpacingAndView)
{
    EXPECT_EQ(loop->curDir, ListDir::Vertical);
    EXPECT_EQ(loop->itemWidth, 200.f);
    // A view of 700 touches 4 lines of 220, so 12 entries; the window adds one more line for 15.
    EXPECT_EQ(loop->VisibleCount(), 12);
    EXPECT_EQ(loop->WindowSize(), 15);
    loop->SetTotalCount(40);
    // 40 entries at 3 per row fill 14 lines with 13 gaps, 3060 in all.
    EXPECT_FLOAT_EQ(loop->ContentLength(), 200.f * 14 + 20.f * 13);
    // Entry 4 is in row 1, column 1, so its top left corner is (200, -220) with y falling
    // downwards. The cell position is the cell's centre, 100 further right and 100 lower.
    EXPECT_EQ(loop->CellPosition(4), (engine::Vector2{300, -320}));
    EXPECT_EQ(loop->EntryPosition(4), (engine::Vector2{200, -220}));
    EXPECT_EQ(loop->LastStart(), 3 * 11);  // ceil((3060 - 700) / 220) lines
}

TEST_F(LoopScrollListTest, AFewEntriesMakeAsManyCellsAndStayClampedManyMakeTheWindowAndGoElastic)
{
    // Twelve entries equal the visible count, so the list stays clamped although 4 lines are 860
    // long and the view is 700.
    loop->SetTotalCount(12);
    EXPECT_EQ(Shown(), Range(0, 12));
    EXPECT_EQ(scroll->GetMovementType(), engine::MovementType::Clamped);
    loop->SetTotalCount(40);
    EXPECT_EQ(Shown(), Range(0, 15));
    EXPECT_EQ(loop->maxVisibleItemCount, 15);
    EXPECT_EQ(scroll->GetMovementType(), engine::MovementType::Elastic);
}

TEST_F(LoopScrollListTest, AChangedCountReusesTheCellsAndTheSameCountDoesNothing)
{
    loop->SetTotalCount(40);
    const int made = CellObjects();
    loop->SetTotalCount(20);
    EXPECT_EQ(CellObjects(), made) << "no new objects";
    EXPECT_EQ(Shown(), Range(0, 15));
    // Emptied so that a refill caused by the repeated count would show.
    filled.clear();
    loop->SetTotalCount(20);
    EXPECT_TRUE(filled.empty());
}

TEST_F(LoopScrollListTest, ScrollingMovesCellsFromTheEntriesLeftBehindToThoseComingIn)
{
    loop->SetTotalCount(40);
    const int made = CellObjects();
    filled.clear();
    // Entries 0 to 5 leave and 15 to 20 enter. The nine in between keep their cells and are not
    // filled again.
    content->Rect().SetAnchoredPosition({0, 440});  // two rows down
    engine::PointerEventData data;
    loop->OnDrag(data);
    EXPECT_EQ(loop->firstVisibleIndex, 6);
    EXPECT_EQ(Shown(), Range(6, 21));
    EXPECT_EQ(filled, (std::vector<int>{15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(CellObjects(), made);
    EXPECT_EQ(loop->dicCell[15]->Rect().AnchoredPosition(), loop->CellPosition(15));
}

TEST_F(LoopScrollListTest, AJumpSnapsTheEntrysLineToTheTopOfTheView)
{
    loop->SetTotalCount(40);
    // Entry 9 starts row 3, and 3 x 220 gives the offset 660.
    loop->JumpToIndex(9);
    EXPECT_TRUE(loop->Snapping());
    Frames(10);
    EXPECT_FALSE(loop->Snapping());
    EXPECT_EQ(content->Rect().AnchoredPosition().y, 660.f);
    EXPECT_EQ(loop->firstVisibleIndex, 9);
    // Entry 39 is in row 13, at offset 2860, while the content can scroll only 3060 - 700 = 2360.
    loop->JumpToIndex(39);
    EXPECT_FALSE(loop->Snapping()) << "past the end the elastic bounds settle the content";
}

TEST_F(LoopScrollListTest, ADragEndingTowardsTheEndSnapsForwardAndBackSnapsBack)
{
    loop->SetTotalCount(40);
    engine::PointerEventData data;
    loop->OnBeginDrag(data);
    content->Rect().SetAnchoredPosition({0, 300});
    loop->OnEndDrag(data);
    Frames(10);
    EXPECT_EQ(content->Rect().AnchoredPosition().y, 440.f) << "300 is past row 1 (220): on to row 2";

    // This drag starts at 440 and the first at 0. Both end at 300, so the direction from the start
    // decides between rows 1 and 2.
    loop->OnBeginDrag(data);
    content->Rect().SetAnchoredPosition({0, 300});
    loop->OnEndDrag(data);
    Frames(10);
    EXPECT_EQ(content->Rect().AnchoredPosition().y, 220.f) << "dragged back: the row at or before the offset";
}

TEST_F(LoopScrollListTest, ADisabledListLosesItsCellsAndShowsNoneUntilTheCountChanges)
{
    loop->SetTotalCount(40);
    list->SetActive(false);
    Frames(1);
    EXPECT_TRUE(loop->dicCell.empty());
    EXPECT_EQ(CellObjects(), 0);
    list->SetActive(true);
    // The count is still 40, so the call is ignored even though the cells are gone; 41 forces a
    // rebuild.
    loop->SetTotalCount(40);
    EXPECT_TRUE(loop->dicCell.empty());
    loop->SetTotalCount(41);
    EXPECT_EQ(Shown(), Range(0, 15));
}

}  // namespace
