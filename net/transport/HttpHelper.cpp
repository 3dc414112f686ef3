/*
 * Sends an encrypted JSON POST, decrypts the reply and passes its data to the caller's handler.
 * SendJson stores the request and its callbacks on the helper, the Request coroutine waits for a
 * reply or the deadline, and OnAnswer sorts the reply by its code. A retry goes back through
 * SendJson with the stored copies, so the fields must last until the request is over. Each ending
 * that runs callbacks copies them, calls Reset and only then runs them, so a callback can send
 * again on the same helper.
 */
#include "net/transport/HttpHelper.h"

#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "core/log/RyxDebug.h"
#include "core/settings/Global.h"
#include "core/shell/GameShell.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/net/Http.h"
#include "net/NetManager.h"
#include "net/transport/HttpServiceApi.h"
#include "protocol/AES.h"
#include "protocol/ApiPaths.h"
#include "protocol/SecretMask.h"
#include "protocol/WireEnvelope.h"
#include "ui/panels/UIManager.h"

namespace {

engine::HttpHeaders Headers(const std::string& url, const std::string& requestId)
{
    engine::HttpHeaders headers;
    // Login and registration go out without the token header. The comparison is exact, so any
    // other form of those URLs would carry it.
    if (url != HttpServiceApi::GetLoginUrl() && url != HttpServiceApi::GetRegistUrl()) {
        NetManager* net = NetManager::Instance();
        headers.emplace_back(ApiHeaders::Token, net ? net->token : std::string());
    }
    headers.emplace_back(ApiHeaders::ApiVersion, NetManager::X_API_V);
    headers.emplace_back(ApiHeaders::AppVersion, Global::Settings().appVersion);
    headers.emplace_back(ApiHeaders::Time, std::to_string(EngineUtils::GetTimeStamp()));
    headers.emplace_back(ApiHeaders::ContentType, "application/json");
    // The id belongs to the helper and is the same on each retry, while the time header is new for
    // every attempt.
    headers.emplace_back(ApiHeaders::RequestId, requestId);
    return headers;
}

void ShowSingle(const std::string& title, const std::string& msg, UIManager::Action onConfirm = nullptr,
                UIManager::Action onCancel = nullptr)
{
    UIManager::ShowConfirmPanel(EConfirmType::Single, title, msg, std::move(onConfirm), nullptr, std::move(onCancel));
}

void PushLoginFailed()
{
    EventMgr::Instance().PushEvent(EventEnum::LoginFailed, {});
}

}  // namespace

double HttpHelper::TimeOut()
{
    return Global::Settings().httpTimeOut;
}

double HttpHelper::RetryInterval()
{
    return Global::Settings().httpRetryInterval;
}

HttpHelper::HttpHelper(std::string requestId) : requestId(std::move(requestId))
{}

std::string HttpHelper::NewRequestId()
{
    return engine::ToHex(engine::SecureRandomBytes(16));
}

std::shared_ptr<HttpHelper> HttpHelper::Create()
{
    return Create(NewRequestId());
}

std::shared_ptr<HttpHelper> HttpHelper::Create(std::string requestId)
{
    // The helper must be owned by a shared_ptr from the start, because SendJson calls
    // shared_from_this.
    return std::shared_ptr<HttpHelper>(new HttpHelper(std::move(requestId)));
}

// Starts an attempt, first or repeated. It leaves curRetryCnt alone, because retries pass through
// here as well; Reset is what clears the count. A second call before the first has ended would
// overwrite the stored request and callbacks.
void HttpHelper::SendJson(std::string url, std::string jdata, HttpRequestHandler handler, Action failAction,
                          bool repeat)
{
    engine::Log::Info("协议" + url + ", 发送数据--->" + MaskSecrets(jdata));
    mUrl = url;
    mJData = jdata;
    mHandler = std::move(handler);
    mFailAction = std::move(failAction);
    inFlight = true;
    auto body = AES::Encrypt(jdata, NetManager::AESKey());
    NetManager* net = NetManager::Instance();
    // These failures are not retried, even with repeat set, and the fail action runs before
    // SendJson returns.
    if (!body || !net) {
        Fail(url, body ? "没有网络客户端" : "请求无法加密: " + body.Error());
        return;
    }
    // The coroutine holds its own reference, so the helper lives until the attempt ends even if
    // the caller drops it.
    net->StartRoutine(Request(shared_from_this(), std::move(url), std::move(body.Value()), repeat));
}

