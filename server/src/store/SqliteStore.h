#pragma once
// The embedded store: one SQLite file in WAL mode. One writer thread commits
// the records that arrive together in one transaction; a second thread flushes
// the log to disk and only then answers them, while the writer already commits
// the next ones. Rankings are read on a pool of reader connections meanwhile.
// Health rows are written by the same threads, so that they never wait for the
// writer's lock.
#include <functional>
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
    // Runs before each flush of the log, on the thread that answers after it: tests hold the answers
    // back with it, or make the flush fail by throwing StoreError.
    using BeforeLogSync = std::function<void()>;

    SqliteStore(const std::string& path, const StoreOptions& options, BeforeLogSync beforeLogSync = {});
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

    // A batch whose transaction has ended, waiting for the log to reach the disk.
    struct Committed {
        std::vector<PendingWrite> batch;
        std::vector<InsertResult> results;
    };

    struct Writer;
    struct Reader;
    class LogFile;

private:
    void writeLoop();
    void syncLoop();

    std::unique_ptr<Writer> writer_;
    std::unique_ptr<LogFile> log_;
    BeforeLogSync beforeLogSync_;
    Pool<Reader> readers_;
    BatchQueue<PendingWrite> queue_;
    BatchQueue<Committed> committed_;
    std::thread writerThread_;
    std::thread syncThread_;
};

}  // namespace bpserver
