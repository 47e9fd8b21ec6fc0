#pragma once
// The two endpoints the game calls, and a health check.
//   POST /rhythm/rhythmRecord.php  one play record (form fields)      -> 200, 400, 415, 429, 503
//   POST /rhythm/GetRanking.php    date=today|yesterday|all [&userId] -> 200 JSON array, 400, 429, 503
//   GET  /healthz                                                     -> 200, 503
#include <string>

#include <httplib.h>

#include "core/Calendar.h"
#include "core/Clock.h"
#include "core/GameData.h"
#include "core/SlidingWindowLimiter.h"
#include "http/Log.h"
#include "store/Store.h"

namespace bpserver {

struct ServiceLimits {
    std::size_t recordsPerMinute = 30;    // per user id; 0 = no limit
    std::size_t rankingsPerMinute = 120;  // per client address; 0 = no limit
    int rankingRows = 500;  // rows of a period's list
    std::string clientAddressHeader;  // e.g. X-Forwarded-For behind a proxy; empty = the peer address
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
    std::string clientAddress(const httplib::Request& request) const;

    const GameData& gameData_;
    Store& store_;
    const Clock& clock_;
    const LocalCalendar& calendar_;
    const ServiceLimits limits_;
    Log& log_;
    SlidingWindowLimiter rankingLimiter_;
};

}  // namespace bpserver
