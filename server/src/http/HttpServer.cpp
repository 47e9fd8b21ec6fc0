/*
 * Accepts connections, reads one request at a time from each, passes it to the handler and writes
 * the reply, on a Boost.Asio loop that run() turns. Each Session has a strand of its own and goes
 * from awaitRequest() through readHeaders(), readBody(), the handler and send() back to
 * awaitRequest(), or to drainThenClose() when the reply is the last. Accepting, stopping and the
 * heartbeat share the acceptor's strand. Connections is used from all these strands under its own
 * mutex, and an admitted session stays in it until it is destroyed, which is what the stop waits
 * for.
 */
#include "http/HttpServer.h"

#include <atomic>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/http/span_body.hpp>

#include "http/BurstLog.h"

namespace bpserver {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

// Past this the parser reports header_limit, which onHeaders() answers with 431.
constexpr std::size_t kMaxHeaderBytes = 16 * 1024;
// After a reply that closes the connection, what the client still sends is read and dropped for a
// while, so that closing with unread data does not reset the connection before the reply is read.
constexpr std::size_t kMaxDrainBytes = 256 * 1024;
// The drain ends at whichever comes first, this time or kMaxDrainBytes.
constexpr std::chrono::milliseconds kDrainTime{1000};
// How often a stopping server looks whether its connections are gone.
constexpr std::chrono::milliseconds kStopPoll{10};
// After a failed accept (no file descriptors left), before the next one.
constexpr std::chrono::milliseconds kAcceptRetry{50};
constexpr const char* kJson = "application/json; charset=utf-8";
// A burst of failed accepts (no file descriptors left) is logged once per this interval.
constexpr Micros kFailureLogInterval = 5 * kMicrosPerSecond;

Micros nowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// IPv4 peers of a dual-stack socket are written as IPv4.
std::string addressText(const asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
    }
    return address.to_string();
}

bool isParseError(const beast::error_code& error) {
    // Beast's HTTP errors share one category, so any of them serves to get it; socket errors and
    // timeouts belong to others. end_of_stream, a client that simply left, is in it too, so
    // callers must except it.
    return error.category() == http::make_error_code(http::error::bad_target).category();
}

// Every line of a header as one comma-separated list, in the order of the lines.
std::string joinedField(const http::request<http::string_body>& request, std::string_view name) {
    std::string joined;
    auto [field, end] = request.equal_range(beast::string_view(name.data(), name.size()));
    for (; field != end; ++field) {
        // A client or proxy may send the header on two lines: "a" and "b" become "a, b", so no
        // entry is lost to the reader of the list.
        if (!joined.empty()) joined += ", ";
        joined.append(field->value().data(), field->value().size());
    }
    return joined;
}

// Why a request's Transfer-Encoding leaves its framing unknown or its body unreadable, with the status;
// nothing for a request without one or with only "chunked".
std::optional<std::pair<int, std::string>> transferEncodingProblem(const std::string& codings, unsigned version) {
    if (codings.empty()) return std::nullopt;
    std::vector<std::string> names;
    // For "gzip, chunked" the comma is at 4, giving "gzip"; the rest is trimmed to "chunked" and
    // ends at 13, so `from` becomes 14 and the loop stops. Parameters after ';' are cut, and empty
    // items are skipped.
    for (std::size_t from = 0; from <= codings.size();) {
        const auto comma = std::min(codings.find(',', from), codings.size());
        std::string name = codings.substr(from, comma - from);
        name = name.substr(0, name.find(';'));
        const auto first = name.find_first_not_of(" \t");
        name = first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(" \t") - first + 1);
        if (!name.empty()) names.push_back(name);
        from = comma + 1;
    }
    // Without "chunked" last the body's end cannot be known, and what follows would be read as another request.
    if (version < 11 || names.empty() || !beast::iequals(names.back(), "chunked")) {
        return std::pair{400, "the body's length cannot be told from its Transfer-Encoding"};
    }
    // "gzip, chunked" ends up here with 501, as its end can be found but its content not read;
    // "chunked, gzip" has already got 400.
    if (names.size() > 1) return std::pair{501, "no transfer coding but chunked is understood"};
    return std::nullopt;
}

}  // namespace

class Session;

