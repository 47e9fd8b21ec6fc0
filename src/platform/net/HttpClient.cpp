/*
 * Posts form data over curl without blocking the caller. postEncoded sets up a transfer and adds
 * it to the shared multi handle, or files a refusal; poll, run from processInput and from finish,
 * moves transfers forward, turns finished ones into responses and only then calls back. Callbacks
 * therefore come from poll and not from within postEncoded.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <stdexcept>

#include "platform/core/Log.h"

namespace bp {
namespace {

HttpClient* g_client = nullptr;

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct HttpClient::Transfers {
    // curl keeps raw pointers to a running request, as the target for the reply and for the error
    // text, so it must stay at one address until drop; hence the unique_ptr in running.
    struct Request {
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        Ref<Behaviour> owner;
        Callback done;
        std::string reply;
        bool replyTooLarge = false;
        char errorText[CURL_ERROR_SIZE] = {};
    };

    // Taking less than it is given ends the transfer.
    static std::size_t appendReply(char* data, std::size_t size, std::size_t count, void* request) {
        auto& r = *static_cast<Request*>(request);
        // Checked before appending, so reply never grows past the limit; the flag lets poll tell
        // this stop from other write errors.
        if (r.reply.size() + size * count > kMaxReplyBytes) {
            r.replyTooLarge = true;
            return 0;
        }
        r.reply.append(data, size * count);
        return size * count;
    }

    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Request>> running;
    std::vector<std::pair<Request, Response>> refused;  // answered at the next poll

    Transfers() {
        initCurlOnce();
        multi = curl_multi_init();
        if (!multi) throw std::runtime_error("curl_multi_init failed");
    }
    ~Transfers() {
        for (auto& r : running) drop(*r);
        curl_multi_cleanup(multi);
    }

    void drop(Request& r) {
        // Order matters: the easy handle leaves the multi handle before it is cleaned up, and the
        // header list is freed last because the easy handle refers to it.
        curl_multi_remove_handle(multi, r.easy);
        curl_easy_cleanup(r.easy);
        curl_slist_free_all(r.headers);
        r.easy = nullptr;
        r.headers = nullptr;
    }

    // Delivers finished transfers to the owners still there.
    void poll() {
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        std::vector<std::pair<std::unique_ptr<Request>, Response>> finished;
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it =
                std::find_if(running.begin(), running.end(), [&](auto& r) { return r->easy == msg->easy_handle; });
            if (it == running.end()) continue;
            Response response;
            // ok means a reply arrived, whatever its status: a 404 has ok set and status 404.
            response.ok = msg->data.result == CURLE_OK;
            if (response.ok) {
                curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &response.status);
                curl_off_t retryAfter = 0;
                if (curl_easy_getinfo(msg->easy_handle, CURLINFO_RETRY_AFTER, &retryAfter) == CURLE_OK)
                    response.retryAfterSeconds = static_cast<long>(retryAfter);
            } else if ((*it)->replyTooLarge || msg->data.result == CURLE_FILESIZE_EXCEEDED) {
                response.error = "the reply is larger than " + std::to_string(kMaxReplyBytes) + " bytes";
            } else {
                response.error = (*it)->errorText[0] ? (*it)->errorText : curl_easy_strerror(msg->data.result);
            }
            if (response.ok) response.body = std::move((*it)->reply);
            // Ends the validity of msg, so everything needed from it is read above.
            drop(**it);
            finished.emplace_back(std::move(*it), std::move(response));
            running.erase(it);
        }
        // By now running and refused are settled, so a callback may post again; a refusal added
        // meanwhile waits for the next poll.
        auto answers = std::move(refused);
        refused.clear();
        for (auto& [request, response] : answers)
            if (request.owner) request.done(response);
        for (auto& [request, response] : finished)
            if (request->owner) request->done(response);
    }
};

HttpClient::HttpClient(Engine& engine) : engine_(engine), transfers_(std::make_unique<Transfers>()) {
    engine_.addSystem(this);
    g_client = this;
}

HttpClient::~HttpClient() {
    engine_.removeSystem(this);
    // A newer client may have taken over; destroying the older one must not unset it.
    if (g_client == this) g_client = nullptr;
}

HttpClient* HttpClient::current() { return g_client; }

void HttpClient::postEncoded(const std::string& url, const std::string& body, Ref<Behaviour> owner, Callback done,
                             double timeoutSeconds) {
    Transfers::Request request;
    request.owner = owner;
    request.done = std::move(done);
    if (!hasWebScheme(url)) {
        Response refusal;
        refusal.error = "not an http or https address: " + url;
        transfers_->refused.emplace_back(std::move(request), std::move(refusal));
        return;
    }
    auto r = std::make_unique<Transfers::Request>(std::move(request));
    r->easy = curl_easy_init();
    CURL* e = r->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Set before the copy, so curl takes exactly this many bytes rather than stopping at the first
    // zero byte.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // 2.5 seconds become 2500; under a millisecond truncates to 0, which curl reads as no limit.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000.0));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Transfers::appendReply);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, r.get());
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxReplyBytes));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r->errorText);
    r->headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded; charset=UTF-8");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, r->headers);
    curl_multi_add_handle(transfers_->multi, e);
    transfers_->running.push_back(std::move(r));
}

std::size_t HttpClient::inFlight() const { return transfers_->running.size() + transfers_->refused.size(); }

void HttpClient::finish(double maxSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(maxSeconds);
    // Refusals count too, so they are delivered as well. A callback that posts again keeps the
    // loop going, up to the deadline.
    while (inFlight() > 0 && Clock::now() < deadline) {
        // Waits at most 50 ms for activity instead of spinning, so the loop can overrun the
        // deadline by one such wait.
        curl_multi_poll(transfers_->multi, nullptr, 0, 50, nullptr);
        transfers_->poll();
    }
}

void HttpClient::processInput() { transfers_->poll(); }

}  // namespace bp
