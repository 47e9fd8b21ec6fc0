/*
 * Writes diagnostic lines to standard error, to a size-capped file and, on request, to a list in
 * memory. All calls share one LogState behind a mutex; a line is stamped and escaped before the
 * lock is taken, then sent to each target under it, so lines from different threads do not mix.
 * Rotation happens inside a write, just before the line that finds the file full.
 */
#include "platform/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <system_error>

namespace bp {
namespace {

struct LogState {
    std::mutex mutex;
    std::filesystem::path path;
    std::ofstream file;
    std::uintmax_t fileBytes = 0;
    bool quiet = false;
    bool capturing = false;
    std::vector<Log::Line> lines;
};

LogState& state() {
    // Made on first use, so logging also works from the constructors of other static objects.
    static LogState s;
    return s;
}

const char* prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return "info";
        case Log::Level::Warning: return "warning";
        case Log::Level::Error: return "error";
    }
    return "";
}

// "2027-01-03 00:41:07.250", local time.
std::string timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Taken from the same instant as the seconds, so the two parts cannot disagree.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm parts{};
    // The re-entrant form is needed, as this runs outside the log's lock.
    localtime_r(&seconds, &parts);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    // The date and time fill 19 characters, and the milliseconds go right after them, overwriting
    // the terminator.
    std::snprintf(text + length, sizeof text - length, ".%03d", static_cast<int>(millis));
    return text;
}

// The length of the well-formed UTF-8 sequence at `at` (2 to 4 bytes), or 0.
std::size_t utf8Sequence(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // C0 and C1 could only begin overlong forms, and F5 upwards would lie beyond Unicode, so none
    // of them counts as a lead byte.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (length == 0 || text.size() - at < length) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return 0;
    const auto second = static_cast<unsigned char>(text[at + 1]);
    // The second byte settles what the lead leaves open: E0 80 AF has the shape of three bytes,
    // but 80 is below A0, so it is overlong.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;                                  // overlong, a surrogate, or above U+10FFFF
    if (lead == 0xC2 && second <= 0x9F) return 0;  // a C1 control character
    return length;
}

// Starts the file again once it has grown past its cap; the full one is kept as FILE.1.
void rotateIfFull(LogState& s) {
    // Tested before the line is added, so a file can pass the cap by part of its last line.
    if (s.fileBytes < Log::MaxFileBytes) return;
    s.file.close();
    std::error_code ignored;
    // If the rename fails, the file is still started afresh, which keeps the cap at the cost of
    // the old lines.
    std::filesystem::rename(s.path, s.path.string() + ".1", ignored);
    s.file.open(s.path, std::ios::trunc);
    s.fileBytes = 0;
}

}  // namespace

std::string Log::escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            out += text[i++];
        } else if (const std::size_t length = byte >= 0x80 ? utf8Sequence(text, i) : 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            // Only this one byte is escaped and the scan resumes at the next. A newline becomes
            // \x0A, and the control character C2 85 becomes \xC2\x85.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
            ++i;
        }
    }
    return out;
}

void Log::info(std::string_view text) { write(Level::Info, text); }
void Log::warning(std::string_view text) { write(Level::Warning, text); }
void Log::error(std::string_view text) { write(Level::Error, text); }

void Log::write(Level level, std::string_view text) {
    const std::string line = timestamp() + " [" + prefix(level) + "] " + escaped(text) + "\n";
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.quiet) std::fputs(line.c_str(), stderr);
    if (s.file.is_open()) {
        rotateIfFull(s);
        s.file << line << std::flush;
        s.fileBytes += line.size();
    }
    // Captured text is kept as it was passed in, without time stamp or escapes, and even when
    // quiet is set.
    if (s.capturing) s.lines.push_back({level, std::string(text)});
}

void Log::setFile(const std::filesystem::path& file) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.file.close();
    s.path = file;
    std::error_code missing;
    // The file is appended to, so what it already holds counts towards the cap; a file that does
    // not exist yet counts as 0.
    const auto size = std::filesystem::file_size(file, missing);
    s.fileBytes = missing ? 0 : size;
    s.file.open(file, std::ios::app);
}

void Log::setQuiet(bool quiet) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.quiet = quiet;
}

void Log::startCapture() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.capturing = true;
    s.lines.clear();
}

std::vector<Log::Line> Log::captured() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.lines;
}

bool Log::contains(std::string_view fragment) {
    // Searches a copy, so the lock is not held during the search.
    for (const auto& line : captured())
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace bp
