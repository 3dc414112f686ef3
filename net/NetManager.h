#pragma once
// The game-server API client: one scene component for the whole process, kept across scenes, one
// operation per server path, each building its request, posting it through HttpHelper and passing the
// answer on (typed or as the raw JSON text of its "data"). It holds the login token.
//
// Beyond the plain protocol:
// - Seed and PkChallenge take a failure action that runs when the call is lost or refused, so a run
//   start never waits for an answer that cannot come;
// - a user information answer that cannot be read ends like a lost one (the login-failed dialog);
// - a login attempt is one at a time: a login asked for while one runs is refused; an attempt is a
//   login, for a guest refused with 10001 one registration and one more login, and it ends with the
//   lobby, a dialog or the login-failed dialog (never a silent stop: an answer without data, or one that
//   cannot be read, shows the login-failed dialog);
// - the login answer is read before anything runs; the caller's callback runs only for a good answer;
// - a login without a saved record on a device that holds the player's record fills that record (its
//   new-hero marks stay);
// - the login-failed dialog waits for another open dialog to close instead of being dropped;
// - the logout empties the token only if no newer login replaced it meanwhile;
// - AdAssetInstage: every call keeps its own offer until its answer comes. The 2-second guard still
//   lifts the mask with its toast, but an answer after it (the server has charged the player) grants
//   the offer then, with the answer's allowance and wallet; each offer is granted once, by its answer;
// - SendMail tells its caller of a send that was lost or refused, so the compose view can keep the
//   text; GetUserInfo can leave out the login-failed dialog of a lost call for a mere wallet refresh.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/save/records/UserSaveData.h"
#include "core/singleton/SceneSingleton.h"
#include "engine/scene/Routine.h"
#include "protocol/records/AccountRecords.h"
#include "protocol/records/AchievementRecords.h"
#include "protocol/records/AssetRecords.h"
#include "protocol/records/MailRecords.h"
#include "protocol/records/PkRecords.h"
#include "protocol/records/RankRecords.h"
#include "protocol/records/RunRecords.h"

namespace engine {
class Bitmap;
}

class NetManager : public SceneSingleton<NetManager> {
public:
    using HttpImageHandler = std::function<void(std::shared_ptr<engine::Bitmap> texture)>;
    // Pictures a player's avatar may point to: https only (and 127.0.0.1 over http when the settings
    // allow it, for tests), within the time-out, at most this many bytes and pixels a side.
    static constexpr size_t MaxImageBytes = 2 * 1024 * 1024;
    static constexpr int MaxImageSide = 4096;
    static constexpr double ImageTimeOutSeconds = 10;
    using TextCallback = std::function<void(const std::string& data)>;
    using FailAction = std::function<void()>;
    using StageInfoCallback = std::function<void(const std::optional<S2CStageInfo>& info)>;

    static constexpr const char* X_API_V = "1.0";
    // The body key: a setting, Base64 of 32 bytes.
    static const std::string& AESKey();
    static constexpr const char* InstageTimerName = "StartInstageTimer";
    static constexpr double InstageGuardSeconds = 2;

    std::string token;
    std::string openId;
    bool isStartInstageTimer = false;

    void Init();

    // Logs in with a saved user record (or none: a new open id), see the login answer's effects.
    void Login(const UserSaveData* data, const std::string& code, const std::string& kid, const std::string& macKey,
               const std::string& email, const std::string& password, std::function<void()> callback = nullptr);
    void Login(const ::Login& login, TextCallback callback);
    void Regist(const ::Player& player, TextCallback callback);
    // The guest form: registers a guest with the open id of the refused login, then logs in.
    void RegisterAccount(const std::string& name, const std::string& avatarUrl);
    // The e-mail form: registers, saves the account as the current user record, then runs done.
    void RegisterAccount(const std::string& name, const std::string& email, const std::string& password,
                         std::function<void()> done);
    void LoginFailed();
    // loginFailedWhenLost false: a lost or unreadable answer only logs (a wallet refresh, not the login).
    void GetUserInfo(std::function<void(const LanXingFuNet::S2CUserInfo&)> callback, bool loginFailedWhenLost = true);
    bool LoginInFlight() const { return loginInFlight; }
    // "/api/u/update_info": the parsed answer, or none when it had no data or could not be read.
    void UpdateInfo(const PlayerNameImage& request,
                    std::function<void(const std::optional<S2CPlayerUpdateInfo>&)> callback);
    // "/api/u/logout": empties the token, then runs the callback.
    void LoginOut(std::function<void()> callback = nullptr);
    // "/api/coupon/open": the answer's data text.
    void CouponOpen(const RedeemCodeRequest& request, TextCallback callback);

