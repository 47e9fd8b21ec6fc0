// A burst of failures is logged as a few lines with counts, not one line per failure.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "http/BurstLog.h"

namespace bpserver {
namespace {

constexpr Micros kSecond = kMicrosPerSecond;

// A Log that writes to an unnamed temporary file, so that a test can read back what was logged.
class Captured {
public:
    Captured() : file_(std::tmpfile()), log_(nullptr, file_) {}
    ~Captured() { std::fclose(file_); }
    Log& log() { return log_; }
    // Returns every line since the start, not just the new ones, so the expected counts add up
    // through the test. Reading to the end leaves the file position there, and later log lines
    // follow the old ones.
    std::vector<std::string> lines() {
        std::fflush(file_);
        std::rewind(file_);
        std::vector<std::string> out;
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, file_)) out.emplace_back(buffer);
        return out;
    }

private:
    // Must stay declared before log_, which is constructed from it.
    std::FILE* file_;
    Log log_;
};

TEST(BurstLog, ManyFailuresMakeOneLinePerIntervalWithTheirCount) {
    Captured captured;
    BurstLog burst(captured.log(), "storing a record", 5 * kSecond);
    // The last failure is at 3.9999 s, inside the 5 s interval that the first one opened, so only
    // the first is written.
    for (int i = 0; i < 40'000; ++i) burst.failed(i * 100, "disk full " + std::to_string(i));  // 4 s
    ASSERT_EQ(captured.lines().size(), 1u);
    EXPECT_NE(captured.lines()[0].find("storing a record: disk full 0"), std::string::npos) << captured.lines()[0];

    // The interval is over: this failure is written with the count of those held back, 40000 less
    // the first.
    burst.failed(6 * kSecond, "disk full again");
    ASSERT_EQ(captured.lines().size(), 2u);
    EXPECT_NE(captured.lines()[1].find("39999 more"), std::string::npos) << captured.lines()[1];
    EXPECT_NE(captured.lines()[1].find("disk full again"), std::string::npos) << captured.lines()[1];

    // Held back, being 1 s after the previous line; recovered() must report it before saying that
    // things work again, which makes two lines.
    burst.failed(7 * kSecond, "the last");
    burst.recovered();
    const auto lines = captured.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[2].find("1 more failures, the latest: the last"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("works again"), std::string::npos) << lines[3];

    burst.recovered();
    EXPECT_EQ(captured.lines().size(), 4u);
    // Only 2 s after the line at 6 s, yet written at once, because the recovery ended that burst.
    burst.failed(8 * kSecond, "a new burst");
    ASSERT_EQ(captured.lines().size(), 5u);
    EXPECT_NE(captured.lines()[4].find("storing a record: a new burst"), std::string::npos) << captured.lines()[4];
}

}  // namespace
}  // namespace bpserver