// The open connections: how many per address, and the idle ones in the order they fell idle.
class Connections {
public:
    Connections(std::size_t most, std::size_t perAddress) : most_(most), perAddress_(perAddress) {}

    // False when the connection is refused; `evict` is then, or else, an idle one to close to make room.
    bool admit(const std::shared_ptr<Session>& session, const std::string& address, bool capped,
               std::shared_ptr<Session>& evict) {
        std::lock_guard lock(mutex_);
        auto& ofAddress = counts_[address];
        // Checked before any eviction, so an address at its cap cannot push out the connections of
        // others. With a cap of 256 the 257th is refused.
        if (capped && perAddress_ > 0 && ofAddress >= perAddress_) {
            if (ofAddress == 0) counts_.erase(address);
            return false;
        }
        // An evicted session stays in entries_ until it is destroyed, so it is subtracted here.
        // With most_ 2 and two idle sessions, a third evicts one (3 entries, 1 evicting); a fourth
        // arriving before that one is gone sees 3 - 1 = 2 and evicts the other.
        if (entries_.size() - evicting_ >= most_) {
            while (!evict && !idle_.empty()) {
                Session* oldest = idle_.front();
                idle_.pop_front();
                auto& entry = entries_.at(oldest);
                entry.idle.reset();
                // Null when the last reference has just gone and the destructor is waiting for
                // mutex_ in remove(); the entry is still there, but closing it is no longer ours
                // to do, so the next idle one is tried.
                evict = entry.session.lock();
            }
            if (!evict) {
                // counts_[address] made an entry of zero above; a refused address must not leave
                // it behind.
                if (ofAddress == 0) counts_.erase(address);
                return false;
            }
            ++evicting_;
            // Keeps idle() from listing the session again and tells remove() to take it out of
            // evicting_.
            entries_.at(evict.get()).evicted = true;
        }
        ++ofAddress;
        // Idle until it sends something.
        entries_.emplace(session.get(), Entry{session, address, idle_.insert(idle_.end(), session.get()), false});
        return true;
    }

    // Called by the destructor of every session, also of one that admit() refused, which has no
    // entry here.
    void remove(Session* session) {
        std::lock_guard lock(mutex_);
        const auto entry = entries_.find(session);
        if (entry == entries_.end()) return;
        if (entry->second.idle) idle_.erase(*entry->second.idle);
        if (entry->second.evicted) --evicting_;
        if (--counts_[entry->second.address] == 0) counts_.erase(entry->second.address);
        entries_.erase(entry);
    }

    void idle(Session* session) {
        std::lock_guard lock(mutex_);
        auto& entry = entries_.at(session);
        // Appended at the end, so the front of idle_ is the one idle the longest.
        if (!entry.idle && !entry.evicted) entry.idle = idle_.insert(idle_.end(), session);
    }

    void busy(Session* session) {
        std::lock_guard lock(mutex_);
        auto& entry = entries_.at(session);
        if (entry.idle) idle_.erase(*entry.idle);
        entry.idle.reset();
    }

    std::vector<std::shared_ptr<Session>> all() {
        std::lock_guard lock(mutex_);
        // The strong pointers leave with the result and are dropped by the caller, after the lock
        // is released: dropping the last one runs ~Session(), which takes mutex_ again in
        // remove().
        std::vector<std::shared_ptr<Session>> sessions;
        for (const auto& [key, entry] : entries_) {
            if (auto session = entry.session.lock()) sessions.push_back(std::move(session));
        }
        return sessions;
    }

    // True once the sessions are destroyed, not merely closed.
    bool empty() {
        std::lock_guard lock(mutex_);
        return entries_.empty();
    }

private:
    struct Entry {
        // Weak, so that the table does not keep a session alive; its pending handlers do.
        std::weak_ptr<Session> session;
        std::string address;
        // The session's place in idle_, unset while it is busy or evicted. A list iterator stays
        // valid while others come and go, so leaving the middle of the list needs no search.
        std::optional<std::list<Session*>::iterator> idle;
        bool evicted;
    };

    const std::size_t most_;
    const std::size_t perAddress_;
    std::mutex mutex_;
    std::unordered_map<Session*, Entry> entries_;
    std::unordered_map<std::string, std::size_t> counts_;
    std::list<Session*> idle_;
    std::size_t evicting_ = 0;
};

