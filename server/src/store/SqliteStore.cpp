#include "store/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

#include "store/Schema.h"

namespace bpserver {
namespace {

// Bounds how many records share one commit: more of them means fewer syncs under load, but each
// callback waits for its whole batch.
constexpr std::size_t kMaxBatch = 256;

enum class Role { Writer, Reader };

class Db {
public:
    Db(const std::string& path, Role role) {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (role == Role::Writer ? SQLITE_OPEN_CREATE : 0);
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw StoreError("cannot open " + path + ": " + message);
        }
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, 5000);
        try {
            exec("PRAGMA mmap_size = 268435456");
            exec("PRAGMA cache_size = -16384");
            if (role == Role::Writer) {
                if (exec("PRAGMA journal_mode = WAL") != "wal") throw StoreError("cannot use WAL mode for " + path);
                // Until the store's own flush of the log takes over (see SqliteStore's constructor).
                exec("PRAGMA synchronous = FULL");
                // A savepoint keeps the pages it changes in memory: on disk, that sub-journal cost a write per
                // page and record.
                exec("PRAGMA temp_store = MEMORY");
                // A checkpoint stops the writer while it copies the log into the database and flushes both.
                // With a log of 10,000 pages (40 MiB) there are a few a second under full load, not dozens,
                // and a page changed by many commits is copied once.
                exec("PRAGMA wal_autocheckpoint = 10000");
            } else {
                exec("PRAGMA query_only = 1");
            }
        } catch (const StoreError&) {
            sqlite3_close_v2(db_);
            throw;
        }
    }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;
    ~Db() { sqlite3_close_v2(db_); }

    sqlite3* get() const { return db_; }
    // SQLite leaves autocommit mode at BEGIN and returns to it at COMMIT or ROLLBACK, and also
    // when a severe error makes it roll back by itself.
    bool inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

    // Runs statements without parameters; returns the first column of the first row, if any.
    std::string exec(const std::string& statement) {
        std::string value;
        auto first = [](void* out, int columns, char** values, char**) {
            if (columns > 0 && values[0]) *static_cast<std::string*>(out) = values[0];
            return 0;
        };
        char* error = nullptr;
        if (sqlite3_exec(db_, statement.c_str(), first, &value, &error) != SQLITE_OK) {
            const std::string message = error ? error : sqlite3_errmsg(db_);
            sqlite3_free(error);
            throw StoreError("sqlite: " + message);
        }
        return value;
    }

private:
    sqlite3* db_ = nullptr;
};

