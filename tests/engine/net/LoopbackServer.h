#pragma once
// A cpp-httplib server on a free loopback port, serving from its own thread for one test.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace httplib {
class Server;
}

namespace testing_net {

// A self-signed certificate for one host name or IP address, written as PEM files.
struct TestCertificate {
    std::string certFile;
    std::string keyFile;
};
TestCertificate MakeSelfSignedCertificate(const std::string& folder, std::string_view subjectAltName);

class LoopbackServer {
public:
    using Routes = std::function<void(httplib::Server&)>;
    explicit LoopbackServer(const Routes& routes, const TestCertificate* tls = nullptr);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port; }
    // "http://127.0.0.1:<port>" + path (https with a certificate), or another host name.
    std::string Url(std::string_view path, std::string_view host = "127.0.0.1") const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    int port = 0;
    bool tls = false;
};

// A loopback port that nothing listens on.
int ClosedPort();

// Polls the HTTP client (and `extra`, once per round) until `done` holds or the time runs out.
bool PollUntil(const std::function<bool()>& done, double seconds = 5, const std::function<void()>& extra = {});

}  // namespace testing_net