class HttpServer::Impl {
public:
    Impl(const HttpSettings& settings, Handler handler, ClientAddress clientAddress, Log& log);

    void accept();
    void beginStop();
    void pollStop();
    void scheduleHeartbeat();

    const HttpSettings settings;
    const Handler handler;
    const ClientAddress clientAddress;
    Log& log;
    BurstLog acceptFailures{log, "accepting a connection", kFailureLogInterval};
    Connections connections;  // outlives the loop, whose queued work may still hold sessions
    asio::io_context loop;
    tcp::acceptor acceptor;
    asio::steady_timer timer;           // on the acceptor's strand: accept retries, then the stop's polling
    asio::steady_timer heartbeatTimer;  // on the acceptor's strand too
    std::chrono::milliseconds heartbeatInterval{0};
    std::function<void()> heartbeat;
    int port = 0;
    std::atomic<bool> stopping{false};
    SteadyClock::time_point graceEnds;
};

// One connection. Its methods run on the socket's strand and so need no lock; calls from elsewhere
// are posted to executor(). Each pending operation holds a shared_ptr to the session, which
// therefore lives exactly as long as something is still to happen on it.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, HttpServer::Impl& server, std::string peer)
        : socket_(std::move(socket)), deadline_(socket_.get_executor()), server_(server), peer_(std::move(peer)) {}
    ~Session() { server_.connections.remove(this); }

    auto executor() { return socket_.get_executor(); }

    void start() { awaitRequest(); }

    // Between requests or amid their headers: closed now. Otherwise after its reply.
    void stop() {
        stopping_ = true;
        // In the other phases stopping_ does the work: send() then announces the close, and
        // awaitRequest() closes if the reply had already promised to keep the connection.
        if (phase_ == Phase::Idle || phase_ == Phase::Headers) closeNow();
    }

    // Closing makes pending reads and writes complete with an error, and their handlers may call
    // this again; the errors of a second shutdown and close are ignored.
    void closeNow() {
        beast::error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
        disarm();
    }

