/*
 * Answers questions about loopback sockets by reading the kernel's IPv4 TCP table afresh on each
 * call. One scan turns the rows into ports, state and unread bytes, and stops at the first row the
 * caller's condition accepts.
 */
#include "server/support/LoopbackSockets.h"

#include <fstream>
#include <sstream>
#include <string>

namespace bptest {
namespace {

constexpr int kListen = 0x0A;

struct SocketRow {
    int localPort = -1;
    int remotePort = -1;
    int state = 0;
    long unread = 0;
};

// "0100007F:1F90" is 127.0.0.1:8080.
int portOf(const std::string& address) { return std::stoi(address.substr(address.find(':') + 1), nullptr, 16); }

template <class Match>
bool anyRow(Match match) {
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);  // the column names
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues;
        fields >> slot >> local >> remote >> state >> queues;
        if (!local.starts_with("0100007F:")) continue;
        // The queues column is "sending:receiving" in hex, so "00000000:0000001A" means 26 unread
        // bytes.
        const SocketRow row{portOf(local), portOf(remote), std::stoi(state, nullptr, 16),
                            std::stol(queues.substr(queues.find(':') + 1), nullptr, 16)};
        if (match(row)) return true;
    }
    return false;
}

}  // namespace

bool listeningOn(int port) {
    return anyRow([port](const SocketRow& row) { return row.localPort == port && row.state == kListen; });
}

// Also false while no such connection is in the table. The client's own row has the two ports the
// other way round and does not match.
bool serverHasReadAll(int serverPort, int clientPort) {
    return anyRow([&](const SocketRow& row) {
        return row.localPort == serverPort && row.remotePort == clientPort && row.state != kListen && row.unread == 0;
    });
}

}  // namespace bptest
