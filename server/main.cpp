// beatpurse-server: the game's ranking server. See server/README.md.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <thread>

#include <pthread.h>
#include <sys/resource.h>

#include "app/Options.h"
#include "app/RankingServer.h"
#include "app/ServiceManager.h"

// Startup runs from the parsed options through the signal mask, file limit, access log and clock
// to RankingServer, which then serves on this thread until stop(). The exit status is 2 for a bad
// command line or clock shift, 1 for an access log that will not open or an exception from the
// server, and 0 after the help text or an ordinary stop.
int main(int argc, char** argv) {
    using namespace bpserver;
    const auto parsed = parseOptions(argc, argv);
    if (std::holds_alternative<ShowHelp>(parsed)) {
        std::cout << optionsHelp();
        return 0;
    }
    if (const auto* error = std::get_if<OptionError>(&parsed)) {
        std::cerr << "beatpurse-server: " << error->message << "\n\n" << optionsHelp();
        return 2;
    }
    const auto& options = std::get<ServerOptions>(parsed);

    // SIGTERM and SIGINT are taken by one thread; every other thread has them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // New threads inherit the mask of the thread that creates them, so this must come before the
    // server or the waiter starts one.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a socket whose peer has gone then fails with EPIPE instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    // Every open connection is a file: allow as many as the system lets this process have.
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }

    std::FILE* access = stdout;
    if (options.accessLog == "off") {
        access = nullptr;
    } else if (options.accessLog != "stdout") {
        access = std::fopen(options.accessLog.c_str(), "a");
        if (!access) {
            std::cerr << "beatpurse-server: cannot open the access log " << options.accessLog << ": "
                      << std::strerror(errno) << "\n";
            return 1;
        }
    }
    // Tests set the clock of every server process they start to one instant, such as just before midnight.
    std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    if (const char* shift = std::getenv("BEATPURSE_TEST_CLOCK_SHIFT")) {
        const auto micros = parseClockShift(shift);
        if (!micros) {
            std::cerr << "beatpurse-server: BEATPURSE_TEST_CLOCK_SHIFT expects seconds, not " << shift << "\n";
            return 2;
        }
        clock = std::make_unique<ShiftedClock>(*micros);
    }

    Log log(access, stderr);
    if (std::getenv("BEATPURSE_TEST_CLOCK_SHIFT")) {
        log.warning("beatpurse-server: the clock is shifted by BEATPURSE_TEST_CLOCK_SHIFT, for tests only");
    }
    try {
        RankingServer server(options, *clock, log);
        const std::string listening = "listening on " + options.host + ":" + std::to_string(server.port());
        log.info("beatpurse-server: " + listening);
        if (const auto interval = service_manager::heartbeatInterval(); interval.count() > 0) {
            server.setHeartbeat(interval, service_manager::notifyAlive);
        }
        // Sent only once the constructor has returned, when the port is already bound.
        service_manager::notifyReady(listening);
        std::thread waiter([&server, stopSignals] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            service_manager::notifyStopping();
            server.stop();
        });
        server.run();
        // If run() returned without a signal, the waiter still sits in sigwait and join() would
        // hang. SIGTERM is blocked there, so it only wakes sigwait, and the extra stop() is
        // allowed.
        pthread_kill(waiter.native_handle(), SIGTERM);
        waiter.join();
        log.info("beatpurse-server: stopped");
    } catch (const std::exception& e) {
        log.error(e.what());
        return 1;
    }
    return 0;
}
