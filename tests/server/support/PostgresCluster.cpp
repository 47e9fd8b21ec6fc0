/*
 * Runs a private PostgreSQL server for tests and hands out databases in it. The constructor makes
 * a temporary folder, starts a watchdog shell that waits on a pipe, and only then runs initdb and
 * pg_ctl, so whatever those leave behind has a cleaner. Closing the pipe, by the destructor or by
 * the end of the process, makes the watchdog stop the server and delete the folder. Each database
 * is created over a fresh connection under a new number.
 */
#include "server/support/PostgresCluster.h"

#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <pqxx/pqxx>

namespace bptest {
namespace {

// The newest /usr/lib/postgresql/<version>/bin that has initdb and pg_ctl.
std::string findBinDir() {
    // The version is kept as a number so that 16 ranks above 9, which comparing text would
    // reverse.
    std::vector<std::pair<int, std::string>> found;
    // With an error code a missing folder yields no entries instead of an exception, and the
    // clearer message below is thrown.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
        const auto bin = entry.path() / "bin";
        if (std::filesystem::exists(bin / "initdb") && std::filesystem::exists(bin / "pg_ctl")) {
            found.emplace_back(std::atoi(entry.path().filename().c_str()), bin.string());
        }
    }
    if (found.empty()) throw std::runtime_error("no PostgreSQL under /usr/lib/postgresql (run scripts/setup)");
    return std::max_element(found.begin(), found.end())->second;
}

// Binding with port 0 lets the kernel choose a free one. The port is released again before it is
// returned, so another process may take it first; the constructor's retries cover that.
int freeLoopbackPort() {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(sock);
        throw std::runtime_error("no free port");
    }
    ::close(sock);
    return ntohs(address.sin_port);
}

std::string readFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

PostgresCluster& PostgresCluster::shared() {
    static PostgresCluster cluster(false);
    return cluster;
}

PostgresCluster::PostgresCluster(bool durable) {
    const std::string bin = findBinDir();
    std::string pattern = (std::filesystem::temp_directory_path() / "beatpurse-pg-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside the string itself and makes a folder only its owner can
    // enter, hence the chown below when the server runs as another user.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;

    std::string asPostgres;
    if (::geteuid() == 0) {
        const passwd* user = ::getpwnam("postgres");
        if (!user) throw std::runtime_error("no postgres system user (run scripts/setup)");
        if (::chown(dir_.c_str(), user->pw_uid, user->pw_gid) != 0) throw std::runtime_error("chown failed");
        asPostgres = "runuser -u postgres -- ";
    }
    // Stops the cluster and removes its folder once this process's end of the pipe closes.
    int pipeEnds[2];
    // Close-on-exec keeps the writing end out of the watchdog's shell and of the commands run
    // below. If one of them held it, the shell would not see the pipe close.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const std::string stop = "cd '" + dir_ + "' && " + asPostgres + bin + "/pg_ctl -D '" + dir_ +
                             "/data' -m immediate stop >/dev/null 2>&1; rm -rf '" + dir_ + "'";
    // Nothing is ever written to the pipe, so read returns only when the last writing end closes,
    // which the kernel sees to even if this process is killed.
    const std::string script = "read -r _; " + stop;
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Forked before initdb: if a later step throws, the destructor does not run, and the watchdog
    // still cleans up when the process ends. setsid takes it out of the terminal's session, so
    // Ctrl-C there does not end it too.
    const pid_t watchdog = ::fork();
    if (watchdog == 0) {
        ::dup2(pipeEnds[0], 0);
        ::dup2(devNull, 1);
        ::dup2(devNull, 2);
        ::setsid();
        ::execl("/bin/sh", "sh", "-c", script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(devNull);
    ::close(pipeEnds[0]);
    watchdogPipe_ = pipeEnds[1];
    watchdogPid_ = watchdog;

    // Trust authentication is why the addresses from createDatabase carry no password.
    const std::string init = "cd '" + dir_ + "' && " + asPostgres + bin + "/initdb -D '" + dir_ +
                             "/data' -A trust -U postgres -N -E UTF8 --locale=C >'" + dir_ + "/initdb.log' 2>&1";
    if (std::system(init.c_str()) != 0) {
        throw std::runtime_error("initdb failed: " + readFile(dir_ + "/initdb.log"));
    }
    // port_ stays 0 until a start succeeds, which ends the loop; each attempt takes a new port.
    for (int attempt = 0; attempt < 5 && port_ == 0; ++attempt) {
        const int port = freeLoopbackPort();
        const std::string speed = durable ? "" : " -c fsync=off -c synchronous_commit=off -c full_page_writes=off";
        // With -w, pg_ctl returns success only once the server is ready, waiting up to 60 seconds.
        // -k puts the Unix socket in the cluster's own folder.
        const std::string start = "cd '" + dir_ + "' && " + asPostgres + bin + "/pg_ctl -D '" + dir_ + "/data' -l '" +
                                  dir_ + "/server.log' -w -t 60 -o \"-k '" + dir_ + "' -p " + std::to_string(port) +
                                  " -c listen_addresses=127.0.0.1 -c shared_buffers=128MB -c max_connections=200" +
                                  speed +
                                  "\" start"
                                  " >/dev/null 2>&1";
        if (std::system(start.c_str()) == 0) port_ = port;
    }
    if (port_ == 0) throw std::runtime_error("PostgreSQL did not start: " + readFile(dir_ + "/server.log"));
}

// Waiting for the watchdog after closing the pipe means that its stop and removal commands have
// finished on return.
PostgresCluster::~PostgresCluster() {
    ::close(watchdogPipe_);
    int status = 0;
    ::waitpid(watchdogPid_, &status, 0);
}

std::string PostgresCluster::createDatabase() {
    const std::string base = "postgresql://postgres@127.0.0.1:" + std::to_string(port_) + "/";
    // The atomic counter keeps names distinct when several threads ask at once: process 1234 gets
    // "bp_1234_1", then "bp_1234_2".
    const std::string name = "bp_" + std::to_string(::getpid()) + "_" + std::to_string(++databases_);
    pqxx::connection connection(base + "postgres");
    // CREATE DATABASE is refused inside a transaction block, so the work object must not open one.
    pqxx::nontransaction work(connection);
    work.exec("CREATE DATABASE " + work.quote_name(name));
    return base + name;
}

}  // namespace bptest