class Stmt {
public:
    Stmt(const Db& db, const std::string& statement) : db_(db.get()) {
        const std::string text = sql::forDialect(statement, Dialect::Sqlite);
        // PERSISTENT tells SQLite that the statement will be kept and reused. On failure stmt_
        // stays null, so there is nothing to finalize.
        if (sqlite3_prepare_v3(db_, text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
            throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db_));
        }
    }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    ~Stmt() { sqlite3_finalize(stmt_); }

    Stmt& bind(int index, std::int64_t value) {
        check(sqlite3_bind_int64(stmt_, index, value));
        return *this;
    }
    Stmt& bind(int index, const std::string& value) {
        check(sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
        return *this;
    }
    // True while there is a row to read.
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        check(rc);
        return false;
    }
    std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    bool null(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
    std::string text(int column) const {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }
    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

private:
    void check(int rc) const {
        if (rc != SQLITE_OK) throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement when its use ends, so that no read stays open.
class Use {
public:
    explicit Use(Stmt& stmt) : stmt_(stmt) {}
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    ~Use() { stmt_.reset(); }
    Stmt* operator->() const { return &stmt_; }
    Stmt& operator*() const { return stmt_; }

private:
    Stmt& stmt_;
};

class SqliteSchemaSession final : public SchemaSession {
public:
    explicit SqliteSchemaSession(Db& db) : db_(db) {}
    void execute(const std::string& statement, const std::vector<std::string>& params) override {
        Stmt stmt(db_, statement);
        bindAll(stmt, params);
        stmt.step();
    }
    std::optional<std::string> queryText(const std::string& statement,
                                         const std::vector<std::string>& params) override {
        Stmt stmt(db_, statement);
        bindAll(stmt, params);
        if (!stmt.step()) return std::nullopt;
        return stmt.text(0);
    }

private:
    static void bindAll(Stmt& stmt, const std::vector<std::string>& params) {
        for (std::size_t i = 0; i < params.size(); ++i) stmt.bind(static_cast<int>(i + 1), params[i]);
    }
    Db& db_;
};

RankingRow readRow(const Stmt& stmt) {
    return {0, stmt.text(0), stmt.integer(1), stmt.integer(2), stmt.integer(3), stmt.integer(4), stmt.integer(5)};
}

}  // namespace

struct SqliteStore::Writer {
    explicit Writer(const std::string& path)
        : db(path, Role::Writer),
          begin(db, "BEGIN IMMEDIATE"),
          commit(db, "COMMIT"),
          rollback(db, "ROLLBACK"),
          savepoint(db, "SAVEPOINT record"),
          release(db, "RELEASE record"),
          rollbackToSavepoint(db, "ROLLBACK TO record") {}

    void prepareStatements() {
        insertRecord = std::make_unique<Stmt>(db, sql::insertRecord);
        upsertDaily = std::make_unique<Stmt>(db, sql::upsertDaily);
        upsertAllTime = std::make_unique<Stmt>(db, sql::upsertAllTime);
        checkRecord = std::make_unique<Stmt>(db, sql::checkRecord);
        writeHealthRow = std::make_unique<Stmt>(db, sql::writeHealthRow);
    }

    InsertResult write(const StoredRecord& stored, const RecordLimit& limit) {
        const PlayRecord& r = stored.record;
        {
            Use check(*checkRecord);
            check->bind(1, r.userId).bind(2, r.totalPlayStage).bind(3, std::max<std::int64_t>(0, limit.count - 1));
            check->step();
            if (check->integer(0) != 0) return {InsertResult::Outcome::AlreadyStored, 0, {}};
            if (limit.count > 0 && !check->null(1) && check->integer(1) > stored.receivedAt - limit.window) {
                return {InsertResult::Outcome::Limited, check->integer(1) + limit.window - stored.receivedAt, {}};
            }
        }
        {
            Use insert(*insertRecord);
            insert->bind(1, stored.receivedAt).bind(2, stored.day).bind(3, r.userId).bind(4, r.playMusic);
            insert->bind(5, r.difficulty).bind(6, r.score).bind(7, r.successes).bind(8, r.failures);
            insert->bind(9, r.avoidances).bind(10, r.costume).bind(11, r.bonus).bind(12, r.firstLogin);
            insert->bind(13, r.totalPlayStage).bind(14, r.costumeInformation).bind(15, r.backgroundInformation);
            insert->bind(16, r.money).bind(17, r.language).bind(18, r.background).bind(19, r.lastLogin);
            insert->bind(20, r.totalPlayTime).bind(21, r.terminalModel).bind(22, r.terminalOs).bind(23, r.userName);
            insert->bind(24, r.icon).bind(25, stored.earnings);
            insert->step();
        }
        if (!stored.ranked) return {InsertResult::Outcome::Stored, 0, {}};
        {
            Use daily(*upsertDaily);
            daily->bind(1, stored.day).bind(2, r.userId).bind(3, stored.earnings).bind(4, stored.receivedAt);
            daily->bind(5, r.userName).bind(6, r.icon).bind(7, r.costume).bind(8, r.background);
            daily->step();
        }
        {
            Use allTime(*upsertAllTime);
            allTime->bind(1, r.userId).bind(2, stored.earnings).bind(3, stored.receivedAt).bind(4, r.userName);
            allTime->bind(5, r.icon).bind(6, r.costume).bind(7, r.background);
            allTime->step();
        }
        return {InsertResult::Outcome::Stored, 0, {}};
    }

    void run(Stmt& statement) {
        Use use(statement);
        use->step();
    }

    InsertResult write(const PendingWrite& pending) {
        if (const auto* insert = std::get_if<PendingInsert>(&pending)) return write(insert->record, insert->limit);
        Use health(*writeHealthRow);
        health->bind(1, std::get<PendingProbe>(pending).at);
        health->step();
        return {InsertResult::Outcome::Stored, 0, {}};
    }

    // Writes everything pending in one transaction; what each write gave, or why it failed.
    std::vector<InsertResult> commitBatch(const std::vector<PendingWrite>& batch) {
        std::vector<InsertResult> results(batch.size());
        try {
            if (!writeAll(batch, results, false)) writeAll(batch, results, true);
        } catch (const StoreError& e) {
            if (db.inTransaction()) sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            for (auto& result : results) result = failedInsert(e.what());
        }
        return results;
    }

    // One transaction for the batch. Without savepoints a failed write rolls it all back and gives false,
    // so that the batch is written again with a savepoint per write, which fails that write alone.
    bool writeAll(const std::vector<PendingWrite>& batch, std::vector<InsertResult>& results, bool savepoints) {
        run(begin);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (savepoints) run(savepoint);
            try {
                results[i] = write(batch[i]);
            } catch (const StoreError& e) {
                if (!db.inTransaction()) throw;
                if (!savepoints) {
                    run(rollback);
                    return false;
                }
                results[i] = failedInsert(e.what());
                run(rollbackToSavepoint);
            }
            if (savepoints) run(release);
        }
        run(commit);
        return true;
    }

    Db db;
    Stmt begin, commit, rollback, savepoint, release, rollbackToSavepoint;
    std::unique_ptr<Stmt> insertRecord, upsertDaily, upsertAllTime, checkRecord, writeHealthRow;
};

