#pragma once
// HTTP(S) client on libcurl's multi interface. Nothing runs on another thread: transfers advance
// inside Poll(), which the frame loop calls in its poll phase (the client joins the loop on first
// use), and every completion is delivered from inside Poll().
// TLS peer and host are always verified; only http and https are spoken, redirects included, and a
// redirect from https may only lead to https. Up to 5 redirects are followed; one that leaves the
// host (scheme, name and port) drops the caller's headers, and one that would resend a POST body
// to another host (307, 308) fails the request. NUL bytes in the address or a header, and the
// headers the client frames itself (Host, Content-Length, Transfer-Encoding), are refused.
//
// A request is an Async<HttpResponse>: it completes with any answer the server gives (a 404 too:
// check the status) and fails, with libcurl's error text, when no whole answer arrived: refused,
// timed out, TLS refused, body over the size cap ("response larger than N bytes"). While the body
// comes in, the operation's Progress() is the share received when the server gave its length.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Async.h"

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
    int status = 0;
    std::string body;  // as received: text or bytes

    bool Ok() const { return status >= 200 && status < 300; }
    std::string_view Text() const { return body; }
    std::span<const std::uint8_t> Bytes() const
    {
        return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
    }
};

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    std::string body;  // sent with POST, as "text/plain; charset=utf-8" unless a header says otherwise
    HttpHeaders headers;
    double timeoutSeconds = 0;  // the whole exchange; 0 or less: DefaultTimeoutSeconds
    std::size_t maxBytes = 0;   // response body cap; 0: DefaultMaxBytes()
};

class Http {
public:
    // Starts the request now; it completes from a later Poll(), never inside this call (a request
    // that cannot start, such as one with a line break in a header, fails from the next Poll()).
    static Async<HttpResponse> Send(HttpRequest request);
    static Async<HttpResponse> Post(std::string url, std::string body, HttpHeaders headers = {},
                                    double timeoutSeconds = 0);
    // Text or bytes alike: the body is kept as received.
    static Async<HttpResponse> Get(std::string url, double timeoutSeconds = 0, std::size_t maxBytes = 0);

    // Advances every transfer without blocking and delivers the finished ones. Code running without
    // the frame loop (tests) may call it itself.
    static void Poll();
    static int InFlight();

    // Fails every request still running with the error "cancelled", from inside this call.
    static void CancelAll();

    static constexpr double DefaultTimeoutSeconds = 30;
    static std::size_t DefaultMaxBytes();
    static void SetDefaultMaxBytes(std::size_t bytes);
    // Trust anchors (a PEM file) used in place of the system's, for a private server; empty: system's.
    static void SetCaFile(std::string path);
};

}  // namespace engine
