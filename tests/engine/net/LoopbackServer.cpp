/*
 * Provides the network side of the HTTP tests: a plain or TLS server on a port chosen by the
 * system, throwaway certificates, a port that refuses connections and a polling loop. The server's
 * constructor registers routes, binds, starts a listening thread and waits for it to run, so a URL
 * can be used as soon as the object exists. The destructor stops the server and joins that thread.
 * Setup failures are thrown as exceptions and fail the test that caused them.
 */
#include "engine/net/LoopbackServer.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/Http.h"

namespace testing_net {

namespace {

void AddExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is passed as both issuer and subject because it signs itself. The subject
    // key identifier "hash" is computed from the key in it, so the public key must be set before.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("certificate extension");
    // Adds a copy at the end of the list, so the local extension is still ours to free.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

}  // namespace

// Writes cert.pem and key.pem into a folder that must already exist, replacing earlier ones.
// Signing comes last because the signature covers all fields and extensions set before it.
TestCertificate MakeSelfSignedCertificate(const std::string& folder, std::string_view subjectAltName)
{
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* cert = X509_new();
    if (!key || !cert) throw std::runtime_error("certificate key");
    // X.509 counts versions from zero, so 2 means version 3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago until an hour from now, enough for one test run.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("loopback test"), -1,
                               -1, 0);
    X509_set_issuer_name(cert, name);
    // Marked as a CA so that the same file can serve a client as its trust anchor.
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, NID_subject_key_identifier, "hash");
    AddExtension(cert, NID_subject_alt_name, std::string(subjectAltName).c_str());
    if (X509_sign(cert, key, EVP_sha256()) == 0) throw std::runtime_error("certificate signature");

    TestCertificate files{folder + "/cert.pem", folder + "/key.pem"};
    FILE* f = std::fopen(files.certFile.c_str(), "w");
    if (!f) throw std::runtime_error("cannot write " + files.certFile);
    PEM_write_X509(f, cert);
    std::fclose(f);
    f = std::fopen(files.keyFile.c_str(), "w");
    if (!f) throw std::runtime_error("cannot write " + files.keyFile);
    PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(f);
    X509_free(cert);
    EVP_PKEY_free(key);
    return files;
}

// Keeps the httplib types out of the header, which only declares the server class.
struct LoopbackServer::Impl {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
};

LoopbackServer::LoopbackServer(const Routes& routes, const TestCertificate* certificate) : impl(new Impl)
{
    if (certificate) {
        impl->server =
            std::make_unique<httplib::SSLServer>(certificate->certFile.c_str(), certificate->keyFile.c_str());
        tls = true;
    } else {
        impl->server = std::make_unique<httplib::Server>();
    }
    if (!impl->server->is_valid()) throw std::runtime_error("test server is not valid");
    // One request per connection, so that stop() does not wait out a kept-alive client.
    impl->server->set_keep_alive_max_count(1);
    routes(*impl->server);
    // Binding happens before the thread starts, so the port is known here and a failure is thrown
    // to the caller.
    port = impl->server->bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("test server could not bind");
    impl->thread = std::thread([server = impl->server.get()] { server->listen_after_bind(); });
    // Waits up to about a second, in steps of 2 ms, for the listening loop to run, so that a later
    // stop() finds a running server.
    for (int i = 0; i < 500 && !impl->server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

LoopbackServer::~LoopbackServer()
{
    // The thread uses a raw pointer to the server, so it must have ended before impl is destroyed.
    // Joining also waits for handlers that are still busy.
    impl->server->stop();
    if (impl->thread.joinable()) impl->thread.join();
}

// The host changes just the text of the URL; the server stays bound to 127.0.0.1. The path needs
// its own leading slash.
std::string LoopbackServer::Url(std::string_view path, std::string_view host) const
{
    return std::string(tls ? "https://" : "http://") + std::string(host) + ":" + std::to_string(port) +
           std::string(path);
}

// Binds to port 0 so that the system picks a free one, reads the number back and closes the
// socket. As listen is not called, a connection to it is refused.
int ClosedPort()
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// Each round polls, runs extra and then tests done, so a result delivered by this poll is seen
// without another sleep. After the deadline done is asked once more without polling; with 0
// seconds that is all that happens.
bool PollUntil(const std::function<bool()>& done, double seconds, const std::function<void()>& extra)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        engine::Http::Poll();
        if (extra) extra();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace testing_net
