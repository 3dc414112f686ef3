/*
 * Hands the mail screens' component types to the engine's registry, each tied to one template
 * name.
 */
#include "screens/lobby/mail/MailComponents.h"

#include <string_view>

#include "engine/scene/ComponentRegistry.h"
#include "screens/lobby/mail/UIEmailDetailPanel.h"
#include "screens/lobby/mail/UIEmailEditView.h"
#include "screens/lobby/mail/UIEmailItem.h"
#include "screens/lobby/mail/UIEmailPanel.h"
#include "screens/lobby/mail/UIEmailReceiveView.h"
#include "screens/lobby/mail/UIEmailSendView.h"

namespace {

template <class T>
void Register(std::string_view name)
{
    // Asks the registry first, so a name that is already taken keeps its type and a repeated call
    // of RegisterMailComponents adds nothing.
    if (!engine::IsComponentRegistered(name)) engine::RegisterComponent<T>(std::string(name));
}

}  // namespace

void RegisterMailComponents()
{
    Register<UIEmailPanel>("UIEmailPanel");
    Register<UIEmailReceiveView>("UIEmailReceiveView");
    Register<UIEmailSendView>("UIEmailSendView");
    Register<UIEmailItem>("UIEmailItem");
    Register<UIEmailEditView>("UIEmailEditView");
    Register<UIEmailDetailPanel>("UIEmailDetailPanel");
}
