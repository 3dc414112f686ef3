/*
 * Holds handles to its toggles and keeps at most one on by switching the others off through
 * Toggle::Set. Queries and changes work on the list from Live, a fresh copy, so listeners that
 * register or unregister toggles do not disturb a running loop.
 */
#include "engine/ui/widgets/ToggleGroup.h"

#include <algorithm>

#include "engine/scene/Properties.h"
#include "engine/ui/widgets/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Live() const
{
    std::vector<Toggle*> live;
    for (const Handle<Toggle>& h : toggles) {
        Toggle* t = h.Get();
        // Skips toggles that are destroyed, inactive or now assigned to another group.
        if (t && t->IsActiveAndEnabled() && t->Group().Get() == this) live.push_back(t);
    }
    return live;
}

void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    Handle<Toggle> h(&toggle);
    std::erase_if(toggles, [](const Handle<Toggle>& t) { return !t; });
    // Registering twice keeps the first position, which matters because EnsureValidState favours
    // the earliest toggle.
    if (std::find(toggles.begin(), toggles.end(), h) == toggles.end()) toggles.push_back(h);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle)
{
    Handle<Toggle> h(&toggle);
    std::erase_if(toggles, [&h](const Handle<Toggle>& t) { return !t || t == h; });
}

bool ToggleGroup::AnyTogglesOn() const
{
    for (Toggle* t : Live())
        if (t->IsOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    for (Toggle* t : Live())
        if (t->IsOn()) on.push_back(t);
    return on;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback)
{
    for (Toggle* t : Live()) {
        if (t == &toggle || !t->IsOn()) continue;
        t->Set(false, sendCallback);
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    const bool old = allowSwitchOff;
    // Callbacks that run during the loop see switch-off as allowed; the former setting returns
    // afterwards.
    allowSwitchOff = true;
    for (Toggle* t : Live()) t->Set(false, sendCallback);
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState()
{
    const std::vector<Toggle*> live = Live();
    if (!allowSwitchOff && !live.empty() && !AnyTogglesOn()) live.front()->SetIsOn(true);
    // Read again after the step above. If A, B and C are all on, A stays on and B and C go off,
    // with events.
    const std::vector<Toggle*> on = ActiveToggles();
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::Start()
{
    EnsureValidState();
}

void ToggleGroup::Deserialize(const Properties& properties)
{
    properties.Read("allowSwitchOff", allowSwitchOff);
}

}  // namespace engine
