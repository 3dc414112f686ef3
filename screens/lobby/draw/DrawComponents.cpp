/*
 * Registers the three lucky-draw panel types, each under its class name.
 */
#include "screens/lobby/draw/DrawComponents.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "screens/lobby/draw/UILuckyDraw.h"
#include "screens/lobby/draw/UILuckyDrawLock.h"
#include "screens/lobby/draw/UILuckyDrawShow.h"

namespace {

// The check for an existing name makes a repeated call do nothing instead of registering the type
// again.
template <class T>
void Register(const std::string& name)
{
    if (!engine::IsComponentRegistered(name)) engine::RegisterComponent<T>(name);
}

}  // namespace

void RegisterDrawComponents()
{
    Register<UILuckyDraw>("UILuckyDraw");
    Register<UILuckyDrawLock>("UILuckyDrawLock");
    Register<UILuckyDrawShow>("UILuckyDrawShow");
}
