#pragma once

#include <memory>
#include <string>

namespace doraven::test {

/// A real HTTP server on loopback. It serves the sample tree, with the links in it pointed at itself, except at the
/// paths for which a test has given it another answer.
class ContentServer {
public:
    enum class Flow {
        whole,
        /// Promises the whole body, sends half and hangs up.
        cutOff,
        /// Repeats the body for as long as the client listens.
        endless,
        /// Sends nothing until `release` is called.
        stalled,
    };

    struct Answer {
        int status = 200;
        std::string body = {};
        Flow flow = Flow::whole;
        /// Where a redirect leads.
        std::string location = {};
    };

    /// What the server was last asked at a path.
    struct Request {
        int count = 0;
        std::string method;
        std::string contentType;
        std::string body;
    };

    enum class Certificate {
        /// Plain HTTP.
        none,
        /// HTTPS, with a certificate that no authority has signed.
        selfSigned,
    };

    explicit ContentServer(Certificate certificate = Certificate::none);
    ~ContentServer();

    std::string url(const std::string& path = {}) const;
    /// Where the sample tree lies.
    static std::string sampleFolder();
    /// A file of the sample tree, as it is served.
    std::string sample(const std::string& path) const;

    void answer(const std::string& path, Answer answer);
    /// Serves the sample tree alone again, and lets the stalled answers go on.
    void release();
    Request request(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace doraven::test
