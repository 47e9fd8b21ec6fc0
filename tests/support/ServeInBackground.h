#pragma once
// Serves a bound cpp-httplib server on a thread of its own and returns once it
// listens: a stop() that came before the listening loop began would be lost,
// and the thread would then serve forever.
#include <httplib.h>

#include <stdexcept>
#include <thread>

#include "support/WaitUntil.h"

inline std::thread ServeInBackground(httplib::Server& server) {
    std::thread serving([&server] { server.listen_after_bind(); });
    if (!WaitUntil([&server] { return server.is_running(); })) {
        serving.detach();
        throw std::runtime_error("the test's HTTP server never started listening");
    }
    return serving;
}
