#pragma once
// The embedded store: one SQLite file in WAL mode. One writer thread commits
// the records that arrive together in one transaction (each record keeps its
// own savepoint), and answers each request only after that commit; rankings
// are read on a pool of reader connections meanwhile. Health rows are written
// by the same thread, so that they never wait for its lock.
#include <future>
#include <memory>
#include <thread>
#include <variant>

#include "store/BatchQueue.h"
#include "store/PendingInsert.h"
#include "store/Pool.h"
#include "store/Store.h"

namespace bpserver {

class SqliteStore final : public Store {
public:
    SqliteStore(const std::string& path, const StoreOptions& options);
    ~SqliteStore() override;

    void insert(StoredRecord record, RecordLimit limit, InsertDone done) override;
    std::vector<RankingRow> top(const Period& period, int limit) override;
    std::optional<RankingRow> own(const Period& period, const std::string& userId) override;
    void ping() override;
    void probeWrite(Micros now) override;
    void close() override;

    // A health row to write with the next batch; gives the failure, empty when it was written.
    struct PendingProbe {
        Micros at = 0;
        std::promise<std::string> failure;
    };
    using PendingWrite = std::variant<PendingInsert, PendingProbe>;

    struct Writer;
    struct Reader;

private:
    void writeLoop();

    std::unique_ptr<Writer> writer_;
    Pool<Reader> readers_;
    BatchQueue<PendingWrite> queue_;
    std::thread writerThread_;
};

}  // namespace bpserver
