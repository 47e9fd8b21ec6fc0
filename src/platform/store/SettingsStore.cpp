/*
 * Keeps typed settings, a queue of outgoing messages and the messages set aside from it in one
 * SQLite file. Opening creates the folders and tables and prepares the statements that later calls
 * share, so each call holds a StatementUse that resets its statement at the end, even when it
 * throws. Writes run through Database::stepWrite and single values are read through
 * Database::read; SQLite errors become exceptions sorted into damage, failed writes and the rest.
 * Transaction groups several writes, and only the outermost one begins and commits in SQLite.
 */
#include "platform/store/SettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>
#include <variant>

#include "platform/core/Log.h"

namespace bp {
namespace {

struct CloseDatabase {
    // Unlike sqlite3_close, this form does not refuse when a statement is still open; the
    // connection then goes away with its last statement.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// SQLite keeps each value's own type when the column declares none: INTEGER
// for ints, REAL for floats, TEXT for strings. A NaN float is stored as NULL.
using Stored = std::variant<std::int64_t, float, std::string>;

[[noreturn]] void fail(sqlite3* db, const std::string& what) {
    // The message is taken first, because a later call on the connection may replace it.
    const std::string message = "settings store: " + what + ": " + sqlite3_errmsg(db);
    // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff is 11, SQLITE_CORRUPT. Every variety of damage is thus thrown as Damaged, which
    // openWithBackup catches to restore a copy.
    const int code = sqlite3_errcode(db) & 0xff;
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) throw SettingsStore::Damaged(message);
    throw std::runtime_error(message);
}

// A write that did not reach the file: what the player can do about it comes first.
[[noreturn]] void failWrite(sqlite3* db, const std::string& what) {
    const int code = sqlite3_errcode(db) & 0xff;
    // Damage found while writing is still reported as damage, not as a failed write, so the caller
    // can tell the two apart.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) fail(db, what);
    std::string cause = sqlite3_errmsg(db);
    // Known causes replace SQLite's wording, the others keep it. Failed writes share their primary
    // code with other I/O errors, so that test needs the full extended code.
    if (code == SQLITE_FULL) cause = "the disk is full";
    else if (code == SQLITE_READONLY) cause = "the file or its folder is read-only";
    else if (sqlite3_extended_errcode(db) == SQLITE_IOERR_WRITE)
        cause = "the disk refused the write (it is full, or the file has reached the size limit of this process)";
    throw SettingsStore::WriteFailed("settings store: " + what + ": " + cause);
}

// The same error with the file it is about.
std::string naming(const std::filesystem::path& file, const std::exception& error) {
    constexpr std::string_view prefix = "settings store: ";
    std::string_view what = error.what();
    // Avoids saying the prefix twice: "settings store: read: ..." becomes "settings store FILE:
    // read: ...".
    if (what.starts_with(prefix)) what.remove_prefix(prefix.size());
    return "settings store " + file.string() + ": " + std::string(what);
}

// For calls that answer SQLITE_OK. Results of sqlite3_step do not belong here, since it reports
// success as SQLITE_ROW or SQLITE_DONE.
void check(sqlite3* db, int result, const char* what) {
    if (result != SQLITE_OK) fail(db, what);
}

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // The flag tells SQLite that the statement will be kept for a long time. The SQL itself serves
    // as the description if preparing fails.
    check(db, sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr), sql);
    return Statement(statement);
}

// Puts a cached statement back in its initial state when the call using it ends.
class StatementUse {
public:
    // Create it before binding, so that a throw from a bind or a step also resets the statement. A
    // read left unreset after a row would keep its read transaction open.
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        // sqlite3_reset repeats the last step's result, which the caller has checked.
        sqlite3_reset(statement_);
        // Bound text is not copied, so a binding left in place would point at memory the caller
        // may have freed.
        sqlite3_clear_bindings(statement_);
    }
    // A copy would reset the statement a second time, perhaps in the middle of another use.
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind SQL NULL; an empty string must stay a string.
    const char* data = text.data() != nullptr ? text.data() : "";
    // SQLITE_STATIC makes SQLite use the caller's bytes without copying them. They must stay alive
    // until the StatementUse around the call clears the binding.
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string columnText(sqlite3* db, sqlite3_stmt* statement, int column) {
    // The text is asked for before its length below, because fetching it may convert the value and
    // change the byte count.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) {
        // A null pointer means either SQL NULL or a failed allocation; only the error code tells
        // them apart. SQL NULL becomes an empty string.
        if (sqlite3_errcode(db) == SQLITE_NOMEM) fail(db, "read text");
        return {};
    }
    // Built from the byte count, so text with a zero byte inside keeps its full length.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// Switches on the type stored in this row, as the column has none of its own. NULL comes back as
