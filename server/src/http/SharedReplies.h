#pragma once
// Replies that are the same for every client, such as a period's ranking: made once, then handed
// to every request until a write may have changed them. A write in this process ends them at once;
// a write of another process on the same database within `maxAge`.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "core/Clock.h"

namespace bpserver {

class SharedReplies {
public:
    using Body = std::shared_ptr<const std::string>;

    explicit SharedReplies(Micros maxAge) : maxAge_(maxAge) {}

    // Taken before the database is read for a reply, and given to keep() with it.
    std::uint64_t generation() const { return generation_; }
    // The reply kept under `key`, when nothing was written since it was read and it is young enough.
    Body find(const std::string& key, Micros now);
    void keep(const std::string& key, std::uint64_t generation, Micros madeAt, Body body);
    // A write is done: every reply kept may be out of date.
    void changed() { ++generation_; }

private:
    struct Entry {
        std::uint64_t generation;
        Micros madeAt;
        Body body;
    };

    const Micros maxAge_;
    std::atomic<std::uint64_t> generation_{0};
    std::mutex mutex_;
    std::map<std::string, Entry> entries_;
};

}  // namespace bpserver
