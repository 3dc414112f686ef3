#pragma once
// At most one toggle of the group is on. Without allowSwitchOff one is always on: the group turns
// its first toggle on when none is, and the toggle that is on cannot be clicked off.
// Template property: "allowSwitchOff".
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff = on; }

    bool AnyTogglesOn() const;
    // The toggles that are on, in registration order.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns the first registered toggle on when none is and switch-off is not allowed.
    void EnsureValidState();

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Called by a toggle turning on: the others go off (notified).
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);

protected:
    void Start() override;
    void Deserialize(const Properties& properties) override;

private:
    std::vector<Toggle*> Live() const;

    bool allowSwitchOff = false;
    std::vector<Handle<Toggle>> toggles;
};

}  // namespace engine
