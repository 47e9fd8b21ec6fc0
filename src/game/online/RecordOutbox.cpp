/*
 * Delivers the play records queued in the settings store to the game server. Add only stores a
 * record, so Send must follow to start the SendWaiting task. That task posts the first waiting
 * record, waits for the reply and lets Judge sort it; the record is then removed, set aside, or
 * kept with a retry scheduled through SendAfter. The sending flag allows one such loop at a time,
 * and retryAt turns away calls of Send until the delay is over.
 */
#include "game/online/RecordOutbox.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "game/online/GameServer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/res/LimitedJson.h"
#include "platform/store/SettingsStore.h"

RecordOutbox& RecordOutbox::Current() {
    if (RecordOutbox* outbox = bp::Engine::current().findOfType<RecordOutbox>()) return *outbox;
    bp::Object& holder = bp::Object::create(std::string(ObjectName));
    holder.dontDestroyOnLoad();
    // Done only when the outbox is created, so a record refused during this run is not offered
    // again by later calls.
    if (const std::size_t again = bp::Engine::current().settings().resendSetAside())
        bp::Log::info("play records refused before are offered again: " + std::to_string(again));
    return holder.add<RecordOutbox>();
}

void RecordOutbox::Add(const bp::HttpClient::Form& record) {
    bp::Engine::current().settings().addOutgoing(bp::HttpClient::encodeForm(record));
}

void RecordOutbox::Send() {
    if (sending || bp::Time::unscaledTime() < retryAt || !bp::HttpClient::current()) return;
    if (bp::Engine::current().settings().outgoing().empty()) return;
    startTask(SendWaiting());
}

namespace {

// The server's word that it holds the record ({"status":"stored"}, other
// members aside); anything else in a 2xx (a captive portal's page, a broken
// proxy) is no acknowledgement.
bool Acknowledged(const std::string& body) {
    try {
        const auto reply = bp::ParseLimitedJson(body, "record reply");
        // A body that is valid JSON but not an object, such as a list, gets the end iterator and
        // so counts as unacknowledged.
        const auto status = reply.is_object() ? reply.find("status") : reply.end();
        return status != reply.end() && *status == "stored";
    } catch (const bp::ContentError&) {
        return false;
    }
}

// A reply fit for one log line.
std::string Quoted(const std::string& body) {
    constexpr std::size_t kMax = 200;
    std::string quoted = "\"";
    quoted.append(body, 0, kMax).append(body.size() > kMax ? "...\"" : "\"");
    return quoted;
}

// What kept a record back, for the log.
std::string WhyKept(const bp::HttpClient::Response& response) {
    if (!response.ok) return response.error;
    std::string why = "status " + std::to_string(response.status);
    if (response.status < 300) why += " without an acknowledgement: " + Quoted(response.body);
    return why;
}

}  // namespace

RecordOutbox::Outcome RecordOutbox::Judge(const bp::HttpClient::Response& response) {
    if (!response.ok) return Outcome::Kept;
    if (response.status >= 200 && response.status < 300)
        return Acknowledged(response.body) ? Outcome::Delivered : Outcome::Kept;
    // A 404 is a refusal, but a 429 only asks for patience, so it falls through to Kept along with
    // redirects and 5xx replies.
    if (response.status >= 400 && response.status < 500 && response.status != 429) return Outcome::Refused;
    return Outcome::Kept;
}

bp::Task RecordOutbox::SendWaiting() {
    sending = true;
    for (;;) {
        bp::SettingsStore& store = bp::Engine::current().settings();
        // Read again on each pass, so a record added while a reply was awaited goes out in the
        // same run.
        const auto waiting = store.outgoing();
        bp::HttpClient* http = bp::HttpClient::current();
        if (waiting.empty() || !http) break;
        const bp::SettingsStore::Outgoing record = waiting.front();
        // Shared with the callback, so the slot lives as long as either side holds it; an empty
        // optional means no reply yet.
        auto reply = std::make_shared<std::optional<bp::HttpClient::Response>>();
        http->postEncoded(
            GameServer::Url(GameServer::RecordPath), record.body, bp::Ref<bp::Behaviour>(this),
            [reply](const bp::HttpClient::Response& response) { *reply = response; }, timeoutSeconds);
        auto answered = [reply] { return reply->has_value(); };
        co_await bp::waitUntil(answered);

        const bp::HttpClient::Response& response = **reply;
        const Outcome outcome = Judge(response);
        if (outcome == Outcome::Kept) {
            // Takes the current delay before it is doubled below: failed tries wait 5, 10, 20
            // seconds and so on, with 320 followed by 600. A 429 uses its own wait and leaves the
            // doubling untouched.
            double wait = nextRetry;
            if (response.status == 429)
                wait = response.retryAfterSeconds > 0 ? double(response.retryAfterSeconds) : DefaultRetryAfterSeconds;
            else nextRetry = std::min(2 * nextRetry, LongestRetrySeconds);
            bp::Log::info("play record kept to send again in " + std::to_string(static_cast<long>(wait)) +
                          " s: " + WhyKept(response));
            retryAt = bp::Time::unscaledTime() + wait;
            startTask(SendAfter(wait));
            break;
        }
        // A refusal also proves that the server answers, so after either outcome the next failure
        // starts again from the shortest delay.
        nextRetry = FirstRetrySeconds;
        if (outcome == Outcome::Refused) {
            const std::string refusal = "status " + std::to_string(response.status) + ": " + Quoted(response.body);
            bp::Log::warning("play record refused by the server, set aside to send again at the next start: " +
                             refusal);
            store.setAsideOutgoing(record.id, refusal);
        } else {
            store.removeOutgoing(record.id);
        }
    }
    // Every way out of the loop ends here; if the flag stayed set, Send would return early from
    // then on.
    sending = false;
}

bp::Task RecordOutbox::SendAfter(double seconds) {
    co_await bp::waitRealSeconds(static_cast<float>(seconds));
    // Cleared before the call, or Send's clock test could turn this retry away if the wait ended a
    // hair early.
    retryAt = 0;
    Send();
}
