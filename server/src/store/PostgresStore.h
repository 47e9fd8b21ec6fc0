#pragma once
// The shared store for several server processes: PostgreSQL. Writer threads, each
// with a connection of its own, store the records that arrive together in one
// transaction; rankings are read on a pool of other connections; a folder thread
// sums up the rows of band changes the writers add, a bounded batch at a time.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "store/BatchQueue.h"
#include "store/PendingInsert.h"
#include "store/Pool.h"
#include "store/Store.h"

namespace bpserver {

class PostgresStore final : public Store {
public:
    PostgresStore(const std::string& uri, const StoreOptions& options);
    ~PostgresStore() override;

    void insert(StoredRecord record, RecordLimit limit, InsertDone done) override;
    std::vector<RankingRow> top(const Period& period, int limit) override;
    std::optional<RankingRow> own(const Period& period, const std::string& userId) override;
    void ping() override;
    void probeWrite(Micros now) override;
    std::string behind() const override;
    void close() override;

    struct Session;

private:
    template <typename Work>
    auto withSession(Work work);
    void writeLoop();
    // Folds the rows of band changes every few milliseconds, and at once again while they are many.
    void foldLoop();
    // One bounded fold of the daily and of the all-time bands; the most rows of changes either took.
    std::int64_t foldOnce(Session& session);
    // While folds take full batches, counts now and then the rows still waiting and warns when they grow.
    void watchBacklog(Session& session, bool full);

    std::string uri_;
    StoreOptions::Report warn_;
    StoreOptions::Report notice_;
    Pool<Session> sessions_;
    BatchQueue<PendingInsert> queue_;
    std::vector<std::thread> writers_;
    std::thread folder_;
    std::mutex foldMutex_;
    std::condition_variable foldWake_;
    bool closing_ = false;
    std::atomic<std::int64_t> backlog_{0};  // rows of changes waiting at the last count while behind, else 0
    std::chrono::steady_clock::time_point lastCount_;
};

}  // namespace bpserver
