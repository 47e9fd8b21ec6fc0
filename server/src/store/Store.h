#pragma once
// Where records and the per-period totals live. A record and the totals it
// changes are written in one transaction; a ranking is one indexed read.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/PlayRecord.h"
#include "core/Ranking.h"

namespace bpserver {

struct StoredRecord {
    PlayRecord record;
    std::int64_t earnings = 0;
    Micros receivedAt = 0;
    std::int64_t day = 0;  // local calendar day of receivedAt
    bool ranked = true;    // adds to the player's totals
};

// At most `count` records of one user within `window`; a count of 0 is no limit.
struct RecordLimit {
    std::int64_t count = 0;
    Micros window = 0;
};

struct InsertResult {
    enum class Outcome {
        Stored,
        AlreadyStored,  // the same user's play with the same play count: a resent copy, stored once
        Limited,
        Failed,  // the storage failed or is unreachable; the record may be sent again later
    };
    Outcome outcome = Outcome::Stored;
    Micros retryAfter = 0;  // when limited: until the user may post again
    std::string failure;    // when failed: why
};

// Called once per record, on a thread of the store, after the record is durable (or refused).
using InsertDone = std::function<void(const InsertResult&)>;

// The storage failed or is unreachable; the request may be repeated later.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Store {
public:
    virtual ~Store() = default;

    // A record is known by its user id and play count; a copy of a stored one stores nothing.
    // The per-user limit is checked in the same transaction, so both hold across server processes.
    virtual void insert(StoredRecord record, RecordLimit limit, InsertDone done) = 0;
    // The best `limit` players of the period, in rank order, ranked.
    virtual std::vector<RankingRow> top(const Period& period, int limit) = 0;
    // The player's row of the period, ranked among all players of the period.
    virtual std::optional<RankingRow> own(const Period& period, const std::string& userId) = 0;
    // Throws StoreError when the storage cannot answer.
    virtual void ping() = 0;
    // Writes a small health row durably, as a record would be; throws StoreError when it cannot.
    virtual void probeWrite(Micros now) = 0;
    // What upkeep of the store is behind, for the health check; empty when nothing is.
    virtual std::string behind() const { return {}; }
    // Finishes the writes already accepted; later inserts fail.
    virtual void close() = 0;

    // The zone whose calendar days are the periods: a database keeps the one it was made with.
    const std::string& timeZone() const { return timeZone_; }

protected:
    std::string timeZone_;
};

struct StoreOptions {
    using Report = std::function<void(const std::string&)>;
    std::string timeZone;      // for a new database; an existing one keeps its own
    bool requireZone = false;  // refuse an existing database made for another zone
    int connections = 8;
    Report warn = [](const std::string&) {};    // upkeep that is slow or behind
    Report notice = [](const std::string&) {};  // upkeep that is well again
};

// "sqlite:PATH" or "postgresql://..." (also "postgres://..."). Throws StoreError.
std::unique_ptr<Store> openStore(const std::string& spec, const StoreOptions& options);

}  // namespace bpserver
