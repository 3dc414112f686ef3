/*
 * Carries the game's calls to the server: a method turns its request into JSON, posts it through
 * HttpHelper and hands the answer on as raw text, as a typed record or as a bare signal. Login is
 * a chain rather than a single call: a guest login answered with code 10001 registers an account,
 * logs in once more with it, and OnLoginAnswer then stores token, record and wallet before the
 * game is entered. Charged calls go through SendCharged, which holds their request id until an
 * answer is handled. The in-run ad reward shares isStartInstageTimer with a waiting routine that
 * blocks the screen until the answer or the time limit comes.
 */
#include "net/NetManager.h"

#include <nlohmann/json.hpp>

#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/ChannelEneum.h"
#include "core/settings/Global.h"
#include "core/shell/GameShell.h"
#include "engine/Crypto.h"
#include "engine/Preferences.h"
#include "engine/Record.h"
#include "engine/net/Http.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Routine.h"
#include "net/login/GuestIdentity.h"
#include "net/transport/HttpHelper.h"
#include "net/transport/HttpServiceApi.h"
#include "net/transport/KeptRequests.h"
#include "protocol/ApiPaths.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

// A random GUID in its 36-character hyphenated lower-case form (version 4).
std::string NewGuid()
{
    engine::Bytes bytes = engine::SecureRandomBytes(16);
    bytes.resize(16);
    // Version 4 fixes the upper half of byte 6 to 4 and the top two bits of byte 8 to binary 10;
    // the other bits stay random. A random 0xff becomes 0x4f in byte 6 and 0xbf in byte 8.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);
    const std::string hex = engine::ToHex(bytes);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

std::string ChannelName()
{
    return std::string(ChannelEneumName(Global::channelEneum));
}

// Sends one call; onFail runs when it is lost, refused (if refusedToo) or unreadable.
void Post(std::string url, std::string jdata, HttpHelper::HttpRequestHandler handler, HttpHelper::Action onFail,
          bool repeat, bool refusedToo = false, HttpHelper::Action onRefused = nullptr)
{
    auto helper = HttpHelper::Create();
    // onFail is copied here because it is moved into SendJson below. No caller in this file
    // combines refusedToo with onRefused, so at most one refused action is installed per call.
    if (refusedToo && onFail) helper->SetRefusedAction(onFail);
    if (onRefused) helper->SetRefusedAction(std::move(onRefused));
    helper->SendJson(std::move(url), std::move(jdata), std::move(handler), std::move(onFail), repeat);
}

// Raw answers reach their callers as text; an answer without data as the empty text.
HttpHelper::HttpRequestHandler Raw(NetManager::TextCallback callback)
{
    // A missing callback becomes a handler that does nothing, since calling an empty std::function
    // would throw.
    if (!callback) return [](const std::optional<std::string>&) {};
    return [callback = std::move(callback)](const std::optional<std::string>& data) { callback(data.value_or("")); };
}

// Only a JSON integer counts; 2.0 is stored as a float and gives the fallback. Callers that pass
// the current value as the fallback therefore keep it when the key is missing.
int64_t IntAt(const nlohmann::json& node, const char* key, int64_t fallback)
{
    auto it = node.find(key);
    return it != node.end() && it->is_number_integer() ? it->get<int64_t>() : fallback;
}

// The Part's toasts: 获得20钻石 for a gain, 钻石-20 for a loss, nothing for no change.
void ShowDifference(int64_t difference, const std::string& name)
{
    if (difference > 0) UIManager::Instance().ShowMessage("获得" + std::to_string(difference) + name);
    // to_string already writes the minus sign, so the text adds none.
    if (difference < 0) UIManager::Instance().ShowMessage(name + std::to_string(difference));
}

engine::Routine InstageGuard(engine::Handle<NetManager> client)
{
    UIManager::Instance().ShowMask(EMaskType::Game);
    if (NetManager* net = client.Get()) net->isStartInstageTimer = true;
    co_await engine::WaitSeconds(NetManager::InstageGuardSeconds);
    // The handle is resolved again after the wait because the NetManager may be gone by then.
    // Getting this far means that no answer stopped the routine: ApplyInstageAnswer ends it by
    // name when it comes in time.
    NetManager* net = client.Get();
    if (!net) co_return;
    net->isStartInstageTimer = false;
    UIManager::Instance().HideMask(EMaskType::Game);
    UIManager::Instance().ShowMessage("当前网络不畅，无法获取");
}

// The parameters are taken by value because the routine lives on after LoadSprite has returned,
// when references to its arguments would dangle. The handler runs only with a usable picture; on
// any failure it is not called, so the caller has to show something of its own until then.
engine::Routine DownloadImage(std::string url, NetManager::HttpImageHandler handler,
                              std::optional<engine::Handle<engine::Component>> owner)
{
    engine::Async<engine::HttpResponse> download =
        engine::Http::Get(url, NetManager::ImageTimeOutSeconds, NetManager::MaxImageBytes);
    // A named awaitable: g++ 12 mishandles a temporary one holding a capturing lambda.
    const engine::WaitUntil done([download] { return download.IsDone(); });
    co_await done;
    if (!download.Succeeded() || !download.Result().Ok()) co_return;
    std::string error;
    std::shared_ptr<engine::Bitmap> picture = engine::Bitmap::Decode(download.Result().Bytes(), &error);
    // The byte limit of the download says little about the decoded size, as a small compressed
    // file can hold a very large picture, so both sides are checked before it is handed on.
    if (!picture || picture->Width() > NetManager::MaxImageSide || picture->Height() > NetManager::MaxImageSide) {
        RyxDebug::LogWarning("图片无法使用: " + url + (error.empty() ? "" : " (" + error + ")"));
        co_return;
    }
    // An owner that was given but has since been destroyed drops the picture; without an owner the
    // handler runs in any case.
    if (owner && !owner->Get()) co_return;
    if (handler) handler(std::move(picture));
}

}  // namespace

