/*
 * SetData fills an item and binds its click, RefreshSelected moves the mark without rebinding, and
 * OnDisable unbinds, so an item that was inactive needs SetData again before it reacts to clicks.
 */
#include "screens/account/UIHeadItem.h"

#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "screens/account/AvatarImage.h"

void UIHeadItem::Deserialize(const engine::Properties& properties)
{
    properties.Read("btn", btn);
    properties.Read("head", head);
    properties.Read("selected", selected);
}

void UIHeadItem::SetData(int place, const std::string& avatar, int current, std::function<void(int)> handler)
{
    // Set before RefreshSelected, which compares against it.
    headIdx = place;
    if (engine::Button* button = btn.Get()) {
        // Drops the earlier binding first; otherwise a second SetData would make one click run the
        // handler twice.
        button->onClick.RemoveListener(clickListener);
        clickListener = button->onClick.AddListener(this, [this] {
            if (action) action(headIdx);
        });
    }
    if (engine::Image* picture = head.Get()) AvatarImage::Draw(*picture, avatar);
    action = std::move(handler);
    RefreshSelected(current);
}

void UIHeadItem::RefreshSelected(int place)
{
    if (engine::SceneObject* mark = selected.Get()) mark->SetActive(place == headIdx);
}

void UIHeadItem::OnDisable()
{
    if (engine::Button* button = btn.Get()) button->onClick.RemoveListener(clickListener);
    clickListener = 0;
}
