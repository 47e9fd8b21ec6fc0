/*
 * Stores records in PostgreSQL through three kinds of threads, each with its own connections.
 * insert() only queues; writer threads take batches, lock the users, check and write in one
 * transaction, and call each record's callback after the commit. Callers' threads read through the
 * sessions of withSession(), which turns libpqxx errors into StoreError. One more thread folds the
 * rows of band changes and keeps in `backlog_` how far it is behind, which behind() reports. The
 * constructor prepares the schema before any thread starts, and close() ends the writers before
 * the folding thread.
 */
#include "store/PostgresStore.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <span>

#include <pqxx/pqxx>

#include "store/Schema.h"

namespace bpserver {
namespace {

// Any constant shared by every server process: serialises their migrations.
constexpr long kMigrationLock = 80770001;
// The first key of the per-user locks (the second is a hash of the user id).
constexpr int kUserLockSpace = 8077;

// Lets the schema code run its statements inside the caller's transaction. It holds only a
// reference, so the transaction must outlive it, and committing is left to the caller.
class PostgresSchemaSession final : public SchemaSession {
public:
    explicit PostgresSchemaSession(pqxx::work& work) : work_(work) {}
    void execute(const std::string& statement, const std::vector<std::string>& params) override {
        work_.exec_params(statement, pqxx::prepare::make_dynamic_params(params));
    }
    // Gives the first column of the first row; no row and a null value both come back as nullopt.
    std::optional<std::string> queryText(const std::string& statement,
                                         const std::vector<std::string>& params) override {
        const pqxx::result result = work_.exec_params(statement, pqxx::prepare::make_dynamic_params(params));
        if (result.empty() || result[0][0].is_null()) return std::nullopt;
        return result[0][0].as<std::string>();
    }

private:
    pqxx::work& work_;
};

// Reads by position, so the ranking statements must return these six columns in this order. The
// leading 0 is the rank, which top() has assigned afterwards and own() reads from a seventh
// column.
RankingRow readRow(const pqxx::row& row) {
    return {0,
            row[0].as<std::string>(),
            row[1].as<std::int64_t>(),
            row[2].as<std::int64_t>(),
            row[3].as<std::int64_t>(),
            row[4].as<std::int64_t>(),
            row[5].as<std::int64_t>()};
}

// Records that arrive together share one transaction (and one wait for the disk).
constexpr std::size_t kMaxBatch = 256;
// How often one process folds the rows of band changes (less often while there are none), and how many
// rows one fold takes at most.
constexpr auto kFoldInterval = std::chrono::milliseconds(10);
constexpr auto kIdleFoldInterval = std::chrono::milliseconds(100);
// Also the mark by which foldLoop() and watchBacklog() tell that more rows are waiting: a fold
// that takes this many is a full one.
constexpr std::int64_t kFoldBatch = 10'000;
// A fold that takes longer is logged; while folds take full batches, the rows waiting are counted this often.
constexpr auto kSlowFold = std::chrono::seconds(1);
constexpr auto kBacklogCountInterval = std::chrono::seconds(5);

}  // namespace

// A connection made when first needed and again after a loss. Whoever catches a broken connection
// resets it, and the next open() then starts afresh.
struct PostgresStore::Session {
    std::unique_ptr<pqxx::connection> connection;

