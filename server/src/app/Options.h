#pragma once
// The command line of beatpurse-server.
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "core/TrustedProxies.h"

namespace bpserver {

// Half the cores this process may run on, 1 to 4: the other half is left to the store's own busy threads
// (SQLite's writer and log flush) and to the database.
int defaultLoopThreads();

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8077;  // 0 picks a free port
    std::string database = "sqlite:ranking.db";
    std::filesystem::path assets;
    std::filesystem::path web;           // the browser build served under /play/; empty: none
    std::string timeZone;                // empty: the database's zone, or the machine's for a new one
    int threads = defaultLoopThreads();  // event-loop threads
    std::size_t maxConnections = 20'000;
    std::size_t connectionsPerAddress = 256;
    int databaseConnections = 8;
    bool paceRecords = true;    // one record per user id per the time its performance takes to play
    bool rankUnjudged = false;  // rank records that carry no performance to judge
    std::size_t recordsPerMinutePerAddress = 600;
    std::size_t rankingsPerMinute = 120;
    std::int64_t iconCount = 12;
    std::string clientAddressHeader = "X-Forwarded-For";  // read only from a trusted proxy
    std::vector<AddressRange> trustedProxies;
    std::string accessLog = "stdout";  // "off", "stdout" or a file to append to
};

struct ShowHelp {};
struct OptionError {
    std::string message;
};

std::variant<ServerOptions, ShowHelp, OptionError> parseOptions(int argc, const char* const* argv);

std::string optionsHelp();

// The game's data for a program in `programDir`: the installed share folder beside it, or in a
// build tree the source tree's assets; "assets" in the working folder when neither is there.
std::filesystem::path findAssetsDir(const std::filesystem::path& programDir);

// The same for this program, used when --assets is not given.
std::filesystem::path defaultAssetsDir();

}  // namespace bpserver
