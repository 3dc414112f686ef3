#include "ui/panels/UiComponents.h"

#include <string_view>

#include "engine/scene/ComponentRegistry.h"
#include "ui/dialogs/MessageTips.h"

namespace {

template <class T>
void Register(std::string_view name)
{
    if (!engine::IsComponentRegistered(name)) engine::RegisterComponent<T>(std::string(name));
}

}  // namespace

void RegisterUiComponents()
{
    Register<MessageTips>("MessageTips");
}
