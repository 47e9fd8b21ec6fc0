// Records accepted per second, and ranking latency (p50, p99) per period next to
// the same ranking by a plain GROUP BY over all records, on both backends with
// one million stored records (BEATPURSE_BENCH_RECORDS changes the count).
//
// The records: 50,000 players over 100 days, 10,000 records a day, "today" being
// the last day. Run: build/bench/server/bench-server-ranking
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <pqxx/pqxx>

#include "app/RankingServer.h"
#include "core/Calendar.h"
#include "server/support/Assets.h"
#include "server/support/PostgresCluster.h"
#include "server/support/TempDir.h"
#include "store/Store.h"
#include "support/LoadedRecords.h"

namespace {

using namespace bpserver;

using bpbench::kPlayers;
using bpbench::kToday;
// Noon of day kToday in microseconds, counting days from zero: day 2 would be 2 * 86,400 + 43,200
// = 216,000 s before the last factor. The server runs in UTC, so this moment lies in the middle of
// that day.
const Micros kNoonToday = (kToday * 86'400 + 12 * 3600) * kMicrosPerSecond;

// Time stands still for the server, so "today" stays the last loaded day whatever the real date
// and however long the benchmarks run.
class FixedClock final : public Clock {
public:
    Micros now() const override { return kNoonToday; }
};

// Ties in the total go to the user whose latest record came first, then to the smaller id. The
// parameter is pasted into the SQL as it stands, so callers pass a plain number.
std::string groupBySql(bool day, const std::string& parameter) {
    return std::string("SELECT user_id, SUM(earnings) AS total, COUNT(*), MAX(received_at) AS latest FROM records ") +
           (day ? "WHERE day = " + parameter + " " : "") +
           "GROUP BY user_id ORDER BY total DESC, latest, user_id LIMIT 500";
}

// One backend with what its benchmarks need. The registered lambdas and the serving thread hold
// references to it, so it must neither move nor die before the benchmarks have run and the thread
// is joined.
struct Subject {
    std::string name;
    std::string database;
    std::unique_ptr<Store> store;
    std::unique_ptr<RankingServer> server;
    std::thread serving;
    std::function<void(bool day)> groupBy;
};

FixedClock clock;
bpserver::Log quietLog(nullptr, stderr);
std::map<std::string, std::pair<double, double>> results;  // benchmark name -> p50, p99 in ms

// Sorts the caller's samples in place and needs at least one. With 2,000 samples p50 is the one at
// index 1,000 and p99 at 1,980; with 20 samples p99 is at index 19, the slowest.
void reportPercentiles(benchmark::State& state, std::vector<double>& samples, const std::string& key) {
    std::sort(samples.begin(), samples.end());
    const double p50 = samples[samples.size() / 2];
    const double p99 = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
    state.counters["p50_ms"] = p50;
    state.counters["p99_ms"] = p99;
    results[key] = {p50, p99};
}

// Runs the operation five times untimed, then takes one sample per iteration with its own clock,
// since the library reports an average and not percentiles. Anything the operation changes, such
// as a random generator, has moved on by five calls before the first sample.
template <typename Operation>
void timed(benchmark::State& state, const std::string& key, Operation operation) {
    for (int i = 0; i < 5; ++i) operation();  // warm the caches
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        operation();
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    reportPercentiles(state, samples, key);
}

// Names other than "all" and "today" mean the day before kToday.
Period periodOf(const std::string& name) {
    return name == "all" ? Period::allTime() : Period::ofDay(name == "today" ? kToday : kToday - 1);
}

// Only registers; the lambdas run later, from RunSpecifiedBenchmarks. Hence period and suffix are
// captured by value, as they end with the loop, and subject by reference. The keys given to timed
// must match those main looks up for its table.
void registerSubject(Subject& subject) {
    for (const std::string period : {"today", "yesterday", "all"}) {
        const std::string suffix = subject.name + "/" + period;
        benchmark::RegisterBenchmark(("ranking_top500/" + suffix).c_str(),
                                     [&subject, period, suffix](benchmark::State& state) {
                                         timed(state, "ranking_top500/" + suffix, [&] {
                                             benchmark::DoNotOptimize(subject.store->top(periodOf(period), 500));
                                         });
                                     })
            ->Iterations(2000)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(
            ("ranking_own_row/" + suffix).c_str(),
            [&subject, period, suffix](benchmark::State& state) {
                // The fixed seed asks for the same sequence of players for each period and
                // backend, so their figures can be compared.
                std::mt19937 random(7);
                std::uniform_int_distribution<int> player(0, kPlayers - 1);
                timed(state, "ranking_own_row/" + suffix, [&] {
                    benchmark::DoNotOptimize(
                        subject.store->own(periodOf(period), std::string("u").append(std::to_string(player(random)))));
                });
            })
            ->Iterations(2000)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("ranking_over_http/" + suffix).c_str(),
                                     [&subject, period, suffix](benchmark::State& state) {
                                         // One connection is kept open, and the warm-up calls open
                                         // it, so the samples measure requests rather than
                                         // connecting. Without TCP_NODELAY, small packets could be
                                         // held back and add to the latency.
                                         httplib::Client client("127.0.0.1", subject.server->port());
                                         client.set_keep_alive(true);
                                         client.set_tcp_nodelay(true);
                                         timed(state, "ranking_over_http/" + suffix, [&] {
                                             const auto reply = client.Post("/rhythm/GetRanking.php", "date=" + period,
                                                                            "application/x-www-form-urlencoded");
                                             // A reply that is empty means that the request itself
                                             // failed, so it is tested before its status.
                                             if (!reply || reply->status != 200)
                                                 state.SkipWithError("ranking request failed");
                                         });
                                     })
            ->Iterations(1000)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("group_by_all_records/" + suffix).c_str(),
                                     [&subject, period, suffix](benchmark::State& state) {
                                         // groupBy learns only whether to restrict the day, and
                                         // main fixes that day at kToday, so "today" and
                                         // "yesterday" time the same query.
                                         timed(state, "group_by_all_records/" + suffix,
                                               [&] { subject.groupBy(period != "all"); });
                                     })
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark(
        ("records_accepted/" + subject.name).c_str(),
        [&subject](benchmark::State& state) {
            // Each thread runs this lambda itself, with its own client and its own count i.
            httplib::Client client("127.0.0.1", subject.server->port());
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            long i = 0;
            for (auto _ : state) {
                // A fresh user every 20 records keeps within 30 a minute.
                const std::string user = "bench" + std::to_string(state.threads()) + "t" +
                                         std::to_string(state.thread_index()) + "x" + std::to_string(++i / 20);
                // The text is already form-encoded, so the values joined in must need no escaping:
                // user is letters and digits, i is digits. The increment of i above comes first,
                // so totalplaystage grows with each record of a thread.
                const std::string body =
                    "userid=" + user +
                    "&playmusic=Shooting+Star&difficulty=easy&score=1200&numberofsuccesses=18&numberoffailures=2"
                    "&numberofavoidances=3&costumesused=1&bonusstageresult=500&firstlogin=2026-03-01+09%3A15%3A00"
                    "&totalplaystage=" +
                    std::to_string(i) +
                    "&costumeinformation=3&backgroundinformation=1&money=54321&langeuagesetting=0&backgroundsetting=0&lastlogin=2026-03-10+20%3A00%3A00&totalplaytime=25%3A00%3A05"
                    "&terminalmodel=Pixel+8&terminalOS=Android&userName=%E3%81%93%E3%81%91%E3%81%97&icon=2";
                const auto reply = client.Post("/rhythm/rhythmRecord.php", body, "application/x-www-form-urlencoded");
                if (!reply || reply->status != 200) state.SkipWithError("a record was refused");
            }
            // Turns into records per second. The 500 iterations are per thread, so 16 threads send
            // 8,000 records and 64 send 32,000.
            state.SetItemsProcessed(state.iterations());
        })
        ->Threads(16)
        ->Threads(64)
        ->Iterations(500)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

void startServer(Subject& subject, const std::filesystem::path& assets) {
    ServerOptions options;
    // Port 0 lets the system pick a free one; the clients ask the server for it through port().
    options.port = 0;
    options.database = subject.database;
    options.assets = assets;
    options.timeZone = "UTC";
    options.databaseConnections = 16;
    // The requests come from one address, far faster than players would send them, and a refusal
    // counts as an error.
    options.rankingsPerMinute = 0;
    options.recordsPerMinutePerAddress = 0;
    subject.server = std::make_unique<RankingServer>(options, clock, quietLog);
    // run() gets a thread of its own so that main can go on to the benchmarks; the thread uses the
    // server until stop() and join().
    subject.serving = std::thread([&subject] { subject.server->run(); });
    // A store beside the server's own, which ranking_top500 and ranking_own_row call directly,
    // without HTTP.
    subject.store = openStore(subject.database, {"UTC", true, 4});
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const char* countText = std::getenv("BEATPURSE_BENCH_RECORDS");
    // Text that is not a number makes atol return 0.
    const long count = countText ? std::atol(countText) : 1'000'000;

    bptest::TempDir dir;
    bptest::writeFixtureAssets(dir.path() / "assets");
    // The folder and the cluster are declared before the subjects and the readers, so they are
    // destroyed after them, once the connections are gone.
    bptest::PostgresCluster cluster(true);

    // The empty braces stand for the store, server, thread and groupBy, which are filled in below.
    Subject sqlite{"SQLite", "sqlite:" + (dir.path() / "ranking.db").string(), {}, {}, {}, {}};
    Subject postgres{"PostgreSQL", cluster.createDatabase(), {}, {}, {}, {}};
    for (Subject* subject : {&sqlite, &postgres}) {
        const auto started = std::chrono::steady_clock::now();
        openStore(subject->database, {"UTC", true, 1})->close();  // the schema
        if (subject == &sqlite) {
            bpbench::loadSqlite((dir.path() / "ranking.db").string(), count);
        } else {
            bpbench::loadPostgres(subject->database, count);
        }
        std::fprintf(stderr, "%s: %ld records loaded in %.1f s\n", subject->name.c_str(), count,
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        startServer(*subject, dir.path() / "assets");
    }

    // A connection of its own for the GROUP BY. The shared pointer lets copies of the lambda use
    // the same handle, but it frees just the slot holding it; the connection is closed explicitly
    // at the end.
    auto sqliteReader = std::make_shared<sqlite3*>(nullptr);
    bpbench::checkSqlite(
        sqlite3_open_v2((dir.path() / "ranking.db").c_str(), sqliteReader.get(), SQLITE_OPEN_READONLY, nullptr),
        *sqliteReader);
    sqlite.groupBy = [sqliteReader](bool day) {
        const std::string sql = groupBySql(day, std::to_string(kToday));
        sqlite3_stmt* statement = nullptr;
        bpbench::checkSqlite(sqlite3_prepare_v2(*sqliteReader, sql.c_str(), -1, &statement, nullptr), *sqliteReader);
        // SQLite produces rows as it is stepped, so the rows are walked to the end to time the
        // whole query. The statement is then finalized, as sqlite3_close refuses a connection that
        // still has one open.
        while (sqlite3_step(statement) == SQLITE_ROW) {}
        sqlite3_finalize(statement);
    };
    // A pqxx connection cannot be copied, while std::function needs a copyable callable, hence the
    // shared pointer.
    auto pgReader = std::make_shared<pqxx::connection>(postgres.database);
    postgres.groupBy = [pgReader](bool day) {
        // Sends no BEGIN or COMMIT, so their round trips are not added to the query's time.
        pqxx::nontransaction read(*pgReader);
        benchmark::DoNotOptimize(read.exec(groupBySql(day, std::to_string(kToday))));
    };

    registerSubject(sqlite);
    registerSubject(postgres);
    benchmark::RunSpecifiedBenchmarks();

    std::printf("\n%-12s %-10s %21s %21s %23s %18s\n", "backend", "period", "top 500 p50/p99 ms", "own row p50/p99 ms",
                "GROUP BY p50/p99 ms", "faster p50/p99");
    for (const Subject* subject : {&sqlite, &postgres}) {
        for (const std::string period : {"today", "yesterday", "all"}) {
            const std::string suffix = "/" + subject->name + "/" + period;
            // A benchmark left out by a filter has no entry, and operator[] then gives zeros.
            const auto top = results["ranking_top500" + suffix];
            const auto own = results["ranking_own_row" + suffix];
            const auto groupBy = results["group_by_all_records" + suffix];
            // How many times faster the ranking is: 400 ms against 0.5 ms gives 800. Zero stands
            // for a missing time.
            auto ratio = [](double slow, double fast) { return fast > 0 ? slow / fast : 0.0; };
            std::printf("%-12s %-10s %9.3f / %9.3f %9.3f / %9.3f %10.1f / %10.1f %7.0fx / %6.0fx\n",
                        subject->name.c_str(), period.c_str(), top.first, top.second, own.first, own.second,
                        groupBy.first, groupBy.second, ratio(groupBy.first, top.first),
                        ratio(groupBy.second, top.second));
        }
    }
    // stop() comes first so that run() returns and join() can finish. The server is destroyed
    // after that, when its thread no longer uses it, and a thread left unjoined would end the
    // program in its destructor.
    for (Subject* subject : {&sqlite, &postgres}) {
        subject->server->stop();
        subject->serving.join();
        subject->server.reset();
        subject->store->close();
    }
    sqlite3_close(*sqliteReader);
    benchmark::Shutdown();
    return 0;
}