void NetManager::LoadSprite(const std::string& url, HttpImageHandler handler,
                            std::optional<engine::Handle<engine::Component>> owner)
{
    // rfind with position 0 can only match at the start, which makes both tests prefix tests.
    // Plain http passes for loopback alone, and only while the setting allows it; a rejected url
    // ends here without calling the handler.
    const bool loopback = Global::Settings().loopbackImages && url.rfind("http://127.0.0.1:", 0) == 0;
    if (url.rfind("https://", 0) != 0 && !loopback) {
        RyxDebug::LogWarning("图片地址只支持 https: " + url);
        return;
    }
    StartRoutine(DownloadImage(url, std::move(handler), std::move(owner)));
}

const std::string& NetManager::AESKey()
{
    return Global::Settings().aesKey;
}

void NetManager::Init()
{
    Object().SetKeepAcrossScenes(true);
    RyxDebug::Log("NetManager 初始化--->", RyxDebug::COLOR::BABYBLUE);
}

void NetManager::Login(const UserSaveData* data, const std::string& code, const std::string& kid,
                       const std::string& macKey, const std::string& email, const std::string& password,
                       std::function<void()> callback)
{
    // One attempt at a time: a second call is dropped together with its callback. The flag also
    // covers the registration and second login that a guest attempt may lead to, so each way an
    // attempt can end has to call EndLogin.
    if (loginInFlight) {
        RyxDebug::LogWarning("登录进行中，不重复登录");
        return;
    }
    loginInFlight = true;
    SendLogin(data, code, kid, macKey, email, password, std::move(callback), true);
}

