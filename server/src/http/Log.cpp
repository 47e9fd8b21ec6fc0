/*
 * Writes requests to access_ and messages to errors_, one line each, stamped in UTC to the
 * millisecond. Lines are built before line() takes the mutex, so threads wait for each other only
 * during the write.
 */
#include "http/Log.h"

#include <chrono>
#include <ctime>

namespace bpserver {
namespace {

std::string utcTimestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

// Paths come from the network: keep the line one line of printable ASCII.
std::string printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        // The quote is escaped because request() puts method and path between quotes: a"b becomes
        // a%22b, and a line feed %0A, so neither can forge a field or a line.
        if (c < 0x20 || c >= 0x7F || c == '"') {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

}  // namespace

void Log::request(const std::string& address, const std::string& method, const std::string& path, int status,
                  std::size_t bytes, double milliseconds) {
    char tail[64];
    std::snprintf(tail, sizeof tail, "\" %d %zu %.2fms", status, bytes, milliseconds);
    line(access_, utcTimestamp() + " " + printable(address) + " \"" + printable(method) + " " + printable(path) + tail);
}

// "<3>", "<4>" and "<6>" are syslog priorities, which systemd's journal reads from the start of a
// line.
void Log::error(const std::string& message) { line(errors_, "<3>" + utcTimestamp() + " error: " + message); }

void Log::warning(const std::string& message) { line(errors_, "<4>" + utcTimestamp() + " warning: " + message); }

void Log::info(const std::string& message) { line(errors_, "<6>" + utcTimestamp() + " " + message); }

void Log::line(std::FILE* stream, const std::string& text) {
    // A null stream turns that log off.
    if (!stream) return;
    std::lock_guard lock(mutex_);
    std::fputs(text.c_str(), stream);
    std::fputc('\n', stream);
    // Flushed per line, so that a crash does not lose the last ones.
    std::fflush(stream);
}

}  // namespace bpserver