// All parameters are taken by value: the coroutine outlives SendJson, and references to its locals
// would dangle at the first wait.
engine::Routine HttpHelper::Request(std::shared_ptr<HttpHelper> self, std::string url, std::string body, bool repeat)
{
    engine::HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = body;
    request.headers = Headers(url, self->requestId);
    // The frame clock decides the time-out; the transfer's own limit only ends an abandoned attempt.
    request.timeoutSeconds = TimeOut() + 1;
    engine::Async<engine::HttpResponse> op = engine::Http::Send(std::move(request));
    // With a TimeOut of 10 seconds the wait ends at 10, while the transfer itself may run until
    // 11.
    const double deadline = engine::Time::RealTime() + TimeOut();
    // A named awaitable: g++ 12 mishandles a temporary one holding a capturing lambda.
    const engine::WaitUntil answeredOrLate(
        [op, deadline] { return op.IsDone() || engine::Time::RealTime() >= deadline; });
    co_await answeredOrLate;

    // Stays 0 when no HTTP response came, and is logged that way if the retries run out.
    int status = 0;
    std::string error;
    if (!op.IsDone()) {
        error = "timed out";
    } else if (op.HasFailed()) {
        error = op.Error();
    } else {
        status = op.Result().status;
        // Anything below 400 is read as an answer. A 404 becomes an error and, with repeat set, is
        // tried again.
        if (status < 400) {
            self->OnAnswer(url, status, op.Result().body);
            co_return;
        }
        error = "HTTP status " + std::to_string(status);
    }
    if (!repeat) {
        // Copied first, since Reset empties the stored action.
        Action fail = self->mFailAction;
        self->Reset();
        if (fail) fail();
        co_return;
    }
    // The first retry goes out at once and later ones wait. If MaxRetryCnt were 3, the first
    // failure would resend immediately, the second and third after RetryInterval, and the fourth
    // would wait once more, raise the count to 4 and give up: four sends in all.
    if (self->curRetryCnt >= 1) {
        co_await engine::WaitSecondsRealtime(RetryInterval());
    }
    ++self->curRetryCnt;
    if (self->curRetryCnt <= MaxRetryCnt) {
        RyxDebug::Log("尝试重新发送 : url = " + url + " 尝试次数 : " + std::to_string(self->curRetryCnt));
        // Starts a new coroutine from copies of the stored fields, and this one ends. The count
        // survives because Reset has not run.
        self->SendJson(self->mUrl, self->mJData, self->mHandler, self->mFailAction, true);
        co_return;
    }
    RyxDebug::LogError("url:" + url + " responseCode : " + std::to_string(status) + " error:" + error);
    Action fail = self->mFailAction;
    self->Reset();
    if (fail) fail();
}

// Handles a reply that arrived in time. One that cannot be decrypted or parsed ends in Fail
// without a retry. Otherwise exactly one route is taken: the handler for code 0, the code handler
// for the code it was registered for, or the dialog followed by the refused action.
void HttpHelper::OnAnswer(const std::string& url, int status, const std::string& cipherText)
{
    // With no handler the reply is dropped unread, and the fail action is not called.
    if (!mHandler) {
        Reset();
        return;
    }
    auto plain = AES::Decrypt(cipherText, NetManager::AESKey());
    if (!plain) {
        Fail(url, "返回数据无法解密 (HTTP " + std::to_string(status) + ", " + std::to_string(cipherText.size()) +
                      " bytes): " + plain.Error());
        return;
    }
    RyxDebug::Log("协议" + url + " 收到返回数据 --->" + MaskSecrets(plain.Value()));
    WireEnvelope::Parsed parsed = WireEnvelope::Parse(plain.Value());
    if (!parsed.answer) {
        Fail(url, "返回数据无法读取: " + parsed.error);
        return;
    }
    HttpRequestHandler handler = mHandler;
    Action refused = mRefusedAction;
    // After a Reset mHandledCode is 0 and so equals a successful code; the check for a non-zero
    // code below keeps success on its normal path.
    Action codeHandler = parsed.answer->code == mHandledCode ? mCodeHandler : nullptr;
    Reset();
    // A registered code handler replaces both the dialog and the refused action.
    if (parsed.answer->code != 0 && codeHandler) {
        codeHandler();
        return;
    }
    if (parsed.answer->code != 0) {
        CodeUnusual(parsed.answer->code, parsed.answer->message, url);
        // The fail action is not called for a refusal; it is kept for requests that brought no
        // usable answer.
        if (refused) refused();
        return;
    }
    handler(parsed.answer->data);
}

void HttpHelper::Fail(const std::string& url, const std::string& why)
{
    RyxDebug::LogError("协议" + url + " " + why);
    Action fail = mFailAction;
    Reset();
    if (fail) fail();
}

// Clears the request but keeps requestId, so a helper used again sends the same id.
void HttpHelper::Reset()
{
    curRetryCnt = 0;
    mUrl.clear();
    mJData.clear();
    mHandler = nullptr;
    mFailAction = nullptr;
    mRefusedAction = nullptr;
    mHandledCode = 0;
    mCodeHandler = nullptr;
    inFlight = false;
}

// Shows the server's message in a one-button dialog and, for some codes, attaches what follows
// when the player closes it.
void HttpHelper::CodeUnusual(int code, const std::string& msg, const std::string&)
{
    switch (code) {
        case 10000: {
            // Closes all panels, then marks the account change before switching to the login
            // state. Without a shell only the panels close.
            auto backToLogin = [] {
                UIManager::Instance().CloseAllUI();
                if (GameShell* shell = GameShell::Current()) {
                    shell->SetChangeAccount(true);
                    shell->ChangeGameStatus(EGameState::Login);
                }
            };
            // Passed for confirm and cancel alike, so either way of closing the dialog leads back
            // to the login.
            ShowSingle("Net Error!", msg, backToLogin, backToLogin);
            return;
        }
        case 10001:
        case 10003:
        case 10006:
            // LoginFailed is pushed on confirm, not when the dialog opens.
            ShowSingle("Net Error!", msg, PushLoginFailed);
            return;
        case 50000:
            ShowSingle("Error", msg);
            return;
        default:
            ShowSingle("提示", msg);
            return;
    }
}
