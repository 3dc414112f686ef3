/*
 * Shows a long list through a small set of cells. A new count runs UpdateList, which sizes the
 * content, parks the old cells and fills a window from entry 0; it does nothing until OnEnable has
 * set configured. Dragging runs UpdateVisibleItems, which moves cells to other keys of dicCell as
 * the window shifts. The end of a drag and JumpToIndex both set a target in SnapTo, and LateUpdate
 * eases the content towards it.
 */
#include "ui/lists/LoopScrollList.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/Log.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace {

// Rounds up, so a partly filled line counts: 10 entries at 3 per row give (10 + 2) / 3 = 4 lines.
// perRow must be at least 1.
int Lines(int count, int perRow)
{
    return count <= 0 ? 0 : (count + perRow - 1) / perRow;
}

}  // namespace

void LoopScrollList::Deserialize(const engine::Properties& properties)
{
    properties.Read("scrollRect", scrollRect);
    properties.Read("content", content);
    properties.Read("itemPrefab", itemPrefab);
    properties.Read("dragSpeed", dragSpeed);
    properties.Read("itemWidth", itemWidth);
    properties.Read("itemHeight", itemHeight);
    engine::Properties group;
    if (properties.Read("padding", group)) {
        group.Read("itemsPerRow", padding.itemsPerRow);
        group.Read("xSpacing", padding.xSpacing);
        group.Read("ySpacing", padding.ySpacing);
        group.Read("topPadding", padding.topPadding);
        group.Read("bottomPadding", padding.bottomPadding);
        group.Read("leftPadding", padding.leftPadding);
        group.Read("rightPadding", padding.rightPadding);
    }
    // Lines and EntryPosition divide by this value, so a template that gives 0 or less must be
    // corrected here.
    padding.itemsPerRow = std::max(1, padding.itemsPerRow);
}

// The viewport is what gets measured; a scroll area without one is measured by its own object.
engine::SceneObject* LoopScrollList::View() const
{
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return nullptr;
    if (engine::SceneObject* viewport = scroll->Viewport().Get()) return viewport;
    return &scroll->Object();
}

float LoopScrollList::ViewLength(bool horizontal) const
{
    engine::SceneObject* view = View();
    if (!view) return 0;
    const engine::Vector2 size = engine::RectSize(*view);
    return horizontal ? size.x : size.y;
}

// The distance from the start of one line to the start of the next: a cell of 100 with a spacing
// of 10 gives 110.
float LoopScrollList::Stride() const
{
    return curDir == ListDir::Horizontal ? itemWidth + padding.xSpacing : itemHeight + padding.ySpacing;
}

int LoopScrollList::VisibleCount() const
{
    const float stride = Stride();
    // Written as a negation so that NaN is refused along with zero and negative strides, before
    // the division.
    if (!(stride > 0)) return 0;
    // A view of 500 with a stride of 110 needs ceil(4.55) = 5 lines; at 3 per row that is 15
    // cells. WindowSize adds one more line, 18, to cover a line partly scrolled out.
    return padding.itemsPerRow * static_cast<int>(std::ceil(ViewLength(curDir == ListDir::Horizontal) / stride));
}

float LoopScrollList::ContentLength() const
{
    const int lines = Lines(totalCount, padding.itemsPerRow);
    if (curDir == ListDir::Horizontal) {
        const float width =
            padding.leftPadding + padding.rightPadding + itemWidth * lines + padding.xSpacing * (lines - 1);
        // Never shorter than the view, which also keeps EndPosition from going below 0 for a short
        // or empty list.
        return std::max(width, ViewLength(true));
    }
    const float height =
        padding.topPadding + padding.bottomPadding + itemHeight * lines + padding.ySpacing * (lines - 1);
    return std::max(height, ViewLength(false));
}

engine::Vector2 LoopScrollList::EntryPosition(int index) const
{
    const int line = index / padding.itemsPerRow;
    const int place = index % padding.itemsPerRow;
    const int column = curDir == ListDir::Horizontal ? line : place;
    const int row = curDir == ListDir::Horizontal ? place : line;
    return {padding.leftPadding + (itemWidth + padding.xSpacing) * column,
            -(padding.topPadding + (itemHeight + padding.ySpacing) * row)};
}

engine::Vector2 LoopScrollList::CellPosition(int index) const
{
    const engine::Vector2 corner = EntryPosition(index);
    // Half a cell further right and down is the cell's centre. This fits a cell whose pivot is in
    // its middle; Place does not set the pivot.
    return {corner.x + itemWidth / 2, corner.y - itemHeight / 2};
}

