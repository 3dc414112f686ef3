/*
 * Exercises the HTTP client over real sockets against servers on the loopback interface that run
 * on their own threads. A test starts a request and then polls on the test thread until the
 * returned operation is done, since answers and their callbacks are delivered by polling. The
 * fixture shares the routes, the latch behind /slow and a helper that fetches and waits. The
 * client is static, so its settings and running requests outlive a test, and tear-down resets them
 * for the next one. The cases go from plain delivery through limits, redirects, malformed input
 * and TLS to cancelling and throwing callbacks.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/Log.h"
#include "engine/net/Http.h"
#include "engine/net/LoopbackServer.h"
#include "engine/scene/FrameLoop.h"

using engine::Async;
using engine::Http;
using engine::HttpResponse;
using testing_net::LoopbackServer;
using testing_net::PollUntil;

namespace {

// Holds the values 0 to 255 in order, so a body that is cut at a NUL or converted as text no
// longer compares equal.
std::string AllByteValues()
{
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
    return bytes;
}

// Routes shared by most cases; /slow holds its answer until the test lets it go.
class HttpTest : public testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override
    {
        Http::CancelAll();
        // Restores 16 MiB, as the cap is static and the 100 bytes set by one test would otherwise
        // make /big fail in another.
        Http::SetDefaultMaxBytes(16u << 20);
        Http::SetCaFile("");
        engine::Log::SetEcho(true);
        ReleaseSlow();
    }

    void ReleaseSlow()
    {
        // The flag changes under the mutex, so a /slow handler cannot test it, miss the
        // notification and then go to sleep. It stays true for the rest of the test, and a /slow
        // request that comes later answers at once.
        std::lock_guard lock(mutex);
        released = true;
        wake.notify_all();
    }

    void Routes(httplib::Server& server)
    {
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(
                req.body + "|" + req.get_header_value("X-Token") + "|" + req.get_header_value("Content-Type"),
                "text/plain");
        });
        server.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(AllByteValues(), "application/octet-stream");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        // Sends ten chunks of 500 bytes and ends when the offset reaches 5000. A chunked answer
        // carries no Content-Length, so the client can find out that it is too large only by
        // counting what arrives.
        server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 5000) {
                    sink.done();
                    return true;
                }
                sink.write(std::string(500, 'y').data(), 500);
                return true;
            });
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            // The five-second limit lets the handler end even if a test stops at a failed
            // assertion before releasing it; the server's destructor joins its thread and would
            // otherwise hang.
            wake.wait_for(lock, std::chrono::seconds(5), [this] { return released; });
            res.set_content("late", "text/plain");
        });
        server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
        server.Get("/to-ok", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
        server.Get("/to-file",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
        server.Get("/to-ftp",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("ftp://127.0.0.1/x"); });
        // Reads plainOk when the request comes in, not when the route is registered, so a test
        // must set it before fetching /to-plain.
        server.Get("/to-plain", [this](const httplib::Request&, httplib::Response& res) { res.set_redirect(plainOk); });
    }

    // Starts a GET and polls for up to ten seconds, longer than the default timeout, so the
    // client's own timeout should end the request first. A maxBytes of 0 selects the default cap.
    // The expectation does not stop the test, so callers still check how the operation ended.
    Async<HttpResponse> Fetch(std::string url, double timeout = 5, std::size_t maxBytes = 0)
    {
        auto op = Http::Get(std::move(url), timeout, maxBytes);
        EXPECT_TRUE(PollUntil([&] { return op.IsDone(); }, 10)) << "no answer";
        return op;
    }

    std::string plainOk;  // where /to-plain sends the client
    // Guards released, which the test thread writes and the server's handlers read.
    std::mutex mutex;
    std::condition_variable wake;
    bool released = false;
};

TEST_F(HttpTest, PostSendsBodyAndHeadersAndDeliversOnlyFromPoll)
{
    LoopbackServer server([this](httplib::Server& s) { Routes(s); });
    // The echo answers with body, X-Token and Content-Type joined by bars, so one string
    // comparison covers all that was sent.
    auto op =
        Http::Post(server.Url("/echo"), "{\"a\":1}", {{"X-Token", "abc"}, {"Content-Type", "application/json"}}, 5);
    bool called = false;
    op.OnComplete([&](const Async<HttpResponse>&) { called = true; });
    // Gives the server time to answer while nobody polls. The operation must still be pending
    // afterwards, since completion belongs to the polling thread.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(op.IsDone()) << "delivered outside Poll";
    ASSERT_TRUE(PollUntil([&] { return op.IsDone(); }));
    EXPECT_TRUE(called);
    ASSERT_TRUE(op.Succeeded()) << op.Error();
    EXPECT_EQ(op.Result().status, 200);
    EXPECT_EQ(op.Result().body, "{\"a\":1}|abc|application/json");
    EXPECT_EQ(Http::InFlight(), 0);

    // Without headers the token between the bars is empty, and the client supplies its UTF-8 text
    // type by itself.
    auto plain = Http::Post(server.Url("/echo"), "名字", {}, 5);
    ASSERT_TRUE(PollUntil([&] { return plain.IsDone(); }));
    EXPECT_EQ(plain.Result().body, "名字||text/plain; charset=utf-8");

    // 256 bytes of all values plus 2 MiB of filler: too much for a single socket write to be
    // relied on, and with a NUL at the very start that would expose any handling as a C string.
    const std::string large = AllByteValues() + std::string(2u << 20, 'z');
    auto big = Http::Post(server.Url("/echo"), large, {{"Content-Type", "application/octet-stream"}}, 10);
    ASSERT_TRUE(PollUntil([&] { return big.IsDone(); }, 10));
    ASSERT_TRUE(big.Succeeded()) << big.Error();
    EXPECT_EQ(big.Result().body, large + "||application/octet-stream");
}

TEST_F(HttpTest, TheFrameLoopPollsTheClient)
{
    LoopbackServer server([this](httplib::Server& s) { Routes(s); });
    auto op = Http::Get(server.Url("/ok"), 5);
    // Nothing here calls Http::Poll, so the operation can complete only if RunFrame does it. The
    // loop gives up after 5000 frames, which take at least five seconds with their sleeps.
    engine::FrameLoop loop;
    for (int i = 0; i < 5000 && !op.IsDone(); ++i) {
        loop.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(op.Succeeded()) << op.Error();
    EXPECT_EQ(op.Result().body, "ok");
}

TEST_F(HttpTest, ManyRequestsAtOnceAllComplete)
{
    LoopbackServer server([this](httplib::Server& s) { Routes(s); });
    std::vector<Async<HttpResponse>> ops;
    // Odd rounds ask for /ok and even ones for /bytes, 15 of each, and all are started before the
    // first poll.
    for (int i = 0; i < 30; ++i) ops.push_back(Http::Get(server.Url(i % 2 ? "/ok" : "/bytes"), 10));
    ASSERT_TRUE(PollUntil([&] { return Http::InFlight() == 0; }, 20));
    for (const auto& op : ops) EXPECT_TRUE(op.Succeeded()) << op.Error();
}

TEST_F(HttpTest, GetDeliversBytesUnchanged)
{
    LoopbackServer server([this](httplib::Server& s) { Routes(s); });
    auto op = Fetch(server.Url("/bytes"));
    ASSERT_TRUE(op.Succeeded()) << op.Error();
    EXPECT_TRUE(op.Result().Ok());
    const auto bytes = op.Result().Bytes();
    ASSERT_EQ(bytes.size(), 256u);
    // Compares with the int 0 to 255, so signed elements would fail from 128 on.
    for (int i = 0; i < 256; ++i) EXPECT_EQ(bytes[i], i);
}

// A 404 is a completed exchange: the operation succeeds, and only Ok() on the response tells that
// the status is an error.
TEST_F(HttpTest, ErrorStatusIsAnAnswerNotATransportError)
{
    LoopbackServer server([this](httplib::Server& s) { Routes(s); });
    auto op = Fetch(server.Url("/nothing-here"));
    ASSERT_TRUE(op.Succeeded()) << op.Error();
    EXPECT_EQ(op.Result().status, 404);
    EXPECT_FALSE(op.Result().Ok());
}

TEST_F(HttpTest, TimeOutEndsTheRequestWithAnError)
{
    LoopbackServer server([this](httplib::Server& s) { Routes(s); });
    const auto start = std::chrono::steady_clock::now();
    // The request may take 0.2 seconds while the route holds its answer for up to five. The bound
    // of two seconds lies between them and shows that the client's timeout ended the wait.
    auto op = Fetch(server.Url("/slow"), 0.2);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(op.HasFailed());
    EXPECT_NE(op.Error().find("Timeout"), std::string::npos) << op.Error();
    EXPECT_LT(elapsed, 2.0);
    // Must come before the server leaves scope, because its destructor waits for the handler; the
    // release in TearDown would be too late.
    ReleaseSlow();
}

TEST_F(HttpTest, RefusedConnectionIsAnError)
{
    auto op = Fetch("http://127.0.0.1:" + std::to_string(testing_net::ClosedPort()) + "/");
    ASSERT_TRUE(op.HasFailed());
    EXPECT_NE(op.Error().find("connect"), std::string::npos) << op.Error();
}

TEST_F(HttpTest, BodyOverTheCapIsRefused)
{
    LoopbackServer server([this](httplib::Server& s) { Routes(s); });
    // Both routes send 5000 bytes, one with a declared length and one in chunks, so the cap is
    // checked both ways. With a cap of 1000 they fail, and with exactly 5000 they pass: the limit
    // is inclusive.
    for (const char* path : {"/big", "/big-chunked"}) {
        SCOPED_TRACE(path);
        auto capped = Fetch(server.Url(path), 5, 1000);
        EXPECT_TRUE(capped.HasFailed());
        EXPECT_EQ(capped.Error(), "response larger than 1000 bytes");

        auto exact = Fetch(server.Url(path), 5, 5000);
        ASSERT_TRUE(exact.Succeeded()) << exact.Error();
        EXPECT_EQ(exact.Result().body, std::string(5000, path == std::string("/big") ? 'x' : 'y'));
    }
    Http::SetDefaultMaxBytes(100);
    // Passes no cap of its own, so the default of 100 applies.
    auto byDefault = Fetch(server.Url("/big"));
    EXPECT_EQ(byDefault.Error(), "response larger than 100 bytes");
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreSpokenRedirectsIncluded)
{
    LoopbackServer server([this](httplib::Server& s) { Routes(s); });
    auto followed = Fetch(server.Url("/to-ok"));
    ASSERT_TRUE(followed.Succeeded()) << followed.Error();
    EXPECT_EQ(followed.Result().status, 200);
    EXPECT_EQ(followed.Result().body, "ok");

    // The first two URLs name a forbidden scheme directly, and the last two reach one through a
    // redirect from an allowed http URL. Searching for "rotocol" matches the word with either a
    // capital or a small first letter.
    for (const std::string& url : {std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/x"),
                                   server.Url("/to-file"), server.Url("/to-ftp")}) {
        SCOPED_TRACE(url);
        auto refused = Fetch(url);
        EXPECT_TRUE(refused.HasFailed());
        EXPECT_NE(refused.Error().find("rotocol"), std::string::npos) << refused.Error();
    }
}

// What reaches the far side of a redirect: the caller's headers stay with the host it named.
TEST_F(HttpTest, RedirectsToAnotherHostDropTheCallersHeadersAndRefuseToResendABody)
{
    struct Seen {
        std::string method, body, token;
    };
    std::mutex seenMutex;
    std::vector<Seen> seen;
    // Runs on the threads of both servers, which share one list, hence the lock.
    auto record = [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(seenMutex);
        seen.push_back({req.method, req.body, req.get_header_value("X-Token")});
        res.set_content("there", "text/plain");
    };
    LoopbackServer other([&](httplib::Server& s) {
        s.Get("/seen", record);
        s.Post("/seen", record);
    });
    // The hop routes hold a reference to this string and read it per request, so send can aim the
    // same route at a new place each time. The status code is captured by value, as the loop
    // variable is gone by then.
    std::string target;
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/seen", record);
        s.Post("/seen", record);
        for (int code : {303, 307}) {
            auto hop = [&target, code](const httplib::Request&, httplib::Response& res) {
                res.set_redirect(target, code);
            };
            s.Get("/hop" + std::to_string(code), hop);
            s.Post("/hop" + std::to_string(code), hop);
        }
    });
    auto send = [&](const char* method, const std::string& to, int code) {
        target = to;
        engine::HttpRequest request{
            method, server.Url("/hop" + std::to_string(code)), "secret body", {{"X-Token", "t"}}};
        request.timeoutSeconds = 5;
        auto op = Http::Send(request);
        EXPECT_TRUE(PollUntil([&] { return op.IsDone(); }, 10));
        return op;
    };
    // Returns a copy taken under the lock, or an empty record when no request has arrived.
    auto lastSeen = [&] {
        std::lock_guard lock(seenMutex);
        return seen.empty() ? Seen{} : seen.back();
    };

    // Scheme, host and port are unchanged here, so the token is kept, and a 307 also repeats the
    // POST with its body.
    auto sameHost = send("GET", server.Url("/seen"), 307);
    ASSERT_TRUE(sameHost.Succeeded()) << sameHost.Error();
    EXPECT_EQ(lastSeen().token, "t");
    auto postSameHost = send("POST", server.Url("/seen"), 307);
    ASSERT_TRUE(postSameHost.Succeeded()) << postSameHost.Error();
    EXPECT_EQ(lastSeen().body, "secret body");

    // The other server has the same address but another port, and that alone makes it a different
    // host for the caller's headers.
    auto otherPort = send("GET", other.Url("/seen"), 307);
    ASSERT_TRUE(otherPort.Succeeded()) << otherPort.Error();
    EXPECT_EQ(otherPort.Result().body, "there");
    EXPECT_EQ(lastSeen().token, "") << "a custom header followed the redirect to another port";
    // Leads back to the same server and port under another name. The token is dropped all the
    // same, so the names are compared as text and not by the address they resolve to.
    auto otherName = send("GET", server.Url("/seen", "localhost"), 307);
    ASSERT_TRUE(otherName.Succeeded()) << otherName.Error();
    EXPECT_EQ(lastSeen().token, "");

    // 303 makes the POST a GET without its body, which may go anywhere; 307 would resend the body.
    auto seeOther = send("POST", other.Url("/seen"), 303);
    ASSERT_TRUE(seeOther.Succeeded()) << seeOther.Error();
    EXPECT_EQ(lastSeen().method, "GET");
    EXPECT_EQ(lastSeen().body, "");
    EXPECT_EQ(lastSeen().token, "");
    // Counting the records before and after shows that no request at all reached the far side, not
    // just that the body was missing.
    const std::size_t before = seen.size();
    auto resend = send("POST", other.Url("/seen"), 307);
    EXPECT_TRUE(resend.HasFailed());
    EXPECT_NE(resend.Error().find("redirect to another host refused"), std::string::npos) << resend.Error();
    EXPECT_EQ(seen.size(), before) << "the body reached the other host";
}

TEST_F(HttpTest, MalformedRequestFailsFromTheNextPoll)
{
    struct Case {
        const char* name;
        engine::HttpRequest request;
    };
    // Strings with a NUL inside are built with an explicit length, since the constructor from a
    // literal would stop at the NUL: 20 characters of URL, the NUL and ".evil" make 26. The
    // lower-case "host" checks that header names match regardless of case.
    const Case cases[] = {
        {"header injection", {"GET", "http://127.0.0.1:1/", "", {{"X-A", "1\r\nX-B: 2"}}}},
        {"bad header name", {"GET", "http://127.0.0.1:1/", "", {{"X:A", "1"}}}},
        {"method", {"DELETE", "http://127.0.0.1:1/", "", {}}},
        {"empty url", {"GET", "", "", {}}},
        // A NUL would cut the text short where libcurl reads it; a framing header would declare
        // another host or another length than what goes out.
        {"NUL in url", {"GET", std::string("http://127.0.0.1:1/a\0.evil", 26), "", {}}},
        {"NUL in header", {"GET", "http://127.0.0.1:1/", "", {{"X-A", std::string("1\0X", 3)}}}},
        {"Host", {"GET", "http://127.0.0.1:1/", "", {{"host", "other.test"}}}},
        {"Content-Length", {"POST", "http://127.0.0.1:1/", "0123456789", {{"Content-Length", "5"}}}},
        {"Transfer-Encoding", {"POST", "http://127.0.0.1:1/", "x", {{"Transfer-Encoding", "chunked"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto op = Http::Send(c.request);
        // Send does not report the failure at once. The caller gets a pending operation and can
        // attach a callback, and a single Poll then completes it like any other.
        EXPECT_FALSE(op.IsDone());
        Http::Poll();
        EXPECT_TRUE(op.HasFailed());
    }
}

TEST_F(HttpTest, TlsPeerAndHostAreVerified)
{
    // A writable array, because mkdtemp replaces the X characters in place.
    char folderTemplate[] = "/tmp/http-tls-XXXXXX";
    ASSERT_NE(mkdtemp(folderTemplate), nullptr);
    const std::string folder = folderTemplate;
    // The certificate helper uses fixed file names, so two certificates in one folder would
    // overwrite each other.
    std::filesystem::create_directories(folder + "/ip");
    std::filesystem::create_directories(folder + "/name");
    const auto forIp = testing_net::MakeSelfSignedCertificate(folder + "/ip", "IP:127.0.0.1");
    const auto forOtherName = testing_net::MakeSelfSignedCertificate(folder + "/name", "DNS:other.test");

    {
        LoopbackServer plain([this](httplib::Server& s) { Routes(s); });
        plainOk = plain.Url("/ok");
        LoopbackServer server([this](httplib::Server& s) { Routes(s); }, &forIp);
        // Fetched before the CA file is set, so the client has no reason to trust this issuer.
        auto untrusted = Fetch(server.Url("/ok"));
        EXPECT_TRUE(untrusted.HasFailed()) << "a self-signed peer was accepted";

        Http::SetCaFile(forIp.certFile);
        auto trusted = Fetch(server.Url("/ok"));
        ASSERT_TRUE(trusted.Succeeded()) << trusted.Error();
        EXPECT_EQ(trusted.Result().body, "ok");

        auto secureHop = Fetch(server.Url("/to-ok"));
        EXPECT_TRUE(secureHop.Succeeded()) << secureHop.Error();
        auto downgrade = Fetch(server.Url("/to-plain"));
        EXPECT_TRUE(downgrade.HasFailed()) << "a redirect from https to http was followed";
    }
    {
        LoopbackServer server([this](httplib::Server& s) { Routes(s); }, &forOtherName);
        // Trusts the certificate first, so the failure can come only from the name: it is valid
        // for other.test while the URL says 127.0.0.1.
        Http::SetCaFile(forOtherName.certFile);
        auto wrongHost = Fetch(server.Url("/ok"));
        EXPECT_TRUE(wrongHost.HasFailed()) << "a certificate for another host was accepted";
    }
    std::filesystem::remove_all(folder);
}

TEST_F(HttpTest, CancelAllCompletesRunningRequests)
{
    LoopbackServer server([this](httplib::Server& s) { Routes(s); });
    auto op = Http::Get(server.Url("/slow"), 5);
    // One poll with the answer held back leaves the request in flight. CancelAll then completes it
    // directly, with no further poll.
    Http::Poll();
    EXPECT_EQ(Http::InFlight(), 1);
    Http::CancelAll();
    EXPECT_TRUE(op.HasFailed());
    EXPECT_EQ(op.Error(), "cancelled");
    EXPECT_EQ(Http::InFlight(), 0);
    ReleaseSlow();
}

TEST_F(HttpTest, ThrowingCallbackIsLoggedAndOthersStillRun)
{
    LoopbackServer server([this](httplib::Server& s) { Routes(s); });
    std::vector<std::string> exceptions;
    // The hook refers to a local vector, so it is removed before the test ends.
    const int hook = engine::Log::AddHook([&](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Exception) exceptions.push_back(message);
    });
    int delivered = 0;
    // The returned operation is dropped at once, yet its callback still runs, so the request does
    // not depend on the caller keeping the handle.
    Http::Get(server.Url("/ok"), 5).OnComplete([](const Async<HttpResponse>&) { throw std::runtime_error("boom"); });
    Http::Get(server.Url("/ok"), 5).OnComplete([&](const Async<HttpResponse>&) { ++delivered; });
    PollUntil([&] { return Http::InFlight() == 0; });
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(delivered, 1);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("boom"), std::string::npos);
}

}  // namespace
