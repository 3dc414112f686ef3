// The server's HTTP side against clients that try to exhaust it: bodies that would be read or
// inflated whole, slow and idle connections, many connections from one address, a second server on
// the same port. The server runs in this process, with short limits, so each case takes a second.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "LocalGameServer.h"
#include "protocol/AES.h"
#include "protocol/ApiPaths.h"
#include "server/GameDatabase.h"
#include "server/GameServer.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A raw TCP connection from a chosen loopback address, for what a well-behaved client never sends.
class RawConnection {
public:
    RawConnection(int port, const char* from = "127.0.0.1")
    {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, from, &local.sin_addr);
        ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
    }
    ~RawConnection() { ::close(fd); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Send(const std::string& bytes) { return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }
    // What the server sends within the time, up to its close; stops early once `until` was seen.
    std::string Receive(double seconds, const std::string& until = "\r\n\r\n")
    {
        std::string got;
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end && got.find(until) == std::string::npos) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) {
                closedByServer = true;
                break;
            }
            got.append(buffer, static_cast<size_t>(n));
        }
        return got;
    }
    // True once the server has answered or closed: to a request that never ends it does either only
    // when it gives up on the connection.
    bool ClosedByServer()
    {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }

    int fd = -1;
    bool connected = false;
    bool closedByServer = false;
};