    pqxx::connection& open(const std::string& uri) {
        if (connection && connection->is_open()) return *connection;
        connection = std::make_unique<pqxx::connection>(uri);
        // Prepared statements belong to one connection, so every new connection prepares them all
        // again.
        connection->prepare("check_record", sql::checkRecord);
        connection->prepare("check_records", sql::checkRecords);
        connection->prepare("write_record", sql::writeRecordAtOnce);
        connection->prepare("write_records", sql::writeRecordsAtOnce);
        connection->prepare("insert_record", sql::insertRecord);
        // The lock belongs to the transaction and is released at its commit or rollback; nothing
        // unlocks it by hand. It is keyed by a hash, so users with the same hash share a lock.
        connection->prepare("lock_user",
                            "SELECT pg_advisory_xact_lock(" + std::to_string(kUserLockSpace) + ", hashtext($1))");
        // Takes the locks in the order of the array, which writeBatch() fills from the sorted
        // batch.
        connection->prepare("lock_users", "SELECT pg_advisory_xact_lock(" + std::to_string(kUserLockSpace) +
                                              ", hashtext(u)) FROM unnest($1::text[]) WITH ORDINALITY AS t(u, i) "
                                              "ORDER BY i");
        connection->prepare("top_day", sql::topOfDay);
        connection->prepare("top_all", sql::topOfAllTime);
        connection->prepare("fold_daily_bands", sql::foldDailyBands);
        connection->prepare("fold_alltime_bands", sql::foldAllTimeBands);
        connection->prepare("unfolded_bands", sql::unfoldedBands);
        connection->prepare("own_day", sql::ownOfDayByBands);
        connection->prepare("own_all", sql::ownOfAllTimeByBands);
        connection->prepare("write_health_row", sql::writeHealthRow);
        return *connection;
    }
};

namespace {

// Whether the record, checked under its user's lock (`check` is checkRecord's row), is a copy or comes too soon.
std::optional<InsertResult> refusal(const StoredRecord& stored, const RecordLimit& limit, const pqxx::row& check) {
    // Tested before the pace, so that a repeated copy is reported as stored and not as too soon.
    if (check[0].as<bool>()) return InsertResult{InsertResult::Outcome::AlreadyStored, 0, {}};
    // With a window of 90 seconds, an earlier record at 1000 and this one at 1060, 1000 is later
    // than 970, so it is limited and may come back in 1000 + 90 - 1060 = 30 seconds. At 1090 it
    // passes. A null means there is no earlier record to count from.
    if (limit.count > 0 && !check[1].is_null() && check[1].as<std::int64_t>() > stored.receivedAt - limit.window) {
        return InsertResult{
            InsertResult::Outcome::Limited, check[1].as<std::int64_t>() + limit.window - stored.receivedAt, {}};
    }
    return std::nullopt;
}

void writeOne(pqxx::work& work, const StoredRecord& stored) {
    const PlayRecord& r = stored.record;
    // An unranked record is only inserted. A ranked one goes through a statement that takes the
    // same 25 values and six more, several of them repeated. All are bound by position, so their
    // order must follow the SQL.
    if (!stored.ranked) {
        work.exec_prepared("insert_record", stored.receivedAt, stored.day, r.userId, r.playMusic, r.difficulty, r.score,
                           r.successes, r.failures, r.avoidances, r.costume, r.bonus, r.firstLogin, r.totalPlayStage,
                           r.costumeInformation, r.backgroundInformation, r.money, r.language, r.background,
                           r.lastLogin, r.totalPlayTime, r.terminalModel, r.terminalOs, r.userName, r.icon,
                           stored.earnings);
        return;
    }
    work.exec_prepared("write_record", stored.receivedAt, stored.day, r.userId, r.playMusic, r.difficulty, r.score,
                       r.successes, r.failures, r.avoidances, r.costume, r.bonus, r.firstLogin, r.totalPlayStage,
                       r.costumeInformation, r.backgroundInformation, r.money, r.language, r.background, r.lastLogin,
                       r.totalPlayTime, r.terminalModel, r.terminalOs, r.userName, r.icon, stored.earnings,
                       stored.earnings, stored.receivedAt, r.userName, r.icon, r.costume, r.background);
}

// A limit of 3 gives 2 and a limit of 1 gives 0; with no limit it stays at 0 and does not become
// -1.
std::int64_t checkOffset(const RecordLimit& limit) { return std::max<std::int64_t>(0, limit.count - 1); }

// Elements of array literals, for text[] and bigint[] parameters.
void appendElement(std::string& array, std::int64_t value) {
    // The array already holds its opening brace, so a size above 1 means that an element precedes
    // this one and a comma is due.
    if (array.size() > 1) array += ',';
    array += std::to_string(value);
}
void appendElement(std::string& array, const std::string& value) {
    if (array.size() > 1) array += ',';
    // Text is always quoted, so that commas, braces, an empty string or the word NULL remain plain
    // text. Quotes and backslashes inside get a backslash: a"b is written as "a\"b".
    array += '"';
    for (const char c : value) {
        if (c == '"' || c == '\\') array += '\\';
        array += c;
    }
    array += '"';
}

template <typename Items, typename Field>
std::string arrayOf(const Items& items, Field field) {
    // No items give "{}", a valid empty array.
    std::string array = "{";
    for (const auto& item : items) appendElement(array, field(item));
    return array + "}";
}

// Ranked records of distinct users, stored with their totals and bands in one statement.
void writeMany(pqxx::work& work, const std::vector<const StoredRecord*>& records) {
    // Element i of each array belongs to record i, so every record must add exactly one element to
    // every column.
    std::vector<std::string> columns(25, "{");  // an array for each of insertRecord's columns, in its order
    for (const StoredRecord* stored : records) {
        const PlayRecord& r = stored->record;
        std::size_t column = 0;
        // Each call moves on to the next column. The comma operator runs from left to right, so
        // the order written below is the order of the columns.
        auto add = [&](const auto& value) { appendElement(columns[column++], value); };
        add(stored->receivedAt), add(stored->day), add(r.userId), add(r.playMusic), add(r.difficulty), add(r.score);
        add(r.successes), add(r.failures), add(r.avoidances), add(r.costume), add(r.bonus), add(r.firstLogin);
        add(r.totalPlayStage), add(r.costumeInformation), add(r.backgroundInformation), add(r.money);
        add(r.language), add(r.background), add(r.lastLogin), add(r.totalPlayTime), add(r.terminalModel);
        add(r.terminalOs), add(r.userName), add(r.icon), add(stored->earnings);
    }
    for (auto& column : columns) column += '}';
    work.exec_prepared("write_records", pqxx::prepare::make_dynamic_params(columns));
}

// Throws pqxx errors; nothing of the batch is stored then. The batch is sorted by user. One user's records
// are checked and written one at a time, across every server process: each user's lock is held before the
// check. Records of distinct users are locked, checked and written in one statement each.
std::vector<InsertResult> writeBatch(pqxx::connection& connection, std::span<PendingInsert> batch) {
    std::vector<InsertResult> results;
    // Rolls back when it is destroyed without a commit, so an exception anywhere below leaves
    // nothing stored.
    pqxx::work work(connection);
    const auto sameUser = [](const PendingInsert& a, const PendingInsert& b) {
        return a.record.record.userId == b.record.record.userId;
    };
    const InsertResult stored{InsertResult::Outcome::Stored, 0, {}};
    // Looks only at neighbours, which finds every repeat because the batch is sorted. Users a, a,
    // b take the one-by-one path; a, b, c take the path with one statement for all.
    if (std::adjacent_find(batch.begin(), batch.end(), sameUser) != batch.end()) {
        // A user twice: each record must see the one before it.
        for (const auto& pending : batch) {
            const PlayRecord& r = pending.record.record;
            work.exec_prepared("lock_user", r.userId);
            const auto refused =
                refusal(pending.record, pending.limit,
                        work.exec_prepared1("check_record", r.userId, r.totalPlayStage, checkOffset(pending.limit)));
            // Written in the same transaction, so the check of this user's next record already
            // sees it.
            if (!refused) writeOne(work, pending.record);
            results.push_back(refused.value_or(stored));
        }
    } else {
        const std::string users =
            arrayOf(batch, [](const auto& p) -> const std::string& { return p.record.record.userId; });
        // A statement of its own, before the check: at PostgreSQL's default isolation the check
        // then sees what other transactions committed while this one waited for the locks.
        work.exec_prepared("lock_users", users);
        const pqxx::result checks = work.exec_prepared(
            "check_records", users, arrayOf(batch, [](const auto& p) { return p.record.record.totalPlayStage; }),
            arrayOf(batch, [](const auto& p) { return checkOffset(p.limit); }));
        std::vector<const StoredRecord*> ranked;
        for (std::size_t i = 0; i < batch.size(); ++i) {
            // Relies on check_records returning one row for each record, in the order of the
            // arrays.
            const auto refused = refusal(batch[i].record, batch[i].limit, checks[static_cast<int>(i)]);
            if (!refused && batch[i].record.ranked) ranked.push_back(&batch[i].record);
            // Unranked records are written singly here, while ranked ones are gathered as pointers
            // into the batch for one statement after the loop.
            if (!refused && !batch[i].record.ranked) writeOne(work, batch[i].record);
            results.push_back(refused.value_or(stored));
        }
        if (!ranked.empty()) writeMany(work, ranked);
    }
    // The results hold only once this succeeds; if it throws, they are lost with the transaction.
    work.commit();
    return results;
}

}  // namespace

// Runs `work` on a borrowed session and lets callers see StoreError alone for database failures.
// broken_connection derives from failure, so it has to be caught first; only then is the
// connection dropped, while after other errors it is kept for the next caller.
template <typename Work>
auto PostgresStore::withSession(Work work) {
    auto session = sessions_.acquire();
    try {
        return work(session->open(uri_));
    } catch (const pqxx::broken_connection& e) {
        session->connection.reset();
        throw StoreError(std::string("postgresql: connection lost: ") + e.what());
    } catch (const pqxx::failure& e) {
        throw StoreError(std::string("postgresql: ") + e.what());
    }
}

PostgresStore::PostgresStore(const std::string& uri, const StoreOptions& options)
    : uri_(uri), warn_(options.warn), notice_(options.notice) {
    try {
        // A connection for this block only, closed before the threads open theirs.
        pqxx::connection connection(uri_);
        pqxx::work work(connection);
        // Held until the commit, so a second server starting at the same time waits here and then
        // finds the schema ready.
        work.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
        PostgresSchemaSession session(work);
        timeZone_ = prepareSchema(session, Dialect::Postgres, options.timeZone, options.requireZone);
        work.commit();
    } catch (const pqxx::failure& e) {
        throw StoreError(std::string("postgresql: ") + e.what());
    }
    // Half the connections go to writers and the rest to readers, with at least one each: 8 gives
    // 4 and 4, 5 gives 2 and 3, 1 gives 1 and 1. The folding thread's connection comes on top.
    const int writers = std::max(1, options.connections / 2);
    for (int i = 0; i < std::max(1, options.connections - writers); ++i) sessions_.add(std::make_unique<Session>());
    for (int i = 0; i < writers; ++i) writers_.emplace_back([this] { writeLoop(); });
    folder_ = std::thread([this] { foldLoop(); });
}

PostgresStore::~PostgresStore() { close(); }

// Records already queued are still written and answered before this returns. Joining only joinable
// threads lets it be called again, as the destructor does after an explicit close.
void PostgresStore::close() {
    queue_.close();
    for (auto& writer : writers_) {
        if (writer.joinable()) writer.join();
    }
    {
        std::lock_guard lock(foldMutex_);
        // Set under the mutex, so the folding thread cannot miss the wake-up between testing the
        // flag and going to sleep.
        closing_ = true;
    }
    foldWake_.notify_all();
    if (folder_.joinable()) folder_.join();
}

void PostgresStore::insert(StoredRecord record, RecordLimit limit, InsertDone done) {
    PendingInsert pending{std::move(record), limit, std::move(done)};
    // A closed queue leaves the item unmoved, so its callback can still be called, here on the
    // caller's thread. Otherwise a writer thread calls it.
    if (!queue_.push(std::move(pending))) pending.done(failedInsert("the store is closing"));
}

void PostgresStore::writeLoop() {
    // Each writer has its own session and not one from the readers' pool, so slow reads cannot
    // hold up writes.
    Session session;
    while (true) {
        auto batch = queue_.take(kMaxBatch);
        // An empty batch comes only when the queue is closed and drained, which ends the thread.
        if (batch.empty()) return;
        // Users in the same order in every process, so that two batches never wait on each other's locks.
        std::stable_sort(batch.begin(), batch.end(),
                         [](const auto& a, const auto& b) { return a.record.record.userId < b.record.record.userId; });
        // Follows the sorted batch, one result for each record. The sort is stable, so records of
        // one user keep the order in which they were queued.
        std::vector<InsertResult> results;
        try {
            results = writeBatch(session.open(uri_), batch);
        } catch (const pqxx::broken_connection& e) {
            // The whole batch is reported as failed and is not tried again here; the next batch
            // opens a new connection.
            session.connection.reset();
            results.assign(batch.size(), failedInsert(std::string("postgresql: connection lost: ") + e.what()));
        } catch (const pqxx::failure& e) {
            // One record's failure takes the transaction with it: the others are written on their own.
            results.clear();
            // Each record now has its own transaction, so a bad one fails alone. If the connection
            // is lost midway, that record fails and open() reconnects for the next.
            for (auto& pending : batch) {
                try {
                    results.push_back(writeBatch(session.open(uri_), std::span(&pending, 1)).front());
                } catch (const pqxx::broken_connection& lost) {
                    session.connection.reset();
                    results.push_back(failedInsert(std::string("postgresql: connection lost: ") + lost.what()));
                } catch (const pqxx::failure& failure) {
                    results.push_back(failedInsert(std::string("postgresql: ") + failure.what()));
                }
            }
        }
        // Comes after the commit, or after the failure is known, so no client is told of a record
        // that could still be rolled back.
        for (std::size_t i = 0; i < batch.size(); ++i) batch[i].done(results[i]);
    }
}

void PostgresStore::foldLoop() {
    Session session;
    std::unique_lock lock(foldMutex_);
    while (!closing_) {
        // Released while the database works, so that close() can set its flag without waiting for
        // a slow fold.
        lock.unlock();
        const std::int64_t taken = foldOnce(session);
        lock.lock();
        // A full batch is followed by another fold at once, a partial one by a wait of 10 ms, and
        // an empty one by 100 ms. The wait ends early when the store closes.
        if (taken < kFoldBatch) {
            foldWake_.wait_for(lock, taken == 0 ? kIdleFoldInterval : kFoldInterval, [this] { return closing_; });
        }
    }
}

std::int64_t PostgresStore::foldOnce(Session& session) {
    const auto started = std::chrono::steady_clock::now();
    std::int64_t taken = 0;
    try {
        auto& connection = session.open(uri_);
        // Each fold has its own transaction, so the first stays done if the second fails.
        for (const char* fold : {"fold_daily_bands", "fold_alltime_bands"}) {
            pqxx::work work(connection);
            // A fold lost in a crash is lost whole, which leaves the counts as exact as before it.
            work.exec("SET LOCAL synchronous_commit = off");
            // The larger count stands for both: 10,000 daily rows and 40 of all time give 10,000,
            // and the loop goes straight on.
            taken = std::max(taken, work.exec_prepared1(fold, kFoldBatch)[0].as<std::int64_t>());
            work.commit();
        }
    } catch (const pqxx::broken_connection&) {
        // Returning 0 makes the loop wait the idle interval before it reconnects, which keeps it
        // from spinning while the database is down.
        session.connection.reset();
        return 0;
    } catch (const pqxx::failure&) {
        // Nothing is lost: the rows wait for the next fold.
        return 0;
    }
    const auto took = std::chrono::steady_clock::now() - started;
    if (took >= kSlowFold) {
        warn_("band fold: " + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) +
              " ms for " + std::to_string(taken) + " rows of changes");
    }
    watchBacklog(session, taken >= kFoldBatch);
    return taken;
}

