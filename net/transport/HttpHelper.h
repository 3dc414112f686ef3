#pragma once
// One server call: takes the JSON text of a request record, encrypts it, posts it with the login-token,
// time and version headers, resends it when the network fails, decrypts and checks the answer
// envelope, answers a non-zero code centrally with a dialog and hands the answer's "data" to the
// handler as JSON text. A lost call is attempted 4 times when resends are on (the second at once, the
// others RetryInterval after a failure, each attempt allowed TimeOut), then the failure action runs.
//
// Beyond the plain protocol:
// - every call carries one request id ("X-REQ-ID"), the same on each resend, so the server answers a
//   resent request with the answer it stored and never charges or grants twice;
// - an answer that cannot be decoded (bad Base64, length or padding, not JSON) ends the call like a
//   lost one: an error line, the failure action, and the state reset;
// - the give-up line names the URL, status and error only, never the body;
// - 10001 registers nothing by itself: only a guest login asks for that, through SetCodeHandler, so an
//   answer of 10001 to every call cannot start a registration loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Routine.h"

class HttpHelper : public std::enable_shared_from_this<HttpHelper> {
public:
    // The answer's data member as JSON text, or none when it has none.
    using HttpRequestHandler = std::function<void(const std::optional<std::string>& data)>;
    using Action = std::function<void()>;

    static constexpr int MaxRetryCnt = 3;
    // Settings ("http": "timeOut", "retryInterval"), 6 s and 2 s unless set.
    static double TimeOut();
    static double RetryInterval();

    static std::shared_ptr<HttpHelper> Create();
    // A call under a request id given by the caller (a kept one, see KeptRequests).
    static std::shared_ptr<HttpHelper> Create(std::string requestId);
    // A new request id: 16 random bytes in hex.
    static std::string NewRequestId();

    // Starts the call on the client's scene object; the outcome arrives through handler, failAction
    // or the error dialogs.
    void SendJson(std::string url, std::string jdata, HttpRequestHandler handler, Action failAction, bool repeat);
    // Runs after the dialog of a non-zero code (the caller hears nothing else of a refusal).
    void SetRefusedAction(Action action) { mRefusedAction = std::move(action); }
    // Answers one code in place of its central reaction and the refused action (the login's 10001).
    void SetCodeHandler(int code, Action action)
    {
        mHandledCode = code;
        mCodeHandler = std::move(action);
    }

    // The central reaction to a non-zero answer code.
    static void CodeUnusual(int code, const std::string& msg, const std::string& url);

    int CurRetryCnt() const { return curRetryCnt; }
    const std::string& RequestId() const { return requestId; }
    // True from SendJson until the call has ended (answered, refused, failed or given up).
    bool InFlight() const { return inFlight; }

private:
    explicit HttpHelper(std::string requestId);
    static engine::Routine Request(std::shared_ptr<HttpHelper> self, std::string url, std::string body, bool repeat);
    void OnLost(const std::string& url, int status, const std::string& error, bool repeat, bool& resend);
    void OnAnswer(const std::string& url, int status, const std::string& cipherText);
    void Fail(const std::string& url, const std::string& why);
    void Reset();

    int curRetryCnt = 0;
    std::string mUrl;
    std::string mJData;
    HttpRequestHandler mHandler;
    Action mFailAction;
    Action mRefusedAction;
    int mHandledCode = 0;
    Action mCodeHandler;
    std::string requestId;
    bool inFlight = false;
};
