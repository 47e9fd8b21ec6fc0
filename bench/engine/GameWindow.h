#pragma once
// The real game binary in a window, for benchmarks under an Xvfb of their own
// (PrivateDisplay): started with its log read on a thread, clicked and
// pushed out of focus through XTest and Xlib. The binary is build/src/beatpurse
// beside the benchmark's build folder, or BEATPURSE_GAME_BIN.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PrivateDisplay.h"
#include "support/SpawnWithLog.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

// An Xvfb of the benchmark's own for the game's window (sound on SDL's dummy
// driver), and a connection of the benchmark's own to it.
class GameDisplay {
public:
    GameDisplay() {
        if (xvfb_.name().empty()) {
            failure_ = "Xvfb did not start (is the package installed?)";
            return;
        }
        ::setenv("DISPLAY", xvfb_.name().c_str(), 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        display_ = XOpenDisplay(xvfb_.name().c_str());
        if (!display_) failure_ = "cannot open the private display";
    }
    ~GameDisplay() {
        if (display_) XCloseDisplay(display_);
    }
    GameDisplay(const GameDisplay&) = delete;
    GameDisplay& operator=(const GameDisplay&) = delete;

    // Empty when the display is there.
    const std::string& failure() const { return failure_; }
    Display* get() const { return display_; }

private:
    PrivateDisplay xvfb_;
    Display* display_ = nullptr;
    std::string failure_;
};

inline std::filesystem::path GameBinary() {
    if (const char* bin = std::getenv("BEATPURSE_GAME_BIN")) return bin;
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path() / "src/beatpurse";
}

// The game running, its log read on a thread of its own.
class Game {
public:
    explicit Game(std::vector<std::string> args) {
        const SpawnedWithLog spawned = SpawnWithLog(std::move(args));
        pid_ = spawned.pid;
        if (spawned.log < 0) return;
        reader_ = std::thread([this, fd = spawned.log] {
            FILE* log = ::fdopen(fd, "r");
            char line[2048];
            while (std::fgets(line, sizeof line, log)) {
                std::lock_guard guard(lock_);
                log_ += line;
            }
            std::fclose(log);
        });
    }
    ~Game() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (reader_.joinable()) reader_.join();
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Until the log has shown the fragment `times` times.
    bool waitForLog(const std::string& fragment, double seconds, int times = 1) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            {
                std::lock_guard guard(lock_);
                int seen = 0;
                for (auto at = log_.find(fragment); at != std::string::npos; at = log_.find(fragment, at + 1)) ++seen;
                if (seen >= times) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // User and system time of the whole process so far.
    double cpuSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        std::istringstream fields(all.substr(all.rfind(')') + 2));
        std::string field;
        double user = 0, system = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14) user = std::stod(field);
            if (i == 15) system = std::stod(field);
        }
        return (user + system) / double(::sysconf(_SC_CLK_TCK));
    }

private:
    pid_t pid_ = 0;
    std::thread reader_;
    mutable std::mutex lock_;
    std::string log_;
};

// The game's window on the display: its top left and size in screen pixels.
struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
};

inline Placement FindGameWindow(Display* display) {
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned count = 0;
    Placement found;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return found;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable && a.height > a.width)
            found = {a.x, a.y, a.width, a.height};
    }
    XFree(children);
    return found;
}

// A click at a point of the game's 1080 × 1920 picture (y from the bottom).
inline void ClickReference(Display* display, double x, double y) {
    const Placement w = FindGameWindow(display);
    const int sx = w.x + int(x / 1080 * w.width), sy = w.y + int((1920 - y) / 1920 * w.height);
    XTestFakeMotionEvent(display, -1, sx, sy, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

// Another window that takes the keyboard focus, as a player's other program would.
inline void TakeTheFocus(Display* display) {
    const Window other = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 200, 200, 0, 0, 0);
    XMapWindow(display, other);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    XSetInputFocus(display, other, RevertToParent, CurrentTime);
    XSync(display, False);
}
