#pragma once
// Reading the seed-challenge answers key by key (a missing or mistyped key reads as 0 or empty) and
// the texts and marks every seed screen shares: days left, the attempt's time left, the camp's flag
// and picture, and the reuse of rows by index.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "protocol/records/PkRecords.h"

namespace engine {
class Image;
}

namespace SeedEntries {

// Which keys an entry is read with: the tab's list, the own list (with recordId), the detail (with
// the challengers, without myPk, chlgSuccess and expiredTime).
enum class Column { Tab, Own, Detail };

std::vector<PkListSeedInfo> ReadList(const std::string& data, Column column);
PkListSeedInfo ReadDetail(const std::string& data);
std::vector<PkHistory> ReadHistory(const std::string& data);
std::vector<MyOldBattleInfo> ReadRuns(const std::string& data);

// Whole days from now until a "yyyy-MM-dd HH:mm:ss" date, then "天"; "0天" for an empty or past one.
std::string DaysLeft(const std::string& date, int64_t nowMillis);
// The attempt's time left from its end (Unix seconds): "剩余时间：" and the whole hours, days
// included, or the minutes under an hour; playing is false (and "剩余时间：0分钟") when none is left.
struct AttemptTime {
    std::string text;
    bool playing = false;
};
AttemptTime AttemptLeft(int64_t endSeconds, int64_t nowMillis);
// A date "yyyy-MM-dd..." as "2025.3.7"; empty for an empty or unreadable one.
std::string ShortDate(const std::string& date);

// The camp (country - 10000) flag and picture loaded into the images, each shown when it arrives;
// false when the camp table lacks the id (nothing is loaded).
bool ShowCamp(engine::Handle<engine::Image> flag, engine::Handle<engine::Image> picture, int32_t country);

// Row i of the container shows entry i: existing rows are reused in child order, surplus rows hidden,
// missing ones copied from the row template. fill(row, i) draws one.
void DrawRows(engine::SceneObject* container, engine::SceneObject* rowTemplate, int count,
              const std::function<void(engine::SceneObject& row, int index)>& fill);

}  // namespace SeedEntries
