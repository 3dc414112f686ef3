#pragma once
// Small authored rows for the hero and boss tests, loaded into fresh singletons with empty
// preferences. Each row builder gives every field its column needs; overrides replace fields by key.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/LogCapture.h"

class GameControl;

namespace ContentTables {

nlohmann::json HeroRow(int id, int star, const std::string& skill, int eventType, nlohmann::json overrides = {});
nlohmann::json BossRow(int id, int level, const std::string& skill, float raiseScoreRate = 1.0f);
nlohmann::json CampRow(int id, int heroMaxCount);
nlohmann::json DifficultyRow(int id, float baseRation, float cityDefenseLv);
nlohmann::json WeaponRow(int id, int price, int eventType = 1);
nlohmann::json TextRow(int id, const std::string& text);
nlohmann::json LevelBossRow(int id, int level, int bigRound, const std::string& weight);
nlohmann::json LevelHeroRow(int id, const std::string& weight);
nlohmann::json GuideSetUpRow(int id, int type, int level, int round, int boss, int blood);

// Starts from fresh singletons and loads the tables by key ("tbhero" -> JSON array); every other
// table loads empty.
void Load(const std::map<std::string, std::vector<nlohmann::json>>& tables);

}  // namespace ContentTables

// Fresh singletons, empty preferences, and the events that the roster and the bosses push, in order.
class ContentTest : public testing::Test {
protected:
    ContentTest();
    ~ContentTest() override;

    // The run's tutorial set-ups, made from the loaded guide set-up rows of these ids.
    void UseGuideSetUps(std::initializer_list<int32_t> ids);
    // A new fight in progress (the one before it ends), and its end.
    GameControl* StartFight();
    void EndFight();

    struct Pushed {
        std::string event;
        int32_t id = 0;  // the table id or card id carried, when there is one
    };
    std::vector<Pushed> pushed;
    std::vector<std::string> standInCalls;
    LogCapture log;

private:
    struct Listener;
    Listener* listener = nullptr;
};
