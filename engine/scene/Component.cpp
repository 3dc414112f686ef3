/*
 * Ties a component to the scene hosting it: SetEnabled hands its change to SceneAccess, which
 * brings the hooks in line, and the routine calls pass to the scheduler of the owner's scene.
 * Without an owner, SetEnabled only stores the flag and the routine calls start or stop nothing.
 */
#include "engine/scene/Component.h"

#include <typeindex>

#include "engine/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayoutNotice.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneInternal.h"

namespace engine {

Component::~Component() = default;

std::string_view Component::TypeName() const
{
    // typeid on a polymorphic object gives the derived type, which is the registry's key.
    return RegisteredName(typeid(*this));
}

void Component::SetEnabled(bool on)
{
    if (enabled == on) return;
    enabled = on;
    if (owner && !destroyed) {
        NoticeLayoutChange(*owner);
        SceneAccess::Sync(*this);
    }
}

bool Component::IsActiveAndEnabled() const
{
    // Answers from the hooks already sent, so an enabled component under an inactive object
    // reports false.
    return !destroyed && enableSent;
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name)
{
    if (!routine.Valid()) return {};
    if (destroyed || !owner || !owner->ActiveInHierarchy()) {
        Log::Warning("routine \"" + name + "\" not started: " + (owner ? owner->Path() : std::string("?")) +
                         " is inactive or destroyed",
                     owner);
        return {};
    }
    return owner->scene->Routines().Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(RoutineHandle handle)
{
    if (owner) owner->scene->Routines().Stop(handle);
}

void Component::StopRoutines(std::string_view name)
{
    if (owner) owner->scene->Routines().StopNamed(*this, name);
}

void Component::StopAllRoutines()
{
    if (owner) owner->scene->Routines().StopAll(*this);
}

}  // namespace engine