void PostgresStore::watchBacklog(Session& session, bool full) {
    if (!full) {
        // The exchange clears the count and tells whether there was one, so the notice appears
        // once for each backlog.
        if (backlog_.exchange(0) > 0) notice_("band fold: caught up");
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // The first full fold counts at once; while a backlog is known, counting again waits for the
    // interval.
    if (backlog_ > 0 && now - lastCount_ < kBacklogCountInterval) return;
    lastCount_ = now;
    try {
        pqxx::nontransaction read(session.open(uri_));
        // At least 1, because 0 in `backlog_` means that nothing is behind.
        const auto waiting = std::max<std::int64_t>(1, read.exec_prepared1("unfolded_bands")[0].as<std::int64_t>());
        const std::int64_t before = backlog_.exchange(waiting);
        // Only growth is logged: 0 to 12,000 warns, a fall to 9,000 is silent, and a rise to
        // 15,000 warns again with "up from 9000".
        if (waiting > before) {
            warn_("band fold: " + std::to_string(waiting) + " rows of band changes wait to be folded" +
                  (before > 0 ? ", up from " + std::to_string(before) : ""));
        }
    } catch (const pqxx::broken_connection&) {
        session.connection.reset();
    } catch (const pqxx::failure&) {
        // Counted again after the next full fold.
    }
}

std::string PostgresStore::behind() const {
    // Reads the folding thread's last count without a query, so the figure may be some seconds
    // old.
    const std::int64_t waiting = backlog_;
    return waiting > 0 ? "band fold behind: " + std::to_string(waiting) + " rows of changes wait" : "";
}

std::vector<RankingRow> PostgresStore::top(const Period& period, int limit) {
    return withSession([&](pqxx::connection& connection) {
        // One reading statement needs no transaction block, which saves the round trips of BEGIN
        // and COMMIT.
        pqxx::nontransaction read(connection);
        const pqxx::result result = period.kind == Period::Kind::Day ? read.exec_prepared("top_day", period.day, limit)
                                                                     : read.exec_prepared("top_all", limit);
        std::vector<RankingRow> rows;
        rows.reserve(result.size());
        for (const auto& row : result) rows.push_back(readRow(row));
        // Ranks are worked out here from the rows in the order the query returned them.
        assignRanks(rows);
        return rows;
    });
}

std::optional<RankingRow> PostgresStore::own(const Period& period, const std::string& userId) {
    return withSession([&](pqxx::connection& connection) -> std::optional<RankingRow> {
        pqxx::nontransaction read(connection);
        const pqxx::result result = period.kind == Period::Kind::Day ? read.exec_prepared("own_day", period.day, userId)
                                                                     : read.exec_prepared("own_all", userId);
        if (result.empty()) return std::nullopt;
        RankingRow row = readRow(result[0]);
        // A single row says nothing of its place among the others, so the query computes the rank
        // and returns it as the seventh column.
        row.rank = result[0][6].as<std::int64_t>();
        return row;
    });
}

void PostgresStore::ping() {
    // The answer is ignored; a failure leaves as the StoreError that withSession() throws.
    withSession([](pqxx::connection& connection) {
        pqxx::nontransaction read(connection);
        read.exec("SELECT 1");
    });
}

void PostgresStore::probeWrite(Micros now) {
    withSession([now](pqxx::connection& connection) {
        pqxx::work work(connection);
        work.exec_prepared("write_health_row", std::to_string(now));
        // The commit is part of the test: without it the row would be rolled back, and the probe
        // would not show that a write can be completed.
        work.commit();
    });
}

}  // namespace bpserver
