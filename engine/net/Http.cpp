#include "engine/net/Http.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include <curl/curl.h>

#include "engine/scene/FrameLoop.h"

namespace engine {

namespace {

// One hop of a request: redirects are followed here, not by libcurl, so that custom headers stay
// with the host they were meant for.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;      // curl reads the body in place: it must live as long as the transfer
    bool secureOnly = false;  // the request began on https: no hop may leave it
    int redirectsLeft = 5;
    std::chrono::steady_clock::time_point deadline;
    std::size_t cap = 0;
    bool overflow = false;
    HttpResponse response;
    Async<HttpResponse> op;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer()
    {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

struct Finished {
    Async<HttpResponse> op;
    HttpResponse response;
    std::string error;
};

struct State {
    CURLM* multi = nullptr;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
    std::vector<Finished> failedAtStart;
    std::size_t defaultMaxBytes = 16u << 20;
    std::string caFile;

    State()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        // Beyond this, requests to one host wait their turn instead of opening ever more sockets.
        if (multi) curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, 8L);
        AddFrameHook(FramePhase::Poll, "Http.Poll", [] { Http::Poll(); });
    }
    ~State()
    {
        for (auto& [easy, transfer] : transfers) curl_multi_remove_handle(multi, easy);
        transfers.clear();
        if (multi) curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
};

State& S()
{
    static State state;
    return state;
}

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (n > transfer->cap - transfer->response.body.size()) {
        transfer->overflow = true;
        return 0;  // anything but n aborts the transfer
    }
    transfer->response.body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t)
{
    auto* transfer = static_cast<Transfer*>(user);
    if (downloadTotal > 0)
        transfer->op.SetProgress(static_cast<float>(static_cast<double>(downloaded) / downloadTotal));
    return 0;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool HasLineBreakOrNul(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// The client frames the request itself: a caller's Host or length would send one thing and
// declare another.
bool IsFramingHeader(std::string_view name)
{
    return EqualsIgnoringCase(name, "Host") || EqualsIgnoringCase(name, "Content-Length") ||
           EqualsIgnoringCase(name, "Transfer-Encoding");
}

std::string CheckRequest(const HttpRequest& request)
{
    if (request.method != "GET" && request.method != "POST") return "unsupported method \"" + request.method + "\"";
    if (request.url.empty()) return "empty URL";
    if (HasLineBreakOrNul(request.url)) return "line break or NUL byte in URL";
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || HasLineBreakOrNul(name) || HasLineBreakOrNul(value) || name.find(':') != std::string::npos)
            return "malformed header \"" + name + "\"";
        if (IsFramingHeader(name)) return "header \"" + name + "\" is the client's own";
    }
    return {};
}

bool IsHttps(std::string_view url)
{
    return EqualsIgnoringCase(url.substr(0, 8), "https://");
}

long TimeoutMs(double seconds)
{
    if (!(seconds > 0)) seconds = Http::DefaultTimeoutSeconds;
    return static_cast<long>(std::clamp(std::ceil(seconds * 1000.0), 1.0, 24.0 * 3600 * 1000));
}

std::string ErrorText(CURLcode code, const Transfer& transfer)
{
    if (transfer.overflow || code == CURLE_FILESIZE_EXCEEDED)
        return "response larger than " + std::to_string(transfer.cap) + " bytes";
    std::string text = curl_easy_strerror(code);
    if (transfer.errorBuffer[0] != '\0' && text != transfer.errorBuffer)
        text += std::string(": ") + transfer.errorBuffer;
    return text;
}

// Completion runs callbacks that may start or cancel requests, so it happens after the bookkeeping.
void Deliver(std::vector<Finished>& finished)
{
    for (auto& f : finished) {
        if (f.error.empty())
            f.op.Complete(std::move(f.response));
        else
            f.op.Fail(std::move(f.error));
    }
}

// Sets up one hop and hands it to the multi handle; an error text when it cannot go out.
std::string Start(State& s, Transfer& transfer)
{
    const HttpRequest& request = transfer.request;
    transfer.easy = curl_easy_init();
    if (!transfer.easy || !s.multi) return "could not start a transfer";
    bool hasContentType = false;
    for (const auto& [name, value] : request.headers) {
        // libcurl drops a header written "Name:" with nothing after it; "Name;" sends it empty.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer.headers = curl_slist_append(transfer.headers, line.c_str());
        hasContentType = hasContentType || EqualsIgnoringCase(name, "Content-Type");
    }
    if (request.method == "POST") {
        if (!hasContentType)
            transfer.headers = curl_slist_append(transfer.headers, "Content-Type: text/plain; charset=utf-8");
        // No "Expect: 100-continue" round trip before large bodies.
        transfer.headers = curl_slist_append(transfer.headers, "Expect:");
    }

    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // A request that began on https never goes on over plain http. Without these restrictions in
    // force the request does not go out at all.
    const bool restricted =
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, transfer.secureOnly ? "https" : "http,https") == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    if (!restricted) return "could not restrict protocols and verify TLS";
    if (!s.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, s.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A kept connection's next call must not wait for the peer's delayed ACK of the last one.
    curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(transfer.deadline - std::chrono::steady_clock::now());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(left.count(), 1)));
    const auto largest = static_cast<std::size_t>(std::numeric_limits<curl_off_t>::max());
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min(transfer.cap, largest)));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "kingdoms");
    if (transfer.headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    if (request.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
    if (curl_multi_add_handle(s.multi, easy) != CURLM_OK) return "could not start a transfer";
    return {};
}

bool IsRedirect(long status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Scheme, host and port of an address; none when it has no host.
std::optional<std::string> Origin(const std::string& url)
{
    CURLU* parsed = curl_url();
    if (!parsed) return std::nullopt;
    std::optional<std::string> origin;
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        std::string text = std::string(scheme) + "://" + host + ":" + port;
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        origin = std::move(text);
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
    curl_url_cleanup(parsed);
    return origin;
}

// The hop a redirect answer leads to, or an error text. As browsers do, 301, 302 and 303 turn a
// POST into a GET without its body, and 307 and 308 repeat it. The caller's headers are meant for
// the host it named: they are dropped when a redirect leaves that host, and a body that would have
// to be sent there is refused rather than handed to a host nobody chose.
std::string FollowRedirect(Transfer& from, long status, const std::string& location, std::unique_ptr<Transfer>& hop)
{
    if (from.redirectsLeft <= 0) return curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS);
    hop = std::make_unique<Transfer>();
    hop->request = std::move(from.request);
    const std::string previous = std::exchange(hop->request.url, location);
    if (status != 307 && status != 308 && hop->request.method == "POST") {
        hop->request.method = "GET";
        hop->request.body.clear();
    }
    const auto origin = Origin(location);
    if (!origin || origin != Origin(previous)) {
        if (hop->request.method == "POST")
            return "redirect to another host refused: it would resend the request body to " + location;
        hop->request.headers.clear();
    }
    hop->secureOnly = from.secureOnly;
    hop->redirectsLeft = from.redirectsLeft - 1;
    hop->deadline = from.deadline;
    hop->cap = from.cap;
    hop->op = from.op;
    return {};
}

}  // namespace

