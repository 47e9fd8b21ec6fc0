#pragma once
// The shared store for several server processes: PostgreSQL. Writer threads, each
// with a connection of its own, store the records that arrive together in one
// transaction; rankings are read on a pool of other connections.
#include <chrono>
#include <memory>
#include <mutex>
#include <span>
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
    void close() override;

    struct Session;

private:
    template <typename Work>
    auto withSession(Work work);
    void writeLoop();
    // Sums up the band changes of the days around the batch's, when no other writer of this process is at it.
    void foldBands(Session& session, std::span<const PendingInsert> batch);

    std::string uri_;
    Pool<Session> sessions_;
    BatchQueue<PendingInsert> queue_;
    std::vector<std::thread> writers_;
    std::mutex foldMutex_;
    std::chrono::steady_clock::time_point lastFold_;
};

}  // namespace bpserver
