/*
 * Moves a named state along transitions that triggers ask for. Play sets the state directly, while
 * SetTrigger queues a name in pending. Both then run Apply, as does AddTransition, because a new
 * state, trigger or transition can each make a waiting trigger usable. Apply takes a trigger out
 * of pending only when a transition uses it, so the others wait for a later call.
 */
#include "engine/ui/widgets/Animator.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/scene/Properties.h"

namespace engine {

void Animator::Play(std::string_view stateName)
{
    if (state == stateName) return;
    state = std::string(stateName);
    onStateChanged.Invoke(state);
    Apply();
}

void Animator::SetTrigger(std::string_view trigger)
{
    if (!IsTriggerSet(trigger)) pending.emplace_back(trigger);
    Apply();
}

void Animator::ResetTrigger(std::string_view trigger)
{
    std::erase_if(pending, [trigger](const std::string& t) { return t == trigger; });
}

bool Animator::IsTriggerSet(std::string_view trigger) const
{
    return std::find(pending.begin(), pending.end(), trigger) != pending.end();
}

void Animator::AddTransition(std::string trigger, std::string from, std::string to)
{
    transitions.push_back({std::move(trigger), std::move(from), std::move(to)});
    Apply();
}

// Pending triggers are tried oldest first, and for each one the first matching transition wins.
// After a move the scan starts again from the oldest, since the new state may suit a trigger that
// was passed over before.
void Animator::Apply()
{
    // Each trigger is used once; a bound keeps a ring of transitions from looping for ever.
    for (int guard = 0; guard < 64 && !pending.empty(); ++guard) {
        bool moved = false;
        for (size_t i = 0; i < pending.size() && !moved; ++i) {
            for (const Transition& t : transitions) {
                if (t.trigger != pending[i] || (t.from != "*" && t.from != state)) continue;
                pending.erase(pending.begin() + static_cast<long>(i));
                // Compared before the assignment, so a transition back to the current state uses
                // up its trigger without notifying.
                const bool changed = state != t.to;
                state = t.to;
                if (changed) onStateChanged.Invoke(state);
                moved = true;
                break;
            }
        }
        if (!moved) return;
    }
}

void Animator::Deserialize(const Properties& properties)
{
    properties.Read("state", state);
    std::vector<std::string> list;
    if (properties.Read("transitions", list)) {
        for (const std::string& entry : list) {
            // "trigger:from:to"
            const size_t a = entry.find(':');
            // "go:Idle:Run" gives a = 2 and b = 7, so from is the 4 characters at 3. A further
            // colon would stay in the last part.
            const size_t b = a == std::string::npos ? a : entry.find(':', a + 1);
            if (b == std::string::npos) {
                Log::Warning(properties.Where() + ": a transition is \"trigger:from:to\", not \"" + entry + "\"");
                continue;
            }
            transitions.push_back({entry.substr(0, a), entry.substr(a + 1, b - a - 1), entry.substr(b + 1)});
        }
    }
}

}  // namespace engine
