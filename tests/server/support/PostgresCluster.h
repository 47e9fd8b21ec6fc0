#pragma once
// A throw-away PostgreSQL cluster in a temporary folder on a loopback port,
// run as the postgres system user when this process is root (PostgreSQL
// refuses root). Started on first use; a watchdog process stops it and removes
// its folder when this process ends, however it ends.
#include <atomic>
#include <string>

namespace bptest {

class PostgresCluster {
public:
    // Tests share one cluster per process that skips flushing to disk; a durable one
    // (the defaults: fsync, synchronous commit) is for measuring.
    static PostgresCluster& shared();
    explicit PostgresCluster(bool durable);

    // A new, empty database; returns its postgresql:// address.
    std::string createDatabase();
    int port() const { return port_; }

    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;
    ~PostgresCluster();

private:
    std::string dir_;
    int port_ = 0;
    int watchdogPipe_ = -1;
    int watchdogPid_ = -1;
    std::atomic<int> databases_{0};
};

}  // namespace bptest