Async<HttpResponse> Http::Send(HttpRequest request)
{
    State& s = S();
    Async<HttpResponse> op;
    if (std::string error = CheckRequest(request); !error.empty()) {
        s.failedAtStart.push_back({op, {}, std::move(error)});
        return op;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->cap = request.maxBytes ? request.maxBytes : s.defaultMaxBytes;
    transfer->secureOnly = IsHttps(request.url);
    transfer->deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs(request.timeoutSeconds));
    transfer->request = std::move(request);
    transfer->op = op;
    if (std::string error = Start(s, *transfer); !error.empty()) {
        s.failedAtStart.push_back({op, {}, std::move(error)});
        return op;
    }
    CURL* easy = transfer->easy;
    s.transfers.emplace(easy, std::move(transfer));
    return op;
}

Async<HttpResponse> Http::Post(std::string url, std::string body, HttpHeaders headers, double timeoutSeconds)
{
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers = std::move(headers);
    request.timeoutSeconds = timeoutSeconds;
    return Send(std::move(request));
}

Async<HttpResponse> Http::Get(std::string url, double timeoutSeconds, std::size_t maxBytes)
{
    HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    request.maxBytes = maxBytes;
    return Send(std::move(request));
}

void Http::Poll()
{
    State& s = S();
    std::vector<Finished> finished = std::move(s.failedAtStart);
    s.failedAtStart.clear();
    std::vector<std::unique_ptr<Transfer>> hops;
    if (s.multi && !s.transfers.empty()) {
        int running = 0;
        curl_multi_perform(s.multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(s.multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = s.transfers.find(message->easy_handle);
            if (it == s.transfers.end()) continue;
            Transfer& transfer = *it->second;
            long status = 0;
            curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            transfer.response.status = static_cast<int>(status);
            std::string error;
            if (message->data.result != CURLE_OK) error = ErrorText(message->data.result, transfer);
            char* location = nullptr;
            bool followed = false;
            if (error.empty() && IsRedirect(status) &&
                curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) {
                std::unique_ptr<Transfer> hop;
                error = FollowRedirect(transfer, status, location, hop);
                followed = error.empty();
                if (followed) hops.push_back(std::move(hop));
            }
            if (!followed) finished.push_back({transfer.op, std::move(transfer.response), std::move(error)});
            curl_multi_remove_handle(s.multi, transfer.easy);
            s.transfers.erase(it);
        }
    }
    // Started after the messages are read, so that the loop above sees only finished hops.
    for (auto& hop : hops) {
        if (std::string error = Start(s, *hop); !error.empty()) {
            finished.push_back({hop->op, {}, std::move(error)});
            continue;
        }
        CURL* easy = hop->easy;
        s.transfers.emplace(easy, std::move(hop));
    }
    Deliver(finished);
}

int Http::InFlight()
{
    State& s = S();
    return static_cast<int>(s.transfers.size() + s.failedAtStart.size());
}

void Http::CancelAll()
{
    State& s = S();
    std::vector<Finished> finished = std::move(s.failedAtStart);
    s.failedAtStart.clear();
    for (auto& [easy, transfer] : s.transfers) {
        curl_multi_remove_handle(s.multi, easy);
        finished.push_back({transfer->op, {}, "cancelled"});
    }
    s.transfers.clear();
    Deliver(finished);
}

std::size_t Http::DefaultMaxBytes()
{
    return S().defaultMaxBytes;
}

void Http::SetDefaultMaxBytes(std::size_t bytes)
{
    S().defaultMaxBytes = bytes ? bytes : 1;
}

void Http::SetCaFile(std::string path)
{
    S().caFile = std::move(path);
}

}  // namespace engine