// Without a record the id is made here or taken from the guest identity; with one, the stored
// account is used. mayRegister is true for the first try only: after a registration the login is
// sent with false, so a repeated code 10001 ends in LoginFailed instead of registering again and
// again.
void NetManager::SendLogin(const UserSaveData* data, const std::string& code, const std::string& kid,
                           const std::string& macKey, const std::string& email, const std::string& password,
                           std::function<void()> callback, bool mayRegister)
{
    ::Login login;
    login.platform = "android";
    if (data) {
        login.openId = data->PlayerOpenId;
        // Also kept in the member, because RegisterAccount sends this same id when code 10001
        // leads to a registration.
        openId = login.openId;
        login.channel = data->Channel;
        // A value passed in wins over the stored one; an empty text means that the stored one is
        // used.
        login.email = !email.empty() ? email : data->Email;
        login.password = !password.empty() ? password : data->Password;
        login.kid = data->kid;
        login.macKey = data->macKey;
    } else {
        if (Global::channelEneum != ChannelEneum::guest) {
            openId = NewGuid();
            RyxDebug::Log("使用生成的Guid登录，openId：" + openId);
        } else {
            // The install's guest secret stands where the device id was: it is a credential, never logged.
            openId = GuestIdentity::OpenId();
            RyxDebug::Log("使用设备唯一Id登录");
        }
        login.openId = openId;
        login.channel = ChannelName();
        login.email = email;
        login.password = password;
    }
    login.code = code;
    // kid and macKey are replaced together and on the strength of kid alone, so a new kid is never
    // paired with a stored key, and a macKey passed without a kid is ignored.
    if (!kid.empty()) {
        login.kid = kid;
        login.macKey = macKey;
    }
    const bool withRecord = data != nullptr;
    // Copied because data may point to a local of the caller, as in RegisterAccount, which is gone
    // when the answer arrives.
    UserSaveData record = data ? *data : UserSaveData{};
    auto helper = HttpHelper::Create();
    if (login.channel == "guest") {
        if (mayRegister)
            helper->SetCodeHandler(10001, [this] { RegisterAccount("", ""); });
        else
            helper->SetCodeHandler(10001, [this] {
                EndLogin();
                LoginFailed();
            });
    }
    // A refusal ends the attempt without the login-failed dialog, which is shown for a lost call
    // or an unreadable answer.
    helper->SetRefusedAction([this] { EndLogin(); });
    helper->SendJson(
        HttpServiceApi::GetLoginUrl(), engine::ToJson(login),
        [this, callback, withRecord, record, email, password, kid, macKey](const std::optional<std::string>& answer) {
            EndLogin();
            OnLoginAnswer(answer, withRecord, record, email, password, kid, macKey, callback);
        },
        [this] {
            EndLogin();
            LoginFailed();
        },
        true);
}

// Stands apart from the login chain: it does not look at loginInFlight and stores neither token
// nor record. The caller gets the raw answer text and has to act on it.
void NetManager::Login(const ::Login& login, TextCallback callback)
{
    Post(
        HttpServiceApi::GetLoginUrl(), engine::ToJson(login), Raw(std::move(callback)), [this] { LoginFailed(); },
        true);
}

void NetManager::OnLoginAnswer(const std::optional<std::string>& data, bool withRecord, UserSaveData record,
                               std::string email, std::string password, std::string kid, std::string macKey,
                               std::function<void()> callback)
{
    // Missing data and unreadable data both give none here, and both fail the login before
    // anything has been stored.
    auto answer = data ? engine::FromJson<LanXingFuNet::LoginRes>(*data) : std::nullopt;
    if (!answer) {
        RyxDebug::LogError(data ? "登录返回数据无法读取" : "登录返回没有数据");
        LoginFailed();
        return;
    }
    // Runs before the token, the player id and the wallet are stored, so the callback cannot count
    // on the new values.
    if (callback) callback();
    token = answer->token;
    const LanXingFuNet::UserInfo& user = answer->user;
    PlayerDataManager& players = PlayerDataManager::Instance();
    // Must come before the record is loaded or saved, because records are kept under the current
    // player id.
    players.SetPlayerId(user.id);
    if (!withRecord) {
        // The player's own record on this device, when there is one, keeps what only the device knows.
        std::optional<UserSaveData> stored = players.LoadFromJsonEx<UserSaveData>(PlayerDataConst::User);
        record = stored ? std::move(*stored) : UserSaveData{};
        record.Email = std::move(email);
        record.Password = std::move(password);
        record.LoginType = "guest";
        record.kid = std::move(kid);
        record.macKey = std::move(macKey);
    }
    // The server's identity fields replace those of the record in both cases; what the server does
    // not send, such as PlayerUnlockNewHero, is carried over from the record.
    record.PlayerOpenId = user.openId;
    record.PlayerId = user.id;
    record.PlayerName = user.userName;
    record.Avatar = user.avatar;
    record.Channel = user.channel;
    // An avatar without a web address in it leaves the earlier WebIcon in place.
    if (user.avatar.find("http") != std::string::npos) record.WebIcon = user.avatar;
    if (user.channel == "guest") engine::Preferences::SetString("GuestPlayerId", std::to_string(record.PlayerId));
    engine::Preferences::SetString("PlayerId", std::to_string(record.PlayerId));
    Global::advideoNum = user.adsCount;
    players.SetPlayerName(record.PlayerName);
    players.SetPlayerAvatar(record.Avatar);
    players.SetPlayerNewHero(record.PlayerUnlockNewHero);
    players.SaveByJsonEx(PlayerDataConst::User, record);
    if (GlobalConfigSavaData* wallet = players.GlobalConfigSaveData()) {
        wallet->CoinBar = answer->assets.ingot;
        wallet->Diamond = answer->assets.diamond;
        wallet->LanXingFu = answer->assets.lanXingFu;
        wallet->adCard = answer->assets.adCard;
        wallet->adExpiredDate = answer->assets.adExpiredDate;
        wallet->adExpiredDays = answer->assets.adExpiredDays;
    }
    // Comes last, so that whatever starts with the new state finds token, record and wallet in
    // place.
    if (GameShell* shell = GameShell::Current()) shell->ChangeGameStatus(EGameState::EnterGame);
}

