#include "engine/net/Http.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>

#include <curl/curl.h>

#include "engine/scene/FrameLoop.h"

namespace engine {

namespace {

struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string requestBody;  // curl reads POSTFIELDS in place: it must live as long as the transfer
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

bool HasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

std::string CheckRequest(const HttpRequest& request)
{
    if (request.method != "GET" && request.method != "POST") return "unsupported method \"" + request.method + "\"";
    if (request.url.empty()) return "empty URL";
    if (HasLineBreak(request.url)) return "line break in URL";
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos)
            return "malformed header \"" + name + "\"";
    }
    return {};
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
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

}  // namespace

Async<HttpResponse> Http::Send(HttpRequest request)
{
    State& s = S();
    Async<HttpResponse> op;
    auto fail = [&](std::string error) {
        s.failedAtStart.push_back({op, {}, std::move(error)});
        return op;
    };
    if (std::string error = CheckRequest(request); !error.empty()) return fail(std::move(error));

    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    if (!transfer->easy || !s.multi) return fail("could not start a transfer");
    transfer->cap = request.maxBytes ? request.maxBytes : s.defaultMaxBytes;
    transfer->requestBody = std::move(request.body);
    transfer->op = op;
    bool hasContentType = false;
    for (const auto& [name, value] : request.headers) {
        // libcurl drops a header written "Name:" with nothing after it; "Name;" sends it empty.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
        hasContentType = hasContentType || EqualsIgnoringCase(name, "Content-Type");
    }
    if (request.method == "POST") {
        if (!hasContentType)
            transfer->headers = curl_slist_append(transfer->headers, "Content-Type: text/plain; charset=utf-8");
        // No "Expect: 100-continue" round trip before large bodies.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    }

    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Redirects never downgrade a secure request to plain http. Without these restrictions in force
    // the request does not go out at all.
    const bool restricted = curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                                             IsHttps(request.url) ? "https" : "http,https") == CURLE_OK &&
                            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
                            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    if (!restricted) return fail("could not restrict protocols and verify TLS");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    if (!s.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, s.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, TimeoutMs(request.timeoutSeconds));
    const auto largest = static_cast<std::size_t>(std::numeric_limits<curl_off_t>::max());
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min(transfer->cap, largest)));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "kingdoms");
    if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    if (request.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->requestBody.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->requestBody.data());
    }
    if (curl_multi_add_handle(s.multi, easy) != CURLM_OK) return fail("could not start a transfer");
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
            finished.push_back({transfer.op, std::move(transfer.response), std::move(error)});
            curl_multi_remove_handle(s.multi, transfer.easy);
            s.transfers.erase(it);
        }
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
