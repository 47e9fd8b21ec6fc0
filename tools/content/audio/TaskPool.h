/*
 * Hands out jobs through a shared counter, so a thread that finishes early takes the next one. A
 * failing job does not stop the others; the call returns or throws only after all threads have
 * ended.
 */
#pragma once
// Runs independent jobs on a few threads; the first failure is rethrown.
#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "common/Progress.h"

namespace content {

inline void runInParallel(const std::vector<std::function<void()>>& jobs, Progress& progress) {
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto worker = [&] {
        for (std::size_t i; (i = next++) < jobs.size();) {
            try {
                jobs[i]();
                progress.step();
            } catch (...) {
                std::lock_guard lock(failureLock);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    // The reported thread count may be 0 when unknown; the clamp then gives two.
    unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
    // Joining first means failure can be read below without the lock.
    for (auto& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace content