void NetManager::Regist(const ::Player& player, TextCallback callback)
{
    Post(HttpServiceApi::GetRegistUrl(), engine::ToJson(player), Raw(std::move(callback)), nullptr, true);
}

void NetManager::RegisterAccount(const std::string& name, const std::string& avatarUrl)
{
    ::Player player;
    player.guest = true;
    player.platform = "android";
    player.openId = openId;
    player.userName = name;
    player.channel = ChannelName();
    player.avatar = avatarUrl;
    // Part of the refused guest login's attempt: whatever ends it, the attempt ends too, and a failure
    // shows the login-failed dialog rather than leaving the login screen waiting.
    auto failed = [this] {
        EndLogin();
        LoginFailed();
    };
    auto helper = HttpHelper::Create();
    // Code 10001 is a plain failure at this point; treating it as SendLogin does would start
    // another registration.
    helper->SetCodeHandler(10001, failed);
    helper->SetRefusedAction([this] { EndLogin(); });
    helper->SendJson(
        HttpServiceApi::GetRegistUrl(), engine::ToJson(player),
        [this, player, failed](const std::optional<std::string>& data) {
            UserSaveData saved;
            if (!data || !OnRegistered(*data, player, saved)) {
                failed();
                return;
            }
            // Calls SendLogin directly because loginInFlight is still set and Login would turn the
            // call away. The address of the local is enough, as SendLogin copies the record before
            // it returns.
            SendLogin(&saved, "", "", "", "", "", nullptr, false);
        },
        failed, true);
}

void NetManager::RegisterAccount(const std::string& name, const std::string& email, const std::string& password,
                                 std::function<void()> done)
{
    ::Player player;
    player.guest = true;
    player.userName = name;
    player.email = email;
    player.platform = "google";
    player.channel = std::string(ChannelEneumName(ChannelEneum::app));
    player.password = password;
    // Only registers and does not log in. done is called when the new account's record has been
    // saved; after an unreadable answer it is not called.
    Regist(player, [this, player, done](const std::string& data) {
        UserSaveData saved;
        if (!OnRegistered(data, player, saved)) return;
        if (done) done();
    });
}

// Accepts an answer only when it is an object with a whole-number id above 0; a missing id reads
// as 0 and fails. saved is written on success alone, so it must not be used after a false.
bool NetManager::OnRegistered(const std::string& data, const ::Player& sent, UserSaveData& saved)
{
    nlohmann::json answer = nlohmann::json::parse(data, nullptr, false);
    if (!answer.is_object() || IntAt(answer, "id", 0) <= 0) {
        RyxDebug::LogError("注册返回数据无法读取");
        return false;
    }
    PlayerDataManager& players = PlayerDataManager::Instance();
    const int64_t id = IntAt(answer, "id", 0);
    // The new account's own record: loaded under its id, so nothing of the previous player leaks in.
    players.SetPlayerId(id);
    UserSaveData record = players.GetUserSaveData();
    record.PlayerOpenId = sent.openId;
    record.PlayerId = id;
    record.PlayerName = answer.value("userName", std::string());
    record.Email = sent.email;
    record.Avatar = sent.avatar;
    record.AvatarFrame.clear();
    record.Channel = sent.channel;
    record.Password = sent.password;
    record.LoginType = "guest";
    engine::Preferences::SetString("PlayerId", std::to_string(record.PlayerId));
    players.SetPlayerName(record.PlayerName);
    players.SaveByJsonEx(PlayerDataConst::User, record);
    saved = std::move(record);
    return true;
}

