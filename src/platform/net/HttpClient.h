#pragma once
// HTTP POSTs of form-encoded bodies, carried in the background by libcurl and
// polled once per frame on the main thread. A request's callback runs on the
// main thread, and is skipped once its owner is gone; the transfer itself
// runs to its end either way.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace bp {

class HttpClient : public EngineSystem {
public:
    // A longer reply ends its transfer with an error; a ranking of 500 rows is ~65 KB.
    static constexpr std::size_t kMaxReplyBytes = 1024 * 1024;
    using Form = std::vector<std::pair<std::string, std::string>>;

    struct Response {
        bool ok = false;             // the transfer completed (any status)
        long status = 0;             // HTTP status; 0 when there was no reply
        std::string error;           // transfer error text; empty when ok
        std::string body;            // the reply text
        long retryAfterSeconds = 0;  // the reply's Retry-After; 0 when it has none
    };
    using Callback = std::function<void(const Response&)>;

    // Registers itself with the engine for its lifetime.
    explicit HttpClient(Engine& engine);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client of the running engine; nullptr when none was made.
    static HttpClient* current();

    // "a=1&b=%E3%81%93": names and values percent-encoded as UTF-8 bytes.
    static std::string encodeForm(const Form& form);

    // Sends an http or https POST; timeoutSeconds 0 sets no time limit.
    // Addresses of any other scheme fail at once through the callback.
    void post(const std::string& url, const Form& form, Ref<Behaviour> owner, Callback done, double timeoutSeconds = 0);
    // The same with a body already form-encoded.
    void postEncoded(const std::string& url, const std::string& body, Ref<Behaviour> owner, Callback done,
                     double timeoutSeconds = 0);

    std::size_t inFlight() const;
    // Polls without a frame until nothing is in flight or the time is up;
    // for a clean exit after the last frame.
    void finish(double maxSeconds);

    void processInput() override;

private:
    struct Transfers;
    static bool hasWebScheme(const std::string& url);
    Engine& engine_;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace bp
