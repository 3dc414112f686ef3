#pragma once
// The HTTP server under the game server's paths, bounded in what one client can make it hold: it binds
// its port exclusively (a second server on a busy port is an error, never a share of the calls), each
// request must arrive whole within its time-out however slowly it trickles in, one address holds at
// most its share of the connections, and a body is plain bytes of a known length that is within the
// limit (chunked or encoded bodies, which would be read or inflated whole first, are refused with 413).
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

#include <httplib.h>

struct ConnectionLimits {
    int backlog = SOMAXCONN;
    int workers = 32;
    int connectionsPerAddress = 16;
    int keepAliveSeconds = 5;
    int requestTimeoutSeconds = 10;
    size_t maxBodyBytes = 1024 * 1024;
};

class BoundedHttpServer : public httplib::Server {
public:
    explicit BoundedHttpServer(ConnectionLimits limits);

    // Binds host:port (port 0: any free one) and listens; the port, or -1 with a reason naming the
    // address and port in error.
    int BindExclusive(const std::string& host, int port, std::string& error);

private:
    bool process_and_close_socket(socket_t sock) override;
    void ServeConnection(socket_t sock);
    bool Admit(const std::string& address);
    void Release(const std::string& address);

    const ConnectionLimits limits;
    std::mutex connectionsMutex;
    std::map<std::string, int> connectionsByAddress;
};
