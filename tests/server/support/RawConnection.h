#pragma once
// A plain TCP connection to a server on 127.0.0.1, for clients that misbehave: sending a
// byte at a time, or nothing at all.
#include <chrono>
#include <string>
#include <string_view>

namespace bptest {

class RawConnection {
public:
    // Throws std::runtime_error when it cannot connect. A receive buffer of some bytes makes a client
    // that reads slowly: the server's reply waits in the server.
    explicit RawConnection(int port, int receiveBufferBytes = 0);
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection();

    // This end's port on 127.0.0.1.
    int localPort() const;
    // False when the server has closed the connection.
    bool send(std::string_view data);
    // Reads what the server sends until it closes the connection (true) or `wait` passes (false).
    bool closedWithin(std::chrono::milliseconds wait);
    // True once the server has sent something (not read here), false when `wait` passes first.
    bool readableWithin(std::chrono::milliseconds wait);
    // What the server sends until it closes the connection; throws when `wait` passes first.
    std::string receiveUntilClosed(std::chrono::milliseconds wait);

private:
    int fd_ = -1;
};

}  // namespace bptest
