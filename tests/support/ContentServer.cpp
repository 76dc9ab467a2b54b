/*
 * Runs an HTTP or HTTPS server on a thread of its own, so that tests can choose what the game is
 * served and see what it asks for. One handler takes the requests: it notes the request under its
 * path, waits while the answer set for that path is stalled, then sends that answer or the sample
 * file. The test's thread and the server's threads share answers and notes under one mutex. The
 * constructor returns once the server runs or could not bind; the destructor lets stalled requests
 * go before it stops and joins.
 */
#include "support/ContentServer.h"

#include "engine/platform/Files.h"
#include "support/Folders.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

namespace doraven::test {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::string_view kAddressInTheSample = "http://127.0.0.1:8000";
constexpr const char* kAnyType = "application/octet-stream";

void send(const ContentServer::Answer& answer, httplib::Response& response)
{
    response.status = answer.status;
    if (!answer.location.empty())
        response.set_header("Location", answer.location);
    // The body is copied into the callbacks because the server runs them after the handler has
    // returned, when the mutex is free again and the answer may have been replaced.
    const auto writeHalf = [body = answer.body](size_t, size_t, httplib::DataSink& sink) {
        // Of 10 promised bytes 5 are sent; the false that follows makes the server drop the
        // connection.
        sink.write(body.data(), body.size() / 2);
        return false;
    };
    const auto writeAgain = [body = answer.body](size_t, httplib::DataSink& sink) {
        return sink.write(body.data(), body.size());
    };
    if (answer.flow == ContentServer::Flow::cutOff)
        response.set_content_provider(answer.body.size(), kAnyType, writeHalf);
    else if (answer.flow == ContentServer::Flow::endless)
        response.set_chunked_content_provider(kAnyType, writeAgain);
    else
        response.set_content(answer.body, kAnyType);
}

/// The game's crash hook takes this signal, which the server's threads get whenever a client hangs up.
void blockBrokenPipeSignal()
{
    // The mask holds for the calling thread and is inherited by the threads it starts, so the
    // listener calls this before it listens and starts its workers.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

/// A certificate for 127.0.0.1 that signs itself, made afresh for each server, so that its key is kept nowhere.
class OwnCertificate {
public:
    OwnCertificate()
    {
        X509* certificate = m_certificate.get();
        // Versions count from 0, so 2 means X.509 version 3, the one that has extensions.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 24L * 60 * 60);
        X509_set_pubkey(certificate, m_key.get());
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kLoopback), -1, -1,
                                   0);
        X509_set_issuer_name(certificate, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(certificate, address, -1);
        X509_EXTENSION_free(address);
        // Signing comes last because the signature covers the fields set above.
        X509_sign(certificate, m_key.get(), EVP_sha256());
    }

    X509* certificate() const { return m_certificate.get(); }
    EVP_PKEY* key() const { return m_key.get(); }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> m_certificate{X509_new(), X509_free};
};

/// With a certificate of its own, the server speaks TLS only. The server holds the certificate and its key itself.
std::unique_ptr<httplib::Server> makeServer(ContentServer::Certificate certificate)
{
    if (certificate == ContentServer::Certificate::none)
        return std::make_unique<httplib::Server>();
    const OwnCertificate own;
    return std::make_unique<httplib::SSLServer>(own.certificate(), own.key());
}

} // namespace

#if defined(__SANITIZE_THREAD__)
/// The server library is built without the thread checker, which therefore misses some of its own synchronisation
/// between the threads that answer two requests at once. Nothing of the game runs in those threads.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions()
{
    return "race:libcpp-httplib.so\n";
}
#endif

struct ContentServer::State {
    explicit State(Certificate certificate)
        : server(makeServer(certificate)), scheme(certificate == Certificate::none ? "http" : "https")
    {
    }

    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    std::jthread listener;

    // The members from here on are destroyed before `listener`, so its thread must have been
    // joined by then.
    std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, Answer> answers;
    std::map<std::string, Request> requests;
};

ContentServer::ContentServer(Certificate certificate) : m_state(std::make_unique<State>(certificate))
{
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        const std::string& path = request.path;
        std::unique_lock lock(m_state->mutex);
        // Noted before any wait, so a test can see that a stalled request has come in.
        Request& noted = m_state->requests[path];
        noted = {noted.count + 1, request.method, request.get_header_value("Content-Type"), request.body};
        auto& answers = m_state->answers;
        m_state->released.wait(lock, [&] { return !answers.contains(path) || answers[path].flow != Flow::stalled; });

        // Runs under the mutex, so `sample` and `url` must not lock it themselves. A missing file
        // and an empty one both give 404.
        const std::string file = sample(path);
        send(answers.contains(path) ? answers[path] : Answer{file.empty() ? 404 : 200, file}, response);
    };
    m_state->server->Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle);
    // Bound before the thread starts, so the port is settled when the handler reads it through
    // `url`.
    m_state->port = m_state->server->bind_to_any_port(kLoopback);
    m_state->listener = std::jthread([this] {
        blockBrokenPipeSignal();
        m_state->server->listen_after_bind();
    });
    // A server that is stopped before it runs would run for ever.
    while (m_state->port > 0 && !m_state->server->is_running())
        std::this_thread::yield();
}

ContentServer::~ContentServer()
{
    // A stalled handler would otherwise never return, and the join below would wait for it for
    // ever.
    release();
    m_state->server->stop();
    m_state->listener.join();
}

std::string ContentServer::url(const std::string& path) const
{
    return m_state->scheme + "://" + kLoopback + ':' + std::to_string(m_state->port) + path;
}

std::string ContentServer::sampleFolder()
{
    return resourceFolder() + "/../content/server";
}

std::string ContentServer::sample(const std::string& path) const
{
    std::string bytes = files::read(sampleFolder() + path).value_or("");
    // The step past each match matters when a plain HTTP server itself got port 8000: the
    // replacement then equals the text sought and would be found again for ever.
    for (size_t at = 0; (at = bytes.find(kAddressInTheSample, at)) != std::string::npos; ++at)
        bytes.replace(at, kAddressInTheSample.size(), url());
    return bytes;
}

void ContentServer::answer(const std::string& path, Answer answer)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->answers[path] = std::move(answer);
}

void ContentServer::release()
{
    const std::lock_guard lock(m_state->mutex);
    m_state->answers.clear();
    m_state->released.notify_all();
}

ContentServer::Request ContentServer::request(const std::string& path) const
{
    const std::lock_guard lock(m_state->mutex);
    // A path not yet asked for gets an entry with a count of 0.
    return m_state->requests[path];
}

} // namespace doraven::test
