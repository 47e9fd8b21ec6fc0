// The log file: each line with its time, bytes that are no text escaped, and
// the file kept under its cap with one earlier file beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Checks the log's line format, its escaping of bytes and its size cap by writing through the
// static Log functions and reading the files back whole with TextOf. The fixture gives each test a
// temporary folder and keeps the log quiet meanwhile. The log's target is shared by the whole
// process, so each test sets its own file before writing.
std::string TextOf(const fs::path& file) {
    // Binary mode keeps the bytes as written, with no translation of line ends, which the
    // comparisons below rely on.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogFile : public ::testing::Test {
protected:
    LogFile() { bp::Log::setQuiet(true); }
    ~LogFile() override {
        // Moves the log off the tested file. The destructor's body runs before the members are
        // destroyed, so the folder still exists at this point.
        bp::Log::setFile(dir / "closed.log");
        bp::Log::setQuiet(false);
    }
    TempFolder dir;
    // Built from dir, which must therefore stay declared above it.
    fs::path file = dir / "beatpurse.log";
};

TEST_F(LogFile, EachLineHasItsTimeAndItsLevel) {
    bp::Log::setFile(file);
    bp::Log::warning("settings: the disk is full");
    const std::regex line(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} \[warning\] settings: the disk is full\n$)");
    // The pattern has to match the entire text, so this also shows that the file holds this one
    // line and nothing else.
    EXPECT_TRUE(std::regex_match(TextOf(file), line)) << TextOf(file);
}

TEST_F(LogFile, BytesThatAreNoTextAreEscapedAndTextIsKept) {
    // A line feed is escaped as well, so one message cannot spread over two lines. The text with a
    // nul is given its length of 8, since it would otherwise end after three characters.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"こけし ♪", "こけし ♪"},
        {"two\nlines", "two\\x0Alines"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"\x1B[31mred", "\\x1B[31mred"},
        {"cut \xE3\x81", "cut \\xE3\\x81"},
        {"\xFF\xFE", "\\xFF\\xFE"},
        {"c1 \xC2\x85", "c1 \\xC2\\x85"},
        {"overlong \xC0\xAF", "overlong \\xC0\\xAF"},
        {"surrogate \xED\xA0\x80", "surrogate \\xED\\xA0\\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(bp::Log::escaped(c.text), c.shown) << testing::PrintToString(c.text);
    bp::Log::setFile(file);
    bp::Log::info(std::string("a\nb\0c", 5));
    EXPECT_NE(TextOf(file).find("[info] a\\x0Ab\\x00c\n"), std::string::npos) << TextOf(file);
}

TEST_F(LogFile, AFullFileIsKeptAsTheOneBeforeAndANewOneBegun) {
    const std::string line(200, 'x');
    bp::Log::setFile(file);
    // Each line is longer than the 200 characters counted here, so more than three caps' worth is
    // written and the earlier file has to be replaced along the way.
    const std::uintmax_t lines = 3 * bp::Log::MaxFileBytes / line.size();
    for (std::uintmax_t i = 0; i < lines; ++i) bp::Log::info(std::string(line).append(" ").append(std::to_string(i)));
    const fs::path earlier = file.string() + ".1";
    ASSERT_TRUE(fs::exists(earlier));
    // The slack of 512 bytes leaves room for one whole line, which takes about 240 with its time,
    // level and number.
    EXPECT_LE(fs::file_size(file), bp::Log::MaxFileBytes + 512);
    EXPECT_LE(fs::file_size(earlier), bp::Log::MaxFileBytes + 512);
    // The space before and the line end after the number keep it from matching part of a longer
    // one.
    const std::string newest = std::string(" ").append(std::to_string(lines - 1)).append("\n");
    EXPECT_NE(TextOf(file).find(newest), std::string::npos) << "the newest line";
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        files += entry.path().filename().string().starts_with("beatpurse.log");
    EXPECT_EQ(files, 2) << "one earlier file, no more";

    bp::Log::setFile(file);  // a later start goes on counting the size the file has
    // Half the lines are again at least one and a half caps' worth, enough to reach the limit once
    // more.
    for (std::uintmax_t i = 0; i < lines / 2; ++i) bp::Log::info(line);
    EXPECT_LE(fs::file_size(file), bp::Log::MaxFileBytes + 512);
}

}  // namespace
