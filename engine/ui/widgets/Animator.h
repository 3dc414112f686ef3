#pragma once
// Stand-in for an animation state machine: a named current state and triggers that move it along
// transitions ("trigger", "from", "to"; from "*" is any state). A trigger with no transition from
// the current state stays set until one applies or it is reset. No clips play: game code watches
// the state (onStateChanged) and animates by itself.
// Template properties: "state" (the first state), "transitions" (["trigger:from:to", ...]).
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/widgets/UiEvent.h"

namespace engine {

class Animator : public Component {
public:
    struct Transition {
        std::string trigger;
        std::string from;
        std::string to;
    };

    UiEvent<std::string> onStateChanged;

    const std::string& CurrentState() const { return state; }
    bool IsInState(std::string_view name) const { return state == name; }
    // Goes to the state at once (notifying when it changes).
    void Play(std::string_view stateName);
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;
    void AddTransition(std::string trigger, std::string from, std::string to);

protected:
    void Deserialize(const Properties& properties) override;

private:
    void Apply();

    std::string state;
    std::vector<std::string> pending;
    std::vector<Transition> transitions;
};

}  // namespace engine
