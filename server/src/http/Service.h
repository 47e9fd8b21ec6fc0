#pragma once
// The two endpoints the game calls, and a health check.
//   POST /rhythm/rhythmRecord.php  one play record (form fields)      -> 200, 400, 415, 429, 503
//   POST /rhythm/GetRanking.php    date=today|yesterday|all [&userId] -> 200 JSON array, 400, 429, 503
//   GET  /healthz                                                     -> 200, 503
#include <atomic>
#include <string>

#include <httplib.h>

#include "core/Calendar.h"
#include "core/Clock.h"
#include "core/GameData.h"
#include "core/SlidingWindowLimiter.h"
#include "core/TrustedProxies.h"
#include "http/BurstLog.h"
#include "http/Log.h"
#include "store/Store.h"

namespace bpserver {

struct ServiceLimits {
    std::size_t recordsPerMinute = 30;             // per user id; 0 = no limit
    std::size_t recordsPerMinutePerAddress = 600;  // per client address; 0 = no limit
    std::size_t rankingsPerMinute = 120;           // per client address; 0 = no limit
    int rankingRows = 500;  // rows of a period's list
    TrustedProxies trustedProxies;  // the peers whose client address header is read
    std::string clientAddressHeader = "X-Forwarded-For";
};

class Service {
public:
    Service(const GameData& gameData, Store& store, const Clock& clock, const LocalCalendar& calendar,
            const ServiceLimits& limits, Log& log);

    void install(httplib::Server& server);

private:
    void postRecord(const httplib::Request& request, httplib::Response& response);
    void getRanking(const httplib::Request& request, httplib::Response& response);
    void health(httplib::Response& response);
    std::string clientAddress(const httplib::Request& request);
    // Records cannot be written while the latest write failed, for a while after it.
    bool writesFailing(Micros now) const;

    const GameData& gameData_;
    Store& store_;
    const Clock& clock_;
    const LocalCalendar& calendar_;
    const ServiceLimits limits_;
    Log& log_;
    SlidingWindowLimiter rankingLimiter_;
    SlidingWindowLimiter addressRecordLimiter_;
    BurstLog failedWrites_;
    BurstLog ignoredAddresses_;
    std::atomic<Micros> lastFailedWrite_{0};  // 0 once a write succeeds
};

}  // namespace bpserver
