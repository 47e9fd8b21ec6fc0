#include "http/Service.h"

#include <cctype>
#include <chrono>
#include <variant>

#include <nlohmann/json.hpp>

#include "core/FormBody.h"
#include "core/PlayRecord.h"

namespace bpserver {
namespace {

constexpr Micros kMinute = 60 * kMicrosPerSecond;
// A burst of failures is logged once per this interval.
constexpr Micros kFailureLogInterval = 5 * kMicrosPerSecond;
// After a failed write the health check reports failure this long, unless a write succeeds meanwhile.
constexpr Micros kFailedWriteMemory = 10 * kMicrosPerSecond;
// Enough of a header value to recognise it in the log.
constexpr std::size_t kLoggedValueChars = 64;
constexpr const char* kJson = "application/json; charset=utf-8";

void reply(httplib::Response& response, int status, const std::string& body) {
    response.status = status;
    response.set_content(body, kJson);
}

void replyError(httplib::Response& response, int status, const std::string& message) {
    reply(response, status, nlohmann::json{{"error", message}}.dump());
}

void replyTooMany(httplib::Response& response, Micros wait, const std::string& message) {
    const Micros seconds = std::max<Micros>(1, (wait + kMicrosPerSecond - 1) / kMicrosPerSecond);
    response.set_header("Retry-After", std::to_string(seconds));
    replyError(response, 429, message);
}

bool isFormBody(const httplib::Request& request) {
    std::string type = request.get_header_value("Content-Type");
    for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    constexpr std::string_view kForm = "application/x-www-form-urlencoded";
    return type.starts_with(kForm) && (type.size() == kForm.size() || type[kForm.size()] == ';' || type[kForm.size()] == ' ');
}

// The form of a request, or an error reply already made.
std::optional<FormBody> readForm(const httplib::Request& request, httplib::Response& response) {
    if (!isFormBody(request)) {
        replyError(response, 415, "expected an application/x-www-form-urlencoded body");
        return std::nullopt;
    }
    auto form = FormBody::parse(request.body);
    if (!form) replyError(response, 400, "the body is not valid form encoding");
    return form;
}

}  // namespace

Service::Service(const GameData& gameData, Store& store, const Clock& clock, const LocalCalendar& calendar,
                 const ServiceLimits& limits, Log& log)
    : gameData_(gameData),
      store_(store),
      clock_(clock),
      calendar_(calendar),
      limits_(limits),
      log_(log),
      rankingLimiter_(limits.rankingsPerMinute, kMinute),
      addressRecordLimiter_(limits.recordsPerMinutePerAddress, kMinute),
      failedWrites_(log, "storing a record", kFailureLogInterval),
      ignoredAddresses_(log, "client address header", kFailureLogInterval) {}

void Service::install(httplib::Server& server) {
    server.Post("/rhythm/rhythmRecord.php",
                [this](const httplib::Request& request, httplib::Response& response) { postRecord(request, response); });
    server.Post("/rhythm/GetRanking.php",
                [this](const httplib::Request& request, httplib::Response& response) { getRanking(request, response); });
    server.Get("/healthz", [this](const httplib::Request&, httplib::Response& response) { health(response); });
    for (const char* path : {"/rhythm/rhythmRecord.php", "/rhythm/GetRanking.php"}) {
        server.Get(path, [](const httplib::Request&, httplib::Response& response) {
            response.set_header("Allow", "POST");
            replyError(response, 405, "use POST");
        });
    }

    server.set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
            if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            replyError(response, response.status, response.status == 404 ? "not found" : "bad request");
            return httplib::Server::HandlerResponse::Handled;
        }));
    server.set_exception_handler([this](const httplib::Request& request, httplib::Response& response,
                                        std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            log_.error(request.path + ": " + e.what());
        } catch (...) {
            log_.error(request.path + ": unknown failure");
        }
        replyError(response, 500, "internal error");
    });

    // The access log: one line per request, timed from the end of its headers.
    static thread_local std::chrono::steady_clock::time_point started;
    server.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        started = std::chrono::steady_clock::now();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        const double milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        log_.request(clientAddress(request), request.method, request.path, response.status, response.body.size(),
                     milliseconds);
    });
}

