#pragma once
// What the kernel knows of TCP sockets on 127.0.0.1 (from /proc/net/tcp), so a
// test can wait for a server to have read a request or to have stopped listening.
namespace bptest {

// True while a socket listens on 127.0.0.1:port.
bool listeningOn(int port);
// True once the server's end of the connection from clientPort to serverPort
// holds no unread bytes (the server has read all that was sent).
bool serverHasReadAll(int serverPort, int clientPort);

}  // namespace bptest
