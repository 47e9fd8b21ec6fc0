/*
 * Sends the play records stored in the settings to the game server, front record first. Add only
 * stores a record; Send starts the SendWaiting task, which posts one record, waits for the reply
 * and lets Judge decide whether the record leaves the store. The first record that has to be kept
 * ends the loop. The sending flag and retryAt decide whether a call to Send may start a new loop.
 */
#include "game/online/RecordOutbox.h"

#include <memory>
#include <optional>

#include "game/online/GameServer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/store/SettingsStore.h"

RecordOutbox& RecordOutbox::Current() {
    if (RecordOutbox* outbox = bp::Engine::current().findOfType<RecordOutbox>()) return *outbox;
    bp::Object& holder = bp::Object::create(std::string(ObjectName));
    holder.dontDestroyOnLoad();
    return holder.add<RecordOutbox>();
}

void RecordOutbox::Add(const bp::HttpClient::Form& record) {
    bp::Engine::current().settings().addOutgoing(bp::HttpClient::encodeForm(record));
}

void RecordOutbox::Send() {
    // The sending flag keeps a second loop from posting the same front record while its reply is
    // still awaited.
    if (sending || bp::Time::unscaledTime() < retryAt || !bp::HttpClient::current()) return;
    if (bp::Engine::current().settings().outgoing().empty()) return;
    startTask(SendWaiting());
}

RecordOutbox::Outcome RecordOutbox::Judge(const bp::HttpClient::Response& response) {
    if (!response.ok) return Outcome::Kept;
    if (response.status >= 200 && response.status < 300) return Outcome::Delivered;
    if (response.status >= 400 && response.status < 500 && response.status != 429) return Outcome::Refused;
    // Whatever is left, such as a 3xx, a 5xx or a 429, keeps the record.
    return Outcome::Kept;
}

bp::Task RecordOutbox::SendWaiting() {
    sending = true;
    for (;;) {
        // Read afresh each round, so a record added while the last one was on its way is sent in
        // the same run.
        const auto waiting = bp::Engine::current().settings().outgoing();
        bp::HttpClient* http = bp::HttpClient::current();
        if (waiting.empty() || !http) break;
        const bp::SettingsStore::Outgoing record = waiting.front();
        // The callback shares ownership of the reply, so the place it writes to exists even if
        // this task has gone.
        auto reply = std::make_shared<std::optional<bp::HttpClient::Response>>();
        http->postEncoded(GameServer::Url(GameServer::RecordPath), record.body, bp::Ref<bp::Behaviour>(this),
                          [reply](const bp::HttpClient::Response& response) { *reply = response; }, TimeoutSeconds);
        auto answered = [reply] { return reply->has_value(); };
        co_await bp::waitUntil(answered);

        const bp::HttpClient::Response& response = **reply;
        const Outcome outcome = Judge(response);
        if (outcome == Outcome::Kept) {
            const std::string why = response.ok ? "status " + std::to_string(response.status) : response.error;
            bp::Log::info("play record kept to send again: " + why);
            if (response.status == 429) {
                const double wait =
                    response.retryAfterSeconds > 0 ? double(response.retryAfterSeconds) : DefaultRetryAfterSeconds;
                retryAt = bp::Time::unscaledTime() + wait;
                // Only a 429 sets a timer; after another failure the record stays until something
                // calls Send again. The new task finds sending cleared when its wait ends, since
                // this loop leaves without suspending again.
                startTask(SendAfter(wait));
            }
            break;
        }
        if (outcome == Outcome::Refused)
            bp::Log::warning("play record refused by the server, dropped: status " + std::to_string(response.status) +
                             ": " + response.body);
        // Delivered and refused records both go, by id, so records added during the wait are not
        // touched.
        bp::Engine::current().settings().removeOutgoing(record.id);
    }
    sending = false;
}

bp::Task RecordOutbox::SendAfter(double seconds) {
    co_await bp::waitRealSeconds(static_cast<float>(seconds));
    // Cleared before Send, which would otherwise turn back at its retryAt test if the wait ended
    // slightly early.
    retryAt = 0;
    Send();
}
