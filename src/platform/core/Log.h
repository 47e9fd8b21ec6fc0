#pragma once
// Diagnostic log: every line goes to standard error and, once a file is set,
// to the log file. Tests can capture the lines.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bp {

class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line { Level level; std::string text; };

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
};

}  // namespace bp
