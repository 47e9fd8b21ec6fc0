#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bp {

// A persistent map from keys to 64-bit integers, floats and strings, kept in
// one SQLite file. Every write is durable when the call returns, or when the
// transaction it belongs to commits. Errors reported by SQLite are thrown as
// std::runtime_error (WriteFailed for a write). Use from one thread at a time.
//
// Reads of a key holding another type:
// - int read of a float: truncated toward zero, saturated to the 64-bit range; NaN gives the default.
// - float read of an int: the nearest float.
// - string read of an int or a float: its text, as in entries().
// - int or float read of a string: the default.
class SettingsStore {
public:
    // SQLite finds the file damaged, or no database at all.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // A write did not reach the disk (full, read-only, too large, input/output
    // error); the transaction it belongs to is rolled back.
    struct WriteFailed : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    enum class Type { Int, Float, String };
    struct Entry {
        std::string key;
        Type type;
        std::string value;  // ints in decimal, floats in the shortest text that reads back the same
    };

    // Creates the file and its folders; throws std::runtime_error, naming the
    // file, if it cannot open.
    explicit SettingsStore(const std::filesystem::path& file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    std::int64_t getInt(std::string_view key, std::int64_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    bool hasKey(std::string_view key) const;

    // A write replaces the key's value and its type.
    void setInt(std::string_view key, std::int64_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);  // nothing when absent

    // Every write made while one is alive belongs to it: all of them are kept
    // when it commits, none when it ends without a commit (a throw, a kill).
    // One made while another is alive joins it; only the outermost commits.
    class Transaction {
    public:
        explicit Transaction(SettingsStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void commit();

    private:
        SettingsStore& store_;
        bool outermost_;
        bool done_ = false;
    };

    bool inTransaction() const;

    // A warning about a stored value, logged once for this store however often
    // the value is read (some are read on every frame).
    void warnOnce(const std::string& text) const;

    std::vector<Entry> entries() const;  // sorted by the bytes of the key
    static const char* typeName(Type);   // "int", "float", "string"

    // Folds the write-ahead log into the file and empties the log, so the
    // file alone holds every write, as when the app may be stopped at any
    // moment in the background.
    void checkpoint();

    // Messages waiting to be sent, in a table of their own beside the keys:
    // each stays until it is removed.
    struct Outgoing {
        std::int64_t id;  // grows with every message added
        std::string body;
    };
    std::int64_t addOutgoing(std::string_view body);
    std::vector<Outgoing> outgoing() const;  // oldest first
    void removeOutgoing(std::int64_t id);
    // Messages the receiver refused, kept with its reply instead of being
    // deleted, so they can be sent again once the fault is mended.
    struct SetAside {
        std::int64_t id;
        std::string body;
        std::string reply;
    };
    // Moves a waiting message aside with the reply, in one transaction.
    void setAsideOutgoing(std::int64_t id, std::string_view reply);
    std::vector<SetAside> setAside() const;  // oldest first
    // Puts every message set aside back at the end of the waiting ones; how many.
    std::size_t resendSetAside();

    // Reads the whole file; throws Damaged when SQLite finds it damaged.
    void verify() const;
    // Writes a consistent copy of the file to `copy`, replacing it whole.
    void backupTo(const std::filesystem::path& copy) const;

    // For crash tests: with BEATPURSE_KILL_AFTER_WRITE=N in the environment the
    // process kills itself (SIGKILL) right after the store's N-th write step
    // (a key or message written or removed, a transaction begun or committed).
    static constexpr const char* KillAfterWriteVariable = "BEATPURSE_KILL_AFTER_WRITE";

private:
    void open(const std::filesystem::path& file);
    struct Database;
    std::unique_ptr<Database> db_;
};

}  // namespace bp
