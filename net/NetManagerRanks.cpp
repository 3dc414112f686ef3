// The ranking and achievement operations of the API client.
#include "core/log/RyxDebug.h"
#include "engine/Record.h"
#include "net/NetManager.h"
#include "net/transport/HttpHelper.h"
#include "net/transport/HttpServiceApi.h"

namespace {

// Posts with resends and no failure action; the data is read as T.
template <class T>
void PostTyped(std::string url, std::string body, std::function<void(const std::optional<T>&)> callback,
               const char* what)
{
    // The callback has three outcomes: no data calls it with none, readable data with the record,
    // unreadable data not at all. A lost call has no action here either, so a caller must not wait
    // on the callback. The pointer what is kept until the answer comes and must live that long;
    // the callers pass string literals.
    HttpHelper::Create()->SendJson(
        std::move(url), std::move(body),
        [callback = std::move(callback), what](const std::optional<std::string>& data) {
            if (!data) {
                if (callback) callback(std::nullopt);
                return;
            }
            std::optional<T> record = engine::FromJson<T>(*data);
            // Unreadable data must not be passed on as none: UIRankManager and
            // UIAchievementManager empty their lists on none, while without a call they keep what
            // they hold.
            if (!record) {
                RyxDebug::LogError(std::string(what) + "返回数据无法读取");
                return;
            }
            if (callback) callback(record);
        },
        nullptr, true);
}

}  // namespace

void NetManager::RkList(const C2SRankInfo& rankInfo, RankCallback callback)
{
    PostTyped<S2CRankData>(HttpServiceApi::GetRkListUrl(), engine::ToJson(rankInfo), std::move(callback), "排行榜");
}

void NetManager::GetAchievementList(AchievementCallback callback)
{
    PostTyped<AchievementList>(HttpServiceApi::GetAchievementlist(), "{}", std::move(callback), "成就列表");
}

void NetManager::PutAchievement(int32_t id, int32_t status, AchievementCallback callback)
{
    // The answer is a list of the same type as GetAchievementList's, so UIAchievementManager
    // replaces its copy with it.
    PostTyped<AchievementList>(HttpServiceApi::AchievementPut(), engine::ToJson(AchievementPutInfo(id, status)),
                               std::move(callback), "成就");
}