// The largest scroll offset that still fills the view; 0 when everything fits.
float LoopScrollList::EndPosition() const
{
    return ContentLength() - ViewLength(curDir == ListDir::Horizontal);
}

int LoopScrollList::LastStart() const
{
    const float stride = Stride();
    if (!(stride > 0)) return 0;
    return padding.itemsPerRow * static_cast<int>(std::ceil(EndPosition() / stride));
}

engine::Vector2 LoopScrollList::ContentPosition() const
{
    engine::SceneObject* c = content.Get();
    return c ? c->Rect().AnchoredPosition() : engine::Vector2{};
}

void LoopScrollList::OnEnable()
{
    configured = false;
    engine::ScrollRect* scroll = scrollRect.Get();
    engine::SceneObject* c = content.Get();
    if (!scroll || !c) return;
    // A list that scrolls both ways stays unconfigured, so UpdateList returns without building
    // cells.
    if (scroll->Horizontal() && scroll->Vertical()) {
        engine::Log::Info(std::string("scrollRect.horizontal = ") + (scroll->Horizontal() ? "True" : "False") +
                          " && scrollRect.vertical = " + (scroll->Vertical() ? "True" : "False") + "!!!");
        return;
    }
    if (scroll->Horizontal()) {
        curDir = ListDir::Horizontal;
        // The content is pinned to its starting edge and stretched across the other axis. Along
        // the scroll direction the size delta is then the plain length, which is what UpdateList
        // writes.
        c->Rect().SetAnchorMin({0, 0});
        c->Rect().SetAnchorMax({0, 1});
    } else if (scroll->Vertical()) {
        curDir = ListDir::Vertical;
        c->Rect().SetAnchorMin({0, 1});
        c->Rect().SetAnchorMax({1, 1});
    }
    // Cell positions are measured from the content's top-left corner.
    c->Rect().SetPivot({0, 1});
    // A width of 0 means "use the prefab's size"; this replaces itemHeight too, even if the
    // template set one.
    if (itemWidth == 0) {
        if (engine::SceneObject* cell = itemPrefab.Get()) {
            const engine::Vector2 size = engine::RectSize(*cell);
            itemWidth = size.x;
            itemHeight = size.y;
        }
    }
    // Made once, beside the content rather than in it, and reused at later enables because
    // OnDisable destroys the cells but not their parent.
    if (!pool) {
        engine::SceneObject* parked = engine::SceneObject::Create("pool", c->Parent());
        parked->Rect().SetLocalScale({1, 1, 1});
        pool = parked;
    }
    configured = true;
}

// Placed and parked cells are both destroyed, and the two containers are emptied so no dead
// handles are left to reuse.
void LoopScrollList::OnDisable()
{
    for (auto& [index, cell] : dicCell) engine::Destroy(cell.Get());
    for (auto& cell : queue) engine::Destroy(cell.Get());
    dicCell.clear();
    queue.clear();
    startScollToTargetPos = false;
}

void LoopScrollList::SetTotalCount(int count)
{
    if (count == totalCount) return;
    totalCount = count;
    UpdateList();
}

void LoopScrollList::Clear()
{
    if (totalCount != 0) SetTotalCount(0);
}

// A parked cell is hidden and out of the content, but keeps its object so that TakeCell can hand
// it out again.
void LoopScrollList::Park(engine::SceneObject* cell)
{
    if (!cell) return;
    cell->SetParent(pool.Get(), false);
    cell->SetActive(false);
    queue.emplace_back(cell);
}

// Takes the cell parked longest, skipping handles whose object has been destroyed, and copies the
// prefab only when the queue runs out. A reused cell is still inactive, so the caller activates
// it. Null means there is no prefab to copy.
engine::SceneObject* LoopScrollList::TakeCell()
{
    while (!queue.empty()) {
        engine::Handle<engine::SceneObject> parked = queue.front();
        queue.pop_front();
        if (engine::SceneObject* cell = parked.Get()) {
            cell->SetParent(content.Get(), false);
            return cell;
        }
    }
    engine::SceneObject* source = itemPrefab.Get();
    return source ? engine::Instantiate(*source, content.Get()) : nullptr;
}

