#pragma once
// The one reorder rule of the soldier and hero card rows. When a dragged card is let go, the active
// siblings are walked in order: the one bound to the dragged item marks itself seen, and the first
// other one that stands right of the drop gives the place (its sibling index, one less once the
// dragged one was seen). The item leaves the list and goes back in there, or at the end when no
// sibling stands to its right.
#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"

template <class Widget, class Item, class ItemOf>
void MoveToDropPlace(const engine::SceneObject& dropped, std::vector<Item>& list, const Item& item, ItemOf itemOf)
{
    const float x = dropped.Rect().AnchoredPosition().x;
    const engine::SceneObject* parent = dropped.Parent();
    bool selfSeen = false;
    int insertAt = -1;
    for (int i = 0; parent && i < parent->ChildCount(); ++i) {
        const engine::SceneObject* child = parent->GetChild(i);
        const Widget* sibling = child->ActiveSelf() ? child->GetComponent<Widget>() : nullptr;
        if (!sibling) continue;
        if (itemOf(*sibling) == item) {
            selfSeen = true;
            continue;
        }
        if (child->Rect().AnchoredPosition().x > x) {
            insertAt = child->GetSiblingIndex();
            break;
        }
    }
    if (const auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
    if (insertAt < 0) {
        list.push_back(item);
        return;
    }
    const int at = std::clamp(selfSeen ? insertAt - 1 : insertAt, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + at, item);
}
