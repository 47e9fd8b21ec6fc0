#pragma once
// One line per request on the access stream (no names, no ids, no bodies), and errors,
// warnings and notices on the error stream, each led by its syslog priority ("<3>") so that
// journald files it at that level; lines never interleave.
#include <cstdio>
#include <mutex>
#include <string>

namespace bpserver {

class Log {
public:
    // A null stream takes nothing.
    Log(std::FILE* access, std::FILE* errors) : access_(access), errors_(errors) {}

    // "2026-03-10T12:34:56.789Z 127.0.0.1 "POST /rhythm/GetRanking.php" 200 1234 0.42ms"
    void request(const std::string& address, const std::string& method, const std::string& path, int status,
                 std::size_t bytes, double milliseconds);
    void error(const std::string& message);
    void warning(const std::string& message);
    void info(const std::string& message);

private:
    void line(std::FILE* stream, const std::string& text);

    std::mutex mutex_;
    std::FILE* access_;
    std::FILE* errors_;
};

}  // namespace bpserver
