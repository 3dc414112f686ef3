/*
 * Fills one tab button and keeps its highlight in step with the selected index.
 */
#include "screens/lobby/main/UIMainPanelButton.h"

#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

void UIMainPanelButton::Deserialize(const engine::Properties& properties)
{
    properties.Read("button", button);
    properties.Read("buttonName", buttonName);
    properties.Read("selectedObj", selectedObj);
}

void UIMainPanelButton::SetData(int idx, const std::string& btnName, int defaultSelectedIdx,
                                std::function<void()> action)
{
    buttonIdx = idx;
    if (engine::Text* label = buttonName.Get()) label->SetText(btnName);
    // Needs buttonIdx set first, because the highlight is on only when the two indices match.
    SetSelectedObj(defaultSelectedIdx);
    clickAction = std::move(action);
    engine::Button* b = button.Get();
    if (b && !b->onClick.HasListener(clickListener))
        clickListener = b->onClick.AddListener(this, [this] {
            // Reads clickAction at click time, which is why replacing that member is enough to
            // change what the hooked button does.
            if (clickAction) clickAction();
        });
}

void UIMainPanelButton::SetSelectedObj(int idx)
{
    if (engine::SceneObject* highlight = selectedObj.Get()) highlight->SetActive(idx == buttonIdx);
}
