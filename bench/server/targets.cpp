// The figures the server is held to, side by side in one run, each next to its target:
//  - records acknowledged a second by the real program at 32 keep-alive clients, every one
//    durable (SQLite flushing its log before it answers, a PostgreSQL cluster that flushes), with
//    p50/p99, and a count of the stored records against the acknowledged ones;
//  - a ranking request's p50/p99 with 10,000 idle and 1,000 slow connections open, and the
//    program's memory before and with them;
//  - a period's top 500 and one player's own row at each number of stored records in
//    BEATPURSE_BENCH_SIZES (default "1000000,10000000"), on both stores.
// Run: build/bench/server/bench-server-targets
#include <sys/resource.h>
#include <sys/types.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <thread>

#include <httplib.h>
#include <pqxx/pqxx>

#include "server/support/Assets.h"
#include "server/support/PostgresCluster.h"
#include "server/support/RawConnection.h"
#include "server/support/ServerProcess.h"
#include "server/support/TempDir.h"
#include "store/Store.h"
#include "support/LoadedRecords.h"

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Also the number of latency lists in measureRecords, one for each client thread.
constexpr int kClients = 32;
constexpr auto kRecordTime = 10s;
constexpr int kIdleConnections = 10'000;
constexpr int kSlowConnections = 1'000;
// An upper limit in measureCrowd, where time may run out first, but the exact number of timed
// calls in timed().
constexpr int kRankingSamples = 2'000;

// Both values are in milliseconds.
struct Percentiles {
    double p50 = 0, p99 = 0;
};

// Takes a copy because it sorts. The figures are actual samples, not interpolated: 2,000 samples
// give sorted positions 1,000 and 1,980. No samples give zeros.
Percentiles percentiles(std::vector<double> samples) {
    if (samples.empty()) return {};
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples[std::min(samples.size() - 1, samples.size() * 99 / 100)]};
}

double millisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// VmRSS and VmHWM of a process, in MiB.
std::pair<double, double> memoryOf(pid_t pid) {
    // Linux's /proc gives one "Name: value" line per field. If the file can't be read, both
    // figures stay 0.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    double rss = 0, peak = 0;
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string name;
        double kib = 0;
        fields >> name >> kib;
        // The kernel reports these in units of 1,024 bytes, so a value of 20480 becomes 20 MiB.
        if (name == "VmRSS:") rss = kib / 1024;
        if (name == "VmHWM:") peak = kib / 1024;
    }
    return {rss, peak};
}

// The user goes into the form unencoded, so it must consist of characters that need no escaping,
// as the callers' letters and digits do. The play number makes one user's posts differ from each
// other.
std::string recordBody(const std::string& user, long play) {
    return "userid=" + user +
           "&playmusic=Shooting+Star&difficulty=easy&score=1200&numberofsuccesses=18&numberoffailures=2"
           "&numberofavoidances=3&costumesused=1&bonusstageresult=500&firstlogin=2026-03-01+09%3A15%3A00"
           "&totalplaystage=" +
           std::to_string(play) +
           "&costumeinformation=3&backgroundinformation=1&money=54321&langeuagesetting=0&backgroundsetting=0"
           "&lastlogin=2026-03-10+20%3A00%3A00&totalplaytime=25%3A00%3A05&terminalmodel=Pixel+8&terminalOS=Android"
           "&userName=%E3%81%93%E3%81%91%E3%81%97&icon=2";
}

std::vector<std::string> serverArguments(const std::string& database, const bptest::TempDir& dir) {
    return {"--db",
            database,
            "--assets",
            (dir.path() / "assets").string(),
            "--timezone",
            "UTC",
            "--records-per-minute-per-address",
            "0",
            "--rankings-per-minute",
            "0",
            "--connections-per-address",
            "0",
            "--db-connections",
            "16"};
}

