/*
 * Routes a request by its path and method, checks it on the calling thread and leaves the slow
 * part to the store or a database thread, whose callback sends the reply. A record must pass its
 * form, field, performance and date checks before the address limiter and the insert; a ranking
 * request meets its limiter first. The two endpoints meet in `rankings_`, where a newly stored
 * record ends the kept lists, and writes meet the health check in `writesFailing_` and
 * `lastWrite_`. Callbacks hold `this`, so the store and the database threads must finish their
 * work before the Service is destroyed.
 */
#include "http/Service.h"

#include <cctype>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "core/FormBody.h"
#include "core/PlayRecord.h"
#include "core/RecordDates.h"

namespace bpserver {
namespace {

constexpr Micros kMinute = 60 * kMicrosPerSecond;
// A burst of failures is logged once per this interval.
constexpr Micros kFailureLogInterval = 5 * kMicrosPerSecond;
// When no write has shown for this long whether writes work, the health check writes a row to learn it.
constexpr Micros kHealthProbeInterval = 3 * kMicrosPerSecond;
// A period's list is made again after a write of this process at once, after one of another process within this.
constexpr Micros kSharedRankingAge = kMicrosPerSecond;
// Enough of a header value to recognise it in the log.
constexpr std::size_t kLoggedValueChars = 64;

HttpResponse errorReply(int status, const std::string& message) {
    return {status, nlohmann::json{{"error", message}}.dump(), {}, {}};
}

HttpResponse tooMany(Micros wait, const std::string& message) {
    // Rounds up, so that a client coming back on time is not too early: a wait of 1.2 seconds
    // gives 2, and a wait of 0 still gives 1.
    const Micros seconds = std::max<Micros>(1, (wait + kMicrosPerSecond - 1) / kMicrosPerSecond);
    HttpResponse response = errorReply(429, message);
    response.headers.emplace_back("Retry-After", std::to_string(seconds));
    return response;
}

HttpResponse wrongMethod(const char* allowed) {
    HttpResponse response = errorReply(405, std::string("use ") + allowed);
    response.headers.emplace_back("Allow", allowed);
    return response;
}

// Takes a copy to lower its case, as media types are case-insensitive. Only the end, ';' or a
// space may follow the name, so "application/x-www-form-urlencoded; charset=utf-8" passes and a
// longer name with the same beginning does not.
bool isFormBody(std::string type) {
    for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    constexpr std::string_view kForm = "application/x-www-form-urlencoded";
    return type.starts_with(kForm) &&
           (type.size() == kForm.size() || type[kForm.size()] == ';' || type[kForm.size()] == ' ');
}

// The form of a request, or the error reply.
std::variant<FormBody, HttpResponse> readForm(const HttpRequest& request) {
    if (!isFormBody(request.contentType)) return errorReply(415, "expected an application/x-www-form-urlencoded body");
    auto form = FormBody::parse(request.body);
    if (!form) return errorReply(400, "the body is not valid form encoding");
    return std::move(*form);
}

}  // namespace

// Everything passed by reference except `limits` is kept as a reference and must outlive the
// Service; the limits are copied.
Service::Service(const GameData& gameData, Store& store, DatabaseThreads& database, const Clock& clock,
                 const LocalCalendar& calendar, const ServiceLimits& limits, Log& log)
    : gameData_(gameData),
      store_(store),
      database_(database),
      clock_(clock),
      calendar_(calendar),
      limits_(limits),
      log_(log),
      rankingLimiter_(limits.rankingsPerMinute, kMinute),
      addressRecordLimiter_(limits.recordsPerMinutePerAddress, kMinute),
      rankings_(kSharedRankingAge),
      failedWrites_(log, "writing to the database", kFailureLogInterval),
      ignoredAddresses_(log, "client address header", kFailureLogInterval) {}

void Service::handle(HttpRequest request, Respond respond) {
    const bool post = request.method == "POST";
    // Paths match exactly. `respond` is moved only in the branch that is taken, and `request` ends
    // with this call, so a handler that answers later has to copy what it still needs.
    if (request.path == "/rhythm/rhythmRecord.php") {
        return post ? postRecord(request, std::move(respond)) : respond(wrongMethod("POST"));
    }
    if (request.path == "/rhythm/GetRanking.php") {
        return post ? getRanking(request, std::move(respond)) : respond(wrongMethod("POST"));
    }
    if (request.path == "/healthz") {
        // Load balancers probe with either.
        const bool probe = request.method == "GET" || request.method == "HEAD";
        return probe ? health(std::move(respond)) : respond(wrongMethod("GET, HEAD"));
    }
    respond(errorReply(404, "not found"));
}

void Service::postRecord(const HttpRequest& request, Respond respond) {
    auto form = readForm(request);
    if (auto* error = std::get_if<HttpResponse>(&form)) return respond(std::move(*error));
    auto read = readPlayRecord(std::get<FormBody>(form));
    if (const auto* error = std::get_if<FieldError>(&read)) return respond(errorReply(400, error->message()));
    auto& record = std::get<PlayRecord>(read);
    const auto judged = gameData_.judge(record, limits_.rankUnjudged);
    if (const auto* error = std::get_if<FieldError>(&judged)) return respond(errorReply(400, error->message()));
    const auto& accepted = std::get<GameData::Accepted>(judged);
    // One reading of the clock serves the date check, the limiter, the row's time and its day, so
    // these agree even around midnight.
    const Micros now = clock_.now();
    if (const auto error = checkRecordDates(record, now)) return respond(errorReply(400, error->message()));

    // Stands after the checks, so a record refused with 400 or 415 is not counted against its
    // address.
    if (const auto wait = addressRecordLimiter_.acquire(limitKey(request.clientAddress), now)) {
        return respond(tooMany(*wait, "too many records from this address"));
    }
    // The record is moved out here, so every check that reads it has to stay above this line.
    StoredRecord stored{std::move(record), accepted.earnings, now, calendar_.dayOf(now), accepted.ranked};
    // A player cannot post faster than they can play.
    const RecordLimit pace = limits_.paceRecords ? RecordLimit{1, accepted.shortestPlay} : RecordLimit{};
    store_.insert(std::move(stored), pace, [this, now, respond = std::move(respond)](const InsertResult& result) {
        switch (result.outcome) {
            case InsertResult::Outcome::Failed:
                wrote(now, result.failure);
                return respond(errorReply(503, "storage unavailable"));
            case InsertResult::Outcome::Limited:
                return respond(tooMany(result.retryAfter, "too many records from this user"));
            case InsertResult::Outcome::Stored:
                // Done before the reply goes out: a client that asks for a list once it has its
                // answer is not handed one kept before its record.
                rankings_.changed();
                wrote(now, {});
                return respond({200, R"({"status":"stored"})", {}, {}});
            case InsertResult::Outcome::AlreadyStored:
                // A copy gets the same answer as a first arrival, so a client that repeats a post
                // it had no reply to sees success. No new row was written, so the kept lists stay
                // valid.
                wrote(now, {});
                return respond({200, R"({"status":"stored"})", {}, {}});
        }
    });
}

void Service::getRanking(const HttpRequest& request, Respond respond) {
    // Comes before the form is read, so malformed requests count too.
    if (const auto wait = rankingLimiter_.acquire(limitKey(request.clientAddress), clock_.now())) {
        return respond(tooMany(*wait, "too many ranking requests"));
    }
    auto parsed = readForm(request);
    if (auto* error = std::get_if<HttpResponse>(&parsed)) return respond(std::move(*error));
    const auto& form = std::get<FormBody>(parsed);

    std::string date;
    // Any result other than Found is refused, a repeated field included.
    if (form.get("date", date) != FormBody::Lookup::Found ||
        (date != "today" && date != "yesterday" && date != "all")) {
        return respond(errorReply(400, "date: expected one of today, yesterday, all"));
    }
    std::string userId;
    // A user id that is repeated or badly formed is an error, while a request without one goes on
    // to the shared list below.
    const auto userLookup = form.get("userId", userId);
    if (userLookup == FormBody::Lookup::Repeated || (userLookup == FormBody::Lookup::Found && !isUserId(userId))) {
        return respond(errorReply(400, "userId: not a user id"));
    }

    const Micros now = clock_.now();
    const std::int64_t today = calendar_.dayOf(now);
    // Days are plain numbers, so yesterday is one less than today. The list's key is made from
    // that number and not from the word sent: after midnight "yesterday" finds the list that
    // "today" filled, and "today" cannot find the old one.
    const Period period = date == "all" ? Period::allTime() : Period::ofDay(date == "today" ? today : today - 1);
    if (userLookup == FormBody::Lookup::Found) {
        return database_.post([this, period, userId, respond = std::move(respond)] {
            std::vector<RankingRow> rows;
            try {
                // A user without a row is no error: the reply is then an empty array, otherwise an
                // array of one.
                if (auto row = store_.own(period, userId)) rows.push_back(std::move(*row));
            } catch (const StoreError& e) {
                log_.error(std::string("reading a ranking: ") + e.what());
                return respond(errorReply(503, "storage unavailable"));
            }
            respond({200, rankingJson(rows), {}, {}});
        });
    }
    // Every client asking for a period's list gets the same reply: one copy of it, made once.
    const std::string key = period.kind == Period::Kind::AllTime ? "all" : std::to_string(period.day);
    // The hit is answered on the calling thread without the database. `body` stays empty because
    // `sharedBody` is sent in its place.
    if (auto shared = rankings_.find(key, now)) return respond({200, {}, {}, std::move(shared)});
    database_.post([this, period, key, now, respond = std::move(respond)] {
        // Must be read before the query. If it is 7 here and a record stored during the query
        // makes it 8, keep() sees 7 and drops the list, which may lack that record; this client
        // still gets it.
        const std::uint64_t generation = rankings_.generation();
        std::shared_ptr<const std::string> body;
        try {
            body = std::make_shared<const std::string>(rankingJson(store_.top(period, limits_.rankingRows)));
        } catch (const StoreError& e) {
            log_.error(std::string("reading a ranking: ") + e.what());
            return respond(errorReply(503, "storage unavailable"));
        }
        // `now` dates from before the query, so the list's age includes the time spent waiting for
        // a thread and reading. The pointer is copied here and moved only on the next line.
        rankings_.keep(key, generation, now, body);
        respond({200, {}, {}, std::move(body)});
    });
}

void Service::health(Respond respond) {
    database_.post([this, respond = std::move(respond)] {
        try {
            store_.ping();
        } catch (const StoreError& e) {
            log_.error(std::string("health check: ") + e.what());
            return respond(errorReply(503, "storage unavailable"));
        }
        // However long no record comes, a health row tells whether writes work; one check at a time writes it.
        const Micros now = clock_.now();
        // The time is tested first, so `probing_` is claimed only when a probe is due. A check
        // that finds it claimed goes on with the last known state instead of writing a second row.
        if (now - lastWrite_ >= kHealthProbeInterval && !probing_.exchange(true)) {
            try {
                store_.probeWrite(now);
                wrote(now, {});
            } catch (const StoreError& e) {
                wrote(now, e.what());
            }
            probing_ = false;
        }
        // Holds what the latest write showed, perhaps one made by a record and not by this check.
        // It stays set until a write works.
        if (writesFailing_) return respond(errorReply(503, "records cannot be stored"));
        // Upkeep that is behind leaves the server serving: said, but not a failure.
        const std::string behind = store_.behind();
        respond({200,
                 behind.empty() ? R"({"status":"ok"})" : nlohmann::json{{"status", "ok"}, {"warning", behind}}.dump(),
                 {},
                 {}});
    });
}

// Called from the callbacks of inserts and from health checks, which may run on different threads;
// hence the atomics. For a record, `now` is when it was received and not when its write ended.
void Service::wrote(Micros now, const std::string& failure) {
    lastWrite_ = now;
    writesFailing_ = !failure.empty();
    if (failure.empty()) {
        failedWrites_.recovered();
    } else {
        failedWrites_.failed(now, failure);
    }
}

std::string Service::clientAddress(const std::string& peer, std::string_view forwarded) {
    // Without trusted proxies the header is not looked at, so a client cannot choose the address
    // it is counted under.
    if (limits_.trustedProxies.empty()) return peer;
    std::string ignored;
    const std::string client = limits_.trustedProxies.clientOf(peer, forwarded, ignored);
    if (!ignored.empty()) {
        std::string shown;
        // Control characters and bytes outside ASCII become '?', so the value can neither break
        // the log line nor garble it. A value of 70 characters shows its first 64 and "...".
        for (const char c : ignored.substr(0, kLoggedValueChars)) shown.push_back(c >= 0x20 && c < 0x7F ? c : '?');
        if (ignored.size() > kLoggedValueChars) shown += "...";
        ignoredAddresses_.failed(clock_.now(), "ignored \"" + shown + "\", not an IP address");
    }
    return client;
}

}  // namespace bpserver
