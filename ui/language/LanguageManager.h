#pragma once
// The current language and the lookup of texts in the language table. The language stays CN for the
// whole process unless ChangeLanguage is called; "GameLanguage" in the preferences keeps its number.
//
// Components that show localised texts add a refresh to the change notification, bound to
// themselves: a listener that has been destroyed is never called and is dropped.
#include <functional>
#include <string>
#include <vector>

#include "core/settings/GameLanguage.h"
#include "core/singleton/Singleton.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Table {
class TbLanguage;
}

class LanguageManager : public Singleton<LanguageManager> {
public:
    static constexpr const char* PrefKey = "GameLanguage";

    // Takes the loaded language table.
    void Init() override;
    // Drops the listeners and the table, then stores CurLang under "GameLanguage".
    void Dispose() override;

    GameLanguage CurLang() const { return curLang; }
    // The text of the id in the current language's column (Cn for CN and any value outside the enum);
    // empty, with an error line, for an id the table lacks or before the table is loaded.
    std::string GetText(int id) const;

    void AddChangeLanguageCallback(engine::Handle<engine::Component> listener, std::function<void()> refresh);
    // Sets another language, stores it and notifies the live listeners; the same language does nothing.
    void ChangeLanguage(GameLanguage language);
    // The stored language when there is one (0 or more), else the system's (and stores that).
    GameLanguage GetDefaultLanguage();

private:
    struct Listener {
        engine::Handle<engine::Component> owner;
        std::function<void()> refresh;
    };

    GameLanguage curLang = GameLanguage::CN;
    std::vector<Listener> changeLanguageCallback;
    const Table::TbLanguage* tbLanguage = nullptr;
};
