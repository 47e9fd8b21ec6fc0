/*
 * Sends each line to up to three places: standard error, a file and a list in memory. All settings
 * and captured lines sit in one state object guarded by one mutex, so lines from several threads
 * do not mix.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace bp {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool quiet = false;
    bool capturing = false;
    std::vector<Log::Line> lines;
};

// Built on first use, so logging works even from the constructors of other static objects.
LogState& state() {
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

}  // namespace

void Log::info(std::string_view text) { write(Level::Info, text); }
void Log::warning(std::string_view text) { write(Level::Warning, text); }
void Log::error(std::string_view text) { write(Level::Error, text); }

void Log::write(Level level, std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // The length is passed along because a string_view need not end in a null character. Quiet
    // mode affects this output alone.
    if (!s.quiet) std::fprintf(stderr, "[%s] %.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
    // Flushed per line, so the file is up to date if the program crashes.
    if (s.file.is_open()) s.file << '[' << prefix(level) << "] " << text << '\n' << std::flush;
    if (s.capturing) s.lines.push_back({level, std::string(text)});
}

void Log::setFile(const std::filesystem::path& file) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Opening a stream that is already open would fail, hence the close first.
    s.file.close();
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
