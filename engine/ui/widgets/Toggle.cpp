/*
 * Keeps an on/off state in step with its check graphic, its group and its listeners. Clicks and
 * code calls meet in Set, which stores the state, shows it, lets the group turn the others off and
 * then notifies. Membership of the group follows the enabled state.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/scene/Properties.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

void Toggle::Awake()
{
    ShowGraphic();
}

void Toggle::OnEnable()
{
    if (ToggleGroup* g = group.Get()) g->RegisterToggle(*this);
    ShowGraphic();
}

void Toggle::OnDisable()
{
    Selectable::OnDisable();
    if (ToggleGroup* g = group.Get()) g->UnregisterToggle(*this);
}

void Toggle::OnDestroy()
{
    if (ToggleGroup* g = group.Get()) g->UnregisterToggle(*this);
}

void Toggle::SetGroup(ToggleGroup* newGroup)
{
    if (ToggleGroup* old = group.Get()) old->UnregisterToggle(*this);
    group = newGroup;
    // An inactive toggle is not registered here; OnEnable does that later.
    if (newGroup && IsActiveAndEnabled()) {
        newGroup->RegisterToggle(*this);
        if (isOn) newGroup->NotifyToggleOn(*this);
    }
}

void Toggle::SetGraphic(Graphic* g)
{
    graphic = g;
    ShowGraphic();
}

void Toggle::SetIsOn(bool on)
{
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    Set(on, false);
}

void Toggle::Set(bool on, bool notify)
{
    // Stops repeated events when the state is already as asked.
    if (on == isOn) return;
    isOn = on;
    ShowGraphic();
    if (on) {
        // Runs before this toggle's own event, so the others report off first. Their Set(false)
        // does not call the group back, so this cannot recurse.
        if (ToggleGroup* g = group.Get(); g && IsActiveAndEnabled()) g->NotifyToggleOn(*this, notify);
    }
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic()
{
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

void Toggle::OnPointerClick(PointerEventData& data)
{
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    if (isOn) {
        if (ToggleGroup* g = group.Get(); g && !g->AllowSwitchOff() && IsActiveAndEnabled()) return;
    }
    SetIsOn(!isOn);
}

void Toggle::Deserialize(const Properties& properties)
{
    Selectable::Deserialize(properties);
    properties.Read("isOn", isOn);
    properties.Read("group", group);
    properties.Read("graphic", graphic);
}

}  // namespace engine
