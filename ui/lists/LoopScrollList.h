#pragma once
// A recycling grid list for a scroll area that scrolls one way: only as many cells as fit the view
// plus one line exist; cells leaving the view move to the entries coming in, and the owner's
// ItemCallback fills a cell for its entry. After a drag the list snaps so that a whole line starts
// at the view's edge. The component sits on the scroll area's object.
// Template properties: "scrollRect", "content", "itemPrefab" (the cell to copy), "padding" (a group:
// itemsPerRow, xSpacing, ySpacing, topPadding, bottomPadding, leftPadding, rightPadding),
// "dragSpeed", "itemWidth", "itemHeight".
#include <deque>
#include <functional>
#include <map>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class ScrollRect;
}

enum class ListDir { Horizontal = 1, Vertical = 2 };

struct Padding {
    int itemsPerRow = 1;
    float xSpacing = 0, ySpacing = 0;
    float topPadding = 0, bottomPadding = 0, leftPadding = 0, rightPadding = 0;
};

class LoopScrollList : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    static constexpr int MaxMovesPerUpdate = 150;
    static constexpr float SnapDistance = 2.f;
    static constexpr float SnapFactor = 0.8f;

    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::SceneObject> content;
    engine::Handle<engine::SceneObject> itemPrefab;
    Padding padding;
    float dragSpeed = 1;
    std::function<void(int index, engine::SceneObject* cell)> ItemCallback;
    std::map<int, engine::Handle<engine::SceneObject>> dicCell;
    std::deque<engine::Handle<engine::SceneObject>> queue;
    float itemHeight = 0, itemWidth = 0;
    int firstVisibleIndex = 0;
    int maxVisibleItemCount = 0;
    ListDir curDir = ListDir::Horizontal;

    int TotalCount() const { return totalCount; }
    // A different count rebuilds the list; the same count does nothing.
    void SetTotalCount(int count);
    void Clear();
    void JumpToIndex(int index);
    void UpdateItemContent(engine::SceneObject* cell, int index);

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    // Geometry (see the class comment): cells across, stride along the scroll direction.
    int VisibleCount() const;
    int WindowSize() const { return VisibleCount() + padding.itemsPerRow; }
    float ContentLength() const;
    engine::Vector2 CellPosition(int index) const;
    engine::Vector2 EntryPosition(int index) const;
    float EndPosition() const;
    int LastStart() const;
    bool Snapping() const { return startScollToTargetPos; }
    engine::SceneObject* Pool() const { return pool.Get(); }

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void UpdateList();
    void UpdateVisibleItems();
    void Park(engine::SceneObject* cell);
    engine::SceneObject* TakeCell();
    void Place(engine::SceneObject* cell, int index);
    void SnapTo(int index);
    float Stride() const;
    float ViewLength(bool horizontal) const;
    engine::SceneObject* View() const;
    engine::Vector2 ContentPosition() const;

    int totalCount = 0;
    engine::Handle<engine::SceneObject> pool;
    engine::Vector2 beginDragAnchorPos;
    bool startScollToTargetPos = false;
    engine::Vector2 scrollTargetPos;
    bool configured = false;
};