private:
    // Body, Handling and Writing belong to a request that stop() lets finish. Closing needs no
    // help either, since the drain has its own time limit.
    enum class Phase { Idle, Headers, Body, Handling, Writing, Closing };

    void arm(std::chrono::milliseconds time) {
        // cancel() and expires_after() cannot call back a timer handler that is already queued; it
        // arrives without an error. The number it captured then no longer matches, so an old
        // deadline cannot close the socket during the next step.
        const unsigned generation = ++generation_;
        deadline_.expires_after(time);
        deadline_.async_wait([self = shared_from_this(), generation](const beast::error_code& error) {
            if (!error && generation == self->generation_) {
                beast::error_code ignored;
                self->socket_.close(ignored);
            }
        });
    }

    void disarm() {
        ++generation_;
        deadline_.cancel();
    }

    void awaitRequest() {
        phase_ = Phase::Idle;
        // "-" means that no request line has been read; it is what the log shows, and fail() tests
        // for it.
        method_ = path_ = "-";
        if (stopping_) return closeNow();
        server_.connections.idle(this);
        // The client sent its next request early: those bytes were read with the last one and the
        // socket may never become readable for them, so waiting would hang.
        if (buffer_.size() > 0) return readHeaders();
        buffer_.shrink_to_fit();  // an idle connection holds no buffer
        arm(server_.settings.idleTime);
        // Waits for data without reading it, which is why no buffer is needed until the client
        // sends something.
        socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](const beast::error_code& error) {
            if (!error) self->readHeaders();
        });
    }

    void readHeaders() {
        phase_ = Phase::Headers;
        server_.connections.busy(this);
        // A parser reads a single message, so each request needs a new one.
        parser_.emplace();
        parser_->header_limit(kMaxHeaderBytes);
        parser_->body_limit(server_.settings.maxBodyBytes);
        arm(server_.settings.headerTime);
        http::async_read_header(
            socket_, buffer_, *parser_,
            [self = shared_from_this()](const beast::error_code& error, std::size_t) { self->onHeaders(error); });
    }

    void onHeaders(const beast::error_code& error) {
        if (error == http::error::header_limit) return fail(431, "the request headers are too large");
        if (error == http::error::body_limit) return fail(413, "the body is larger than 64 KiB");
        // A malformed message gets a 400. A client that left, or a deadline that closed the
        // socket, gets no reply.
        if (error)
            return isParseError(error) && error != http::error::end_of_stream ? fail(400, "bad request") : closeNow();
        headersAt_ = SteadyClock::now();
        phase_ = Phase::Body;
        auto& request = parser_->get();
        method_ = std::string(request.method_string());
        const auto target = request.target();
        path_ = std::string(target.substr(0, target.find('?')));
        // Worked out before the checks below, so that their refusals are logged with the client
        // and not the proxy.
        client_ = server_.clientAddress(peer_, joinedField(request, server_.settings.clientAddressHeader));
        if (const auto problem =
                transferEncodingProblem(joinedField(request, "Transfer-Encoding"), request.version())) {
            return fail(problem->first, problem->second);
        }
        const auto length = parser_->content_length();
        // Comes before the 100 Continue, so a client that waits for it is refused without sending
        // its body.
        if (length && *length > server_.settings.maxBodyBytes) return fail(413, "the body is larger than 64 KiB");
        // Covers sending the 100 Continue as well as the whole body.
        arm(server_.settings.bodyTime);
        if (beast::iequals(request[http::field::expect], "100-continue")) {
            // A member, because the write goes on after this method returns and refers to the
            // message.
            continue_.emplace(http::status::continue_, request.version());
            return http::async_write(socket_, *continue_,
                                     [self = shared_from_this()](const beast::error_code& error, std::size_t) {
                                         if (error) return self->closeNow();
                                         self->readBody();
                                     });
        }
        readBody();
    }

    void readBody() {
        http::async_read(
            socket_, buffer_, *parser_,
            [self = shared_from_this()](const beast::error_code& error, std::size_t) { self->onBody(error); });
    }

    void onBody(const beast::error_code& error) {
        if (error == http::error::body_limit) return fail(413, "the body is larger than 64 KiB");
        if (error)
            return isParseError(error) && error != http::error::end_of_stream ? fail(400, "bad request") : closeNow();
        // No deadline runs while the handler works; send() sets the next one.
        disarm();
        phase_ = Phase::Handling;
        auto& request = parser_->get();
        keepAlive_ = request.keep_alive();
        version_ = request.version();
        HttpRequest handed{method_,
                           path_,
                           std::string(request[http::field::content_type]),
                           std::move(request.body()),
                           client_,
                           std::string(request[http::field::accept_encoding])};
        // The parts needed later have been copied or moved out, so the parser need not be held
        // while the handler works.
        parser_.reset();
        // The loop keeps running until the reply is sent, however long the database takes.
        auto work =
            std::make_shared<asio::executor_work_guard<asio::io_context::executor_type>>(server_.loop.get_executor());
        // The handler may answer later and from another thread, so the reply is posted to the
        // session's strand. The callback holds the session, keeping the connection until the reply
        // is there.
        server_.handler(std::move(handed), [self = shared_from_this(), work](HttpResponse response) {
            asio::post(self->executor(),
                       [self, work, response = std::move(response)]() mutable { self->send(std::move(response)); });
        });
    }

    // Refuses the request and ends the connection after the reply, since where the next request
    // would begin is not known. `message` goes into the JSON unescaped, so it must hold no quote
    // or backslash.
    void fail(int status, const std::string& message) {
        // Refused before its headers were complete: the time logged is then about zero instead of
        // being counted from an earlier request.
        if (method_ == "-") headersAt_ = SteadyClock::now();
        keepAlive_ = false;
        parser_.reset();
        send({status, "{\"error\":\"" + message + "\"}", {}, {}});
    }

    void send(HttpResponse reply) {
        // From the end of the headers to the reply being ready: the body's arrival counts, sending
        // the reply does not.
        const double milliseconds = std::chrono::duration<double, std::milli>(SteadyClock::now() - headersAt_).count();
        body_ =
            reply.sharedBody ? std::move(reply.sharedBody) : std::make_shared<const std::string>(std::move(reply.body));
        // A reply to HEAD has the headers of the reply to GET, its Content-Length too, and no body.
        const bool head = method_ == "HEAD";
        server_.log.request(client_.empty() ? peer_ : client_, method_, path_, reply.status, head ? 0 : body_->size(),
                            milliseconds);
        // Fixed here and captured below, so that what happens after the write agrees with the
        // Connection header the client was sent.
        const bool keep = keepAlive_ && !stopping_;
        response_ = {};
        response_.version(version_);
        response_.result(static_cast<unsigned>(reply.status));
        response_.set(http::field::content_type, kJson);
        // set() replaces, so a reply can bring its own Content-Type. keep_alive() comes after, so
        // a reply's headers do not decide whether the connection stays open.
        for (const auto& [name, value] : reply.headers) response_.set(name, value);
        response_.keep_alive(keep);
        if (head) {
            response_.content_length(body_->size());
        } else {
            response_.body() = {body_->data(), body_->size()};
            response_.prepare_payload();
        }
        phase_ = Phase::Writing;
        arm(server_.settings.bodyTime);
        http::async_write(socket_, response_,
                          [self = shared_from_this(), keep](const beast::error_code& error, std::size_t) {
                              if (error) return self->closeNow();
                              // Only now may the body go: until the write completes, response_
                              // points into it.
                              self->response_ = {};
                              self->body_.reset();
                              if (!keep) return self->drainThenClose();
                              self->awaitRequest();
                          });
    }

    void drainThenClose() {
        phase_ = Phase::Closing;
        beast::error_code ignored;
        // Tells the client that the reply is complete while its own data can still come in.
        socket_.shutdown(tcp::socket::shutdown_send, ignored);
        buffer_.clear();
        arm(kDrainTime);
        drain();
    }

    void drain() {
        // The bytes are never committed to the buffer, so each read reuses the same space and the
        // drain needs no more memory however much arrives. Full reads of 4096 reach the limit of
        // 262144 after 64, and the next byte closes the connection.
        socket_.async_read_some(buffer_.prepare(4096),
                                [self = shared_from_this()](const beast::error_code& error, std::size_t bytes) {
                                    self->drained_ += bytes;
                                    if (error || self->drained_ > kMaxDrainBytes) return self->closeNow();
                                    self->drain();
                                });
    }

    tcp::socket socket_;
    asio::steady_timer deadline_;
    unsigned generation_ = 0;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::optional<http::response<http::empty_body>> continue_;
    http::response<http::span_body<const char>> response_;
    std::shared_ptr<const std::string> body_;  // what response_ points into
    HttpServer::Impl& server_;
    const std::string peer_;
    std::string client_;
    std::string method_ = "-";
    std::string path_ = "-";
    Phase phase_ = Phase::Idle;
    bool stopping_ = false;
    bool keepAlive_ = false;
    unsigned version_ = 11;
    std::size_t drained_ = 0;
    SteadyClock::time_point headersAt_;
};