void Service::postRecord(const httplib::Request& request, httplib::Response& response) {
    const auto form = readForm(request, response);
    if (!form) return;
    auto read = readPlayRecord(*form);
    if (const auto* error = std::get_if<FieldError>(&read)) return replyError(response, 400, error->message());
    auto& record = std::get<PlayRecord>(read);
    if (const auto error = gameData_.checkPlausible(record)) return replyError(response, 400, error->message());

    const Micros now = clock_.now();
    if (const auto wait = addressRecordLimiter_.acquire(clientAddress(request), now)) {
        return replyTooMany(response, *wait, "too many records from this address");
    }
    const std::int64_t earnings = gameData_.earnings(record);
    const StoredRecord stored{std::move(record), earnings, now, calendar_.dayOf(now)};
    InsertResult result;
    try {
        result = store_.insert(stored, {static_cast<std::int64_t>(limits_.recordsPerMinute), kMinute});
        lastFailedWrite_ = 0;
        failedWrites_.recovered();
    } catch (const StoreError& e) {
        lastFailedWrite_ = now;
        failedWrites_.failed(now, e.what());
        return replyError(response, 503, "storage unavailable");
    }
    if (result.outcome == InsertResult::Outcome::Limited) return replyTooMany(response, result.retryAfter, "too many records from this user");
    reply(response, 200, R"({"status":"stored"})");
}

void Service::getRanking(const httplib::Request& request, httplib::Response& response) {
    if (const auto wait = rankingLimiter_.acquire(clientAddress(request), clock_.now())) {
        return replyTooMany(response, *wait, "too many ranking requests");
    }
    const auto form = readForm(request, response);
    if (!form) return;

    std::string date;
    if (form->get("date", date) != FormBody::Lookup::Found || (date != "today" && date != "yesterday" && date != "all")) {
        return replyError(response, 400, "date: expected one of today, yesterday, all");
    }
    std::string userId;
    const auto userLookup = form->get("userId", userId);
    if (userLookup == FormBody::Lookup::Repeated || (userLookup == FormBody::Lookup::Found && !isUserId(userId))) {
        return replyError(response, 400, "userId: not a user id");
    }

    const std::int64_t today = calendar_.dayOf(clock_.now());
    const Period period = date == "all" ? Period::allTime() : Period::ofDay(date == "today" ? today : today - 1);
    std::vector<RankingRow> rows;
    try {
        if (userLookup == FormBody::Lookup::Found) {
            if (auto row = store_.own(period, userId)) rows.push_back(std::move(*row));
        } else {
            rows = store_.top(period, limits_.rankingRows);
        }
    } catch (const StoreError& e) {
        log_.error(std::string("reading a ranking: ") + e.what());
        return replyError(response, 503, "storage unavailable");
    }
    reply(response, 200, rankingJson(rows));
}

void Service::health(httplib::Response& response) {
    try {
        store_.ping();
    } catch (const StoreError& e) {
        log_.error(std::string("health check: ") + e.what());
        return replyError(response, 503, "storage unavailable");
    }
    if (writesFailing(clock_.now())) return replyError(response, 503, "records cannot be stored");
    reply(response, 200, R"({"status":"ok"})");
}

bool Service::writesFailing(Micros now) const {
    const Micros failed = lastFailedWrite_;
    return failed != 0 && now - failed < kFailedWriteMemory;
}

std::string Service::clientAddress(const httplib::Request& request) {
    if (limits_.trustedProxies.empty()) return request.remote_addr;
    std::string ignored;
    const std::string client = limits_.trustedProxies.clientOf(
        request.remote_addr, request.get_header_value(limits_.clientAddressHeader.c_str()), ignored);
    if (!ignored.empty()) {
        std::string shown;
        for (const char c : ignored.substr(0, kLoggedValueChars)) shown.push_back(c >= 0x20 && c < 0x7F ? c : '?');
        if (ignored.size() > kLoggedValueChars) shown += "...";
        ignoredAddresses_.failed(clock_.now(), "ignored \"" + shown + "\", not an IP address");
    }
    return client;
}

}  // namespace bpserver