// The database's write-ahead log, opened once more to flush it to disk apart from the writer.
//
// Why an answer sent after this flush survives a power cut, though the writer commits with
// synchronous = NORMAL (the frames written, not flushed): a batch reaches this thread only after its
// COMMIT returned, so its frames are in the file before the flush starts, and fdatasync makes them
// durable with the log's header. SQLite overwrites frames only after a checkpoint copied every one of
// them into the database, and under NORMAL it flushes the log before a checkpoint and the database
// after it: frames overwritten before our flush are already durable in the database. After a flush
// that fails no write is answered as stored (syncLoop). Readers may see a batch a moment before it is
// durable.
class SqliteStore::LogFile {
public:
    explicit LogFile(sqlite3* db) : path_(sqlite3_filename_wal(sqlite3_db_filename(db, "main"))) {
        fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) throw StoreError("cannot open " + path_ + ": " + std::strerror(errno));
        // SQLite flushes the folder of a log it made only at its first flush of the log, which NORMAL
        // leaves to checkpoints; the log's name must be on disk before any record in it is answered.
        const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
        const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool flushed = dir >= 0 && (::fsync(dir) == 0 || errno == EINVAL);
        const int error = errno;
        if (dir >= 0) ::close(dir);
        if (!flushed) {
            ::close(fd_);
            throw StoreError("cannot flush the folder of " + path_ + ": " + std::strerror(error));
        }
    }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile() { ::close(fd_); }

    void sync() const {
        if (::fdatasync(fd_) != 0) throw StoreError("cannot flush " + path_ + ": " + std::strerror(errno));
    }

private:
    std::string path_;
    int fd_ = -1;
};

// Each reader prepares its own statements, because a statement belongs to one connection.
struct SqliteStore::Reader {
    explicit Reader(const std::string& path)
        : db(path, Role::Reader),
          topOfDay(db, sql::topOfDay),
          topOfAllTime(db, sql::topOfAllTime),
          ownOfDay(db, sql::ownOfDay),
          ownOfAllTime(db, sql::ownOfAllTime),
          ping(db, "SELECT COUNT(*) FROM schema_migrations") {}

    Db db;
    Stmt topOfDay, topOfAllTime, ownOfDay, ownOfAllTime, ping;
};