HttpServer::Impl::Impl(const HttpSettings& settings, Handler handler, ClientAddress clientAddress, Log& log)
    : settings(settings),
      handler(std::move(handler)),
      clientAddress(std::move(clientAddress)),
      log(log),
      connections(settings.maxConnections, settings.connectionsPerAddress),
      acceptor(asio::make_strand(loop)),
      timer(acceptor.get_executor()),
      heartbeatTimer(acceptor.get_executor()) {
    const std::string where = settings.host + ":" + std::to_string(settings.port);
    try {
        tcp::resolver resolver(loop);
        // Only the first address found is bound, even when the host name has several.
        const auto endpoint = resolver
                                  .resolve(settings.host, std::to_string(settings.port),
                                           tcp::resolver::numeric_service | tcp::resolver::passive)
                                  ->endpoint();
        acceptor.open(endpoint.protocol());
        // Lets a restarted server bind while connections of the previous run are still in
        // TIME_WAIT.
        acceptor.set_option(asio::socket_base::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen(asio::socket_base::max_listen_connections);
        // Asked of the socket, as port 0 in the settings lets the system choose.
        port = acceptor.local_endpoint().port();
    } catch (const boost::system::system_error& e) {
        throw std::runtime_error("cannot listen on " + where + ": " + e.code().message());
    }
}

void HttpServer::Impl::accept() {
    // The new socket gets a strand of its own, while this handler runs on the acceptor's. One
    // accept is pending at a time, and each handler starts the next.
    acceptor.async_accept(asio::make_strand(loop), [this](const beast::error_code& error, tcp::socket socket) {
        if (stopping) return;
        if (error) {
            acceptFailures.failed(nowMicros(), error.message());
            timer.expires_after(kAcceptRetry);
            // The error is not looked at: when beginStop() cancels the wait, accept() fails on the
            // closed acceptor and its handler returns at `stopping`.
            timer.async_wait([this](const beast::error_code&) { accept(); });
            return;
        }
        acceptFailures.recovered();
        beast::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        const auto peer = socket.remote_endpoint(ignored);
        const std::string address = addressText(peer.address());
        auto session = std::make_shared<Session>(std::move(socket), *this, address);
        std::shared_ptr<Session> evicted;
        if (connections.admit(session, limitKey(address), !settings.trustedProxies.trusts(address), evicted)) {
            asio::post(session->executor(), [session] { session->start(); });
        } else {
            // Called directly, without its strand, because a session that was never started has
            // nothing else running on it.
            session->closeNow();
        }
        if (evicted) asio::post(evicted->executor(), [evicted] { evicted->closeNow(); });
        accept();
    });
}

void HttpServer::Impl::beginStop() {
    // A second stop() must not extend the grace time or start a second polling.
    if (stopping.exchange(true)) return;
    beast::error_code ignored;
    acceptor.close(ignored);
    timer.cancel();
    heartbeatTimer.cancel();
    // accept() shares this strand and checks `stopping`, so no connection can be admitted after
    // this list is made.
    for (auto& session : connections.all()) asio::post(session->executor(), [session] { session->stop(); });
    graceEnds = SteadyClock::now() + settings.stopGrace;
    pollStop();
}

// With no connection left no new wait is started, the loop runs out of work and run() returns.
// Past the grace time loop.stop() makes it return with work still pending.
void HttpServer::Impl::pollStop() {
    if (connections.empty()) return;
    if (SteadyClock::now() >= graceEnds) return loop.stop();
    timer.expires_after(kStopPoll);
    timer.async_wait([this](const beast::error_code&) { pollStop(); });
}

void HttpServer::Impl::scheduleHeartbeat() {
    heartbeatTimer.expires_after(heartbeatInterval);
    heartbeatTimer.async_wait([this](const beast::error_code& error) {
        // A wait that had already expired when beginStop() cancelled it arrives without an error,
        // hence the look at `stopping`. The next beat is timed from the end of this one, so two
        // never overlap.
        if (error || stopping) return;
        heartbeat();
        scheduleHeartbeat();
    });
}

HttpServer::HttpServer(const HttpSettings& settings, Handler handler, ClientAddress clientAddress, Log& log)
    : impl_(std::make_shared<Impl>(settings, std::move(handler), std::move(clientAddress), log)) {}

HttpServer::~HttpServer() = default;

int HttpServer::port() const { return impl_->port; }

void HttpServer::run() {
    // Queued behind a stop() made before run(), whose beginStop() has then run first; nothing is
    // accepted and the loop ends.
    asio::post(impl_->acceptor.get_executor(), [this] {
        if (impl_->stopping) return;
        impl_->accept();
        if (impl_->heartbeat) impl_->scheduleHeartbeat();
    });
    std::vector<std::thread> threads;
    // The calling thread is one of them: 4 in the settings starts 3 more.
    for (int i = 1; i < impl_->settings.threads; ++i) threads.emplace_back([this] { impl_->loop.run(); });
    impl_->loop.run();
    // Once they have joined, no handler runs any more, so the sessions below can be closed without
    // their strands.
    for (auto& thread : threads) thread.join();
    // Past the grace time: what is still open is cut off.
    for (auto& session : impl_->connections.all()) session->closeNow();
}

// Sets both without a lock or the strand, which holds only while no thread turns the loop.
void HttpServer::setHeartbeat(std::chrono::milliseconds interval, std::function<void()> beat) {
    impl_->heartbeatInterval = interval;
    impl_->heartbeat = std::move(beat);
}

void HttpServer::stop() {
    // Posted so that it cannot run beside accept() or the heartbeat. It holds impl_ itself, not
    // the HttpServer.
    asio::post(impl_->acceptor.get_executor(), [impl = impl_] { impl->beginStop(); });
}

}  // namespace bpserver
