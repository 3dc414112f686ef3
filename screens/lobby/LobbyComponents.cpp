#include "screens/lobby/LobbyComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "screens/lobby/UIEnterGamePanel.h"
#include "screens/lobby/UIMainPanel.h"
#include "screens/lobby/book/BookComponents.h"
#include "screens/lobby/draw/DrawComponents.h"
#include "screens/lobby/guide/GuideComponents.h"
#include "screens/lobby/mail/MailComponents.h"

void RegisterLobbyComponents()
{
    if (!engine::IsComponentRegistered("UIEnterGamePanel"))
        engine::RegisterComponent<UIEnterGamePanel>("UIEnterGamePanel");
    if (!engine::IsComponentRegistered("UIMainPanel")) engine::RegisterComponent<UIMainPanel>("UIMainPanel");
    RegisterBookComponents();
    RegisterDrawComponents();
    RegisterGuideComponents();
    RegisterMailComponents();
}
