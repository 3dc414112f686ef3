#include "ui/panels/UiComponents.h"

#include <string_view>

#include "engine/scene/ComponentRegistry.h"
#include "ui/coins/CoinbarEffect.h"
#include "ui/coins/CoinbarPileEffect.h"
#include "ui/coins/UICoinbarPilePanel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/UIConfirmPanel.h"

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
    Register<UIConfirmPanel>("UIConfirmPanel");
    Register<UICoinbarPilePanel>("UICoinbarPilePanel");
    Register<CoinbarPileEffect>("CoinbarPileEffect");
    Register<CoinbarEffect>("CoinbarEffect");
}
