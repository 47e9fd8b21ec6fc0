#pragma once
// Shows how far a group of assets has come ("audio 12 of 93") on one line of
// the terminal; prints nothing when standard error is not a terminal.
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace content {

class Progress {
public:
    Progress(std::string group, std::size_t total)
        : group_(std::move(group)), total_(total), shown_(isatty(STDERR_FILENO)) {
        show(0);
    }
    ~Progress() {
        if (shown_) std::fputc('\n', stderr);
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // One more asset of the group is written; safe from any thread.
    void step() { show(++done_); }

private:
    void show(std::size_t done) {
        if (!shown_) return;
        std::lock_guard lock(print_);
        std::fprintf(stderr, "\rbeatpurse-content: %s %zu of %zu", group_.c_str(), done, total_);
        std::fflush(stderr);
    }

    std::string group_;
    std::size_t total_;
    bool shown_;
    std::atomic<std::size_t> done_{0};
    std::mutex print_;
};

}  // namespace content