void NetManager::LoginFailed()
{
    RyxDebug::Log("LoginFailed");
    // The dialog never gives way to another one already open: it waits for that one to close.
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpening(UIID::UIConfirmPanel) || ui.IsLoading(UIID::UIConfirmPanel)) {
        // Several failures during one wait share a single dialog; ShowLoginFailed clears the flag.
        if (loginFailedWaiting) return;
        loginFailedWaiting = true;
        StartRoutine(WaitToShowLoginFailed(engine::Handle<NetManager>(this)));
        return;
    }
    ShowLoginFailed();
}

engine::Routine NetManager::WaitToShowLoginFailed(engine::Handle<NetManager> client)
{
    // Loading counts as well as open, since a dialog still being loaded is about to appear. The
    // handle is resolved only after the wait, when the object may no longer exist.
    const engine::WaitUntil free([] {
        const UIManager& ui = UIManager::Instance();
        return !ui.IsOpening(UIID::UIConfirmPanel) && !ui.IsLoading(UIID::UIConfirmPanel);
    });
    co_await free;
    if (NetManager* net = client.Get()) net->ShowLoginFailed();
}

void NetManager::ShowLoginFailed()
{
    // Cleared before the dialog is requested, so that a later failure can wait for its turn again.
    loginFailedWaiting = false;
    auto push = [] { EventMgr::Instance().PushEvent(EventEnum::LoginFailed, {}); };
    UIManager::ShowConfirmPanel(EConfirmType::Single, "提示!", "登录失败\n请重新登录", push, nullptr, push);
}

// The callback runs only for a readable answer. With loginFailedWhenLost a lost or unreadable
// answer brings up the dialog of LoginFailed; without it both are only logged and a refusal goes
// unreported to the caller.
void NetManager::GetUserInfo(std::function<void(const LanXingFuNet::S2CUserInfo&)> callback, bool loginFailedWhenLost)
{
    Post(
        HttpServiceApi::GetUserInfo(), "",
        [this, callback, loginFailedWhenLost](const std::optional<std::string>& data) {
            auto info = data ? engine::FromJson<LanXingFuNet::S2CUserInfo>(*data) : std::nullopt;
            if (!info) {
                RyxDebug::LogError("用户信息返回数据无法读取");
                if (loginFailedWhenLost) LoginFailed();
                return;
            }
            if (callback) callback(*info);
        },
        [this, loginFailedWhenLost] {
            if (loginFailedWhenLost)
                LoginFailed();
            else
                RyxDebug::LogWarning("用户信息请求失败");
        },
        true, false,
        // A refusal has had its code's dialog: the login screen takes the player back to the channels.
        [loginFailedWhenLost] {
            if (loginFailedWhenLost) EventMgr::Instance().PushEvent(EventEnum::LoginFailed, {});
        });
}

// The callback gets none for an unreadable answer but is not called for a lost or refused one, so
// a caller must not wait on it to unlock its screen.
void NetManager::UpdateInfo(const PlayerNameImage& request,
                            std::function<void(const std::optional<S2CPlayerUpdateInfo>&)> callback)
{
    Post(
        HttpServiceApi::UpdateInfoUrl(), engine::ToJson(request),
        [callback](const std::optional<std::string>& data) {
            auto info = data ? engine::FromJson<S2CPlayerUpdateInfo>(*data) : std::nullopt;
            if (callback) callback(info);
        },
        nullptr, true);
}

void NetManager::LoginOut(std::function<void()> callback)
{
    // The token is remembered at sending time so that a late answer cannot wipe a newer login:
    // sent under token A, with B stored meanwhile, the answer leaves B alone.
    const std::string loggedOut = token;
    Post(
        HttpServiceApi::LoginOut(), "",
        [this, loggedOut, callback](const std::optional<std::string>&) {
            if (token == loggedOut) token.clear();
            if (callback) callback();
        },
        nullptr, true);
}

void NetManager::CouponOpen(const RedeemCodeRequest& request, TextCallback callback)
{
    Post(HttpServiceApi::CouponOpen(), engine::ToJson(request), Raw(std::move(callback)), nullptr, true);
}

