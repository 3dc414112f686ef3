/*
 * The constructor opens the socket and, if it is to answer, starts a worker thread that runs
 * Serve, which takes one connection at a time until the destructor stops it. The worker appends to
 * requests under mutex, and Requests hands the test thread a copy under the same lock. A text is
 * stored before its reply is sent, so a client that has its answer finds its request already in
 * the list.
 */
#pragma once
// A loopback listener that keeps the raw text of each request and answers it with a fixed body, for
// checking what the client puts on the wire (header order included). With answer false it accepts
// connections and never answers: a server that has gone silent.
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class RawCapture {
public:
    explicit RawCapture(std::string body, bool answer = true) : body(std::move(body))
    {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // sin_port is still zero here, so the system picks a free port; getsockname below reads
        // back which one.
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener, 16);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        if (answer) worker = std::thread([this] { Serve(); });
    }
    ~RawCapture()
    {
        stopping = true;
        // Shutting the socket down ends an accept the worker is blocked in; without that the join
        // below could wait forever.
        shutdown(listener, SHUT_RDWR);
        close(listener);
        if (worker.joinable()) worker.join();
    }

    int Port() const { return port; }
    std::vector<std::string> Requests()
    {
        std::lock_guard lock(mutex);
        return requests;
    }

private:
    void Serve()
    {
        while (!stopping) {
            const int connection = accept(listener, nullptr, nullptr);
            if (connection < 0) return;
            std::string text;
            char buffer[4096];
            size_t expected = std::string::npos;
            while (expected == std::string::npos || text.size() < expected) {
                const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                text.append(buffer, static_cast<size_t>(got));
                const size_t end = text.find("\r\n\r\n");
                // Worked out once, when the blank line has come in: headers ending at offset 100
                // with a Content-Length of 20 give 100 + 4 + 20 = 124 bytes to read.
                if (end != std::string::npos && expected == std::string::npos) {
                    size_t length = 0;
                    const size_t at = text.find("Content-Length: ");
                    // The name with its colon and space is 16 characters long; a match beyond end
                    // belongs to the body and is ignored.
                    if (at != std::string::npos && at < end) length = std::stoul(text.substr(at + 16));
                    expected = end + 4 + length;
                }
            }
            {
                std::lock_guard lock(mutex);
                requests.push_back(text);
            }
            const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                      "\r\nConnection: close\r\n\r\n" + body;
            send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(connection);
        }
    }

    std::string body;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::thread worker;
    std::mutex mutex;
    std::vector<std::string> requests;
};
