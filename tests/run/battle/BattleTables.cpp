/*
 * Supplies the tables and the fixture that the battle tests run on. Load builds row texts in
 * memory and hands them to Table::DataManager through a text loader, so no table files are read.
 * BattleTest wraps this in a full restart: it resets the singletons, initialises the event
 * manager, loads the tables and attaches a listener that counts two events for the tests. That
 * order matters, because the listener registers with the event manager and has to be released
 * before the next reset.
 */
#include "BattleTables.h"

#include <map>

#include <nlohmann/json.hpp>

#include "battle/deck/DeckStorage.h"
#include "config/DataManager.h"
#include "core/events/EventMgr.h"
#include "core/singleton/SingletonReset.h"
#include "engine/Preferences.h"

namespace BattleTables {

std::string StandardCards()
{
    nlohmann::json rows = nlohmann::json::array();
    for (int troop = 1; troop <= 4; ++troop) {
        for (int rank = 1; rank <= 13; ++rank) {
            rows.push_back({{"id", (troop - 1) * 13 + rank}, {"color_type", troop}, {"value", rank}, {"price", 3}});
        }
    }
    return rows.dump();
}

std::string Camps()
{
    nlohmann::json rows = nlohmann::json::array();
    for (int id = 1; id <= 4; ++id) {
        rows.push_back({{"id", id},
                        {"name", "camp"},
                        {"flag", ""},
                        {"pic", ""},
                        {"description", ""},
                        {"play_max_count", 4},
                        {"fold_max_count", 3},
                        {"start_gold", 4},
                        {"hand_cards", 8},
                        {"hero_max_count", 5},
                        {"start_send_card_count", 8},
                        {"type", 1},
                        {"card", id},
                        {"unlock", 1},
                        {"guide", 0}});
    }
    return rows.dump();
}

namespace {
// Two heroes, 7 and 8, that differ in nothing but id and event_type, so a test can tell apart how
// the event type is handled.
std::string Heroes()
{
    nlohmann::json hero = {{"id", 7},
                           {"name", "hero"},
                           {"data", 0},
                           {"compatible", 0},
                           {"magic_des", ""},
                           {"magic_name", ""},
                           {"country", ""},
                           {"skill", "OnSoldier"},
                           {"invalid_skill", ""},
                           {"show_skill", ""},
                           {"buy", 5},
                           {"star", 3},
                           {"weapon", ""},
                           {"skill_name", ""},
                           {"event_type", 4096},
                           {"caowei_xianshi", ""},
                           {"unlock_price", 0},
                           {"hero_talk_type", 0},
                           {"hero_cp_id", ""},
                           {"hero_text", ""}};
    // Copying a json value copies its whole content, so the changes below leave the first hero as
    // it is.
    nlohmann::json quiet = hero;
    quiet["id"] = 8;
    quiet["event_type"] = 2;
    return nlohmann::json::array({hero, quiet}).dump();
}

// Makes rows of an id, a name under nameKey and a description formed as the name plus " des". The
// members in extra are added to each row with the same value.
std::string Named(const char* nameKey, const std::vector<std::pair<int, std::string>>& rows,
                  const std::map<std::string, nlohmann::json>& extra)
{
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, name] : rows) {
        nlohmann::json row = {{"id", id}, {nameKey, name}, {"des", name + " des"}};
        for (const auto& [key, value] : extra) row[key] = value;
        // The value given for color_type is just a marker that the column is wanted. It is
        // replaced by the row's id after the extras are copied, so the row with id 5 gets
        // color_type 5.
        if (row.contains("color_type")) row["color_type"] = id;
        list.push_back(row);
    }
    return list.dump();
}
}  // namespace

void Load(const std::string& cards, const std::map<std::string, std::string>& extra)
{
    std::map<std::string, std::string> texts = {
        {"tbcard", cards},
        {"tbcamp", Camps()},
        {"tbhero", Heroes()},
        {"tbstrengcard", Named("name", {{1, "奖励"}, {5, "钢铁"}, {6, "石头"}}, {{"color_type", 0}, {"skill", ""}})},
        {"tbsoldierweapon", Named("name", {{1, "刀"}, {2, "枪"}, {3, "戟"}}, {{"type", 1}, {"skill", ""}})},
        {"tbwaxseal", Named("name", {{1, "金"}, {2, "红"}, {3, "蓝"}, {4, "紫"}}, {{"type", 1}, {"pic_name", ""}})},
    };
    // Runs after the standard tables are in place, so an entry with the same file name replaces
    // them, including the cards argument.
    for (const auto& [name, text] : extra) texts[name] = text;
    auto& manager = Table::DataManager::Instance();
    // The loader captures texts by value because the manager keeps it beyond this call.
    manager.SetTextLoader([texts](const std::string& fileName, std::function<void(const std::string*)> done) {
        const auto it = texts.find(fileName);
        // A table without text loads as an empty list instead of failing. The string is local, so
        // the pointer given to done is good just for the duration of that call.
        const std::string empty = "[]";
        done(it == texts.end() ? &empty : &it->second);
    });
    manager.InitTable();
}

}  // namespace BattleTables

// Counts events on behalf of the fixture. It registers in its constructor, so it must be created
// after the event manager is initialised.
struct BattleTest::Listener {
    explicit Listener(BattleTest* test) : test(test)
    {
        EventMgr::Instance().RegistEvent(EventEnum::RefreshCardPileBtnNum, EventBinding(this, &Listener::OnPile));
        EventMgr::Instance().RegistEvent(EventEnum::HeroCardScoreShow, EventBinding(this, &Listener::OnHero));
    }
    void OnPile(const engine::Args&) { ++test->pileRefreshes; }
    void OnHero(const engine::Args&) { ++test->heroShows; }
    BattleTest* test;
};

BattleTest::BattleTest()
{
    // Preferences are cleared here and not in Restart, so a test that restarts keeps what it saved
    // before.
    engine::Preferences::DeleteAll();
    Restart();
}

void BattleTest::Restart(const std::string& cards, const std::map<std::string, std::string>& extra)
{
    // The old listener goes before the managers are reset, and the new one comes after the tables
    // are loaded. The counters in the fixture are not set back, so tests compare them with an
    // earlier reading.
    listener.reset();
    ResetSingletonsForTests();
    EventMgr::Instance().Init();
    BattleTables::Load(cards, extra);
    listener = std::make_unique<Listener>(this);
}

BattleTest::~BattleTest()
{
    // Discard must come before the reset so that it acts on the storage this test used. The scene
    // is a member and is destroyed after this body, when the singletons have already been reset.
    DeckStorage::Instance().Discard();
    listener.reset();
    ResetSingletonsForTests();
}
