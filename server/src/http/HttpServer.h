#pragma once
// HTTP/1.1 on an event loop: an open connection costs memory, not a thread. Each request
// must bring its headers within `headerTime` and its body within `bodyTime`; a kept-alive
// connection that sends nothing for `idleTime` is closed. Connections per address are capped,
// and past the total cap the connection idle the longest is closed to make room.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/TrustedProxies.h"
#include "http/Log.h"
#include "http/Message.h"

namespace bpserver {

struct HttpSettings {
    std::string host = "127.0.0.1";
    int port = 0;  // 0 picks a free one
    int threads = 4;
    std::size_t maxConnections = 20'000;
    std::size_t connectionsPerAddress = 256;  // 0 = no cap; trusted proxies have none
    TrustedProxies trustedProxies;
    std::string clientAddressHeader = "X-Forwarded-For";
    std::size_t maxBodyBytes = 64 * 1024;
    std::chrono::milliseconds headerTime{5000};
    std::chrono::milliseconds bodyTime{10000};
    std::chrono::milliseconds idleTime{5000};
    std::chrono::milliseconds stopGrace{2000};  // for requests in flight after stop()
};

class HttpServer {
public:
    using Handler = std::function<void(HttpRequest, Respond)>;
    // The client of a connection from `peer` whose client address header holds `forwarded`.
    using ClientAddress = std::function<std::string(const std::string& peer, std::string_view forwarded)>;

    // Binds the port; throws std::runtime_error when it cannot.
    HttpServer(const HttpSettings& settings, Handler handler, ClientAddress clientAddress, Log& log);
    ~HttpServer();

    int port() const;
    // Serves until stop(), then lets the requests in flight finish for at most the grace time.
    void run();
    // From any thread, at any time, more than once; also before run().
    void stop();
    // Before run(): calls `beat` on the event loop every `interval` until stop(), so a loop
    // that no longer turns stops beating.
    void setHeartbeat(std::chrono::milliseconds interval, std::function<void()> beat);

    class Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace bpserver
