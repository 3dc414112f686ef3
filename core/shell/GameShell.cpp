/*
 * Install keeps a live first root; Current casts the handle's component across to GameShell at
 * each call, since the two types are unrelated.
 */
#include "core/shell/GameShell.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace {

engine::Handle<engine::Component>& Root()
{
    static engine::Handle<engine::Component> root;
    return root;
}

}  // namespace

GameShell* GameShell::Current()
{
    return dynamic_cast<GameShell*>(Root().Get());
}

void GameShell::Install(engine::Component& root)
{
    if (Current()) return;
    if (dynamic_cast<GameShell*>(&root)) Root() = &root;
}
