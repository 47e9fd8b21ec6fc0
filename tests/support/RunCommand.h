#pragma once
// Runs a shell command and returns what it wrote to its standard output;
// status gets pclose's status (0 when the command exited with 0).
#include <cstdio>
#include <string>

inline std::string RunCommand(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    status = pclose(pipe);
    return out;
}