SqliteStore::SqliteStore(const std::string& path, const StoreOptions& options, BeforeLogSync beforeLogSync)
    : writer_(std::make_unique<Writer>(path)), beforeLogSync_(std::move(beforeLogSync)) {
    writer_->db.exec("BEGIN IMMEDIATE");
    try {
        SqliteSchemaSession session(writer_->db);
        timeZone_ = prepareSchema(session, Dialect::Sqlite, options.timeZone, options.requireZone);
        writer_->db.exec("COMMIT");
    } catch (...) {
        if (writer_->db.inTransaction()) sqlite3_exec(writer_->db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // Commits no longer wait for the disk: the sync thread flushes the log before it answers (LogFile).
    log_ = std::make_unique<LogFile>(writer_->db.get());
    writer_->db.exec("PRAGMA synchronous = NORMAL");
    writer_->prepareStatements();
    for (int i = 0; i < std::max(1, options.connections); ++i) readers_.add(std::make_unique<Reader>(path));
    writerThread_ = std::thread([this] { writeLoop(); });
    syncThread_ = std::thread([this] { syncLoop(); });
}

SqliteStore::~SqliteStore() { close(); }

void SqliteStore::close() {
    queue_.close();
    if (writerThread_.joinable()) writerThread_.join();
    committed_.close();
    if (syncThread_.joinable()) syncThread_.join();
}

void SqliteStore::writeLoop() {
    while (true) {
        auto batch = queue_.take(kMaxBatch);
        if (batch.empty()) return;
        auto results = writer_->commitBatch(batch);
        committed_.push({std::move(batch), std::move(results)});
        // Records that come while the log is flushed wait for the next flush whenever they are committed:
        // they gather for one commit, which writes the pages they share once.
        committed_.waitTaken();
    }
}

void SqliteStore::syncLoop() {
    // Once a flush fails, the disk may lack frames that the database already shows (Linux reports a failed
    // write-back once and then takes the pages for written): from then on nothing is answered as stored,
    // until a restart has SQLite read the log from the disk again.
    std::string broken;
    while (true) {
        // Every batch committed meanwhile shares one flush.
        auto committed = committed_.take(std::numeric_limits<std::size_t>::max());
        if (committed.empty()) return;
        if (broken.empty()) {
            try {
                if (beforeLogSync_) beforeLogSync_();
                log_->sync();
            } catch (const StoreError& e) {
                broken = std::string(e.what()) + " (restart the server)";
            }
        }
        for (auto& [batch, results] : committed) {
            for (std::size_t i = 0; i < batch.size(); ++i) {
                InsertResult& result = results[i];
                const bool written = result.outcome == InsertResult::Outcome::Stored ||
                                     result.outcome == InsertResult::Outcome::AlreadyStored;
                if (written && !broken.empty()) result = failedInsert(broken);
                if (auto* insert = std::get_if<PendingInsert>(&batch[i])) {
                    insert->done(result);
                } else {
                    std::get<PendingProbe>(batch[i]).failure.set_value(result.failure);
                }
            }
        }
    }
}

void SqliteStore::insert(StoredRecord record, RecordLimit limit, InsertDone done) {
    PendingWrite pending = PendingInsert{std::move(record), limit, std::move(done)};
    if (!queue_.push(std::move(pending))) std::get<PendingInsert>(pending).done(failedInsert("the store is closing"));
}

void SqliteStore::probeWrite(Micros now) {
    PendingProbe probe{now, {}};
    auto failure = probe.failure.get_future();
    if (!queue_.push(PendingWrite(std::move(probe)))) throw StoreError("the store is closing");
    if (const std::string why = failure.get(); !why.empty()) throw StoreError(why);
}

std::vector<RankingRow> SqliteStore::top(const Period& period, int limit) {
    auto reader = readers_.acquire();
    const bool day = period.kind == Period::Kind::Day;
    // Declared after reader, so it is destroyed first: the statement is reset before the
    // connection goes back to the pool.
    Use query(day ? reader->topOfDay : reader->topOfAllTime);
    if (day) {
        query->bind(1, period.day).bind(2, static_cast<std::int64_t>(limit));
    } else {
        query->bind(1, static_cast<std::int64_t>(limit));
    }
    std::vector<RankingRow> rows;
    while (query->step()) rows.push_back(readRow(*query));
    assignRanks(rows);
    return rows;
}

std::optional<RankingRow> SqliteStore::own(const Period& period, const std::string& userId) {
    auto reader = readers_.acquire();
    const bool day = period.kind == Period::Kind::Day;
    Use query(day ? reader->ownOfDay : reader->ownOfAllTime);
    if (day) {
        query->bind(1, period.day).bind(2, userId);
    } else {
        query->bind(1, userId);
    }
    if (!query->step()) return std::nullopt;
    RankingRow row = readRow(*query);
    // The query computes the rank in column 6, as a single row cannot show how many players are
    // ahead.
    row.rank = query->integer(6);
    return row;
}

void SqliteStore::ping() {
    auto reader = readers_.acquire();
    Use query(reader->ping);
    // Reads a real table, so the file itself has to answer; an error throws from step.
    query->step();
}

}  // namespace bpserver
