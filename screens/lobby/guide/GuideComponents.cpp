/*
 * Adds the guide's panel and drag view to the component registry under their class names.
 */
#include "screens/lobby/guide/GuideComponents.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "screens/lobby/guide/UIIntroductionDragView.h"
#include "screens/lobby/guide/UIIntroductionPanel.h"

namespace {

// A name already registered is skipped, so its first registration stays in force.
template <class T>
void Register(const std::string& name)
{
    if (!engine::IsComponentRegistered(name)) engine::RegisterComponent<T>(name);
}

}  // namespace

void RegisterGuideComponents()
{
    Register<UIIntroductionPanel>("UIIntroductionPanel");
    Register<UIIntroductionDragView>("UIIntroductionDragView");
}