class HostileClientsTest : public ::testing::Test {
protected:
    void StartServer(int port = 0)
    {
        ServerSettings settings;
        settings.port = port;
        settings.aesKey = LocalGameServer::TestKey;
        settings.testControl = true;
        settings.workers = 8;
        settings.connectionsPerAddress = 4;
        settings.requestTimeoutSeconds = 1;
        settings.keepAliveSeconds = 1;
        std::string error;
        auto tables = ServerTables::Load(std::string(KINGDOMS_BIN_DIR) + "/assets/Table", error);
        ASSERT_TRUE(tables) << error;
        auto config = GameConfigFile::Load(GameConfigFile::DefaultPath(), error);
        ASSERT_TRUE(config) << error;
        auto database = std::make_unique<GameDatabase>();
        ASSERT_TRUE(database->Open(":memory:", error)) << error;
        server = std::make_unique<GameServer>(settings, std::move(*tables), std::move(*config), std::move(database));
        this->port = server->Bind(error);
        ASSERT_GT(this->port, 0) << error;
        serving = std::thread([this] { server->Serve(); });
        for (int i = 0; i < 200 && !server->Serving(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(server->Serving());
    }
    void SetUp() override { StartServer(); }
    void TearDown() override
    {
        if (!server) return;
        server->Stop();
        if (serving.joinable()) serving.join();
    }

    // A normal client's call: an encrypted user-info call answered with an envelope.
    bool Answers(double withinSeconds)
    {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(1, 0);
        client.set_read_timeout(2, 0);
        const auto start = Clock::now();
        auto result = client.Post(std::string(ApiPaths::UserInfo), {{"X-T", "nobody"}},
                                  AES::Encrypt("", LocalGameServer::TestKey).Value(), "text/plain");
        const double took = SecondsSince(start);
        EXPECT_LE(took, withinSeconds);
        if (!result || result->status != 200) return false;
        auto plain = AES::Decrypt(result->body, LocalGameServer::TestKey);
        return plain && nlohmann::json::parse(plain.Value(), nullptr, false).value("code", -1) == 10000 &&
               took <= withinSeconds;
    }

    std::unique_ptr<GameServer> server;
    std::thread serving;
    int port = 0;
};

std::string Head(const std::string& extraHeaders)
{
    return "POST " + std::string(ApiPaths::BhReport) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\n" +
           extraHeaders + "\r\n";
}

TEST_F(HostileClientsTest, BodiesThatWouldBeReadOrInflatedWholeAreRefusedUnread)
{
    struct Case {
        const char* what;
        std::string request;
    };
    const Case cases[] = {
        // The first chunk of a body that would go on for 256 MiB.
        {"chunked", Head("Transfer-Encoding: chunked\r\n") + "10000000\r\n" + std::string(1000, 'x')},
        {"another transfer coding", Head("Transfer-Encoding: gzip, chunked\r\n") + "100\r\n"},
        {"gzip", Head("Content-Encoding: gzip\r\nContent-Length: 20\r\n") + std::string(20, '\0')},
        {"deflate", Head("Content-Encoding: deflate\r\nContent-Length: 4\r\n") + "abcd"},
        {"past the body limit", Head("Content-Length: 268435456\r\n") + std::string(1000, 'x')},
    };
    for (const Case& c : cases) {
        RawConnection connection(port);
        ASSERT_TRUE(connection.connected);
        connection.Send(c.request);
        const std::string answer = connection.Receive(0.5);
        EXPECT_EQ(answer.rfind("HTTP/1.1 413", 0), 0u) << c.what << ": " << answer.substr(0, 60);
    }
    EXPECT_TRUE(Answers(1.0));
}

TEST_F(HostileClientsTest, ADeadlineBoundsTheWholeRequestNotEachByte)
{
    RawConnection idle(port);
    RawConnection dripping(port);
    ASSERT_TRUE(idle.connected && dripping.connected);
    const std::string head = Head("Content-Length: 100\r\n");
    const auto start = Clock::now();
    double idleCut = 0, drippingCut = 0;
    // One byte every 50 ms, a header that never ends: each byte would restart a per-read timeout.
    for (size_t i = 0; SecondsSince(start) < 3.0 && (idleCut == 0 || drippingCut == 0); ++i) {
        if (drippingCut == 0 && !dripping.Send(std::string(1, i < head.size() - 2 ? head[i] : 'x')))
            drippingCut = SecondsSince(start);
        if (drippingCut == 0 && dripping.ClosedByServer()) drippingCut = SecondsSince(start);
        if (idleCut == 0 && idle.ClosedByServer()) idleCut = SecondsSince(start);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The request time-out is one second.
    EXPECT_GT(idleCut, 0.5);
    EXPECT_LT(idleCut, 1.8);
    EXPECT_GT(drippingCut, 0.5);
    EXPECT_LT(drippingCut, 1.8);
}

TEST_F(HostileClientsTest, AHundredDrippingConnectionsLeaveANormalClientItsAnswersWithinASecond)
{
    std::vector<std::unique_ptr<RawConnection>> drips;
    for (int i = 0; i < 100; ++i) drips.push_back(std::make_unique<RawConnection>(port, "127.0.0.2"));
    std::atomic<bool> done{false};
    // Each cut or refused connection comes back at once, for the whole attack.
    std::thread dripper([&] {
        const std::string head = Head("Content-Length: 10\r\n");
        for (size_t i = 0; !done; ++i) {
            for (auto& drip : drips) {
                if (drip->ClosedByServer() || !drip->Send(std::string(1, head[i % (head.size() - 2)])))
                    drip = std::make_unique<RawConnection>(port, "127.0.0.2");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    const auto start = Clock::now();
    int answered = 0, calls = 0;
    while (SecondsSince(start) < 2.5) {
        ++calls;
        if (Answers(1.0)) ++answered;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    done = true;
    dripper.join();
    EXPECT_EQ(answered, calls);
}

TEST_F(HostileClientsTest, OneAddressHoldsAtMostItsShareOfConnections)
{
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 4; ++i) held.push_back(std::make_unique<RawConnection>(port, "127.0.0.3"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    RawConnection fifth(port, "127.0.0.3");
    EXPECT_EQ(fifth.Receive(0.5).rfind("HTTP/1.1 503", 0), 0u);
    EXPECT_TRUE(Answers(1.0));  // another address is served
    held.pop_back();            // a share comes free when a connection ends
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    RawConnection later(port, "127.0.0.3");
    later.Send(Head("Content-Length: 0\r\n"));
    EXPECT_EQ(later.Receive(0.5).rfind("HTTP/1.1 200", 0), 0u);
}

// The kernel reports a listening socket's backlog as tcpi_sacked.
TEST_F(HostileClientsTest, TheListenBacklogIsAtLeastSomaxconn)
{
    int backlog = -1;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        sockaddr_in address{};
        socklen_t length = sizeof address;
        int listening = 0;
        socklen_t flagLength = sizeof listening;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET ||
            ntohs(address.sin_port) != port ||
            getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flagLength) != 0 || !listening)
            continue;
        tcp_info info{};
        socklen_t infoLength = sizeof info;
        ASSERT_EQ(getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &infoLength), 0);
        backlog = static_cast<int>(info.tcpi_sacked);
    }
    EXPECT_GE(backlog, SOMAXCONN);
}

TEST_F(HostileClientsTest, ASecondServerOnABusyPortIsAnErrorNamingThePort)
{
    // An older server that shared its port, and this one.
    const int foreign = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    setsockopt(foreign, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    ASSERT_EQ(::bind(foreign, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(foreign, 4), 0);
    socklen_t length = sizeof address;
    getsockname(foreign, reinterpret_cast<sockaddr*>(&address), &length);
    const int foreignPort = ntohs(address.sin_port);

    for (int busy : {port, foreignPort}) {
        ServerSettings settings;
        settings.port = busy;
        settings.aesKey = LocalGameServer::TestKey;
        std::string error;
        auto tables = ServerTables::Load(std::string(KINGDOMS_BIN_DIR) + "/assets/Table", error);
        ASSERT_TRUE(tables) << error;
        auto config = GameConfigFile::Load(GameConfigFile::DefaultPath(), error);
        ASSERT_TRUE(config) << error;
        auto database = std::make_unique<GameDatabase>();
        ASSERT_TRUE(database->Open(":memory:", error)) << error;
        GameServer second(settings, std::move(*tables), std::move(*config), std::move(database));
        EXPECT_EQ(second.Bind(error), -1);
        EXPECT_NE(error.find("127.0.0.1:" + std::to_string(busy)), std::string::npos) << error;
        EXPECT_NE(error.find("in use"), std::string::npos) << error;
    }
    ::close(foreign);
    EXPECT_TRUE(Answers(1.0));
}

}  // namespace
