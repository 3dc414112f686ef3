/*
 * Turns the server's JSON replies into records and gives the seed rows their shared formatting,
 * camp icons and row reuse. The Read functions parse without exceptions, and the small field
 * readers replace missing or mistyped values with zero or empty ones, so a damaged reply yields
 * fewer or emptier entries instead of an error. Column selects which fields an entry carries.
 * Times are compared in milliseconds, while an attempt's end arrives in seconds.
 */
#include "screens/lobby/seeds/SeedEntries.h"

#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/assets/AaMgr.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace SeedEntries {
namespace {

using Json = nlohmann::json;

// Goes through double so that large or fractional numbers are accepted: 3000000000 is clamped to
// 2147483647 and 2.9 becomes 2.
int32_t Int(const Json& node, const char* key)
{
    auto it = node.find(key);
    if (it == node.end() || !it->is_number()) return 0;
    return static_cast<int32_t>(std::clamp<double>(it->get<double>(), INT32_MIN, INT32_MAX));
}

// Accepts integers only, unlike Int: a fractional number reads as 0, which AttemptLeft takes as no
// attempt.
int64_t Long(const Json& node, const char* key)
{
    auto it = node.find(key);
    return it != node.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// A number is not converted, so a field such as maxScore must arrive as a JSON string or it reads
// as empty.
std::string Text(const Json& node, const char* key)
{
    auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The fallback is static because a reference is returned. Reading from the empty object gives each
// field its default, so callers need no check for a missing child.
const Json& Child(const Json& node, const char* key)
{
    static const Json none = Json::object();
    auto it = node.find(key);
    return it != node.end() && it->is_object() ? *it : none;
}

// Elements that are not integers are dropped, so [1, "x", 3] gives two values and positions may
// shift.
std::vector<int32_t> Ints(const Json& node, const char* key)
{
    std::vector<int32_t> out;
    auto it = node.find(key);
    if (it == node.end() || !it->is_array()) return out;
    for (const Json& value : *it)
        if (value.is_number_integer()) out.push_back(static_cast<int32_t>(value.get<int64_t>()));
    return out;
}

CreatorInfo ReadPlayer(const Json& node)
{
    return CreatorInfo{Text(node, "name"), Text(node, "avatar"), Int(node, "userId")};
}

PkInfo ReadPk(const Json& node, bool withRecord, bool withHeroes)
{
    PkInfo pk;
    // An absent id becomes -1, but an id that is present and not a number becomes 0.
    pk.id = node.contains("id") ? Int(node, "id") : -1;
    if (withRecord) pk.recordId = Int(node, "recordId");
    pk.seed = Int(node, "seed");
    pk.stageType = Int(node, "stageType");
    pk.stage = Int(node, "stage");
    pk.level = Int(node, "level");
    pk.country = Int(node, "country");
    pk.maxScore = Text(node, "maxScore");
    if (withHeroes) pk.heroes = Ints(node, "heroes");
    pk.levelInfos = Text(node, "levelInfos");
    return pk;
}

// Own entries also get the record id and Tab entries the attempt's end. Detail entries get the
// list of attempts but not myPk and chlgSuccess, which keep the record's defaults.
PkListSeedInfo ReadEntry(const Json& node, Column column)
{
    PkListSeedInfo entry;
    entry.creatorInfo = ReadPlayer(Child(node, "creatorInfo"));
    entry.pkInfo = ReadPk(Child(node, "pkInfo"), column == Column::Own, true);
    entry.pkCost = Int(node, "pkCost");
    entry.pkReward = Int(node, "pkReward");
    entry.expireDate = Text(node, "expireDate");
    entry.chlgNum = Int(node, "chlgNum");
    entry.totalChlgNum = Int(node, "totalChlgNum");
    if (column != Column::Detail) {
        entry.myPk = Int(node, "myPk");
        entry.chlgSuccess = Int(node, "chlgSuccess");
    }
    if (column == Column::Tab) entry.expiredTime = Long(node, "expiredTime");
    if (column == Column::Detail) {
        auto attempts = node.find("pkChlgs");
        if (attempts != node.end() && attempts->is_array()) {
            for (const Json& a : *attempts) {
                if (!a.is_object()) continue;
                PkChlgs attempt;
                attempt.id = Int(a, "id");
                attempt.pkId = Int(a, "pkId");
                attempt.gmtCreated = Text(a, "gmtCreated");
                attempt.stage = Int(a, "stage");
                attempt.level = Int(a, "level");
                attempt.maxScore = Int(a, "maxScore");
                attempt.levelInfos = Int(a, "levelInfos");
                attempt.status = Int(a, "status");
                attempt.chlger = ReadPlayer(Child(a, "chlger"));
                entry.pkChlgs.push_back(attempt);
            }
        }
    }
    return entry;
}

// Returns a copy, since the parsed root ends with this function. Unparsable text gives a discarded
// value that is not an object, and so an empty array.
Json Items(const std::string& data)
{
    const Json root = Json::parse(data, nullptr, false);
    if (!root.is_object()) return Json::array();
    auto items = root.find("items");
    return items != root.end() && items->is_array() ? *items : Json::array();
}

// "yyyy-MM-dd HH:mm:ss" as milliseconds since 1970 (the server's dates are UTC); -1 when unreadable.
int64_t MillisOf(const std::string& date)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Three numbers are enough: a date without a time counts as midnight. The calendar check below
    // turns a day such as February 30 into -1.
    if (std::sscanf(date.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) < 3) return -1;
    using namespace std::chrono;
    const year_month_day day{year{y}, month{static_cast<unsigned>(mo)}, std::chrono::day{static_cast<unsigned>(d)}};
    if (!day.ok()) return -1;
    return duration_cast<milliseconds>(sys_days{day}.time_since_epoch()).count() + ((h * 60 + mi) * 60 + s) * 1000LL;
}

}  // namespace

std::vector<PkListSeedInfo> ReadList(const std::string& data, Column column)
{
    std::vector<PkListSeedInfo> entries;
    for (const Json& item : Items(data))
        if (item.is_object()) entries.push_back(ReadEntry(item, column));
    return entries;
}

// A reply that is not a JSON object still gives an entry, with pkInfo.id -1 and no attempts.
PkListSeedInfo ReadDetail(const std::string& data)
{
    const Json root = Json::parse(data, nullptr, false);
    return ReadEntry(root.is_object() ? root : Json::object(), Column::Detail);
}

// The challenge inside a history entry is read with its record id but without heroes.
std::vector<PkHistory> ReadHistory(const std::string& data)
{
    std::vector<PkHistory> entries;
    for (const Json& item : Items(data)) {
        if (!item.is_object()) continue;
        PkHistory h;
        h.id = Int(item, "id");
        h.pkId = Int(item, "pkId");
        h.gmtCreated = Text(item, "gmtCreated");
        h.stage = Int(item, "stage");
        h.level = Int(item, "level");
        h.maxScore = Text(item, "maxScore");
        h.levelInfos = Int(item, "levelInfos");
        h.diamNum = Int(item, "diamNum");
        h.status = Int(item, "status");
        h.creatorInfo = ReadPlayer(Child(item, "creatorInfo"));
        h.pkInfo = ReadPk(Child(item, "pkInfo"), true, false);
        entries.push_back(h);
    }
    return entries;
}

std::vector<MyOldBattleInfo> ReadRuns(const std::string& data)
{
    std::vector<MyOldBattleInfo> runs;
    for (const Json& item : Items(data)) {
        if (!item.is_object()) continue;
        MyOldBattleInfo run;
        run.id = Int(item, "id");
        run.seed = Int(item, "seed");
        run.stageType = Int(item, "stageType");
        run.stage = Int(item, "stage");
        run.level = Int(item, "level");
        run.country = Int(item, "country");
        run.maxScore = Text(item, "maxScore");
        run.heroes = Ints(item, "heroes");
        run.levelInfos = Text(item, "levelInfos");
        run.gmtCreated = Text(item, "gmtCreated");
        runs.push_back(run);
    }
    return runs;
}

// Counts whole days only: 36 hours left give "1天" and 23 hours "0天". Empty, unreadable and past
// dates give "0天" too.
std::string DaysLeft(const std::string& date, int64_t nowMillis)
{
    const int64_t end = date.empty() ? -1 : MillisOf(date);
    const int64_t days = end > nowMillis ? (end - nowMillis) / (24 * 3600 * 1000LL) : 0;
    return std::to_string(days) + "天";
}

// Shows whole hours from one hour up, else whole minutes: 90 minutes left read as 1 hour, 59
// minutes as 59. Below one full minute playing is false, so the row offers joining again although
// some seconds remain.
AttemptTime AttemptLeft(int64_t endSeconds, int64_t nowMillis)
{
    const int64_t left = endSeconds > 0 ? endSeconds * 1000 - nowMillis : 0;
    const int64_t hours = left / (3600 * 1000LL);
    const int64_t minutes = left / (60 * 1000LL) % 60;
    if (left > 0 && hours >= 1) return {"剩余时间：" + std::to_string(hours) + "小时", true};
    if (left > 0 && minutes >= 1) return {"剩余时间：" + std::to_string(minutes) + "分钟", true};
    return {"剩余时间：0分钟", false};
}

// Drops the time and leading zeros: "2024-03-05 10:00:00" becomes "2024.3.5". Fewer than three
// numbers give an empty text.
std::string ShortDate(const std::string& date)
{
    int y = 0, m = 0, d = 0;
    if (date.empty() || std::sscanf(date.c_str(), "%d-%d-%d", &y, &m, &d) != 3) return {};
    return std::to_string(y) + "." + std::to_string(m) + "." + std::to_string(d);
}

// The camp id is the country less 10000, so 10002 looks up camp 2. False means the table lacks it
// and the images are untouched. True only means that loading was requested: each image turns
// visible when its own sprite arrives, so callers hide both first.
bool ShowCamp(engine::Handle<engine::Image> flag, engine::Handle<engine::Image> picture, int32_t country)
{
    const Table::CampCfg* camp = Table::Find<Table::TbCamp>(country - 10000);
    if (!camp) return false;
    for (const auto& entry : {std::pair{flag, camp->Flag}, std::pair{picture, camp->Pic}}) {
        const engine::Handle<engine::Image> image = entry.first;
        const auto& sprite = entry.second;
        AaMgr::Instance().LoadSpriteAtlasAsync(AtlasName::Camp, sprite, [image](engine::SpritePtr loaded) {
            if (engine::Image* target = image.Get()) {
                target->SetSprite(loaded);
                target->Object().SetActive(true);
            }
        });
    }
    return true;
}

// Every child of the container counts as a row. With 5 children and a count of 3, two are hidden;
// with 2 children, one is instantiated. Without a template the entries beyond the existing rows
// are not drawn.
void DrawRows(engine::SceneObject* container, engine::SceneObject* rowTemplate, int count,
              const std::function<void(engine::SceneObject& row, int index)>& fill)
{
    if (!container) return;
    // The child list is copied first, so a fill that moves its row to the top does not disturb the
    // walk.
    const std::vector<engine::SceneObject*> rows = container->Children();
    int index = 0;
    for (engine::SceneObject* row : rows) {
        if (index < count) {
            // The row is activated before fill runs, so fill has the last word and may hide it
            // again.
            row->SetActive(true);
            fill(*row, index);
        } else {
            row->SetActive(false);
        }
        ++index;
    }
    for (; index < count && rowTemplate; ++index) {
        engine::SceneObject* row = engine::Instantiate(*rowTemplate, container);
        row->SetActive(true);
        fill(*row, index);
    }
}

}  // namespace SeedEntries
