/*
 * Runs the HTTP client against real servers on the loopback address. Requests are sent in the
 * background, and their callbacks come while the test runs engine frames or calls finish, so most
 * tests post, pump frames until an answer is there, and then compare it with what the server saw.
 * One server answers normally, at the size cap, without end or not in time; another takes a
 * connection only after a delay. Callbacks are tied to an owner component and are skipped once
 * that owner is destroyed.
 */
#include "platform/net/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <optional>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "support/ServeInBackground.h"
#include "support/WaitUntil.h"

namespace {

// A local server on 127.0.0.1 that remembers the last form it was sent.
class LocalServer {
public:
    // The handlers run on server threads while the test thread reads the recorded form, so both
    // sides take the mutex.
    LocalServer() {
        server_.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            // The raw body shows the encoding on the wire, while the name below is what a server
            // gets after decoding it.
            body_ = req.body;
            contentType_ = req.get_header_value("Content-Type");
            name_ = req.get_param_value("name");
            res.set_content("thanks", "text/plain");
        });
        // Replies at and over the client's cap, with a length and without one.
        server_.Post("/atCap", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(bp::HttpClient::kMaxReplyBytes, 'x'), "text/plain");
        });
        server_.Post("/overCap", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(bp::HttpClient::kMaxReplyBytes + 1, 'x'), "text/plain");
        });
        server_.Post("/endless", [](const httplib::Request&, httplib::Response& res) {
            // A chunked reply announces no length, so the client can notice the excess only by
            // counting the bytes that arrive.
            res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
                // With a cap of 1 MiB, 16 of these chunks reach it, and the provider gives up by
                // itself after 64 MiB.
                const std::string chunk(64 * 1024, 'y');
                // Stops by itself far past the cap, should the client not.
                return offset < 64 * bp::HttpClient::kMaxReplyBytes && sink.write(chunk.data(), chunk.size());
            });
        });
        server_.Post("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        // Answers only when the server is stopped: a client gets no reply before its own time limit.
        server_.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Waiting releases the mutex, so other handlers and the getters are not held up by a
            // slow request.
            released_.wait(lock, [this] { return stopping_; });
            res.set_content("late", "text/plain");
        });
        // One request per connection, so no server thread lingers on an idle connection waiting
        // for another one.
        server_.set_keep_alive_max_count(1);
        // The system picks a free port. Binding happens before the thread starts, so url() is
        // valid as soon as the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = ServeInBackground(server_);
    }
    // A waiting /slow handler must be released before the join, which would otherwise wait for it
    // without end. The flag is set under the mutex so that the handler cannot miss the wake-up
    // between its check and its wait.
    ~LocalServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Returns a copy made under the lock, since a later request may overwrite the field.
    std::string body() {
        std::lock_guard lock(mutex_);
        return body_;
    }
    std::string contentType() {
        std::lock_guard lock(mutex_);
        return contentType_;
    }
    std::string name() {
        std::lock_guard lock(mutex_);
        return name_;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    std::string body_, contentType_, name_;
};

// A server on 127.0.0.1 whose queue of connections is held full by one of its
// own, so that a client's connection is taken only after `delay`. It then reads
// one request and answers 200.
class LateAcceptServer {
public:
    explicit LateAcceptServer(std::chrono::milliseconds delay) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        socklen_t length = sizeof address;
        // The port is still zero here, so the system chooses one, and getsockname writes it into
        // the address that the filler then connects to. A backlog of zero leaves room for a single
        // waiting connection on Linux.
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 0) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("late accept server: cannot listen");
        port_ = ntohs(address.sin_port);
        filler_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The kernel completes this connection without an accept, so it succeeds at once and takes
        // up the only place in the queue.
        if (::connect(filler_, reinterpret_cast<sockaddr*>(&address), length) != 0)
            throw std::runtime_error("late accept server: cannot fill the queue");
        thread_ = std::thread([this, delay] {
            // Until the filler is accepted and closed, a client's attempts to connect find no
            // room. Its TCP retries get through once the place is free.
            std::this_thread::sleep_for(delay);
            ::close(::accept(listener_, nullptr, nullptr));
            pollfd waiting{listener_, POLLIN, 0};
            // The limit lets the thread end when no client comes; without it the join in the
            // destructor would hang. The request then stays empty.
            if (::poll(&waiting, 1, static_cast<int>(std::chrono::milliseconds(kHangDeadline).count())) != 1) return;
            const int client = ::accept(listener_, nullptr, nullptr);
            request_ = readRequest(client);
            const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            // If the client has already gone, MSG_NOSIGNAL turns the failed send into an error
            // code instead of a signal that would end the test program.
            if (!request_.empty()) ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(client);
        });
    }
    // The thread still uses the listener, so it is joined before the sockets are closed.
    ~LateAcceptServer() {
        if (thread_.joinable()) thread_.join();
        ::close(filler_);
        ::close(listener_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/late"; }
    // The request as it arrived; empty when no client came.
    std::string received() {
        // After the join the thread no longer writes the request, so it can be read without a
        // lock. The check allows a second call, and the destructor after it.
        if (thread_.joinable()) thread_.join();
        return request_;
    }

private:
    // Reads until the header and the announced body are both complete, because one read may return
    // any part of them. For the body name=kept the length is 9, so the request is complete 13
    // bytes after the start of the blank-line mark.
    static std::string readRequest(int client) {
        std::string request;
        char buffer[4096];
        for (;;) {
            const auto headerEnd = request.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                const auto at = request.find("Content-Length: ");
                // The name with its colon and space is 16 characters long, so the number begins
                // there, and stoul stops at the line end. Without the header the body counts as
                // empty.
                const std::size_t length = at == std::string::npos ? 0 : std::stoul(request.substr(at + 16));
                if (request.size() >= headerEnd + 4 + length) return request;
            }
            const ssize_t n = ::read(client, buffer, sizeof buffer);
            // On a closed connection or a read error the part received so far is returned.
            if (n <= 0) return request;
            request.append(buffer, static_cast<std::size_t>(n));
        }
    }

    int listener_ = -1;
    int filler_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::string request_;
};