// Both anchors go to the content's top-left corner because CellPosition counts from there. The
// owner's callback then fills the cell, so it sees the cell already in place.
void LoopScrollList::Place(engine::SceneObject* cell, int index)
{
    cell->Rect().SetAnchorMin({0, 1});
    cell->Rect().SetAnchorMax({0, 1});
    cell->Rect().SetAnchoredPosition(CellPosition(index));
    UpdateItemContent(cell, index);
}

void LoopScrollList::UpdateItemContent(engine::SceneObject* cell, int index)
{
    if (ItemCallback) ItemCallback(index, cell);
}

void LoopScrollList::UpdateList()
{
    engine::ScrollRect* scroll = scrollRect.Get();
    engine::SceneObject* c = content.Get();
    if (!configured || !scroll || !c) return;
    engine::Vector2 size = c->Rect().SizeDelta();
    if (curDir == ListDir::Horizontal)
        size.x = ContentLength();
    else
        size.y = ContentLength();
    c->Rect().SetSizeDelta(size);
    // A rebuild goes back to the beginning of the list: normalised position 0 is the left end,
    // while 1 is the top.
    c->Rect().SetAnchoredPosition({0, 0});
    if (curDir == ListDir::Horizontal)
        scroll->SetHorizontalNormalizedPosition(0);
    else
        scroll->SetVerticalNormalizedPosition(1);
    firstVisibleIndex = 0;
    startScollToTargetPos = false;
    // Clamped stays in force when all entries fit. The drag handlers snap only an Elastic list, so
    // a short list never snaps after a drag.
    scroll->SetMovementType(engine::MovementType::Clamped);
    int cells = 0;
    if (totalCount > 0 && totalCount <= VisibleCount()) {
        cells = totalCount;
    } else if (totalCount > 0) {
        // The window never holds more entries than there are.
        cells = std::min(WindowSize(), totalCount);
        scroll->SetMovementType(engine::MovementType::Elastic);
    }
    // Parking comes before taking, so the rebuild uses the old cells first; any left over wait in
    // the queue.
    for (auto& [index, cell] : dicCell) Park(cell.Get());
    dicCell.clear();
    std::vector<engine::SceneObject*> made;
    for (int index = 0; index < cells; ++index) {
        engine::SceneObject* cell = TakeCell();
        if (!cell) break;
        cell->SetActive(true);
        dicCell[index] = cell;
        made.push_back(cell);
    }
    // Counts the cells really made, which is fewer than wanted if TakeCell gave null.
    maxVisibleItemCount = static_cast<int>(made.size());
    // Filling waits until dicCell and maxVisibleItemCount are complete, so ItemCallback never sees
    // a half-built window.
    for (int index = 0; index < static_cast<int>(made.size()); ++index) Place(made[index], index);
}

// Moves the window to the current scroll offset. Entries in both the old and new window keep their
// cells untouched; only entries coming in are placed and filled.
void LoopScrollList::UpdateVisibleItems()
{
    if (totalCount <= 0 || maxVisibleItemCount == 0) return;
    const engine::Vector2 at = ContentPosition();
    // Scrolling forward moves the content left (negative x) or up (positive y). Pulling it past
    // the beginning counts as offset 0.
    const float offset = curDir == ListDir::Horizontal ? (at.x < 0 ? -at.x : 0.f) : (at.y > 0 ? at.y : 0.f);
    const float stride = Stride();
    if (!(stride > 0)) return;
    int start = padding.itemsPerRow * static_cast<int>(std::floor(offset / stride));
    // Keeps the window inside the list: with 20 entries and 18 cells the start is at most 2, even
    // if that is in the middle of a line.
    start = std::clamp(start, 0, std::max(0, totalCount - maxVisibleItemCount));
    if (start == firstVisibleIndex) return;
    const int window = WindowSize();
    const int oldFirst = firstVisibleIndex, oldLast = std::min(firstVisibleIndex + window, totalCount);
    const int newLast = std::min(start + window, totalCount);
    firstVisibleIndex = start;
    auto inNew = [&](int index) { return index >= start && index < newLast; };
    int scan = oldFirst;
    int moved = 0;
    // Going from start 0 to 3 with a window of 18 in a long list, entries 3 to 17 are skipped and
    // 18, 19 and 20 take the cells of 0, 1 and 2. scan only moves forward, so no old index is used
    // twice.
    for (int entry = start; entry < newLast && moved < MaxMovesPerUpdate; ++entry) {
        if (dicCell.count(entry)) continue;
        while (scan < oldLast && (inNew(scan) || !dicCell.count(scan))) ++scan;
        if (scan >= oldLast) break;
        engine::Handle<engine::SceneObject> cell = dicCell[scan];
        // The handle was copied out first, because erasing the old key destroys the one in the
        // map.
        dicCell.erase(scan);
        ++scan;
        dicCell[entry] = cell;
        if (engine::SceneObject* object = cell.Get()) Place(object, entry);
        ++moved;
    }
}