// Asks the database directly rather than the server, so the count is independent of what the
// server acknowledged.
long storedRecords(const std::string& database) {
    if (database.starts_with("sqlite:")) {
        sqlite3* db = nullptr;
        // Drops the 7 characters of "sqlite:", so "sqlite:/tmp/a.db" opens /tmp/a.db. Any other
        // string is passed to PostgreSQL as a connection string.
        bpbench::checkSqlite(sqlite3_open(database.substr(7).c_str(), &db), db);
        sqlite3_stmt* count = nullptr;
        bpbench::checkSqlite(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM records", -1, &count, nullptr), db);
        sqlite3_step(count);
        const long stored = sqlite3_column_int64(count, 0);
        sqlite3_finalize(count);
        sqlite3_close(db);
        return stored;
    }
    pqxx::connection connection(database);
    pqxx::nontransaction read(connection);
    // exec1 throws unless the query gives exactly one row, which COUNT(*) without grouping does.
    return read.exec1("SELECT COUNT(*) FROM records")[0].as<long>();
}

// The latency covers refused and failed posts too, not just the acknowledged ones.
struct RecordFigures {
    double perSecond = 0;
    Percentiles latency;
    long acknowledged = 0, stored = 0, refused = 0;
};

// 32 clients, each on one kept-alive connection, posting distinct records (a new user every
// 20, within the 30 a minute per user) for a while.
RecordFigures measureRecords(const std::string& database, const bptest::TempDir& dir) {
    RecordFigures figures;
    // Each thread appends to its own list, so no lock is needed. The outer vector gets its full
    // size before the threads start and must not be resized while they run.
    std::vector<std::vector<double>> latencies(kClients);
    std::atomic<long> acknowledged{0}, refused{0};
    {
        // The inner block ends the server's lifetime before storedRecords counts the rows.
        bptest::ServerProcess server(serverArguments(database, dir));
        const auto start = SteadyClock::now();
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c) {
            // c is captured by value because the loop changes it while threads run. The references
            // stay valid since all the threads are joined within this block.
            clients.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", server.port());
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                for (long i = 0; SteadyClock::now() - start < kRecordTime; ++i) {
                    // Client 3 posts plays 0 to 19 as "w3x0" and play 20 as "w3x1". The "x" keeps
                    // clients apart: without it, client 1's user 11 and client 11's user 1 would
                    // both be "w111".
                    const std::string body = recordBody(
                        std::string("w").append(std::to_string(c)).append("x").append(std::to_string(i / 20)), i);
                    // The clock starts after the body is built, so only the request and its reply
                    // are timed.
                    const auto sent = SteadyClock::now();
                    const auto reply =
                        client.Post("/rhythm/rhythmRecord.php", body, "application/x-www-form-urlencoded");
                    latencies[c].push_back(millisecondsSince(sent));
                    // An empty reply means that the request failed in transport; it counts as
                    // refused, as does any status but 200.
                    if (reply && reply->status == 200) {
                        ++acknowledged;
                    } else {
                        ++refused;
                    }
                }
            });
        }
        for (auto& client : clients) client.join();
        // Divides by the time really elapsed, taken after the joins, because posts begun just
        // before the deadline finish after it. For example, 250,000 acknowledged in 10,000 ms give
        // 25,000 a second.
        figures.perSecond = acknowledged / (millisecondsSince(start) / 1000);
    }
    std::vector<double> all;
    // Pools the samples first, since percentiles of separate clients can't be averaged into one
    // for all.
    for (const auto& mine : latencies) all.insert(all.end(), mine.begin(), mine.end());
    figures.latency = percentiles(all);
    figures.acknowledged = acknowledged;
    figures.refused = refused;
    figures.stored = storedRecords(database);
    return figures;
}

// Each memory pair holds the resident size first and its peak second. The open counts are taken
// after the ranking samples and show whether the crowd was still there.
struct CrowdFigures {
    Percentiles ranking;
    long failed = 0;
    std::pair<double, double> memoryBefore, memoryWith;
    int idleOpen = 0, slowOpen = 0;
};

