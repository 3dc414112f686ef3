/*
 * Keeps a list of options with one chosen index, and builds the open list from a template each
 * time it is shown. Show puts a full-size blocker and a copy of the template under the topmost
 * ancestor, then adds one clickable entry per option. A click on an entry comes back through
 * Choose, and one on the blocker through Hide. Value changes go through Set, except for the reset
 * in ClearOptions and the raw read in Deserialize, which Awake puts in range.
 */
#include "engine/ui/widgets/Dropdown.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Toggle.h"

namespace engine {

namespace {

// One entry of an open list: a click chooses it.
class DropdownItem : public Component, public IPointerClickHandler {
public:
    // A handle and not a pointer, as the entry lives outside the dropdown's own subtree and has to
    // check that its owner still exists.
    Handle<Dropdown> owner;
    int index = 0;
    void OnPointerClick(PointerEventData& data) override
    {
        if (data.button != PointerButton::Left) return;
        if (Dropdown* d = owner.Get()) d->Choose(index);
    }
};

// Closes the list when the player presses anywhere outside it.
class DropdownBlocker : public Component, public IPointerClickHandler {
public:
    Handle<Dropdown> owner;
    void OnPointerClick(PointerEventData&) override
    {
        if (Dropdown* d = owner.Get()) d->Hide();
    }
};

// The names from below `ancestor` down to `obj`, for finding the same object in a copy.
std::string PathBelow(const SceneObject& ancestor, const SceneObject& obj)
{
    std::string path;
    for (const SceneObject* o = &obj; o && o != &ancestor; o = o->Parent()) {
        path = path.empty() ? o->Name() : o->Name() + "/" + path;
    }
    return path;
}

SceneObject* TopOf(SceneObject& obj)
{
    SceneObject* top = &obj;
    while (top->Parent()) top = top->Parent();
    return top;
}

}  // namespace

void Dropdown::Awake()
{
    if (SceneObject* t = listTemplate.Get()) t->SetActive(false);
    // Brings the starting value into range and fills the caption, without telling listeners.
    Set(value, false);
}

void Dropdown::ClearOptions()
{
    options.clear();
    value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    options.insert(options.end(), texts.begin(), texts.end());
    RefreshShownValue();
}

void Dropdown::SetValue(int v)
{
    Set(v, true);
}

void Dropdown::SetValueWithoutNotify(int v)
{
    Set(v, false);
}

void Dropdown::Set(int v, bool notify)
{
    // With 3 options, 7 becomes 2 and -1 becomes 0. The empty list is handled apart because
    // std::clamp needs an upper bound that is not below the lower one.
    const int clamped = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    const bool changed = clamped != value;
    value = clamped;
    // The caption is refreshed even when the value stays the same, and before listeners run, so
    // they see it up to date.
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Dropdown::RefreshShownValue()
{
    if (Text* caption = captionText.Get()) {
        // The range check also covers an empty list, where value is 0 but there is no text to
        // show.
        caption->SetText(value >= 0 && value < static_cast<int>(options.size()) ? options[value] : std::string());
    }
}

void Dropdown::SetCaptionText(Text* caption)
{
    captionText = caption;
    RefreshShownValue();
}

void Dropdown::SetTemplate(SceneObject* t, SceneObject* item)
{
    listTemplate = t;
    itemTemplate = item;
    if (t) t->SetActive(false);
}

bool Dropdown::IsExpanded() const
{
    return static_cast<bool>(list);
}

void Dropdown::Show()
{
    if (list || !IsInteractable()) return;
    SceneObject* templ = listTemplate.Get();
    SceneObject* item = itemTemplate.Get();
    // The item has to lie strictly below the template, or there would be no path by which to find
    // it in the copy.
    if (!templ || !item || !item->IsChildOf(*templ) || item == templ) {
        Log::Warning("Dropdown: no list template with an item inside it", &Object());
        return;
    }
    const std::string itemPath = PathBelow(*templ, *item);
    SceneObject* top = TopOf(Object());

    // The blocker is made before the list is moved under the same parent, which puts the list in
    // front of it.
    SceneObject* block = SceneObject::Create("Blocker", top);
    RectTransform& br = block->Rect();
    // Anchors from corner to corner with a zero size delta make the blocker cover its whole
    // parent.
    br.SetAnchorMin({0.f, 0.f});
    br.SetAnchorMax({1.f, 1.f});
    br.SetSizeDelta({0.f, 0.f});
    br.SetAnchoredPosition({0.f, 0.f});
    block->AddComponent<Image>()->SetColor(Color::Clear());
    block->AddComponent<DropdownBlocker>()->owner = this;
    blocker = block;

    SceneObject* copy = Instantiate(*templ, templ->Parent());
    copy->SetName("Dropdown List");
    copy->SetParent(top, true);
    copy->SetActive(true);
    // Stored before the item is looked up, so that Hide can remove both the list and the blocker
    // if the lookup fails.
    list = copy;

    SceneObject* itemCopy = copy->Find(itemPath);
    if (!itemCopy) {
        Hide();
        return;
    }
    SceneObject* itemParent = itemCopy->Parent();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        SceneObject* entry = Instantiate(*itemCopy, itemParent);
        entry->SetName("Item " + std::to_string(i) + ": " + options[i]);
        entry->SetActive(true);
        if (Text* label = entry->GetComponentInChildren<Text>(true)) label->SetText(options[i]);
        // Marks the current choice without notifying, since building the list is not a choice by
        // the player.
        if (Toggle* toggle = entry->GetComponentInChildren<Toggle>(true)) toggle->SetIsOnWithoutNotify(i == value);
        auto* chooser = entry->AddComponent<DropdownItem>();
        chooser->owner = this;
        chooser->index = i;
    }
    // The copied item is the pattern for all the entries, so it goes only after the loop. With no
    // options the list is left without entries.
    Destroy(itemCopy);
}

void Dropdown::Hide()
{
    Destroy(list.Get());
    Destroy(blocker.Get());
    // The handles are cleared at once, so IsExpanded is false as soon as Hide returns.
    list.Reset();
    blocker.Reset();
}

void Dropdown::Choose(int index)
{
    // The list closes first, so listeners of the new value find the dropdown closed and may open
    // it again.
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& data)
{
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    if (list) {
        Hide();
    } else {
        Show();
    }
}

// The list and blocker hang under the topmost object, so they would stay on screen if the dropdown
// went away without hiding them.
void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnDestroy()
{
    Hide();
}

void Dropdown::Deserialize(const Properties& properties)
{
    Selectable::Deserialize(properties);
    properties.Read("captionText", captionText);
    properties.Read("template", listTemplate);
    properties.Read("item", itemTemplate);
    properties.Read("options", options);
    properties.Read("value", value);
}

}  // namespace engine