class HttpClientTest : public ::testing::Test {
protected:
    // The engine comes first because the client is built from it, and members are destroyed in
    // reverse, so the client goes before its engine.
    bp::Engine engine;
    bp::HttpClient client{engine};
    LocalServer server;
    bp::Behaviour* owner = &bp::Object::create("owner").add<bp::Behaviour>();

    // Runs frames until the answer arrives; the transfer happens in the background.
    std::optional<bp::HttpClient::Response> await(std::optional<bp::HttpClient::Response>& answer) {
        WaitUntil([&] {
            engine.frame(1.0f / 60);
            return answer.has_value();
        });
        return answer;
    }
    // Runs frames until no request is in flight.
    bool awaitNoneInFlight() {
        return WaitUntil([&] {
            engine.frame(1.0f / 60);
            return client.inFlight() == 0;
        });
    }
};

TEST_F(HttpClientTest, PostsAFormEncodedUtf8BodyAndReportsTheReply) {
    std::optional<bp::HttpClient::Response> answer;
    client.post(server.url("/form"), {{"name", "こけし a+b&c"}, {"n", "7"}}, owner,
                [&](const bp::HttpClient::Response& r) { answer = r; });
    ASSERT_TRUE(await(answer));
    EXPECT_TRUE(answer->ok);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "thanks");
    // Each of the three kana is three UTF-8 bytes, giving nine escapes. The space becomes %20, and
    // + and & are escaped so they are not read as a space or a field separator.
    EXPECT_EQ(server.body(), "name=%E3%81%93%E3%81%91%E3%81%97%20a%2Bb%26c&n=7");
    EXPECT_EQ(server.name(), "こけし a+b&c");
    // Only the start is compared, which leaves room for a parameter such as a charset.
    EXPECT_TRUE(server.contentType().starts_with("application/x-www-form-urlencoded"));
}

TEST_F(HttpClientTest, ReportsErrorStatusesAndFailedConnections) {
    std::optional<bp::HttpClient::Response> status, refused, scheme;
    // These three requests are in flight together, so each callback fills a variable of its own.
    client.post(server.url("/broken"), {}, owner, [&](const auto& r) { status = r; });
    client.post("http://127.0.0.1:1/none", {}, owner, [&](const auto& r) { refused = r; });
    client.post("file:///etc/passwd", {}, owner, [&](const auto& r) { scheme = r; });
    ASSERT_TRUE(await(status));
    ASSERT_TRUE(await(refused));
    ASSERT_TRUE(await(scheme));
    // A status of 500 is still a reply, so ok is true: it tells whether the exchange worked, not
    // whether the server was content.
    EXPECT_TRUE(status->ok);
    EXPECT_EQ(status->status, 500);
    EXPECT_FALSE(refused->ok);
    EXPECT_FALSE(refused->error.empty());
    EXPECT_FALSE(scheme->ok);
    // No server was asked for this scheme, so there is no status to report.
    EXPECT_EQ(scheme->status, 0);
}

