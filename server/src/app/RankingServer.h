#pragma once
// One server process: content, store and HTTP put together. The constructor
// loads everything and binds the port; run() serves until stop().
#include <chrono>
#include <functional>
#include <memory>

#include "app/Options.h"
#include "core/Calendar.h"
#include "core/Clock.h"
#include "core/GameData.h"
#include "http/HttpServer.h"
#include "http/Log.h"
#include "http/Service.h"
#include "http/WebFiles.h"
#include "store/DatabaseThreads.h"
#include "store/Store.h"

namespace bpserver {

class RankingServer {
public:
    // Throws std::runtime_error (or StoreError) with a message for the operator.
    RankingServer(const ServerOptions& options, const Clock& clock, Log& log);
    ~RankingServer();

    int port() const { return http_->port(); }
    // Serves until stop(); then lets the requests in flight finish (for at most 2 s), finishes
    // the writes and returns.
    void run();
    // From any thread, at any time, more than once.
    void stop();
    // Before run(): `beat` every `interval` from the serving loop (HttpServer::setHeartbeat).
    void setHeartbeat(std::chrono::milliseconds interval, std::function<void()> beat) {
        http_->setHeartbeat(interval, std::move(beat));
    }

private:
    Log& log_;
    GameData gameData_;
    std::unique_ptr<Store> store_;
    LocalCalendar calendar_;
    DatabaseThreads database_;
    std::unique_ptr<Service> service_;
    std::unique_ptr<WebFiles> web_;  // when --web names a folder
    std::unique_ptr<HttpServer> http_;
};

}  // namespace bpserver
