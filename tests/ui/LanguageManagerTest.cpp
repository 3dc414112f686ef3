/*
 * Runs the language manager on a one-row text table and checks the text it returns, the preference
 * it stores and the listeners it calls. The order in SetUp matters: singletons and preferences are
 * wiped, the table loader is replaced, the tables are loaded, and then the manager starts. The
 * tests share the manager pointer and the process-wide preferences, so the wipe keeps one test's
 * language out of the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "config/DataManager.h"
#include "core/singleton/SingletonReset.h"
#include "engine/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "ui/language/LanguageManager.h"

namespace {

// The four texts differ from one another, so a read from the wrong column fails the comparison.
const std::string kTexts = R"([{"id": 1, "us": "OK", "cn": "确定", "tw": "確定", "jp": "はい"}])";

class TextLabel : public engine::Component {};

class LanguageManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSingletonsForTests();
        engine::Preferences::DeleteAll();
        Table::DataManager& tables = Table::DataManager::Instance();
        // The loader answers at once, inside the call, with a pointer to a local string that is
        // gone once done returns. Tables other than tblanguage get an empty array.
        tables.SetTextLoader([](const std::string& fileName, std::function<void(const std::string*)> done) {
            const std::string text = fileName == "tblanguage" ? kTexts : "[]";
            done(&text);
        });
        tables.Init();
        tables.InitTable();
        language = &LanguageManager::Instance();
        language->Init();
    }
    void TearDown() override { ResetSingletonsForTests(); }

    engine::Scene scene;
    LanguageManager* language = nullptr;
};

TEST_F(LanguageManagerTest, TextsComeFromTheColumnOfTheCurrentLanguage)
{
    EXPECT_EQ(language->CurLang(), GameLanguage::CN);
    EXPECT_EQ(language->GetText(1), "确定");
    // The value 9 names no language and falls back to the cn text. It follows US, so a manager
    // that merely kept the previous language would return OK and fail.
    const std::vector<std::pair<GameLanguage, std::string>> cases = {{GameLanguage::JP, "はい"},
                                                                     {GameLanguage::CN_TW, "確定"},
                                                                     {GameLanguage::US, "OK"},
                                                                     {static_cast<GameLanguage>(9), "确定"},
                                                                     {GameLanguage::CN, "确定"}};
    for (const auto& [lang, text] : cases) {
        language->ChangeLanguage(lang);
        EXPECT_EQ(language->GetText(1), text) << static_cast<int>(lang);
    }
}

TEST_F(LanguageManagerTest, AnUnknownIdGivesEmptyTextAndAnError)
{
    LogCapture log;
    EXPECT_EQ(language->GetText(404), "");
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(LanguageManagerTest, QuitStoresTheLanguageNumber)
{
    // Dispose writes the current language, CN, as 0; the default of -1 would show that nothing was
    // stored. Afterwards id 1 behaves like an unknown id.
    language->Dispose();
    EXPECT_EQ(engine::Preferences::GetInt("GameLanguage", -1), 0);
    LogCapture log;
    EXPECT_EQ(language->GetText(1), "");
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(LanguageManagerTest, AChangeNotifiesLiveListenersOnly)
{
    engine::SceneObject* kept = engine::SceneObject::Create("Kept");
    engine::SceneObject* gone = engine::SceneObject::Create("Gone");
    std::vector<std::string> refreshed;
    language->AddChangeLanguageCallback(kept->AddComponent<TextLabel>(), [&] { refreshed.push_back("kept"); });
    // The component passed in ties the callback to its owner's life: once the owner is destroyed,
    // the callback is skipped.
    language->AddChangeLanguageCallback(gone->AddComponent<TextLabel>(), [&] { refreshed.push_back("gone"); });
    engine::Destroy(gone);

    language->ChangeLanguage(GameLanguage::US);
    EXPECT_EQ(refreshed, std::vector<std::string>{"kept"});
    // The change itself stores the number, without waiting for Dispose.
    EXPECT_EQ(engine::Preferences::GetInt("GameLanguage", -1), 3);
    // Choosing the language already in use notifies nobody, so the count stays at 1.
    language->ChangeLanguage(GameLanguage::US);
    EXPECT_EQ(refreshed.size(), 1u);
}

TEST_F(LanguageManagerTest, AListenerDestroyedByAnEarlierRefreshIsNotCalled)
{
    engine::SceneObject* first = engine::SceneObject::Create("First");
    engine::SceneObject* second = engine::SceneObject::Create("Second");
    std::vector<std::string> refreshed;
    language->AddChangeLanguageCallback(first->AddComponent<TextLabel>(), [&] {
        refreshed.push_back("first");
        // This destroys the second owner while the notification is under way, so the manager has
        // to test an owner just before its call and not once at the start.
        engine::Destroy(second);
    });
    language->AddChangeLanguageCallback(second->AddComponent<TextLabel>(), [&] { refreshed.push_back("second"); });
    language->ChangeLanguage(GameLanguage::JP);
    EXPECT_EQ(refreshed, std::vector<std::string>{"first"});
}

TEST_F(LanguageManagerTest, TheDefaultLanguageIsTheStoredOneElseTheSystems)
{
    const char* saved = std::getenv("LC_ALL");
    // The value is copied because a later setenv may invalidate the pointer from getenv.
    const std::string savedValue = saved ? saved : "";
    const std::vector<std::pair<std::string, GameLanguage>> cases = {{"zh_CN.UTF-8", GameLanguage::CN},
                                                                     {"zh_TW.UTF-8", GameLanguage::CN_TW},
                                                                     {"ja_JP.UTF-8", GameLanguage::JP},
                                                                     {"de_DE.UTF-8", GameLanguage::US}};
    for (const auto& [locale, expected] : cases) {
        // The call below stores what it finds, so without this the first locale's answer would be
        // returned for the later ones.
        engine::Preferences::DeleteKey("GameLanguage");
        ::setenv("LC_ALL", locale.c_str(), 1);
        EXPECT_EQ(language->GetDefaultLanguage(), expected) << locale;
        EXPECT_EQ(engine::Preferences::GetInt("GameLanguage", -1), static_cast<int>(expected)) << locale;
    }
    // The stored 2 means JP and wins over the German locale, which alone would give US.
    engine::Preferences::SetInt("GameLanguage", 2);
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(language->GetDefaultLanguage(), GameLanguage::JP);
    // The environment belongs to the whole process, and an unset variable is not the same as an
    // empty one.
    if (saved)
        ::setenv("LC_ALL", savedValue.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
}

}  // namespace
