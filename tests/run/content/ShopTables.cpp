/*
 * Builds the JSON rows the shop tests load as table records. Each Defaults specialization hands
 * its numeric and its text column names to Columns, which fills in 0 and the empty text. Row then
 * lays overrides over that object, and Settings does so twice: the usual values first, the
 * caller's last.
 */
#include "ShopTables.h"

#include <initializer_list>

namespace ShopTables {

namespace {

// The list a name stands in decides its JSON type; a name in both lists would end up as text,
// since that loop runs second.
nlohmann::json Columns(std::initializer_list<const char*> numbers, std::initializer_list<const char*> texts)
{
    nlohmann::json row = nlohmann::json::object();
    for (const char* key : numbers) row[key] = 0;
    for (const char* key : texts) row[key] = "";
    return row;
}

}  // namespace

template <>
nlohmann::json Defaults<Table::JinNangCfg>()
{
    return Columns({"id", "star", "buy", "event_type", "buy_use"}, {"boss_name", "description", "skill", "image"});
}

template <>
nlohmann::json Defaults<Table::ZhenTuCfg>()
{
    return Columns({"id", "star", "buy", "event_type"},
                   {"boss_name", "description", "level_des", "skill", "image", "text"});
}

template <>
nlohmann::json Defaults<Table::ZhengLingCfg>()
{
    return Columns({"id", "star", "buy", "unlock", "show"}, {"name", "magic_des", "magic_name", "function", "param1"});
}

template <>
nlohmann::json Defaults<Table::GongPinCfg>()
{
    return Columns({"id", "star", "event_type"}, {"label_name", "label_des", "label_image", "skill"});
}

template <>
nlohmann::json Defaults<Table::PackageCfg>()
{
    return Columns({"id", "buy", "param", "pick", "type"}, {"name", "des", "image", "skill"});
}

template <>
nlohmann::json Defaults<Table::CardCfg>()
{
    return Columns({"id", "color_type", "value", "price"}, {});
}

template <>
nlohmann::json Defaults<Table::FaShuCfg>()
{
    // JSON keys are case-sensitive: an override of "show" would add a new key here and leave
    // "Show" at 0.
    return Columns({"id", "star", "event_type", "Show"}, {"boss_name", "description", "pic_path", "skill", "Target"});
}

template <>
nlohmann::json Defaults<Table::GameCfg>()
{
    return Columns({"id", "refresh_shop_coin", "interest_limit", "discount", "pub_max_count", "bag_max_count",
                    "hero_weapon", "jin_nang", "zhen_tu", "soldier", "soldier_weapon", "package_soldier_greater"},
                   {"shibai_talk", "send_mail_cost"});
}

template <>
nlohmann::json Defaults<Table::GuidePeizhiCfg>()
{
    return Columns({"id", "level", "round", "type", "gongpin", "blood", "boss", "zhengLing"}, {"package", "pub"});
}

nlohmann::json Settings(const nlohmann::json& overrides)
{
    // Columns not named here, such as discount or interest_limit, stay at 0.
    nlohmann::json row = Row<Table::GameCfg>({{"id", 1},
                                              {"refresh_shop_coin", 5},
                                              {"pub_max_count", 5},
                                              {"bag_max_count", 3},
                                              {"jin_nang", 50},
                                              {"zhen_tu", 50},
                                              {"soldier", 40}});
    // The default argument is a null JSON value, which iterates as empty. An override {"soldier",
    // 0} replaces the 40 and leaves jin_nang at 50.
    for (auto it = overrides.begin(); it != overrides.end(); ++it) row[it.key()] = it.value();
    return row;
}

nlohmann::json LevelWeight(int round, const std::string& weight)
{
    // Round 3 gives id 10003, so different rounds never share an id.
    return {{"id", round + 10000}, {"level", 1}, {"round", round}, {"weight", weight}};
}

}  // namespace ShopTables