void LoopScrollList::OnBeginDrag(engine::PointerEventData&)
{
    engine::ScrollRect* scroll = scrollRect.Get();
    // While a snap is running the old start position is kept, since OnEndDrag ignores such a drag
    // too.
    if (!scroll || scroll->GetMovementType() != engine::MovementType::Elastic || startScollToTargetPos) return;
    beginDragAnchorPos = ContentPosition();
}

void LoopScrollList::OnDrag(engine::PointerEventData&)
{
    UpdateVisibleItems();
}

void LoopScrollList::OnEndDrag(engine::PointerEventData&)
{
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll || scroll->GetMovementType() != engine::MovementType::Elastic || startScollToTargetPos) return;
    const engine::Vector2 at = ContentPosition();
    // The position is scaled, not the displacement.
    const engine::Vector2 offset{at.x * dragSpeed - beginDragAnchorPos.x, at.y * dragSpeed - beginDragAnchorPos.y};
    const float stride = Stride();
    if (!(stride > 0)) return;
    int target = 0;
    if (curDir == ListDir::Horizontal) {
        const float p = -at.x;
        // Forward goes up to the next line and backward to the start of the current one. At p =
        // 250, stride 110 and 3 per row, that is entry 9 or entry 6; LastStart and 0 bound the two
        // cases.
        target = offset.x < 0 ? std::min(padding.itemsPerRow * static_cast<int>(std::ceil(p / stride)), LastStart())
                              : std::max(padding.itemsPerRow * static_cast<int>(std::floor(p / stride)), 0);
    } else {
        const float p = at.y;
        target = offset.y > 0 ? std::min(padding.itemsPerRow * static_cast<int>(std::ceil(p / stride)), LastStart())
                              : std::max(padding.itemsPerRow * static_cast<int>(std::floor(p / stride)), 0);
    }
    SnapTo(target);
}

void LoopScrollList::JumpToIndex(int index)
{
    SnapTo(index);
}

// Aims the content so that the entry's line starts at the view's edge. The target includes the
// leading padding, so snapping to entry 0 with a left padding of 10 aims at -10, not 0.
void LoopScrollList::SnapTo(int index)
{
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll || !scroll->Viewport()) return;
    const engine::Vector2 entry = EntryPosition(index);
    const engine::Vector2 at = ContentPosition();
    bool snap = true;
    if (curDir == ListDir::Horizontal) {
        // A line that starts past the end cannot reach the edge, so no easing starts; the target
        // is written but LateUpdate does not follow it.
        if (entry.x > EndPosition()) snap = false;
        scrollTargetPos = {-entry.x, at.y};
    } else {
        // entry.y is negative downwards, so it is negated before being compared with a length.
        if (-entry.y > EndPosition()) snap = false;
        scrollTargetPos = {at.x, -entry.y};
    }
    // Stops the scroll area's own motion so that it does not pull against the easing in
    // LateUpdate.
    scroll->StopMovement();
    startScollToTargetPos = snap;
}

void LoopScrollList::LateUpdate()
{
    if (!startScollToTargetPos) return;
    engine::SceneObject* c = content.Get();
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!c || !scroll) {
        startScollToTargetPos = false;
        return;
    }
    const engine::Vector2 at = c->Rect().AnchoredPosition();
    const float dx = scrollTargetPos.x - at.x, dy = scrollTargetPos.y - at.y;
    // Easing alone would only come ever closer, so the last stretch is set exactly. The window is
    // then updated for the final position.
    if (std::hypot(dx, dy) < SnapDistance) {
        c->Rect().SetAnchoredPosition(scrollTargetPos);
        scroll->StopMovement();
        UpdateVisibleItems();
        startScollToTargetPos = false;
        return;
    }
    // Covers 80% of the remaining way per call: from 100 away to 20, then 4, then 0.8, which is
    // under SnapDistance. The step depends on frames, not on elapsed time.
    c->Rect().SetAnchoredPosition({at.x + dx * SnapFactor, at.y + dy * SnapFactor});
}
