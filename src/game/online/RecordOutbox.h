#pragma once
// Play records kept in the save until the game server takes them. A record is
// written before it goes out and sent again at each start and after each
// later performance, oldest first, one at a time. Only a 2xx whose body is
// {"status":"stored"} removes it. Any other 4xx is a refusal: the record is
// set aside in the save with the reply, logged, and offered again at the next
// start, so a mended server takes it. A 429 waits for its Retry-After; a 5xx,
// a 2xx of another body, a time-out or no connection keep it and try again
// after a delay that doubles each time. The later records wait behind it.
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Task.h"
#include "platform/net/HttpClient.h"

class RecordOutbox : public bp::Behaviour {
public:
    static constexpr std::string_view ObjectName = "RecordOutbox";
    // A stuck connection gives way so that the records behind it can go.
    static constexpr double TimeoutSeconds = 30;
    // The wait after a 429 that names none.
    static constexpr double DefaultRetryAfterSeconds = 60;
    // The waits after a failed try: the first, doubled each time up to the last.
    static constexpr double FirstRetrySeconds = 5;
    static constexpr double LongestRetrySeconds = 600;

    // The outbox of this run, made on first use on an object that survives
    // scene changes; the records set aside by an earlier run wait again.
    static RecordOutbox& Current();

    double timeoutSeconds = TimeoutSeconds;

    void Add(const bp::HttpClient::Form& record);
    // Starts sending what waits, unless that is under way or a retry is due later.
    void Send();
    bool Sending() const { return sending; }

    enum class Outcome { Delivered, Refused, Kept };
    static Outcome Judge(const bp::HttpClient::Response& response);

private:
    bp::Task SendWaiting();
    bp::Task SendAfter(double seconds);

    bool sending = false;
    double retryAt = 0;  // real time before which nothing is sent
    double nextRetry = FirstRetrySeconds;
};
