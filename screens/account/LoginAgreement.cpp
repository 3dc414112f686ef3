/*
 * Picks the configured address for a link id and opens it in the browser. Unknown ids are ignored
 * silently, while a known id with an empty address logs a warning.
 */
#include "screens/account/LoginAgreement.h"

#include "core/log/RyxDebug.h"
#include "core/settings/Global.h"
#include "engine/ui/Browser.h"

namespace LoginAgreement {

void OpenLink(int id)
{
    const GameSettings& settings = Global::Settings();
    const std::string* url = id == 1 ? &settings.userAgreementUrl : id == 2 ? &settings.privacyPolicyUrl : nullptr;
    if (!url) return;
    if (url->empty()) {
        RyxDebug::LogWarning("协议地址未配置: " + std::to_string(id));
        return;
    }
    engine::Browser::OpenUrl(*url);
}

}  // namespace LoginAgreement
