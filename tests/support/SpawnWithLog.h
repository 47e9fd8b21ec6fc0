#pragma once
// Starts a program with its standard error on a pipe the caller reads (the
// game logs there) and its standard output thrown away.
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

struct SpawnedWithLog {
    pid_t pid = 0;  // 0 when it did not start
    int log = -1;   // the read end of its standard error; the caller closes it
};

// args[0] is the program's path.
inline SpawnedWithLog SpawnWithLog(std::vector<std::string> args) {
    SpawnedWithLog spawned;
    int out[2];
    if (::pipe(out) != 0) return spawned;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&spawned.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) spawned.pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned.pid == 0) {
        ::close(out[0]);
        return spawned;
    }
    spawned.log = out[0];
    return spawned;
}
