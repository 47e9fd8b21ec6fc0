#pragma once
// A record waiting for a store's writer, and whom to tell when it is written.
#include "store/Store.h"

namespace bpserver {

struct PendingInsert {
    StoredRecord record;
    RecordLimit limit;
    InsertDone done;
};

inline InsertResult failedInsert(const std::string& why) { return {InsertResult::Outcome::Failed, 0, why}; }

}  // namespace bpserver
