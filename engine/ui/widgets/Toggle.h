#pragma once
// An on/off switch. A click flips it while interactable; in a group whose switch-off is not allowed
// a click on the toggle that is on does nothing. The graphic (the check mark) is enabled while on.
// Template properties: "isOn", "group" (path of the ToggleGroup's object), "graphic".
#include "engine/scene/Handle.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // Notifies the listeners when the value changes; turning on turns the group's others off.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Handle<ToggleGroup> Group() const { return group; }
    void SetGroup(ToggleGroup* newGroup);
    Handle<Graphic> CheckGraphic() const { return graphic; }
    void SetGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Deserialize(const Properties& properties) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn = false;
    Handle<ToggleGroup> group;
    Handle<Graphic> graphic;
};

}  // namespace engine