    // "/api/sd/get": the answer's data text.
    void Seed(const ::Seed& request, TextCallback callback, FailAction onFail = nullptr);
    // Seed challenges (NetManagerSeeds.cpp): the answer's data text, on success only.
    void PkList(const PkListReq& request, TextCallback callback);
    void PkDetail(const PkDetailReq& request, TextCallback callback);
    void StageHistory(const StageHistoryReq& request, TextCallback callback);
    // onFail runs when the call is lost or refused (after the dialog).
    void PkCreate(const PkCreateReq& request, TextCallback callback, FailAction onFail = nullptr);
    void PkchlgMylist(const PkchlgMylistReq& request, TextCallback callback);
    // "/api/hero/own": the answer's data text.
    void HeroOwn(TextCallback callback);
    // "/api/hero/buy", charged: kept under one request id until answered; onFail when the call is lost
    // or refused.
    void HeroBuy(const LuckyDrawCount& luckyDrawCount, TextCallback callback, FailAction onFail = nullptr);
    // "/api/pk/challenge".
    void PkChallenge(const PkchallengeReq& request, TextCallback callback, FailAction onFail = nullptr);
    // "/api/stat/stage": none when the call was lost, refused (after the code's dialog) or unreadable,
    // so the lobby entry goes on with the fallback.
    void StageInfo(StageInfoCallback callback);
    // The four lobby-entry requests (with resends), each answer's data text to its handler.
    void GetShopConfig(TextCallback callback);
    void TaskCheckinGetUrl(TextCallback callback);
    void TaskList(const SendTask& request, TextCallback callback);
    // "/api/task/claim_reward": the wallet totals as raw text.
    void TaskClaimReward(const SendTaskClaimReward& request, TextCallback callback, FailAction onNoAnswer = nullptr);
    // The lobby economy; each answer is the raw wallet totals (the sign-in's under "assets"). onNoAnswer
    // runs when the call was lost or refused, so a button that waits for its answer can be pressed again.
    void AssetsExchangeUrl(const DiamondChange& request, TextCallback callback, FailAction onNoAnswer = nullptr);
    void AssetsAdUrl(const AdChange& request, TextCallback callback, FailAction onNoAnswer = nullptr);
    void TaskCheckinAddUrl(TextCallback callback, FailAction onNoAnswer = nullptr);
    // Test builds: the sign-in state after the server forgot the player's sign-ins.
    void ResetCheckinStatus(TextCallback callback);
    // "/api/bh/report": the error report with resends, the round report once; empty text is not sent.
    void BhLoginReport(const std::optional<std::string>& text);
    void BhReport(const std::optional<std::string>& text);
    // "/api/ad/instage" after a watched video: the allowance and the diamonds.
    void AdInstage();
    // "/api/ad/instage" against the player's assets, under the 2-second guard; callBack is the grant.
    void AdAssetInstage(std::function<void()> callBack);
    // Rankings and achievements (NetManagerRanks.cpp): the typed answer, none when it has no data; an
    // answer whose data cannot be read calls nothing.
    using RankCallback = std::function<void(const std::optional<S2CRankData>& data)>;
    using AchievementCallback = std::function<void(const std::optional<AchievementList>& list)>;
    void RkList(const C2SRankInfo& rankInfo, RankCallback callback);
    void GetAchievementList(AchievementCallback callback);
    void PutAchievement(int32_t id, int32_t status, AchievementCallback callback);

    // Mail: "/api/mail/list" (offset 0, num 50), "/api/mail/detail", "/api/mail/claim_rewards",
    // "/api/mail/delete"; typed answers, and nothing for a lost, refused or unreadable call.
    void GetMailList(int type, std::function<void(const S2CEmail&)> callback);
    void GetMailDetail(int mailId, std::function<void(const S2CEmailDetail&)> callback);
    void GetMailRewards(const std::vector<int>& mailIds, std::function<void(const S2CEmailGetRewards&)> callback);
    void DeleteMailDetail(int type, const std::vector<int>& mailIds, std::function<void()> callback);
    // "/api/mail/send": attachments of types 1, 2, 3 and 6 (a later one of a type replaces an earlier);
    // on success the toast "邮件发送成功！", then callback. onLost runs when the call is lost,
    // onRefused after the dialog of a refusal.
    void SendMail(int64_t userId, const std::string& content, const std::vector<S2CAttachements>& attachements,
                  std::function<void()> callback, FailAction onLost = nullptr, FailAction onRefused = nullptr);
    // Downloads a picture and hands it to handler; a refused address, a failed download or bytes that
    // are no picture (or too large) call nothing. With an owner, a gone owner is not called either.
    void LoadSprite(const std::string& url, HttpImageHandler handler,
                    std::optional<engine::Handle<engine::Component>> owner = std::nullopt);

private:
    // mayRegister: a guest's 10001 registers (once per attempt); else it ends the attempt.
    void SendLogin(const UserSaveData* data, const std::string& code, const std::string& kid, const std::string& macKey,
                   const std::string& email, const std::string& password, std::function<void()> callback,
                   bool mayRegister);
    void EndLogin() { loginInFlight = false; }
    void SendCharged(std::string_view path, std::string url, std::string body, TextCallback callback,
                     FailAction onFail);
    void OnLoginAnswer(const std::optional<std::string>& data, bool withRecord, UserSaveData record, std::string email,
                       std::string password, std::string kid, std::string macKey, std::function<void()> callback);
    // Saves the registered account; false when the answer could not be read.
    bool OnRegistered(const std::string& data, const ::Player& sent, UserSaveData& saved);
    void ShowLoginFailed();
    static engine::Routine WaitToShowLoginFailed(engine::Handle<NetManager> client);

    bool loginInFlight = false;
    bool loginFailedWaiting = false;
    // The answer of one asset grant: the allowance and the wallet, then its offer (callBack, once).
    void ApplyInstageAnswer(const std::string& data, std::function<void()> callBack);
};
