#pragma once
// The built beatpurse-server on a free 127.0.0.1 port with a fresh SQLite
// database in a folder of its own, ranking records without taps and posts at
// any pace; stopped with SIGTERM at the end.
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/WaitUntil.h"

class RankingServerProcess {
public:
    // `more` options follow these and override them.
    RankingServerProcess(const std::string& program, const std::string& assets,
                         const std::vector<std::string>& more = {})
        : port_(FreePort()) {
        std::vector<std::string> arguments{program, "--listen", "127.0.0.1:" + std::to_string(port_), "--db",
                                           "sqlite:" + (folder_ / "ranking.db").string(), "--assets", assets,
                                           "--timezone", "UTC", "--rankings-per-minute", "0",
                                           // Tests post hand-made records, several of one player at once.
                                           "--unjudged-records", "rank", "--pace-records", "off"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        pid_ = fork();
        if (pid_ == 0) {
            std::vector<char*> argv;
            for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        httplib::Client client("127.0.0.1", port_);
        if (WaitUntil([&] {
                auto reply = client.Get("/healthz");
                return reply && reply->status == 200;
            }))
            return;
        Stop();
        throw std::runtime_error("the ranking server did not start");
    }
    ~RankingServerProcess() { Stop(); }
    RankingServerProcess(const RankingServerProcess&) = delete;
    RankingServerProcess& operator=(const RankingServerProcess&) = delete;

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }

    // A loopback port that was free a moment ago.
    static int FreePort() {
        // The port in the zeroed address is 0, which asks the system to choose one; getsockname
        // then reads the choice back, in network byte order.
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at);
        socklen_t size = sizeof at;
        getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size);
        close(fd);
        return ntohs(at.sin_port);
    }

private:
    void Stop() {
        // Makes a second call harmless and covers a failed fork. Without it, kill would get -1,
        // which means every process the user may signal.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Blocks until the child has ended and collects its exit status, so no zombie remains.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    TempFolder folder_;
    int port_;
    pid_t pid_ = -1;
};
