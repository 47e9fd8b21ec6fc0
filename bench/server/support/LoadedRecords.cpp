/*
 * Draws a repeatable stream of play records and writes it in bulk into a SQLite file or a
 * PostgreSQL database. Both loaders hand a sink to one generator that starts from a fixed seed, so
 * the same count gives the same rows in either store. Each loader then fills the two totals tables
 * from those rows by SQL, in the transaction that inserted them, so a failed load leaves nothing
 * half done. The tables must exist beforehand, and the planner's statistics are refreshed last,
 * since they have to describe the loaded data.
 */
#include "support/LoadedRecords.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <tuple>

#include <pqxx/pqxx>

#include "store/Schema.h"

namespace bpbench {
namespace {

using bpserver::kMicrosPerSecond;
using bpserver::Micros;

// Holds what varies between records; the loaders write the remaining columns as constants or
// derive them from userId.
struct GeneratedRecord {
    std::int64_t day;
    Micros receivedAt;
    std::string userId;
    std::int64_t playStage;  // distinct per record, as each play of the game counts one more
    std::int64_t score;
    std::int64_t earnings;
};

// The same records for both backends.
template <typename Sink>
void generateRecords(long count, Sink sink) {
    std::mt19937_64 random(20260310);
    // Both bounds are inclusive: dayBack runs from 0 to 99, giving 100 days that end with kToday,
    // and a second of at most 86,399 keeps receivedAt inside its day.
    std::uniform_int_distribution<int> player(0, kPlayers - 1), dayBack(0, kDays - 1), second(0, 86'399);
    std::uniform_int_distribution<std::int64_t> score(0, 30'000);
    for (long i = 0; i < count; ++i) {
        const std::int64_t day = kToday - dayBack(random);
        const std::int64_t points = score(random);
        // Braces evaluate left to right, so the second is drawn before the player; reordering the
        // draws changes the whole data set. Earnings round down: 1,201 points give 3,603 / 2 =
        // 1,801.
        sink(GeneratedRecord{day, (day * 86'400 + second(random)) * kMicrosPerSecond,
                             std::string("u").append(std::to_string(player(random))), i, points, points * 3 / 2});
    }
}

// The SQLite VALUES list follows this order. loadPostgres spells out the same 25 names itself, so
// a column change has to be made in both loaders.
const char* kRecordColumns =
    "received_at, day, user_id, play_music, difficulty, score, successes, failures, avoidances, costume, bonus, "
    "first_login, total_play_stage, costume_information, background_information, money, language, background, "
    "last_login, total_play_time, terminal_model, terminal_os, user_name, icon, earnings";

// Plain INSERTs that neither clear nor merge, so they expect totals tables without earlier rows.
// The SQL has to stay valid in both dialects.
const char* kBuildTotals[] = {
    "INSERT INTO daily_totals (day, user_id, total, play_count, last_at, user_name, icon, costume, background) "
    "SELECT day, user_id, SUM(earnings), COUNT(*), MAX(received_at), 'player ' || user_id, 0, 1, 0 "
    "FROM records GROUP BY day, user_id",
    "INSERT INTO alltime_totals (user_id, total, play_count, last_at, user_name, icon, costume, background) "
    "SELECT user_id, SUM(earnings), COUNT(*), MAX(received_at), 'player ' || user_id, 0, 1, 0 "
    "FROM records GROUP BY user_id",
};

}  // namespace

// DONE and ROW count as success because sqlite3_step returns them in normal use.
void checkSqlite(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

void loadSqlite(const std::string& path, long count) {
    sqlite3* db = nullptr;
    checkSqlite(sqlite3_open(path.c_str(), &db), db);
    // Without one enclosing transaction SQLite would commit every insert separately, which is far
    // slower.
    checkSqlite(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* insert = nullptr;
    const std::string sql = std::string("INSERT INTO records (") + kRecordColumns +
                            ") VALUES (?1, ?2, ?3, 'Shooting Star', 'easy', ?4, 18, 2, 3, 1, 0, '2026-03-01 09:15:00', "
                            "?6, 3, 1, 54321, 0, 0, '2026-03-10 20:00:00', '25:00:05', 'Pixel 8', 'Android', "
                            "'player ' || ?3, 0, ?5)";
    checkSqlite(sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr), db);
    generateRecords(count, [&](const GeneratedRecord& r) {
        // Bind numbers follow the placeholders, not the columns: ?3 serves both user_id and
        // user_name, and ?6 stands before ?5 in the list.
        sqlite3_bind_int64(insert, 1, r.receivedAt);
        sqlite3_bind_int64(insert, 2, r.day);
        // TRANSIENT makes SQLite copy the text, as the record is a temporary that ends with this
        // call.
        sqlite3_bind_text(insert, 3, r.userId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 4, r.score);
        sqlite3_bind_int64(insert, 5, r.earnings);
        sqlite3_bind_int64(insert, 6, r.playStage);
        checkSqlite(sqlite3_step(insert), db);
        // A stepped statement must be reset before it can be bound again for the next record.
        sqlite3_reset(insert);
    });
    // sqlite3_close refuses to close a connection that still has an unfinalized statement.
    sqlite3_finalize(insert);
    for (const char* statement : kBuildTotals) checkSqlite(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), db);
    checkSqlite(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    checkSqlite(sqlite3_exec(db, "ANALYZE", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

void loadPostgres(const std::string& uri, long count) {
    pqxx::connection connection(uri);
    pqxx::work work(connection);
    {
        // The stream keeps the connection in COPY mode, so no other statement can run on it until
        // the stream is completed.
        pqxx::stream_to stream(work, "records",
                               std::vector<std::string>{"received_at",
                                                        "day",
                                                        "user_id",
                                                        "play_music",
                                                        "difficulty",
                                                        "score",
                                                        "successes",
                                                        "failures",
                                                        "avoidances",
                                                        "costume",
                                                        "bonus",
                                                        "first_login",
                                                        "total_play_stage",
                                                        "costume_information",
                                                        "background_information",
                                                        "money",
                                                        "language",
                                                        "background",
                                                        "last_login",
                                                        "total_play_time",
                                                        "terminal_model",
                                                        "terminal_os",
                                                        "user_name",
                                                        "icon",
                                                        "earnings"});
        generateRecords(count, [&](const GeneratedRecord& r) {
            stream << std::make_tuple(r.receivedAt, r.day, r.userId, "Shooting Star", "easy", r.score, 18, 2, 3, 1, 0,
                                      "2026-03-01 09:15:00", r.playStage, 3, 1, 54321, 0, 0, "2026-03-10 20:00:00",
                                      "25:00:05", "Pixel 8", "Android", "player " + r.userId, 0, r.earnings);
        });
        stream.complete();
    }
    for (const char* statement : kBuildTotals) work.exec(statement);
    work.exec(bpserver::sql::countDailyBands);
    work.exec(bpserver::sql::countAllTimeBands);
    work.commit();
    // VACUUM cannot run inside a transaction block, hence the nontransaction after the commit.
    pqxx::nontransaction maintenance(connection);
    maintenance.exec("VACUUM ANALYZE");
}

}  // namespace bpbench
