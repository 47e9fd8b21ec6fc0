#pragma once
// The two endpoints the game calls, and a health check.
//   POST /rhythm/rhythmRecord.php  one play record (form fields)      -> 200, 400, 415, 429, 503
//   POST /rhythm/GetRanking.php    date=today|yesterday|all [&userId] -> 200 JSON array, 400, 429, 503
//   GET  /healthz                                                     -> 200, 503
#include <atomic>
#include <string>
#include <string_view>

#include "core/Calendar.h"
#include "core/Clock.h"
#include "core/GameData.h"
#include "core/SlidingWindowLimiter.h"
#include "core/TrustedProxies.h"
#include "http/BurstLog.h"
#include "http/Log.h"
#include "http/Message.h"
#include "http/SharedReplies.h"
#include "store/DatabaseThreads.h"
#include "store/Store.h"

namespace bpserver {

struct ServiceLimits {
    bool paceRecords = true;                       // one record per user id per the time its performance takes to play
    bool rankUnjudged = false;                     // rank records without a performance to judge
    std::size_t recordsPerMinutePerAddress = 600;  // per client address; 0 = no limit
    std::size_t rankingsPerMinute = 120;           // per client address; 0 = no limit
    int rankingRows = 500;                         // rows of a period's list
    TrustedProxies trustedProxies;                 // the peers whose client address header is read
};

class Service {
public:
    Service(const GameData& gameData, Store& store, DatabaseThreads& database, const Clock& clock,
            const LocalCalendar& calendar, const ServiceLimits& limits, Log& log);

    // Answers at once or later from a database thread; `respond` is called exactly once.
    void handle(HttpRequest request, Respond respond);

    // The client of a connection from `peer` whose client address header holds `forwarded`.
    std::string clientAddress(const std::string& peer, std::string_view forwarded);

private:
    void postRecord(const HttpRequest& request, Respond respond);
    void getRanking(const HttpRequest& request, Respond respond);
    void health(Respond respond);
    // What the latest write (a record or a health row) showed: its failure, empty when it worked.
    void wrote(Micros now, const std::string& failure);

    const GameData& gameData_;
    Store& store_;
    DatabaseThreads& database_;
    const Clock& clock_;
    const LocalCalendar& calendar_;
    const ServiceLimits limits_;
    Log& log_;
    SlidingWindowLimiter rankingLimiter_;
    SlidingWindowLimiter addressRecordLimiter_;
    SharedReplies rankings_;  // the lists of the periods, by period
    BurstLog failedWrites_;
    BurstLog ignoredAddresses_;
    std::atomic<bool> writesFailing_{false};
    std::atomic<Micros> lastWrite_{0};  // when a write last showed whether writes work
    std::atomic<bool> probing_{false};  // a health check is writing its row
};

}  // namespace bpserver
