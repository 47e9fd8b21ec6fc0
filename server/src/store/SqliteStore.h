#pragma once
// The embedded store: one SQLite file in WAL mode. One writer thread commits
// the records that arrive together in one transaction (each record keeps its
// own savepoint), and answers each request only after that commit; rankings
// are read on a pool of reader connections meanwhile.
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "store/Pool.h"
#include "store/Store.h"

namespace bpserver {

class SqliteStore final : public Store {
public:
    SqliteStore(const std::string& path, const StoreOptions& options);
    ~SqliteStore() override;

    InsertResult insert(const StoredRecord& record, const RecordLimit& limit) override;
    std::vector<RankingRow> top(const Period& period, int limit) override;
    std::optional<RankingRow> own(const Period& period, const std::string& userId) override;
    void ping() override;
    void close() override;

    struct Writer;
    struct Reader;
    struct Pending {
        const StoredRecord* record;
        RecordLimit limit;
        std::promise<InsertResult> done;
    };

private:
    void writeLoop();

    std::unique_ptr<Writer> writer_;
    Pool<Reader> readers_;
    std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::deque<Pending*> queue_;
    bool closing_ = false;
    std::thread writerThread_;
};

}  // namespace bpserver