// NaN and so counts as a float; a blob falls to the default and is read as text.
Stored columnValue(sqlite3* db, sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
        // SQLite holds a double, but setFloat widened a float to get it, so narrowing gives the
        // same float back.
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
        default: return columnText(db, statement, column);
    }
}

std::string floatText(float value) {
    char buffer[32];
    // Writes the shortest text that reads back as the same float: 0.1f gives "0.1", not the longer
    // digits of its double.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string text(const Stored& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return floatText(*f);
    return std::get<std::string>(value);
}

std::int64_t truncated(float value, std::int64_t defaultValue) {
    // 2^63 is exact as a float while the int64 maximum, 2^63 - 1, is not, hence the >= test. A
    // cast from outside the range is undefined, so such values are clamped: 2.9 gives 2, -2.9
    // gives -2 and 1e19 gives the int64 maximum.
    constexpr float limit = 9223372036854775808.0f;  // 2^63
    if (std::isnan(value)) return defaultValue;
    if (value >= limit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

// Why the store cannot write in its folder, or nothing when it can.
std::string unwritable(const std::filesystem::path& file) {
    // A bare file name has an empty parent, which stands for the current folder. The folder
    // matters as well as the file, because SQLite creates its log files there.
    const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    for (const auto& path : {file, folder}) {
        // A path that does not exist yet cannot be what is read-only, so it is passed over.
        if (access(path.c_str(), F_OK) != 0) continue;
        if (access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
            return (path == file ? "the file " : "the folder ") + path.string() + " is read-only";
    }
    return {};
}

long killAfterFromEnvironment() {
    const char* text = std::getenv(SettingsStore::KillAfterWriteVariable);
    long value = 0;
    // Returns 0, which turns the kill off, when the variable is unset or does not start with a
    // number.
    if (text == nullptr || std::from_chars(text, text + std::strlen(text), value).ec != std::errc()) return 0;
    return value;
}

// The folders that do not exist yet on the way to the given one, outermost first.
std::vector<std::filesystem::path> missingFolders(std::filesystem::path folder) {
    std::vector<std::filesystem::path> missing;
    // Climbs until a folder exists and puts each find in front: for a/b/c with only a present, the
    // result is a/b, then a/b/c.
    for (; !folder.empty() && !std::filesystem::exists(folder); folder = folder.parent_path()) {
        missing.insert(missing.begin(), folder);
    }
    return missing;
}

void syncFolder(const std::filesystem::path& folder) {
    // fsync needs a descriptor, and a folder can only be opened for reading. An empty path means
    // the current folder.
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || fsync(fd) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        if (fd >= 0) close(fd);
        throw std::system_error(error, std::generic_category(), "settings store: sync " + folder.string());
    }
    close(fd);
}

SettingsStore::Type typeOf(const Stored& value) {
    if (std::holds_alternative<std::int64_t>(value)) return SettingsStore::Type::Int;
    if (std::holds_alternative<float>(value)) return SettingsStore::Type::Float;
    return SettingsStore::Type::String;
}

}  // namespace

struct SettingsStore::Database {
    // Declared before the statements so that it is destroyed after them: they are finalized first,
    // then the connection closes.
    DatabaseHandle handle;
    Statement select;
    Statement upsert;
    Statement all;
    Statement addOutgoing;
    Statement listOutgoing;
    Statement removeOutgoing;
    Statement setAsideOutgoing;
    Statement listSetAside;
    Statement resendSetAside;
    Statement clearSetAside;
    Statement removeKey;
    Statement begin;
    Statement commit;
    // Number of Transaction objects alive on this store; 0 means that each write commits by
    // itself.
    int transactionDepth = 0;
    // Counted only while killAfter is above 0. Steps that begin or commit a transaction count too:
    // with killAfter 3, a lone transaction around one write dies right after its commit step.
    long writeSteps = 0;
    long killAfter = killAfterFromEnvironment();

    // Mutable because the const getters log through it. The transparent comparison lets a
    // string_view be looked up without building a string.
    mutable std::set<std::string, std::less<>> misreadKeys;  // each logged once
    mutable std::set<std::string> warned;

    sqlite3* db() const { return handle.get(); }

    void logMisread(std::string_view key, const Stored& value, const std::string& defaultText) const {
        if (misreadKeys.contains(key)) return;
        misreadKeys.emplace(key);
        // Text is shown in quotes and a number with its type, as in: the text "loud", or: the
        // float nan.
        std::string held = "the text \"" + text(value) + "\"";
        if (!std::holds_alternative<std::string>(value))
            held = std::string("the ") + typeName(typeOf(value)) + " " + text(value);
        Log::warning("settings store: \"" + std::string(key) + "\" holds " + held + ", not a number; read as " +
                     defaultText);
    }

    std::optional<Stored> read(std::string_view key) const {
        StatementUse use(select.get());
        check(db(), bindText(select.get(), 1, key), "bind key");
        const int result = sqlite3_step(select.get());
        // No row means that the key is absent. A row holding NULL is not absent: it yields a NaN
        // float, so hasKey says true for it.
        if (result == SQLITE_DONE) return std::nullopt;
        if (result != SQLITE_ROW) fail(db(), "read");
        return columnValue(db(), select.get(), 0);
    }

    // Runs a prepared write to its end; counts the step for the crash tests.
    void stepWrite(sqlite3_stmt* statement, const std::string& what) {
        const int result = sqlite3_step(statement);
        // Comes after the step, so the file is left as that step made it. SIGKILL cannot be
        // caught, so no destructor gets to roll back or close anything.
        if (killAfter > 0 && ++writeSteps == killAfter) raise(SIGKILL);
        // A write statement returns no rows, so anything but SQLITE_DONE is a failure.
        if (result != SQLITE_DONE) failWrite(db(), what);
    }

    // Inserts the key or replaces its value. bindValue receives the statement and the parameter
    // index and returns SQLite's result code, which lets one statement serve ints, floats and
    // strings.
    template <typename BindValue>
    void write(std::string_view key, BindValue bindValue) {
        StatementUse use(upsert.get());
        check(db(), bindText(upsert.get(), 1, key), "bind key");
        check(db(), bindValue(upsert.get(), 2), "bind value");
        stepWrite(upsert.get(), "write \"" + std::string(key) + "\"");
    }
};

SettingsStore::SettingsStore(const std::filesystem::path& file) : db_(std::make_unique<Database>()) {
    try {
        open(file);
    } catch (const Damaged& error) {
        // Thrown again as Damaged, now with the file's name, so that openWithBackup still
        // recognises it and restores a copy.
        throw Damaged(naming(file, error));
    } catch (const std::runtime_error& error) {
        // A read-only file or folder explains the failure better than SQLite's message, so it is
        // looked for first.
        if (const std::string why = unwritable(file); !why.empty())
            throw std::runtime_error("settings store " + file.string() + ": cannot be written: " + why);
        throw std::runtime_error(naming(file, error));
    }
}

void SettingsStore::open(const std::filesystem::path& file) {
    const auto folder = file.parent_path();
    // Must be taken before create_directories, after which none would be missing; the list is
    // needed at the end for syncing.
    const auto made = missingFolders(folder);
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("settings store: cannot create its folder: " + error.message());

    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands back a connection even when opening fails, except when it cannot allocate one.
    if (raw == nullptr) throw std::runtime_error("settings store: out of memory");
    // Owned before the result is checked: the error message is read from this connection, and a
    // throw must still close it.
    db_->handle.reset(raw);
    check(raw, opened, "cannot open");
    check(raw, sqlite3_extended_result_codes(raw, 1), "extended result codes");
    // Waits up to 5000 ms for a lock held by another connection before giving up with SQLITE_BUSY.
    check(raw, sqlite3_busy_timeout(raw, 5000), "busy timeout");

    // Each write is its own transaction; in WAL mode with synchronous=FULL its
    // commit is synced to disk before the write returns.
    {
        Statement journal = prepare(raw, "PRAGMA journal_mode=WAL");
        if (sqlite3_step(journal.get()) != SQLITE_ROW) fail(raw, "journal mode");
        if (columnText(raw, journal.get(), 0) != "wal") {
            throw std::runtime_error("settings store: cannot use write-ahead logging");
        }
    }
    check(raw, sqlite3_exec(raw, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr), "synchronous");
    check(raw,
          sqlite3_exec(raw, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                       nullptr, nullptr, nullptr),
          "create table");
    // AUTOINCREMENT never hands out an id again, even after its row is deleted. set_aside takes
    // over these ids as its primary key, so a reused one could collide there.
    check(raw,
          sqlite3_exec(raw,
                       "CREATE TABLE IF NOT EXISTS outgoing(id INTEGER PRIMARY KEY AUTOINCREMENT, body TEXT NOT NULL)",
                       nullptr, nullptr, nullptr),
          "create outgoing table");
    check(raw,
          sqlite3_exec(
              raw,
              "CREATE TABLE IF NOT EXISTS set_aside(id INTEGER PRIMARY KEY, body TEXT NOT NULL, reply TEXT NOT NULL)",
              nullptr, nullptr, nullptr),
          "create set-aside table");

    // The statements can be prepared only once the tables exist, so this follows their creation.
    db_->select = prepare(raw, "SELECT value FROM settings WHERE key = ?1");
    db_->upsert = prepare(raw,
                          "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                          "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    db_->all = prepare(raw, "SELECT key, value FROM settings ORDER BY key");
    db_->addOutgoing = prepare(raw, "INSERT INTO outgoing(body) VALUES(?1)");
    db_->listOutgoing = prepare(raw, "SELECT id, body FROM outgoing ORDER BY id");
    db_->removeOutgoing = prepare(raw, "DELETE FROM outgoing WHERE id = ?1");
    // Copies the row inside SQLite under its old id and adds the reply. With an unknown id the
    // SELECT finds no row and none is inserted.
    db_->setAsideOutgoing =
        prepare(raw, "INSERT INTO set_aside(id, body, reply) SELECT id, body, ?2 FROM outgoing WHERE id = ?1");
    db_->listSetAside = prepare(raw, "SELECT id, body, reply FROM set_aside ORDER BY id");
    // Messages sent again get new ids, so they join the end of the queue in their old order.
    db_->resendSetAside = prepare(raw, "INSERT INTO outgoing(body) SELECT body FROM set_aside ORDER BY id");
    db_->clearSetAside = prepare(raw, "DELETE FROM set_aside");
    db_->removeKey = prepare(raw, "DELETE FROM settings WHERE key = ?1");
    // IMMEDIATE takes the write lock at the start, so another writer is met here and not halfway
    // through a group of writes.
    db_->begin = prepare(raw, "BEGIN IMMEDIATE");
    db_->commit = prepare(raw, "COMMIT");

    // SQLite syncs the contents of its files, not the folder entries that name them.
    if (!made.empty()) syncFolder(made.front().parent_path());
    // The entry of a new folder lives in its parent. When a/b and a/b/c were made, a is synced
    // above, then a/b and a/b/c, the last of which names the database files. If no folder was new,
    // only the one holding the file is synced.
    for (const auto& created : made) syncFolder(created);
    if (made.empty()) syncFolder(folder);
}

SettingsStore::~SettingsStore() = default;

std::int64_t SettingsStore::getInt(std::string_view key, std::int64_t defaultValue) const {
    const auto value = db_->read(key);
    if (!value) return defaultValue;
    if (const auto* i = std::get_if<std::int64_t>(&*value)) return *i;
    // A float is cut towards zero, so a stored 2.9 reads as 2. NaN goes on to the warning and the
    // default, as does text, even text such as "5": strings are not parsed as numbers.
    if (const float* f = std::get_if<float>(&*value); f && !std::isnan(*f)) return truncated(*f, defaultValue);
    db_->logMisread(key, *value, std::to_string(defaultValue));
    return defaultValue;
}

float SettingsStore::getFloat(std::string_view key, float defaultValue) const {
    const auto value = db_->read(key);
    if (!value) return defaultValue;
    // NaN is returned as it is, without a warning, so a NaN saved by setFloat comes back as NaN
    // and not as the default.
    if (const float* f = std::get_if<float>(&*value)) return *f;
    // Whole numbers beyond 2^24 may be rounded here: 16777217 reads as 16777216.
    if (const auto* i = std::get_if<std::int64_t>(&*value)) return static_cast<float>(*i);
    db_->logMisread(key, *value, floatText(defaultValue));
    return defaultValue;
}

std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
    const auto value = db_->read(key);
    // Any stored type will do: the int 5 reads as "5" and the float 0.5 as "0.5".
    return value ? text(*value) : std::string(defaultValue);
}

bool SettingsStore::hasKey(std::string_view key) const { return db_->read(key).has_value(); }

void SettingsStore::setInt(std::string_view key, std::int64_t value) {
    db_->write(key, [value](sqlite3_stmt* s, int index) { return sqlite3_bind_int64(s, index, value); });
}

void SettingsStore::setFloat(std::string_view key, float value) {
    db_->write(key, [value](sqlite3_stmt* s, int index) { return sqlite3_bind_double(s, index, value); });
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    db_->write(key, [value](sqlite3_stmt* s, int index) { return bindText(s, index, value); });
}

void SettingsStore::remove(std::string_view key) {
    sqlite3_stmt* statement = db_->removeKey.get();
    StatementUse use(statement);
    check(db_->db(), bindText(statement, 1, key), "bind key");
    // Removing a key that is not there deletes no rows and still succeeds.
    db_->stepWrite(statement, "remove \"" + std::string(key) + "\"");
}

bool SettingsStore::inTransaction() const { return db_->transactionDepth > 0; }

void SettingsStore::warnOnce(const std::string& text) const {
    // The insert reports true only the first time this text is seen, so a repeated warning is
    // logged once per store object.
    if (db_->warned.insert(text).second) Log::warning(text);
}

std::vector<SettingsStore::Entry> SettingsStore::entries() const {
    sqlite3* db = db_->db();
    sqlite3_stmt* all = db_->all.get();
    StatementUse use(all);
    std::vector<Entry> result;
    int step;
    while ((step = sqlite3_step(all)) == SQLITE_ROW) {
        const Stored value = columnValue(db, all, 1);
        result.push_back({columnText(db, all, 0), typeOf(value), text(value)});
    }
    // The loop also ends on an error; only SQLITE_DONE proves that the list is complete.
    if (step != SQLITE_DONE) fail(db, "list");
    return result;
}

void SettingsStore::verify() const {
    Statement quickCheck = prepare(db_->db(), "PRAGMA quick_check");
    if (sqlite3_step(quickCheck.get()) != SQLITE_ROW) fail(db_->db(), "check");
    // A sound file gives the single row "ok"; otherwise the first row describes a problem.
    const std::string verdict = columnText(db_->db(), quickCheck.get(), 0);
    if (verdict != "ok") throw Damaged("settings store: damaged: " + verdict);
    // Reads every setting and queued message and drops the results: a row that SQLite cannot read
    // makes these calls throw.
    entries();
    outgoing();
}

void SettingsStore::backupTo(const std::filesystem::path& copy) const {
    const std::filesystem::path partial = copy.string() + ".partial";
    // Clears what an interrupted earlier copy may have left, so that this one starts from a new
    // file.
    std::filesystem::remove(partial);
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(partial.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (raw == nullptr) throw std::runtime_error("settings store: out of memory");
    DatabaseHandle destination(raw);
    check(raw, opened, "cannot open the copy");
    sqlite3_backup* backup = sqlite3_backup_init(raw, "main", db_->db(), "main");
    // SQLite records a failed start on the destination connection, so the message is read from
    // there.
    if (backup == nullptr) fail(raw, "copy");
    // -1 copies all pages in a single step, with no gap in which another write could change the
    // source.
    const int stepped = sqlite3_backup_step(backup, -1);
    // Has to run after a failed step too, as it frees the backup object and lets go of both
    // databases.
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
        // The step's own code is preferred, because it names the first failure.
        std::string why = sqlite3_errstr(stepped != SQLITE_DONE ? stepped : finished);
        destination.reset();
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        throw WriteFailed("settings store: copy to " + copy.string() + ": " + why);
    }
    // The copy is closed before it gets its final name. The rename replaces an earlier copy in one
    // move, so a failure before it leaves that earlier copy whole.
    destination.reset();
    std::filesystem::rename(partial, copy);
}

std::int64_t SettingsStore::addOutgoing(std::string_view body) {
    sqlite3_stmt* add = db_->addOutgoing.get();
    StatementUse use(add);
    check(db_->db(), bindText(add, 1, body), "bind message");
    db_->stepWrite(add, "add message");
    // SQLite remembers this id per connection, so it must be read before another insert on this
    // one.
    return sqlite3_last_insert_rowid(db_->db());
}

// Lists by id, which is the order in which the messages were added.
std::vector<SettingsStore::Outgoing> SettingsStore::outgoing() const {
    sqlite3* db = db_->db();
    sqlite3_stmt* list = db_->listOutgoing.get();
    StatementUse use(list);
    std::vector<Outgoing> result;
    int step;
    while ((step = sqlite3_step(list)) == SQLITE_ROW)
        result.push_back({sqlite3_column_int64(list, 0), columnText(db, list, 1)});
    if (step != SQLITE_DONE) fail(db, "list messages");
    return result;
}

void SettingsStore::removeOutgoing(std::int64_t id) {
    sqlite3_stmt* remove = db_->removeOutgoing.get();
    StatementUse use(remove);
    check(db_->db(), sqlite3_bind_int64(remove, 1, id), "bind message id");
    db_->stepWrite(remove, "remove message");
}

void SettingsStore::setAsideOutgoing(std::int64_t id, std::string_view reply) {
    // The copy and the delete must take effect together: otherwise a stop in between would leave
    // the message in both tables. If either throws, the destructor rolls both back.
    Transaction moving(*this);
    {
        sqlite3_stmt* aside = db_->setAsideOutgoing.get();
        StatementUse use(aside);
        check(db_->db(), sqlite3_bind_int64(aside, 1, id), "bind message id");
        check(db_->db(), bindText(aside, 2, reply), "bind reply");
        db_->stepWrite(aside, "set a message aside");
    }
    removeOutgoing(id);
    moving.commit();
}

std::vector<SettingsStore::SetAside> SettingsStore::setAside() const {
    sqlite3* db = db_->db();
    sqlite3_stmt* list = db_->listSetAside.get();
    StatementUse use(list);
    std::vector<SetAside> result;
    int step;
    while ((step = sqlite3_step(list)) == SQLITE_ROW)
        result.push_back({sqlite3_column_int64(list, 0), columnText(db, list, 1), columnText(db, list, 2)});
    if (step != SQLITE_DONE) fail(db, "list messages set aside");
    return result;
}

std::size_t SettingsStore::resendSetAside() {
    const std::size_t count = setAside().size();
    // Returns before a transaction starts, so an empty list takes no write lock.
    if (count == 0) return 0;
    Transaction moving(*this);
    // The order matters: clearing first would leave no rows to copy back. The replies are not
    // carried over.
    for (Statement* step : {&db_->resendSetAside, &db_->clearSetAside}) {
        StatementUse use(step->get());
        db_->stepWrite(step->get(), "send messages set aside again");
    }
    moving.commit();
    return count;
}

// Begins a transaction in SQLite only when no other is alive on the store; an inner one joins it,
// since SQLite does not nest BEGIN.
SettingsStore::Transaction::Transaction(SettingsStore& store)
    : store_(store), outermost_(store.db_->transactionDepth == 0) {
    if (outermost_) {
        StatementUse use(store_.db_->begin.get());
        store_.db_->stepWrite(store_.db_->begin.get(), "begin");
    }
    // Raised only after BEGIN has succeeded. If it throws, the destructor does not run, and the
    // depth is still right.
    ++store_.db_->transactionDepth;
}

void SettingsStore::Transaction::commit() {
    // For an inner transaction this only sets the flag; its writes become durable when the
    // outermost one commits.
    if (outermost_) {
        StatementUse use(store_.db_->commit.get());
        store_.db_->stepWrite(store_.db_->commit.get(), "commit");
    }
    // Not reached when COMMIT throws, so the destructor still rolls back.
    done_ = true;
}

SettingsStore::Transaction::~Transaction() {
    // Lowered whether or not commit was called. Only the outermost object goes on to roll back,
    // and it ignores the result, as a destructor should not throw.
    --store_.db_->transactionDepth;
    sqlite3* db = store_.db_->db();
    // SQLite may have rolled back already after a failed write.
    if (outermost_ && !done_ && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SettingsStore::checkpoint() {
    // TRUNCATE moves the contents of the log into the database file and then cuts the log to zero
    // bytes.
    const int result = sqlite3_wal_checkpoint_v2(db_->db(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // Busy: a reader holds the log; everything written is durable in it all the same.
    if (result != SQLITE_OK && (result & 0xff) != SQLITE_BUSY) fail(db_->db(), "checkpoint");
}

const char* SettingsStore::typeName(Type type) {
    switch (type) {
        case Type::Int: return "int";
        case Type::Float: return "float";
        case Type::String: return "string";
    }
    return "unknown";
}

}  // namespace bp
