// What an operator and a test harness set from outside the real program: a shifted clock that puts
// several processes at one instant, where the access log goes, and the priority of each error line.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>

#include "server/support/Assets.h"
#include "server/support/PostgresCluster.h"
#include "server/support/ServerProcess.h"
#include "server/support/TestServer.h"
#include "support/ScopedEnv.h"
#include "support/WaitUntil.h"

namespace bptest {
namespace {

// Throws instead of asserting, because a fatal gtest assertion can only stand in a function that
// returns void.
nlohmann::json ranking(int port, const std::string& date) {
    httplib::Client client = loopbackClient(port);
    const auto reply = client.Post("/rhythm/GetRanking.php", "date=" + date, "application/x-www-form-urlencoded");
    if (!reply || reply->status != 200) throw std::runtime_error("no ranking from port " + std::to_string(port));
    return nlohmann::json::parse(reply->body);
}

// No reply at all gives 0, which fails a comparison with 200 like any refusal.
int postRecord(int port, const RecordForm& form) {
    httplib::Client client = loopbackClient(port);
    const auto reply = client.Post("/rhythm/rhythmRecord.php", form.encoded(), "application/x-www-form-urlencoded");
    return reply ? reply->status : 0;
}

// A file that does not exist reads as empty text; the "stdout" case of the access log test relies
// on it, as no log file has been made by then.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Seconds to add to this machine's clock so that it reads `instant` now.
std::string shiftTo(bpserver::Micros instant) {
    const auto real =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The difference is in microseconds and std::to_string writes six decimals, so none are lost:
    // 1,500,000 gives "1.500000". An instant in the past gives a negative shift.
    return std::to_string(static_cast<double>(instant - real) / 1e6);
}

TEST(TestClock, TwoProcessesOnOneDatabasePassMidnightTogether) {
    const TempDir dir;
    writeFixtureAssets(dir.path() / "assets");
    const std::string database = PostgresCluster::shared().createDatabase();
    // The wait for midnight asks for the ranking again and again, and ranking() throws on any
    // status but 200, so the limit per minute is set to 0.
    const std::vector<std::string> arguments = {"--db",
                                                database,
                                                "--assets",
                                                (dir.path() / "assets").string(),
                                                "--timezone",
                                                "Asia/Tokyo",
                                                "--rankings-per-minute",
                                                "0"};
    // Declared outside the block so that the processes outlive the environment variable, which
    // they need only at their start.
    std::unique_ptr<ServerProcess> first, second;
    {
        // Tokyo's midnight of 11 March 2026 is 15:00 UTC: both processes stand 8 s before it, time enough
        // to start them and post a record on a busy machine.
        const ScopedEnv shift("BEATPURSE_TEST_CLOCK_SHIFT", shiftTo(utc(2026, 3, 10, 14, 59, 52)));
        // Both processes start under the same shift, worked out once. It is an offset and not a
        // start time, so the second, though started later, reads the same time as the first and
        // does not begin again at 14:59:52.
        first = std::make_unique<ServerProcess>(arguments);
        second = std::make_unique<ServerProcess>(arguments);
    }
    EXPECT_NE(first->standardError().find("BEATPURSE_TEST_CLOCK_SHIFT"), std::string::npos) << first->standardError();

    // Posted through one process and read through the other: this shows the shared database and
    // that the day has not ended yet.
    ASSERT_EQ(postRecord(first->port(), RecordForm::game("before0001", "before")), 200);
    ASSERT_EQ(ranking(second->port(), "today").size(), 1u) << "the record came after midnight: the start was slow";

    // Today's ranking empties only once the second process's clock has passed 15:00 UTC; the
    // record itself stays and must then be found under yesterday.
    ASSERT_TRUE(WaitUntil([&] { return ranking(second->port(), "today").empty(); })) << "the day never ended";
    for (const int port : {first->port(), second->port()}) {
        const auto yesterday = ranking(port, "yesterday");
        ASSERT_EQ(yesterday.size(), 1u) << port;
        EXPECT_EQ(yesterday[0]["user_name"], "before");
    }
    // The other way round from before midnight: the second process stores and the first reads, so
    // both must date a record by the new day.
    ASSERT_EQ(postRecord(second->port(), RecordForm::game("after00001", "after")), 200);
    const auto today = ranking(first->port(), "today");
    ASSERT_EQ(today.size(), 1u);
    EXPECT_EQ(today[0]["user_name"], "after");
    EXPECT_EQ(ranking(first->port(), "all").size(), 2u);
}

TEST(TestClock, ABadShiftStopsTheStart) {
    const ScopedEnv shift("BEATPURSE_TEST_CLOCK_SHIFT", "yesterday");
    std::string output;
    const int code = ServerProcess::runToEnd({"--listen", "127.0.0.1:0"}, output);
    // A setting that cannot be read ends with 2, while an access log that cannot be opened ends
    // with 1.
    EXPECT_EQ(code, 2);
    EXPECT_NE(output.find("BEATPURSE_TEST_CLOCK_SHIFT expects seconds"), std::string::npos) << output;
}

TEST(AccessLog, GoesToStandardOutputToAFileOrNowhereAndErrorLinesCarryTheirPriority) {
    const TempDir dir;
    writeFixtureAssets(dir.path() / "assets");
    const std::filesystem::path file = dir.path() / "access.log";
    // The order of the cases matters: they share one file and each sends one request, so the
    // counts add up. "stdout" leaves no line, the two runs with the file make 1 and then 2, and
    // "off" must leave it at 2.
    const struct {
        std::string option;
        bool onStandardOutput;
        int fileLines;  // after the run: a file is appended to, never emptied
    } cases[] = {{"stdout", true, 0}, {file.string(), false, 1}, {file.string(), false, 2}, {"off", false, 2}};
    for (const auto& c : cases) {
        ServerProcess server({"--db", "sqlite:" + (dir.path() / "r.db").string(), "--assets",
                              (dir.path() / "assets").string(), "--access-log", c.option, "--trusted-proxy",
                              "127.0.0.1"});
        httplib::Client client = loopbackClient(server.port());
        // A header value that is no address is logged as an error.
        const auto reply = client.Post("/rhythm/GetRanking.php", {{"X-Forwarded-For", "junk"}}, "date=all",
                                       "application/x-www-form-urlencoded");
        ASSERT_TRUE(reply);
        // The process is stopped and waited for before its output is read, so that lines written
        // during shutdown are there too.
        server.signal(SIGTERM);
        ASSERT_EQ(server.wait(), 0);

        // The address expected is the one of the connection: the junk header neither replaces it
        // nor keeps the request from being answered with 200.
        const std::string requestLine = " 127.0.0.1 \"POST /rhythm/GetRanking.php\" 200 ";
        EXPECT_EQ(server.standardOutput().find(requestLine) != std::string::npos, c.onStandardOutput) << c.option;
        std::istringstream fileLines(readFile(file));
        int count = 0;
        for (std::string line; std::getline(fileLines, line);) count += line.find(requestLine) != std::string::npos;
        EXPECT_EQ(count, c.fileLines) << c.option;
        std::istringstream errors(server.standardError());
        int errorLines = 0;
        for (std::string line; std::getline(errors, line);) {
            // The prefixes are syslog priorities as systemd reads them from standard error: 3 is
            // error and 6 is information.
            const bool isError = line.find(" error: ") != std::string::npos;
            errorLines += isError;
            EXPECT_TRUE(line.starts_with(isError ? "<3>" : "<6>")) << line;
        }
        // Exactly one error, from the junk header. Without this count the loop above would also
        // pass if no line were marked as an error.
        EXPECT_EQ(errorLines, 1) << server.standardError();
    }
}

TEST(AccessLog, AFileThatCannotBeOpenedStopsTheStart) {
    const TempDir dir;
    std::string output;
    // Opening a file for writing does not create its folders, so the path under "no/such" cannot
    // be opened whatever rights the user has.
    const int code = ServerProcess::runToEnd(
        {"--listen", "127.0.0.1:0", "--access-log", (dir.path() / "no" / "such" / "folder.log").string()}, output);
    EXPECT_EQ(code, 1);
    EXPECT_NE(output.find("cannot open the access log"), std::string::npos) << output;
}

}  // namespace
}  // namespace bptest
