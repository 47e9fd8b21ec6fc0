#pragma once
// Diagnostic log: every line goes to standard error and, once a file is set,
// to the log file, each with its local time. Bytes that are no printable
// text (control characters, invalid UTF-8) are written as \xHH, so a line
// stays one line of text whatever a message quotes. The file is kept under
// MaxFileBytes: past that it becomes FILE.1 (replacing the one before) and a
// new file is begun. Tests can capture the lines.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bp {

class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    static constexpr std::uintmax_t MaxFileBytes = 1024 * 1024;

    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(Level level, std::string_view text);

    static void setFile(const std::filesystem::path& file);
    static void setQuiet(bool quiet);  // no standard-error output

    // Lines written since the last call of startCapture().
    static void startCapture();
    static std::vector<Line> captured();
    static bool contains(std::string_view fragment);

    // The text as a line of the log shows it.
    static std::string escaped(std::string_view text);
};

}  // namespace bp
