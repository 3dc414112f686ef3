/*
 * Holds one current language and serves texts from that language's column of the table. Init must
 * have taken the table pointer before GetText can find a row. ChangeLanguage stores the new value
 * and then runs the refreshes of the listeners still alive. GetDefaultLanguage only reports a
 * language, stored or taken from the locale; it takes effect when a caller passes it to
 * ChangeLanguage.
 */
#include "ui/language/LanguageManager.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "core/log/RyxDebug.h"
#include "engine/Preferences.h"
// The language table comes from the table loader, by name, as the start-up order has it.
#include "config/DataManager.h"

namespace {

// The system's language from the locale variables: Chinese (simplified or unmarked) gives CN,
// traditional Chinese CN_TW, Japanese JP, anything else US.
GameLanguage SystemLanguage()
{
    std::string_view locale;
    // The first variable that is set and not empty decides: LC_ALL=ja_JP wins over LANG=zh_CN.
    // With none set the locale stays empty and the result is US.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // rfind with position 0 tests the prefix only: "zh_TW.UTF-8" gives CN_TW, "zh_CN.UTF-8" gives
    // CN.
    if (locale.rfind("zh", 0) == 0) {
        const bool traditional =
            locale.find("TW") != std::string_view::npos || locale.find("HK") != std::string_view::npos ||
            locale.find("MO") != std::string_view::npos || locale.find("Hant") != std::string_view::npos;
        return traditional ? GameLanguage::CN_TW : GameLanguage::CN;
    }
    if (locale.rfind("ja", 0) == 0) return GameLanguage::JP;
    return GameLanguage::US;
}

}  // namespace

void LanguageManager::Init()
{
    tbLanguage = Table::DataManager::Instance().GetData<Table::TbLanguage>();
}

void LanguageManager::Dispose()
{
    changeLanguageCallback.clear();
    tbLanguage = nullptr;
    engine::Preferences::SetInt(PrefKey, static_cast<int>(curLang));
}

std::string LanguageManager::GetText(int id) const
{
    const Table::LanguageCfg* row = tbLanguage ? tbLanguage->GetOrDefault(id) : nullptr;
    if (!row) {
        RyxDebug::LogError("LanguageManager: no text of id " + std::to_string(id) +
                           (tbLanguage ? " in TbLanguage" : ": TbLanguage is not loaded"));
        return {};
    }
    switch (curLang) {
        case GameLanguage::CN_TW:
            return row->Tw;
        case GameLanguage::JP:
            return row->Jp;
        case GameLanguage::US:
            return row->Us;
        default:
            return row->Cn;
    }
}

void LanguageManager::AddChangeLanguageCallback(engine::Handle<engine::Component> listener,
                                                std::function<void()> refresh)
{
    // Refusing an empty refresh here lets ChangeLanguage check nothing but the owner before it
    // calls.
    if (!listener || !refresh) return;
    changeLanguageCallback.push_back({listener, std::move(refresh)});
}

void LanguageManager::ChangeLanguage(GameLanguage language)
{
    if (language == curLang) return;
    curLang = language;
    engine::Preferences::SetInt(PrefKey, static_cast<int>(curLang));
    std::erase_if(changeLanguageCallback, [](const Listener& l) { return !l.owner; });
    // A refresh may add listeners or destroy others: walk a copy and check each owner again.
    const std::vector<Listener> listeners = changeLanguageCallback;
    for (const Listener& listener : listeners) {
        if (listener.owner) listener.refresh();
    }
}

GameLanguage LanguageManager::GetDefaultLanguage()
{
    // The fallback of -1 marks "nothing stored", since CN, the lowest accepted number onwards,
    // starts at 0 or more.
    const int stored = engine::Preferences::GetInt(PrefKey, -1);
    if (stored >= 0) return static_cast<GameLanguage>(stored);
    const GameLanguage language = SystemLanguage();
    engine::Preferences::SetInt(PrefKey, static_cast<int>(language));
    return language;
}