void NetManager::Seed(const ::Seed& request, TextCallback callback, FailAction onFail)
{
    SendCharged(ApiPaths::Seed, HttpServiceApi::GetSeedUrl(), engine::ToJson(request), std::move(callback),
                std::move(onFail));
}

// A charged call keeps its request id until an answer to it has been handled, so a call that never
// saw its answer is sent again under the same id and is not charged twice.
void NetManager::SendCharged(std::string_view path, std::string url, std::string body, TextCallback callback,
                             FailAction onFail)
{
    // Open and Close find the kept id by path and body, so both must get exactly the same texts.
    // That is why the lambdas hold their own copies and the body is moved away only in the last
    // statement.
    auto helper = HttpHelper::Create(KeptRequests::Open(path, body));
    // A refusal is an answer too, so it gives up the id and the next try counts as a new request.
    // A lost call runs onFail alone and leaves the id open.
    helper->SetRefusedAction([path, body, onFail] {
        KeptRequests::Close(path, body);
        if (onFail) onFail();
    });
    HttpHelper::HttpRequestHandler applied =
        [path, body, callback = Raw(std::move(callback))](const std::optional<std::string>& data) {
            // The answer's effects and the end of its kept id are one commit.
            engine::Preferences::Transaction commit;
            callback(data);
            KeptRequests::Close(path, body);
        };
    helper->SendJson(std::move(url), std::move(body), std::move(applied), std::move(onFail), true);
}

void NetManager::HeroOwn(TextCallback callback)
{
    Post(HttpServiceApi::HeroOwn(), "", Raw(std::move(callback)), nullptr, true);
}

void NetManager::HeroBuy(const LuckyDrawCount& luckyDrawCount, TextCallback callback, FailAction onFail)
{
    SendCharged(ApiPaths::HeroBuy, HttpServiceApi::HeroBuy(), engine::ToJson(luckyDrawCount), std::move(callback),
                std::move(onFail));
}

void NetManager::PkChallenge(const PkchallengeReq& request, TextCallback callback, FailAction onFail)
{
    Post(HttpServiceApi::PkChallenge(), engine::ToJson(request), Raw(std::move(callback)), std::move(onFail), true,
         true);
}

// Lost, refused and unreadable calls all reach the callback as none, so a caller needs no separate
// failure path, unlike with UpdateInfo.
void NetManager::StageInfo(StageInfoCallback callback)
{
    Post(
        HttpServiceApi::StageInfo(), "",
        [callback](const std::optional<std::string>& data) {
            auto info = data ? engine::FromJson<S2CStageInfo>(*data) : std::nullopt;
            if (callback) callback(info);
        },
        [callback] {
            if (callback) callback(std::nullopt);
        },
        true, true);
}

// No fail action is passed here, nor for the check-in, task-list and owned-heroes requests: a lost
// or refused call does not reach the callback, and GameConfiguredMgr then keeps what it had.
void NetManager::GetShopConfig(TextCallback callback)
{
    Post(HttpServiceApi::ShopConfigUrl(), "", Raw(std::move(callback)), nullptr, true);
}

void NetManager::TaskCheckinGetUrl(TextCallback callback)
{
    Post(HttpServiceApi::TaskCheckinGetUrl(), "", Raw(std::move(callback)), nullptr, true);
}

void NetManager::TaskList(const SendTask& request, TextCallback callback)
{
    Post(HttpServiceApi::TaskList(), engine::ToJson(request), Raw(std::move(callback)), nullptr, true);
}

// onNoAnswer runs for a refusal as well as for a lost call, so the caller can release there
// whatever it locked while the claim was under way. The exchange, ad and check-in calls below
// follow the same rule.
void NetManager::TaskClaimReward(const SendTaskClaimReward& request, TextCallback callback, FailAction onNoAnswer)
{
    Post(HttpServiceApi::TaskClaimReward(), engine::ToJson(request), Raw(std::move(callback)), std::move(onNoAnswer),
         true, true);
}

void NetManager::AssetsExchangeUrl(const DiamondChange& request, TextCallback callback, FailAction onNoAnswer)
{
    Post(HttpServiceApi::AssetsExchangeUrl(), engine::ToJson(request), Raw(std::move(callback)), std::move(onNoAnswer),
         true, true);
}

