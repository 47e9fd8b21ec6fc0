#pragma once
// Play records kept in the save until the game server takes them. A record is
// written before it goes out and sent again at each start and after each
// later performance, oldest first, one at a time. A 2xx reply removes it; any
// other 4xx is a refusal for good: it is dropped and the reply logged. A 429
// (sent again after its Retry-After), a 5xx, a time-out or no connection keep
// it, and the later records wait behind it.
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

    // The outbox of this run, made on first use on an object that survives scene changes.
    static RecordOutbox& Current();

    void Add(const bp::HttpClient::Form& record);
    // Starts sending what waits, unless that is under way or the server asked to wait.
    void Send();
    bool Sending() const { return sending; }

private:
    enum class Outcome { Delivered, Refused, Kept };
    static Outcome Judge(const bp::HttpClient::Response& response);

    bp::Task SendWaiting();
    bp::Task SendAfter(double seconds);

    bool sending = false;
    double retryAt = 0;  // real time before which nothing is sent
};
