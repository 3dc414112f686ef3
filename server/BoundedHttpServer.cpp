#include "server/BoundedHttpServer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t MaxHeadBytes = 64 * 1024;
// Waits are sliced so that a stopping server lets go of its connections soon.
constexpr int WaitSliceMillis = 100;

// Set on the worker serving a connection when its request's body was refused unread: what follows
// on the connection is not a request.
thread_local bool endConnection = false;

std::string AddressText(const sockaddr_storage& address, int& port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    return text;
}

std::string PeerAddress(int sock, int& port)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length) != 0) return {};
    return AddressText(address, port);
}

// Why host:port cannot be bound, found by trying it the way the server does.
std::string BindFailure(const std::string& host, int port)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found)
        return "the address cannot be resolved";
    std::string reason = "unknown error";
    const int sock = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
    const int yes = 1;
    if (sock >= 0) {
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(sock, found->ai_addr, found->ai_addrlen) != 0)
            reason =
                errno == EADDRINUSE ? "the port is in use (is another kingdoms-server running?)" : std::strerror(errno);
        ::close(sock);
    }
    freeaddrinfo(found);
    return reason;
}

// One connection's reads, all bounded by the deadline of the request being read (not restarted by
// each byte) and by a byte budget per request; buffered, as the request parser reads byte by byte.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(socket_t sock, const httplib::Server& server, size_t maxRequestBytes, Clock::duration writeTimeout)
        : sock(sock), server(server), maxRequestBytes(maxRequestBytes), writeTimeout(writeTimeout)
    {}

    void StartRequest(Clock::time_point until)
    {
        deadline = until;
        requestBytes = 0;
    }

    // False when no byte came before `until` (or the server stops).
    bool WaitReadable(Clock::time_point until) const
    {
        if (position < filled) return true;
        return WaitFor(POLLIN, until);
    }

    bool is_readable() const override { return WaitReadable(deadline); }
    bool is_writable() const override { return WaitFor(POLLOUT, Clock::now() + writeTimeout); }

    ssize_t read(char* ptr, size_t size) override
    {
        if (requestBytes >= maxRequestBytes) return -1;
        size = std::min(size, maxRequestBytes - requestBytes);
        if (position == filled) {
            if (!WaitReadable(deadline)) return -1;
            ssize_t got;
            do got = ::recv(sock, buffer, sizeof buffer, 0);
            while (got < 0 && errno == EINTR);
            if (got <= 0) return got < 0 ? -1 : 0;
            position = 0;
            filled = static_cast<size_t>(got);
        }
        const size_t n = std::min(size, filled - position);
        std::memcpy(ptr, buffer + position, n);
        position += n;
        requestBytes += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override
    {
        if (!is_writable()) return -1;
        ssize_t sent;
        do sent = ::send(sock, ptr, size, MSG_NOSIGNAL);
        while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { ip = PeerAddress(sock, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length) == 0) ip = AddressText(address, port);
    }
    socket_t socket() const override { return sock; }

private:
    bool WaitFor(short events, Clock::time_point until) const
    {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0 || !server.is_running()) return false;
            pollfd waited{sock, events, 0};
            const int ready = ::poll(&waited, 1, static_cast<int>(std::min<int64_t>(left, WaitSliceMillis)));
            if (ready > 0) return true;
            if (ready < 0 && errno != EINTR) return false;
        }
    }

    socket_t sock;
    const httplib::Server& server;
    const size_t maxRequestBytes;
    const Clock::duration writeTimeout;
    Clock::time_point deadline;
    size_t requestBytes = 0;
    char buffer[4096];
    size_t position = 0, filled = 0;
};

// A Content-Length that is not plain digits or is past the limit.
bool LengthRefused(const httplib::Request& request, size_t maxBodyBytes)
{
    if (!request.has_header("Content-Length")) return false;
    const std::string length = request.get_header_value("Content-Length");
    if (length.empty() || length.size() > 19 || !std::all_of(length.begin(), length.end(), ::isdigit)) return true;
    return std::stoull(length) > maxBodyBytes;
}

}  // namespace

BoundedHttpServer::BoundedHttpServer(ConnectionLimits limits_) : limits(limits_)
{
    // SO_REUSEADDR only: a restart may bind past connections in TIME_WAIT, but never beside a server
    // that still listens (SO_REUSEPORT would split the calls between the two).
    set_socket_options([](socket_t sock) {
        const int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    new_task_queue = [workers = limits.workers] { return new httplib::ThreadPool(static_cast<size_t>(workers)); };
    set_payload_max_length(limits.maxBodyBytes);
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (!request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding") &&
            !LengthRefused(request, limits.maxBodyBytes))
            return HandlerResponse::Unhandled;
        response.status = 413;
        response.set_header("Connection", "close");
        response.set_content("request bodies are plain, with a Content-Length of at most " +
                                 std::to_string(limits.maxBodyBytes) + " bytes",
                             "text/plain");
        endConnection = true;
        return HandlerResponse::Handled;
    });
}

int BoundedHttpServer::BindExclusive(const std::string& host, int port, std::string& error)
{
    const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    if (bound < 0) {
        error = "cannot listen on " + host + ":" + std::to_string(port) + ": " + BindFailure(host, port);
        return -1;
    }
    // The library listens with a short backlog; a second listen() sets the real one.
    ::listen(svr_sock_, limits.backlog);
    return bound;
}

bool BoundedHttpServer::Admit(const std::string& address)
{
    std::lock_guard lock(connectionsMutex);
    int& held = connectionsByAddress[address];
    if (held >= limits.connectionsPerAddress) return false;
    ++held;
    return true;
}

void BoundedHttpServer::Release(const std::string& address)
{
    std::lock_guard lock(connectionsMutex);
    if (--connectionsByAddress[address] <= 0) connectionsByAddress.erase(address);
}

bool BoundedHttpServer::process_and_close_socket(socket_t sock)
{
    int port = 0;
    const std::string address = PeerAddress(sock, port);
    // Answers go out at once: without it every call after the first on a kept connection waits for
    // the client's delayed ACK (about 40 ms).
    const int yes = 1;
    setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    if (Admit(address)) {
        ServeConnection(sock);
        Release(address);
    } else {
        static constexpr std::string_view Busy =
            "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        ::send(sock, Busy.data(), Busy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return true;
}

// Keep-alive as the library does it, but the first request counts from the accept and every later one
// from its first byte, each with the whole request time-out and no more.
void BoundedHttpServer::ServeConnection(socket_t sock)
{
    const auto timeout = std::chrono::seconds(limits.requestTimeoutSeconds);
    DeadlineStream stream(sock, *this, limits.maxBodyBytes + MaxHeadBytes, timeout);
    auto deadline = Clock::now() + timeout;
    for (size_t served = 0; served < keep_alive_max_count_ && is_running(); ++served) {
        if (served > 0) {
            if (!stream.WaitReadable(Clock::now() + std::chrono::seconds(limits.keepAliveSeconds))) return;
            deadline = Clock::now() + timeout;
        }
        stream.StartRequest(deadline);
        endConnection = false;
        bool closed = false;
        const bool last = served + 1 == keep_alive_max_count_;
        if (!process_request(stream, last, closed, nullptr) || closed || endConnection) return;
    }
}