void NetManager::AssetsAdUrl(const AdChange& request, TextCallback callback, FailAction onNoAnswer)
{
    Post(HttpServiceApi::AssetsAdUrl(), engine::ToJson(request), Raw(std::move(callback)), std::move(onNoAnswer), true,
         true);
}

void NetManager::TaskCheckinAddUrl(TextCallback callback, FailAction onNoAnswer)
{
    Post(HttpServiceApi::TaskCheckinAddUrl(), "", Raw(std::move(callback)), std::move(onNoAnswer), true, true);
}

void NetManager::ResetCheckinStatus(TextCallback callback)
{
    Post(HttpServiceApi::ResetCheckinStatus(), "", Raw(std::move(callback)), nullptr, true);
}

void NetManager::BhLoginReport(const std::optional<std::string>& text)
{
    if (!text || text->empty()) {
        RyxDebug::Log("数据为空，不上报");
        return;
    }
    RyxDebug::Log("上报数据 : " + *text);
    Post(
        HttpServiceApi::GetBhReportUrl(), *text, [](const std::optional<std::string>&) { RyxDebug::Log("上报成功"); },
        nullptr, true);
}

void NetManager::BhReport(const std::optional<std::string>& text)
{
    if (!text || text->empty()) {
        RyxDebug::Log("数据为空，不上报");
        return;
    }
    // The text is copied into the handler for the log line, because the parameter is a reference
    // that may no longer be valid when the answer comes. Unlike BhLoginReport this call passes
    // false for repeat.
    Post(
        HttpServiceApi::GetBhReportUrl(), *text,
        [sent = *text](const std::optional<std::string>&) { RyxDebug::Log("关卡上报成功 : " + sent); }, nullptr, false);
}

void NetManager::AdInstage()
{
    Post(
        HttpServiceApi::AdInstage(), "",
        [](const std::optional<std::string>& data) {
            // Missing data becomes an empty text, which does not parse to an object, so nothing
            // changes. Missing members fall back to the current values for the same result.
            nlohmann::json answer = nlohmann::json::parse(data.value_or(""), nullptr, false);
            if (!answer.is_object()) return;
            Global::advideoNum = static_cast<int>(IntAt(answer, "remain", Global::advideoNum));
            GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
            if (auto assets = answer.find("assets"); wallet && assets != answer.end() && assets->is_object())
                wallet->Diamond = IntAt(*assets, "diamond", wallet->Diamond);
        },
        nullptr, true);
}

void NetManager::AdAssetInstage(std::function<void()> callBack)
{
    // Started under a name so that ApplyInstageAnswer can stop it. The call below has no fail
    // action: when it is lost, this routine's time limit is what takes the mask down and tells the
    // player.
    StartRoutine(InstageGuard(engine::Handle<NetManager>(this)), InstageTimerName);
    auto helper = HttpHelper::Create();
    helper->SendJson(
        HttpServiceApi::AdInstage(), "",
        [this, callBack](const std::optional<std::string>& data) { ApplyInstageAnswer(data.value_or(""), callBack); },
        nullptr, false);
}

void NetManager::ApplyInstageAnswer(const std::string& data, std::function<void()> callBack)
{
    nlohmann::json answer = nlohmann::json::parse(data, nullptr, false);
    if (answer.is_object()) {
        Global::advideoNum = static_cast<int>(IntAt(answer, "remain", Global::advideoNum));
        GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
        auto assets = answer.find("assets");
        if (wallet && assets != answer.end() && assets->is_object()) {
            struct Field {
                const char* key;
                int64_t GlobalConfigSavaData::*member;
                const char* name;
            };
            // The server sends totals while the toast shows the change: with 100 diamonds in the
            // wallet, a total of 120 is stored and shown as a gain of 20, and 95 as a loss of 5. A
            // missing key falls back to the wallet's own value, so the difference is 0 and no
            // toast appears.
            for (const Field& field : {Field{"ingot", &GlobalConfigSavaData::CoinBar, "金条"},
                                       Field{"diamond", &GlobalConfigSavaData::Diamond, "钻石"},
                                       Field{"lxFu", &GlobalConfigSavaData::LanXingFu, "岚星符"}}) {
                const int64_t total = IntAt(*assets, field.key, wallet->*field.member);
                const int64_t difference = total - wallet->*field.member;
                wallet->*field.member = total;
                ShowDifference(difference, field.name);
            }
        }
    }
    // Reached for an unreadable answer too, so the mask is lifted either way. Without StopRoutines
    // the routine would go on to show its network message after the reward had arrived. If the
    // wait is already over, the mask is down and there is nothing to stop.
    if (isStartInstageTimer) {
        UIManager::Instance().HideMask(EMaskType::Game);
        isStartInstageTimer = false;
        StopRoutines(InstageTimerName);
    } else {
        RyxDebug::Log("广告奖励在等待结束后到达，照常发放");
    }
    if (callBack) callBack();
}

