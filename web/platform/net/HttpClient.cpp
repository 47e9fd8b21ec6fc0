// HTTP POSTs through the browser's fetch (web/platform/library.js). The browser carries the
// transfers; their answers wait here and reach their callbacks at the next poll, on the frame's
// own schedule, as on the desktop.
#include "platform/net/HttpClient.h"

#include <emscripten.h>

#include <map>

namespace bp {
namespace {

HttpClient* g_client = nullptr;

}  // namespace

extern "C" {
// library.js: starts one fetch; bp_web_fetch_done answers it.
void bp_web_fetch(int id, const char* url, const char* body, int bodyLength, double timeoutMilliseconds,
                  int maxReplyBytes);
}

namespace {

// The transfers in the browser's hands, and the answers waiting for the next poll.
struct Fetches {
    struct Request {
        Ref<Behaviour> owner;
        HttpClient::Callback done;
    };
    int nextId = 1;
    std::map<int, Request> running;
    std::vector<std::pair<Request, HttpClient::Response>> answered;

    void poll() {
        auto answers = std::move(answered);
        answered.clear();
        for (auto& [request, response] : answers)
            if (request.owner) request.done(response);
    }
};

Fetches* g_fetches = nullptr;

}  // namespace

struct HttpClient::Transfers : Fetches {};

HttpClient::HttpClient(Engine& engine) : engine_(engine), transfers_(std::make_unique<Transfers>()) {
    engine_.addSystem(this);
    g_client = this;
    g_fetches = transfers_.get();
}

HttpClient::~HttpClient() {
    engine_.removeSystem(this);
    if (g_client == this) {
        g_client = nullptr;
        g_fetches = nullptr;
    }
}

HttpClient* HttpClient::current() { return g_client; }

void HttpClient::postEncoded(const std::string& url, const std::string& body, Ref<Behaviour> owner, Callback done,
                             double timeoutSeconds) {
    Fetches::Request request{owner, std::move(done)};
    if (!hasWebScheme(url)) {
        Response refusal;
        refusal.error = "not an http or https address: " + url;
        transfers_->answered.emplace_back(std::move(request), std::move(refusal));
        return;
    }
    const int id = transfers_->nextId++;
    transfers_->running.emplace(id, std::move(request));
    bp_web_fetch(id, url.c_str(), body.data(), static_cast<int>(body.size()), timeoutSeconds * 1000.0,
                 static_cast<int>(kMaxReplyBytes));
}

std::size_t HttpClient::inFlight() const { return transfers_->running.size() + transfers_->answered.size(); }

// The browser carries the transfers on after the page's last frame as far as it can.
void HttpClient::finish(double) { transfers_->poll(); }

void HttpClient::processInput() { transfers_->poll(); }

}  // namespace bp

// library.js: the end of transfer `id`; `error` is empty when a reply came (of any status).
extern "C" EMSCRIPTEN_KEEPALIVE void bp_web_fetch_done(int id, int status, const char* body, int bodyLength,
                                                       int retryAfterSeconds, const char* error) {
    if (!bp::g_fetches) return;
    auto it = bp::g_fetches->running.find(id);
    if (it == bp::g_fetches->running.end()) return;
    bp::HttpClient::Response response;
    response.error = error;
    response.ok = response.error.empty();
    if (response.ok) {
        response.status = status;
        response.body.assign(body, static_cast<std::size_t>(bodyLength));
        response.retryAfterSeconds = retryAfterSeconds;
    }
    bp::g_fetches->answered.emplace_back(std::move(it->second), std::move(response));
    bp::g_fetches->running.erase(it);
}
