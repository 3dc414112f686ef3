#pragma once
// The placement data of a scene object, as a parent-relative rectangle (canvas reference units, y up).
//
// This is plain data: anchors are fractions of the parent's rectangle, the pivot a fraction of this one,
// the anchored position the pivot's offset from the anchor reference point. Everything that needs the
// parent's rectangle (rect size, local and world position, screen conversions) is computed by the UI
// layer from these fields. Offsets are derived from anchored position, size and pivot alone, so they live
// here. Every setter bumps Version(), which lets rendering notice a change cheaply; a change of size,
// anchors or pivot is also reported to the layout (LayoutNotice.h).
#include <cstdint>

#include "engine/Math.h"
#include "engine/scene/LayoutNotice.h"

namespace engine {

class SceneObject;

class RectTransform {
public:
    RectTransform() = default;
    // Copies carry the placement, never the owner.
    RectTransform(const RectTransform& other) { CopyPlacement(other); }
    RectTransform& operator=(const RectTransform& other)
    {
        if (this != &other) {
            CopyPlacement(other);
            Touch();
            Resized();
        }
        return *this;
    }

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    Vector2 AnchoredPosition() const { return anchoredPosition.ToVector2(); }
    Vector3 AnchoredPosition3D() const { return anchoredPosition; }
    Vector2 SizeDelta() const { return sizeDelta; }
    Vector3 LocalScale() const { return localScale; }
    Vector3 LocalEulerAngles() const { return localEulerAngles; }

    void SetAnchorMin(Vector2 v)
    {
        const bool resized = !(anchorMin == v);
        anchorMin = v;
        Touch();
        if (resized) Resized();
    }
    void SetAnchorMax(Vector2 v)
    {
        const bool resized = !(anchorMax == v);
        anchorMax = v;
        Touch();
        if (resized) Resized();
    }
    void SetPivot(Vector2 v)
    {
        const bool resized = !(pivot == v);
        pivot = v;
        Touch();
        if (resized) Resized();
    }
    // Keeps z.
    void SetAnchoredPosition(Vector2 v)
    {
        anchoredPosition.x = v.x;
        anchoredPosition.y = v.y;
        Touch();
    }
    void SetAnchoredPosition3D(Vector3 v)
    {
        anchoredPosition = v;
        Touch();
    }
    void SetSizeDelta(Vector2 v)
    {
        const bool resized = !(sizeDelta == v);
        sizeDelta = v;
        Touch();
        if (resized) Resized();
    }
    void SetLocalScale(Vector3 v)
    {
        localScale = v;
        Touch();
    }
    void SetLocalEulerAngles(Vector3 v)
    {
        localEulerAngles = v;
        Touch();
    }

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const { return AnchoredPosition() - Scale(sizeDelta, pivot); }
    Vector2 OffsetMax() const { return AnchoredPosition() + Scale(sizeDelta, Vector2::One() - pivot); }
    // Move one corner, keeping the other corner and the pivot fraction.
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The object this placement belongs to (set by the object; never null once attached).
    SceneObject* Owner() const { return owner; }
    uint64_t Version() const { return version; }

private:
    friend class SceneObject;
    void Touch() { ++version; }
    // Layout depends on sizes, anchors and pivots, not on positions, scale or rotation.
    void Resized()
    {
        if (owner) NoticeLayoutChange(*owner);
    }
    void CopyPlacement(const RectTransform& o)
    {
        anchorMin = o.anchorMin;
        anchorMax = o.anchorMax;
        pivot = o.pivot;
        anchoredPosition = o.anchoredPosition;
        sizeDelta = o.sizeDelta;
        localScale = o.localScale;
        localEulerAngles = o.localEulerAngles;
    }

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector3 anchoredPosition{};
    Vector2 sizeDelta{100.f, 100.f};
    Vector3 localScale = Vector3::One();
    Vector3 localEulerAngles{};
    SceneObject* owner = nullptr;
    uint64_t version = 0;
};

inline void RectTransform::SetOffsetMin(Vector2 v)
{
    Vector2 max = OffsetMax();
    sizeDelta = max - v;
    Resized();
    Vector2 position = v + Scale(sizeDelta, pivot);
    SetAnchoredPosition(position);
}

inline void RectTransform::SetOffsetMax(Vector2 v)
{
    Vector2 min = OffsetMin();
    sizeDelta = v - min;
    Resized();
    Vector2 position = min + Scale(sizeDelta, pivot);
    SetAnchoredPosition(position);
}

}  // namespace engine
