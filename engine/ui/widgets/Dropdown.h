#pragma once
// A choice among text options. A click opens the list: a copy of the template object (kept
// inactive in the dropdown) moved to the top of its canvas, with one copy of the item object per
// option, and a clear blocker behind it that closes the list when pressed. Choosing an item sets
// the value and closes the list. The caption shows the chosen option's text.
// Template properties: "options" (texts), "value", "captionText", "template", "item".
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/UiEvent.h"

namespace engine {

class SceneObject;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    UiEvent<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    // Empties the list; the value goes to 0 without notifying.
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);

    int Value() const { return value; }
    // Clamped to the options; listeners hear of changes only.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();

    void SetCaptionText(Text* caption);
    // The list object (inactive) and the item object inside it.
    void SetTemplate(SceneObject* listTemplate, SceneObject* item);

    bool IsExpanded() const;
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& data) override;
    // An item of the open list was chosen.
    void Choose(int index);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Deserialize(const Properties& properties) override;

private:
    void Set(int v, bool notify);

    std::vector<std::string> options;
    int value = 0;
    Handle<Text> captionText;
    Handle<SceneObject> listTemplate;
    Handle<SceneObject> itemTemplate;
    Handle<SceneObject> list;
    Handle<SceneObject> blocker;
};

}  // namespace engine
