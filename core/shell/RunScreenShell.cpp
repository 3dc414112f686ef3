/*
 * Install overwrites the handle without looking at the previous owner, but an owner that is not
 * also a RunScreenShell leaves it as it was.
 */
#include "core/shell/RunScreenShell.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace {

engine::Handle<engine::Component>& Owner()
{
    static engine::Handle<engine::Component> owner;
    return owner;
}

}  // namespace

RunScreenShell* RunScreenShell::Current()
{
    return dynamic_cast<RunScreenShell*>(Owner().Get());
}

void RunScreenShell::Install(engine::Component& owner)
{
    if (dynamic_cast<RunScreenShell*>(&owner)) Owner() = &owner;
}
