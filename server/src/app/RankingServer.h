#pragma once
// One server process: content, store and HTTP put together. The constructor
// loads everything and binds the port; run() serves until stop().
#include <condition_variable>
#include <memory>
#include <mutex>

#include <httplib.h>

#include "app/Options.h"
#include "core/Calendar.h"
#include "core/Clock.h"
#include "core/GameData.h"
#include "http/Log.h"
#include "http/Service.h"
#include "store/Store.h"

namespace bpserver {

class RankingServer {
public:
    // Throws std::runtime_error (or StoreError) with a message for the operator.
    RankingServer(const ServerOptions& options, const Clock& clock, Log& log);
    ~RankingServer();

    int port() const { return port_; }
    // Serves until stop(); then answers the requests in flight, finishes the writes and returns.
    void run();
    // From any thread, at any time, more than once.
    void stop();

private:
    Log& log_;
    GameData gameData_;
    std::unique_ptr<Store> store_;
    LocalCalendar calendar_;
    std::unique_ptr<Service> service_;
    httplib::Server http_;
    int port_ = 0;
    int listenSocket_ = -1;

    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopRequested_ = false;
};

}  // namespace bpserver
