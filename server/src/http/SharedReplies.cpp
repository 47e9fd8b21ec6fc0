/*
 * Keeps finished replies by key, each stamped with the write generation and the time it was made;
 * a write only raises the counter, and stale entries are skipped by find() and erased by the next
 * keep().
 */
#include "http/SharedReplies.h"

namespace bpserver {

SharedReplies::Body SharedReplies::find(const std::string& key, Micros now) {
    const std::uint64_t current = generation_;
    std::lock_guard lock(mutex_);
    const auto entry = entries_.find(key);
    if (entry == entries_.end() || entry->second.generation != current || now - entry->second.madeAt >= maxAge_) {
        return nullptr;
    }
    return entry->second.body;
}

void SharedReplies::keep(const std::string& key, std::uint64_t generation, Micros madeAt, Body body) {
    std::lock_guard lock(mutex_);
    // Replies of earlier generations can never be handed out again.
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.generation < generation_; });
    if (generation != generation_) return;
    auto& entry = entries_[key];
    // Of two requests that made the same list at once, the later-dated one stays.
    if (entry.body && entry.madeAt > madeAt) return;
    entry = {generation, madeAt, std::move(body)};
}

}  // namespace bpserver
