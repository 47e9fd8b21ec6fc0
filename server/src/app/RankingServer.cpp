#include "app/RankingServer.h"

#include <sys/socket.h>

#include <stdexcept>
#include <thread>

namespace bpserver {

namespace {

// The zone asked for, or the machine's; checked before any database stores it.
StoreOptions storeOptions(const ServerOptions& options) {
    const std::string zone = options.timeZone.empty() ? LocalCalendar::machineZoneName() : options.timeZone;
    return {LocalCalendar(zone).zoneName(), !options.timeZone.empty(), options.databaseConnections};
}

}  // namespace

RankingServer::RankingServer(const ServerOptions& options, const Clock& clock, Log& log)
    : log_(log),
      gameData_(GameData::load(options.assets, options.iconCount)),
      store_(openStore(options.database, storeOptions(options))),
      calendar_(store_->timeZone()) {
    ServiceLimits limits;
    limits.recordsPerMinute = options.recordsPerMinute;
    limits.rankingsPerMinute = options.rankingsPerMinute;
    limits.recordsPerMinutePerAddress = options.recordsPerMinutePerAddress;
    limits.trustedProxies = TrustedProxies(options.trustedProxies);
    limits.clientAddressHeader = options.clientAddressHeader;
    service_ = std::make_unique<Service>(gameData_, *store_, clock, calendar_, limits, log_);
    const int threads = options.threads;
    http_.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    http_.set_payload_max_length(64 * 1024);
    http_.set_tcp_nodelay(true);
    http_.set_keep_alive_timeout(1);
    http_.set_keep_alive_max_count(100);
    // The library listens with a backlog of 5, which drops connections in a burst; remember the
    // socket to widen its backlog once bound.
    http_.set_socket_options([this](int socket) {
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listenSocket_ = socket;
    });
    http_.set_read_timeout(10);
    http_.set_write_timeout(10);
    service_->install(http_);

    port_ = options.port == 0 ? http_.bind_to_any_port(options.host) : options.port;
    if (port_ < 0 || (options.port != 0 && !http_.bind_to_port(options.host, options.port))) {
        throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port));
    }
    ::listen(listenSocket_, SOMAXCONN);
    log_.info("beatpurse-server: " + std::to_string(gameData_.songCount()) + " songs, " +
              std::to_string(gameData_.chartCount()) + " charts, days of " + calendar_.zoneName());
}

RankingServer::~RankingServer() {
    stop();
    store_->close();
}

void RankingServer::run() {
    bool listening = true;
    std::thread listener([&] {
        http_.listen_after_bind();
        std::lock_guard lock(mutex_);
        listening = false;
        stopRequested_ = true;
        stopped_.notify_all();
    });
    std::unique_lock lock(mutex_);
    stopped_.wait(lock, [&] { return stopRequested_; });
    // The listener may not have started yet: ask until it has ended.
    while (listening) {
        lock.unlock();
        http_.stop();
        lock.lock();
        stopped_.wait_for(lock, std::chrono::milliseconds(10), [&] { return !listening; });
    }
    lock.unlock();
    listener.join();
    store_->close();
}

void RankingServer::stop() {
    std::lock_guard lock(mutex_);
    stopRequested_ = true;
    stopped_.notify_all();
}

}  // namespace bpserver
