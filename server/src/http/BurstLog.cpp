/*
 * Holds mutex_ while counting and writing, so a burst reported by several threads still gives one
 * line per interval.
 */
#include "http/BurstLog.h"

namespace bpserver {

void BurstLog::failed(Micros now, const std::string& reason) {
    std::lock_guard lock(mutex_);
    if (!failing_ || now - lastLine_ >= interval_) {
        const bool first = !failing_;
        failing_ = true;
        lastLine_ = now;
        log_.error(what_ +
                   (first || unlogged_ == 0 ? "" : " (" + std::to_string(unlogged_) + " more since the last line)") +
                   ": " + reason);
        unlogged_ = 0;
        return;
    }
    ++unlogged_;
    latestReason_ = reason;
}

void BurstLog::recovered() {
    // Looked at without the lock so that a caller whose work succeeds pays little; looked at again
    // under it because another thread may have ended the burst meanwhile.
    if (!failing_) return;
    std::lock_guard lock(mutex_);
    if (!failing_) return;
    if (unlogged_ > 0) {
        log_.error(what_ + ": " + std::to_string(unlogged_) + " more failures, the latest: " + latestReason_);
    }
    log_.info(what_ + ": works again");
    failing_ = false;
    unlogged_ = 0;
}

}  // namespace bpserver
