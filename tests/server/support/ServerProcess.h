#pragma once
// The built beatpurse-server program run as a child process on a free
// loopback port; killed when the test process dies.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "server/support/TempDir.h"

namespace bptest {

class ServerProcess {
public:
    // Starts the program (the one built, unless given) with --listen 127.0.0.1:0 and `arguments`,
    // and waits until it listens.
    explicit ServerProcess(const std::vector<std::string>& arguments, const std::filesystem::path& program = {});
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    void signal(int number);
    // Waits for the program to end: its exit code, or 128 + the signal that ended it.
    int wait();
    // The same, or nothing when the program is still running after `most`.
    std::optional<int> waitFor(std::chrono::milliseconds most);
    std::string standardOutput() const;
    std::string standardError() const;

    // Runs the program to its end with `arguments`; returns the exit code and fills `output`.
    static int runToEnd(const std::vector<std::string>& arguments, std::string& output,
                        const std::filesystem::path& program = {});

private:
    TempDir dir_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace bptest