namespace {

// A typed answer: none (no data, or data that does not read as the record) ends the call with an error
// line and no callback.
template <class T>
HttpHelper::HttpRequestHandler Typed(std::function<void(const T&)> callback, const char* what)
{
    // what is captured as a bare pointer and read when the answer arrives, so it must be a string
    // literal or something else that lives as long.
    return [callback = std::move(callback), what](const std::optional<std::string>& data) {
        auto answer = data ? engine::FromJson<T>(*data) : std::nullopt;
        if (!answer) {
            RyxDebug::LogError(std::string(what) + "返回数据无法读取");
            return;
        }
        if (callback) callback(*answer);
    };
}

}  // namespace

void NetManager::GetMailList(int type, std::function<void(const S2CEmail&)> callback)
{
    const C2SEmail request{0, type, 50};
    Post(HttpServiceApi::GetMailList(), engine::ToJson(request), Typed(std::move(callback), "邮件列表"), nullptr, true);
}

void NetManager::GetMailDetail(int mailId, std::function<void(const S2CEmailDetail&)> callback)
{
    const C2SEmailDetail request{mailId};
    Post(HttpServiceApi::GetMailDetail(), engine::ToJson(request), Typed(std::move(callback), "邮件详情"), nullptr,
         true);
}

void NetManager::GetMailRewards(const std::vector<int>& mailIds,
                                std::function<void(const S2CEmailGetRewards&)> callback)
{
    C2SEmailGetRewards request;
    request.mailIds.assign(mailIds.begin(), mailIds.end());
    Post(HttpServiceApi::GetMailRewards(), engine::ToJson(request), Typed(std::move(callback), "邮件领取"), nullptr,
         true);
}

void NetManager::DeleteMailDetail(int type, const std::vector<int>& mailIds, std::function<void()> callback)
{
    C2SDeleteEmail request;
    request.type = type;
    request.mailIds.assign(mailIds.begin(), mailIds.end());
    // The content of the answer is not read: any answer that reaches the handler counts as done.
    // The callback therefore learns nothing about single mails, and a lost or refused call does
    // not run it.
    Post(
        HttpServiceApi::DeleteMail(), engine::ToJson(request),
        [callback](const std::optional<std::string>&) {
            if (callback) callback();
        },
        nullptr, true);
}

void NetManager::SendMail(int64_t userId, const std::string& content, const std::vector<S2CAttachements>& attachements,
                          std::function<void()> callback, FailAction onLost, FailAction onRefused)
{
    C2SSendEmail request;
    request.userId = userId;
    request.content = content;
    for (const S2CAttachements& attachment : attachements) {
        // Each known type fills one fixed field of the request. A second attachment of the same
        // type replaces the first instead of adding to it, so type 2 with 10 and then 5 sends 5;
        // the caller has to merge them beforehand. Other types are left out without a message.
        switch (attachment.type) {
            case 1:
                request.ingot = attachment.num;
                break;
            case 2:
                request.diamond = attachment.num;
                break;
            case 3:
                request.lxFu = attachment.num;
                break;
            case 6:
                request.adCard = attachment.num;
                break;
            default:
                break;
        }
    }
    auto helper = HttpHelper::Create();
    // Kept apart from onLost so that the caller can tell a mail the server turned down from one
    // whose outcome is unknown.
    if (onRefused) helper->SetRefusedAction(std::move(onRefused));
    helper->SendJson(
        HttpServiceApi::SendMail(), engine::ToJson(request),
        [callback](const std::optional<std::string>&) {
            UIManager::Instance().ShowMessage("邮件发送成功！");
            if (callback) callback();
        },
        std::move(onLost), true);
}
