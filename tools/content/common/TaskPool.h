#pragma once
// Runs independent jobs on a given number of threads; the first failure is
// rethrown. What a job writes must not depend on which thread runs it or
// when, so the files are the same for any thread count.
#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "common/Progress.h"

namespace content {

inline void runInParallel(const std::vector<std::function<void()>>& jobs, Progress& progress, unsigned threadCount) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto worker = [&] {
        for (std::size_t i; !failed && (i = next++) < jobs.size();) {
            try {
                jobs[i]();
                progress.step();
            } catch (...) {
                std::lock_guard lock(failureLock);
                if (!failure) failure = std::current_exception();
                failed = true;
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < std::max(threadCount, 1u); ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace content
