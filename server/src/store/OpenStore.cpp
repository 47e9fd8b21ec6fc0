/*
 * Chooses the store by the prefix of the database text: what follows sqlite: is a file path, a
 * PostgreSQL URL is passed on whole, and the rest is refused with a StoreError.
 */
#include "store/PostgresStore.h"
#include "store/SqliteStore.h"

namespace bpserver {

std::unique_ptr<Store> openStore(const std::string& spec, const StoreOptions& options) {
    if (spec.starts_with("sqlite:")) {
        const std::string path = spec.substr(7);
        if (path.empty()) throw StoreError("--db sqlite:PATH needs a file path");
        return std::make_unique<SqliteStore>(path, options);
    }
    if (spec.starts_with("postgresql://") || spec.starts_with("postgres://")) {
        return std::make_unique<PostgresStore>(spec, options);
    }
    throw StoreError("unknown database \"" + spec + "\" (expected sqlite:PATH or postgresql://...)");
}

}  // namespace bpserver
