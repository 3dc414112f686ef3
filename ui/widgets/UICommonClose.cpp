/*
 * Binds the close action to the button on enabling and takes it off on disabling, with the
 * listener number telling whether it is bound.
 */
#include "ui/widgets/UICommonClose.h"

#include "engine/scene/Properties.h"
#include "engine/ui/widgets/Button.h"
#include "ui/panels/UIBase.h"

void UICommonClose::Deserialize(const engine::Properties& properties)
{
    properties.Read("closeButton", closeButton);
    properties.Read("root", root);
}

void UICommonClose::OnEnable()
{
    engine::Button* button = closeButton.Get();
    if (!button || listener) return;
    listener = button->onClick.AddListener(this, [this] { OnClose(); });
}

void UICommonClose::OnDisable()
{
    if (engine::Button* button = closeButton.Get()) button->onClick.RemoveListener(listener);
    // Zero means unbound, which lets the next OnEnable bind again.
    listener = 0;
}

void UICommonClose::OnClose()
{
    engine::SceneObject* panelObject = root.Get();
    // A missing root, or one without a panel, makes the click do nothing.
    if (UIBase* panel = panelObject ? panelObject->GetComponent<UIBase>() : nullptr) panel->CloseUI(true);
}
