/*
 * Runs the server program as a forked child whose two output streams go to files in a temporary
 * folder, and learns what it prints by reading those files. The constructor starts the child and
 * polls its error file until the listening line shows which port it got. The member pid_ is
 * positive while the child has not been reaped. Whichever method reaps it sets pid_ to -1, so the
 * destructor kills and waits only for a child that is still there. The static runToEnd shares the
 * same spawning code but keeps its own folder and process id.
 */
#include "server/support/ServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace bptest {
namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

pid_t spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments,
            const std::filesystem::path& out, const std::filesystem::path& err) {
    // An empty path stands for the built program. The path is also argv[0].
    std::vector<std::string> argv = {program.empty() ? BEATPURSE_SERVER_BIN : program.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of argv, so argv must not change after this loop. execv
    // needs the null at the end.
    std::vector<char*> pointers;
    for (auto& argument : argv) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    // O_CLOEXEC closes these descriptors at execv, while the copies that dup2 makes on 1 and 2
    // stay open.
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    // The argument list is built before the fork, so the child makes only system calls until execv
    // replaces it.
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal will come. A changed parent
        // id shows that case.
        if (::getppid() != parent) ::_exit(127);
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        ::execv(pointers[0], pointers.data());
        ::_exit(127);
    }
    ::close(outFd);
    ::close(errFd);
    if (pid < 0) throw std::runtime_error("fork failed");
    return pid;
}

// An exit with 3 gives 3, and an end by SIGKILL (9) gives 128 + 9 = 137.
int exitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

}  // namespace

ServerProcess::ServerProcess(const std::vector<std::string>& arguments, const std::filesystem::path& program) {
    // The fixture records carry no taps, and tests post several of one user at once.
    std::vector<std::string> all = {"--listen", "127.0.0.1:0", "--unjudged-records", "rank", "--pace-records", "off"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    pid_ = spawn(program, all, dir_.path() / "stdout", dir_.path() / "stderr");
    const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        std::smatch match;
        const std::string err = standardError();
        if (std::regex_search(err, match, listening)) {
            port_ = std::stoi(match[1]);
            return;
        }
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            throw std::runtime_error("beatpurse-server ended (" + std::to_string(exitCode(status)) + "): " + err);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid_, SIGKILL);
    // A constructor that throws gets no destructor call, so the child has to be reaped here.
    wait();
    throw std::runtime_error("beatpurse-server did not start: " + standardError());
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        wait();
    }
}

void ServerProcess::signal(int number) { ::kill(pid_, number); }

int ServerProcess::wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return exitCode(status);
}

std::optional<int> ServerProcess::waitFor(std::chrono::milliseconds most) {
    const auto deadline = std::chrono::steady_clock::now() + most;
    // The child is checked at least once, even when `most` is zero. On a timeout pid_ stays set,
    // so the caller can still signal it or wait again.
    do {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return exitCode(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

std::string ServerProcess::standardOutput() const { return readFile(dir_.path() / "stdout"); }
std::string ServerProcess::standardError() const { return readFile(dir_.path() / "stderr"); }

int ServerProcess::runToEnd(const std::vector<std::string>& arguments, std::string& output,
                            const std::filesystem::path& program) {
    TempDir dir;
    const pid_t pid = spawn(program, arguments, dir.path() / "stdout", dir.path() / "stderr");
    int status = 0;
    ::waitpid(pid, &status, 0);
    // All of standard output comes first, then all of standard error, whatever order they were
    // written in.
    output = readFile(dir.path() / "stdout") + readFile(dir.path() / "stderr");
    return exitCode(status);
}

}  // namespace bptest