TEST_F(HttpClientTest, AReplyPastTheCapEndsItsTransferWithAnError) {
    std::optional<bp::HttpClient::Response> atCap, overCap, endless;
    client.post(server.url("/atCap"), {}, owner, [&](const auto& r) { atCap = r; });
    client.post(server.url("/overCap"), {}, owner, [&](const auto& r) { overCap = r; });
    client.post(server.url("/endless"), {}, owner, [&](const auto& r) { endless = r; });
    ASSERT_TRUE(await(atCap));
    ASSERT_TRUE(await(overCap));
    ASSERT_TRUE(await(endless));
    EXPECT_TRUE(atCap->ok);
    // A reply of exactly the cap is still accepted whole; one byte more is refused.
    EXPECT_EQ(atCap->body.size(), bp::HttpClient::kMaxReplyBytes);
    for (const auto* refused : {&*overCap, &*endless}) {
        EXPECT_FALSE(refused->ok);
        // The part received before the cap was passed is dropped, so a caller cannot take it for a
        // full reply.
        EXPECT_TRUE(refused->body.empty());
        EXPECT_EQ(refused->error, "the reply is larger than 1048576 bytes");
    }
}

TEST_F(HttpClientTest, StopsARequestAtItsTimeLimit) {
    std::optional<bp::HttpClient::Response> answer;
    // The last argument is the time limit in seconds. The handler does not answer while the server
    // runs, so only the limit can end this request.
    client.post(
        server.url("/slow"), {}, owner, [&](const auto& r) { answer = r; }, 0.2);
    ASSERT_TRUE(await(answer));
    EXPECT_FALSE(answer->ok);
    EXPECT_EQ(answer->body, "");
}

TEST_F(HttpClientTest, SkipsTheCallbackWhenItsOwnerIsGone) {
    bool called = false;
    client.post(server.url("/form"), {{"name", "x"}}, owner, [&](const auto&) { called = true; });
    bp::Object::destroy(owner->object());
    std::optional<bp::HttpClient::Response> other;
    // The second request has its own living owner, and its answer shows that callbacks are still
    // delivered after the first owner is destroyed.
    auto* second = &bp::Object::create("second").add<bp::Behaviour>();
    client.post(server.url("/form"), {{"name", "y"}}, second, [&](const auto& r) { other = r; });
    ASSERT_TRUE(await(other));
    // The first request must be finished before the flag is checked, or a callback that was merely
    // late would go unnoticed.
    EXPECT_TRUE(awaitNoneInFlight());
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, ATransferRunsToItsEndAfterItsOwnerIsGone) {
    // The delay makes sure the owner is destroyed before the server takes the connection, so the
    // request can only be sent afterwards.
    LateAcceptServer late(std::chrono::milliseconds(300));
    bool called = false;
    client.post(late.url(), {{"name", "kept"}}, owner, [&](const auto&) { called = true; });
    bp::Object::destroy(owner->object());
    EXPECT_TRUE(awaitNoneInFlight());
    // The form must follow the blank line directly, which shows that the body arrived as well as
    // the header. received() waits for the server thread to end.
    EXPECT_NE(late.received().find("\r\n\r\nname=kept"), std::string::npos);
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, ReportsTheRetryAfterOfABusyReply) {
    httplib::Server busy;
    busy.set_keep_alive_max_count(1);
    busy.Post("/busy", [](const httplib::Request&, httplib::Response& res) {
        res.status = 429;
        res.set_header("Retry-After", "7");
    });
    const int port = busy.bind_to_any_port("127.0.0.1");
    std::thread serving = ServeInBackground(busy);
    std::optional<bp::HttpClient::Response> answer, plain;
    client.post("http://127.0.0.1:" + std::to_string(port) + "/busy", {}, owner, [&](const auto& r) { answer = r; });
    client.post(server.url("/form"), {}, owner, [&](const auto& r) { plain = r; });
    await(answer);
    await(plain);
    // The server is stopped and its thread joined before any ASSERT can leave the test, since
    // destroying a std::thread that is still joinable ends the program.
    busy.stop();
    serving.join();
    ASSERT_TRUE(answer && plain);
    EXPECT_EQ(answer->status, 429);
    EXPECT_EQ(answer->retryAfterSeconds, 7);
    // A reply without the header reads as zero seconds.
    EXPECT_EQ(plain->retryAfterSeconds, 0);
}

TEST_F(HttpClientTest, FinishWaitsForRequestsStillInFlight) {
    std::optional<bp::HttpClient::Response> answer;
    client.post(server.url("/form"), {{"name", "last"}}, owner, [&](const auto& r) { answer = r; });
    // No frame is run in this test, so finish itself has to deliver the callback before it
    // returns.
    client.finish(10);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(server.name(), "last");
}

}  // namespace
