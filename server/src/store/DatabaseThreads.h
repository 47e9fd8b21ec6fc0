#pragma once
// The threads that wait for the database, so that no socket waits behind a slow query.
#include <functional>
#include <memory>

namespace bpserver {

class DatabaseThreads {
public:
    explicit DatabaseThreads(int count);
    ~DatabaseThreads();

    void post(std::function<void()> work);
    // Runs what was posted and ends the threads.
    void join();

private:
    struct Pool;
    std::unique_ptr<Pool> pool_;
};

}  // namespace bpserver