// A ranking client while 10,000 connections idle and 1,000 send their headers a byte at a time.
CrowdFigures measureCrowd(const bptest::TempDir& dir) {
    CrowdFigures figures;
    bptest::ServerProcess server(serverArguments("sqlite:" + (dir.path() / "crowd.db").string(), dir));
    httplib::Client client("127.0.0.1", server.port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    // Gives the all-time ranking some rows to return, and has the server do some work before the
    // first memory reading.
    for (int i = 0; i < 50; ++i)
        client.Post("/rhythm/rhythmRecord.php", recordBody(std::string("c").append(std::to_string(i)), i),
                    "application/x-www-form-urlencoded");
    figures.memoryBefore = memoryOf(server.pid());

    // The vectors own the connections, which have to stay open until they are counted below.
    std::vector<std::unique_ptr<bptest::RawConnection>> idle, slow;
    for (int i = 0; i < kIdleConnections; ++i) idle.push_back(std::make_unique<bptest::RawConnection>(server.port()));
    for (int i = 0; i < kSlowConnections; ++i) {
        slow.push_back(std::make_unique<bptest::RawConnection>(server.port()));
        // The blank line that ends the headers is left out, so the request stays incomplete and
        // each later "X" only lengthens the next header line.
        slow.back()->send("POST /rhythm/GetRanking.php HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    std::atomic<bool> done{false};
    // Runs beside the ranking client so that the slow connections stay active during the samples.
    // The slow vector must not grow or shrink while this thread walks it.
    std::thread dribbler([&] {
        while (!done) {
            for (auto& connection : slow) connection->send("X");
            std::this_thread::sleep_for(100ms);
        }
    });
    std::vector<double> samples;
    const auto start = SteadyClock::now();
    // The idle connections are closed after 5 s: measure within that.
    while (samples.size() < static_cast<std::size_t>(kRankingSamples) && SteadyClock::now() - start < 3s) {
        const auto sent = SteadyClock::now();
        const auto reply = client.Post("/rhythm/GetRanking.php", "date=all", "application/x-www-form-urlencoded");
        samples.push_back(millisecondsSince(sent));
        // A failed request keeps its sample, so the percentiles include it.
        if (!reply || reply->status != 200) ++figures.failed;
    }
    // Read while the connections are still held, before they are checked.
    figures.memoryWith = memoryOf(server.pid());
    // A wait of 0 ms only asks whether the connection has been closed by now, so checking 10,000
    // of them adds no waiting time.
    for (auto& connection : idle) figures.idleOpen += connection->closedWithin(0ms) ? 0 : 1;
    for (auto& connection : slow) figures.slowOpen += connection->closedWithin(0ms) ? 0 : 1;
    // Has to precede the join, as the thread loops until it sees the flag.
    done = true;
    dribbler.join();
    figures.ranking = percentiles(samples);
    return figures;
}

// The rank counts stay 0 for SQLite, where checkRanks isn't run.
struct RankingFigures {
    double loadSeconds = 0;
    Percentiles topToday, topAllTime, ownAllTime, ownToday;
    int ranksChecked = 0, ranksAgreeing = 0;
};

// Own rows' ranks next to a plain count of the players above, on PostgreSQL.
void checkRanks(const std::string& database, bpserver::Store& store, RankingFigures& figures) {
    pqxx::connection connection(database);
    pqxx::nontransaction read(connection);
    // Steps of 997 pick 51 players, 0 to 49,850, spread over the whole range; with two periods
    // that is at most 102 checks.
    for (int player = 0; player < bpbench::kPlayers; player += 997) {
        const std::string user = std::string("u").append(std::to_string(player));
        for (const bool today : {true, false}) {
            const auto own =
                store.own(today ? bpserver::Period::ofDay(bpbench::kToday) : bpserver::Period::allTime(), user);
            // A player without plays in the period may have no row, and is left out of both
            // counts.
            if (!own) continue;
            // A rank is one more than the number of strictly higher totals, so equal totals share
            // it: 900, 700, 700, 500 rank 1, 2, 2, 4.
            const pqxx::row counted =
                today ? read.exec_params1("SELECT COUNT(*) + 1 FROM daily_totals WHERE day = $1 AND total > $2",
                                          bpbench::kToday, own->total)
                      : read.exec_params1("SELECT COUNT(*) + 1 FROM alltime_totals WHERE total > $1", own->total);
            ++figures.ranksChecked;
            if (counted[0].as<std::int64_t>() == own->rank) ++figures.ranksAgreeing;
        }
    }
}

template <typename Operation>
Percentiles timed(Operation operation) {
    // Twenty untimed calls first, so that cold caches and first-use costs stay out of the
    // percentiles.
    for (int i = 0; i < 20; ++i) operation();
    std::vector<double> samples;
    for (int i = 0; i < kRankingSamples; ++i) {
        const auto start = SteadyClock::now();
        operation();
        samples.push_back(millisecondsSince(start));
    }
    return percentiles(samples);
}

// The order matters: create the tables, load them, then open the store that is timed. The database
// must be new, or earlier records would be added to the count.
RankingFigures measureRanking(const std::string& database, long count, bool sqlite) {
    RankingFigures figures;
    const auto started = SteadyClock::now();
    // The loaders only insert, so opening a store once makes the tables; it is closed again before
    // the bulk load.
    bpserver::openStore(database, {"UTC", true, 1})->close();  // the schema
    if (sqlite) {
        bpbench::loadSqlite(database.substr(7), count);
    } else {
        bpbench::loadPostgres(database, count);
    }
    // Includes creating the schema, building the totals and refreshing the statistics, not just
    // the inserts.
    figures.loadSeconds = millisecondsSince(started) / 1000;
    auto store = bpserver::openStore(database, {"UTC", true, 2});
    const auto today = bpserver::Period::ofDay(bpbench::kToday);
    const auto allTime = bpserver::Period::allTime();
    // A fixed seed in each call makes both stores look up the same players in the same order.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> player(0, bpbench::kPlayers - 1);
    figures.topToday = timed([&] { store->top(today, 500); });
    figures.topAllTime = timed([&] { store->top(allTime, 500); });
    // Drawing the player and building the name happen inside the timed call. A different player
    // each time keeps one cached row from answering all the lookups.
    figures.ownAllTime = timed([&] { store->own(allTime, std::string("u").append(std::to_string(player(random)))); });
    figures.ownToday = timed([&] { store->own(today, std::string("u").append(std::to_string(player(random)))); });
    if (!sqlite) checkRanks(database, *store, figures);
    store->close();
    return figures;
}

// An unset variable gives the default sizes; one set to an empty string gives none, so main prints
// no ranking tables. atol turns an item that isn't a number into 0.
std::vector<long> sizes() {
    const char* text = std::getenv("BEATPURSE_BENCH_SIZES");
    std::vector<long> out;
    std::stringstream list(text ? text : "1000000,10000000");
    for (std::string item; std::getline(list, item, ',');) out.push_back(std::atol(item.c_str()));
    return out;
}

}  // namespace

int main() {
    // 11,000 connections need as many files on this side too.
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    // Raises the soft limit to the hard one, the most a process may do without privileges. Child
    // processes inherit it, so this comes before any are started.
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);

    // Declared before the cluster and so destroyed after it.
    bptest::TempDir dir;
    bptest::writeFixtureAssets(dir.path() / "assets");
    bptest::PostgresCluster cluster(true);

    const std::string sqliteRecords = "sqlite:" + (dir.path() / "records.db").string();
    // The stores are measured one after the other, so neither takes processor time or disk flushes
    // from the other.
    const auto sqlite = measureRecords(sqliteRecords, dir);
    const auto postgres = measureRecords(cluster.createDatabase(), dir);
    std::printf("\nrecords acknowledged, %d kept-alive clients for %lld s, each durable\n", kClients,
                static_cast<long long>(kRecordTime.count()));
    std::printf("%-34s %20s %20s\n", "", "SQLite", "PostgreSQL");
    std::printf("%-34s %20.0f %20.0f   target >= 20000 / >= 10000\n", "records a second", sqlite.perSecond,
                postgres.perSecond);
    std::printf("%-34s %9.2f / %7.2f %9.2f / %7.2f\n", "latency p50 / p99 ms", sqlite.latency.p50, sqlite.latency.p99,
                postgres.latency.p50, postgres.latency.p99);
    std::printf("%-34s %9ld / %7ld %9ld / %7ld   (refused or failed: %ld / %ld)\n", "acknowledged / stored",
                sqlite.acknowledged, sqlite.stored, postgres.acknowledged, postgres.stored, sqlite.refused,
                postgres.refused);
    // Redirected output is buffered, and the next stages take long; flushing shows each finished
    // section at once and keeps it if a later one ends the program.
    std::fflush(stdout);

    const auto crowd = measureCrowd(dir);
    std::printf("\nranking (all time, over HTTP) with %d idle and %d slow connections open\n", kIdleConnections,
                kSlowConnections);
    std::printf("%-34s %9.2f / %7.2f   target p99 <= 50 ms (failed: %ld)\n", "p50 / p99 ms", crowd.ranking.p50,
                crowd.ranking.p99, crowd.failed);
    std::printf("%-34s %9d / %7d\n", "idle / slow still open after", crowd.idleOpen, crowd.slowOpen);
    std::printf("%-34s %7.1f MiB before, %7.1f MiB with them (peak %.1f MiB)\n", "server memory (RSS)",
                crowd.memoryBefore.first, crowd.memoryWith.first, crowd.memoryWith.second);
    std::fflush(stdout);

    for (const long count : sizes()) {
        // Each size has its own file, such as r1000000.db, so no run adds to another's records.
        const auto rankingFile = dir.path() / std::string("r").append(std::to_string(count)).append(".db");
        const auto sqliteRanking = measureRanking("sqlite:" + rankingFile.string(), count, true);
        // The store is closed by now, so the file can go, freeing its disk space before PostgreSQL
        // loads the same number of records.
        std::filesystem::remove(rankingFile);
        const auto postgresRanking = measureRanking(cluster.createDatabase(), count, false);
        std::printf("\nranking at %ld records (%d players over %d days), p50 / p99 ms, target p99 <= 1 ms\n", count,
                    bpbench::kPlayers, bpbench::kDays);
        std::printf("%-34s %20s %20s\n", "", "SQLite", "PostgreSQL");
        // Prints three decimals, where the tables above print two, because the target here is a
        // single millisecond.
        auto row = [](const char* what, const Percentiles& a, const Percentiles& b) {
            std::printf("%-34s %9.3f / %7.3f %9.3f / %7.3f\n", what, a.p50, a.p99, b.p50, b.p99);
        };
        row("top 500 today", sqliteRanking.topToday, postgresRanking.topToday);
        row("top 500 all time", sqliteRanking.topAllTime, postgresRanking.topAllTime);
        row("own row today", sqliteRanking.ownToday, postgresRanking.ownToday);
        row("own row all time", sqliteRanking.ownAllTime, postgresRanking.ownAllTime);
        std::printf("%-34s %18.0f s %18.0f s\n", "loaded in", sqliteRanking.loadSeconds, postgresRanking.loadSeconds);
        // Equal numbers mean that every rank checked matched the plain count.
        std::printf("%-34s %41d / %d\n", "own ranks equal to a count", postgresRanking.ranksAgreeing,
                    postgresRanking.ranksChecked);
        std::fflush(stdout);
    }
    return 0;
}
