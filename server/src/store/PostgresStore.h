#pragma once
// The shared store for several server processes: PostgreSQL through a pool of
// connections, one transaction per record.
#include <memory>

#include "store/Pool.h"
#include "store/Store.h"

namespace bpserver {

class PostgresStore final : public Store {
public:
    PostgresStore(const std::string& uri, const StoreOptions& options);
    ~PostgresStore() override;

    InsertResult insert(const StoredRecord& record, const RecordLimit& limit) override;
    std::vector<RankingRow> top(const Period& period, int limit) override;
    std::optional<RankingRow> own(const Period& period, const std::string& userId) override;
    void ping() override;
    void close() override;

    struct Session;

private:
    template <typename Work>
    auto withSession(Work work);

    std::string uri_;
    Pool<Session> sessions_;
};

}  // namespace bpserver
