// How far the time the game gives a key press lies from the moment the key
// went down. A private Xvfb shows the game's window (SDL backend, software
// renderer, frames paced at 60 per second with a few milliseconds of work
// each); a second connection to that display presses a key through XTest at
// irregular moments. The server has taken a press between sending it and
// the answer to a round trip right after it: the middle of that span is the
// press's moment, and a press whose span is over 0.3 ms (the machine busy)
// is left out and counted. The game's input listener records the timestamp of every key down it
// applies, the time the judge reads. Errors (recorded − pressed) are in
// milliseconds: the mean of their sizes, the signed mean, p99 and max.
// Without Xvfb, or when the window gets no key, the benchmark says so and skips.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <poll.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PrivateDisplay.h"
#include "platform/app/GameLoop.h"
#include "platform/app/SdlBackend.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

// After the game's headers: Xlib's macros (None, Status) would clash with their names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

extern char** environ;

namespace {

constexpr int kPresses = 200;
constexpr double kFrameWorkSeconds = 0.004;
constexpr double kLongestRoundTrip = 0.0003;

// Keeps the frame busy for a few milliseconds, as drawing a performance does,
// and ends the run once the presses are over.
struct FrameWork : bp::Behaviour {
    std::atomic<bool>* over = nullptr;
    void onUpdate() override {
        if (*over) bp::Engine::current().requestQuit();
        const double until = bp::MonotonicClock::now() + kFrameWorkSeconds;
        while (bp::MonotonicClock::now() < until) {}
    }
};

struct Figures {
    double meanSize = 0, signedMean = 0, p99 = 0, max = 0;
};

Figures Summarise(const std::vector<double>& errorsMs) {
    Figures f;
    std::vector<double> sizes;
    for (double e : errorsMs) {
        sizes.push_back(std::abs(e));
        f.signedMean += e;
        f.meanSize += std::abs(e);
    }
    std::sort(sizes.begin(), sizes.end());
    f.signedMean /= double(errorsMs.size());
    f.meanSize /= double(errorsMs.size());
    f.p99 = sizes[std::min(sizes.size() - 1, std::size_t(std::ceil(0.99 * double(sizes.size()))) - 1)];
    f.max = sizes.back();
    return f;
}

void KeyPressTimeAgainstTheKey(benchmark::State& state) {
    PrivateDisplay display;
    if (display.name().empty()) {
        state.SkipWithError("Xvfb did not start (is the package installed?)");
        return;
    }
    ::setenv("DISPLAY", display.name().c_str(), 1);
    Display* keyboard = XOpenDisplay(display.name().c_str());
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!keyboard || !XTestQueryExtension(keyboard, &eventBase, &errorBase, &major, &minor)) {
        state.SkipWithError("no XTest on the private display");
        return;
    }
    const KeyCode key = XKeysymToKeycode(keyboard, XK_f);

    std::vector<double> errorsMs;
    int heldUp = 0;
    for (auto _ : state) {
        bp::Engine engine;
        bp::Input input;
        engine.addSystem(&input);
        bp::SdlWindowOptions options;
        options.renderer = bp::RendererChoice::Software;
        bp::SdlBackend backend(options);
        std::atomic<bool> over = false;
        engine.build([&] { bp::Object::create("work").add<FrameWork>().over = &over; });
        bp::Time::setTargetFrameRate(60);

        std::mutex lock;
        std::vector<double> recorded;
        bp::Input::addListener([&](const bp::InputEvent& e) {
            if (e.kind != bp::InputEvent::Kind::KeyDown || e.key != bp::Key::F || e.repeat) return;
            std::lock_guard guard(lock);
            recorded.push_back(e.timestamp);
        });

        struct Press {
            double before, after;  // around sending the press and a round trip
        };
        std::vector<Press> pressed;
        std::thread presser([&] {
            // Without a window manager the keyboard follows the pointer: onto the window's middle.
            XTestFakeMotionEvent(keyboard, 0, 640, 512, CurrentTime);
            XFlush(keyboard);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            for (int k = 0; k < kPresses; ++k) {
                // Irregular gaps, so presses fall on every part of the frame.
                std::this_thread::sleep_for(std::chrono::microseconds(40000 + (k * 7919) % 23000));
                const double before = bp::MonotonicClock::now();
                XTestFakeKeyEvent(keyboard, key, True, CurrentTime);
                XSync(keyboard, False);  // the server has taken the press once it answers
                const double after = bp::MonotonicClock::now();
                pressed.push_back({before, after});
                std::this_thread::sleep_for(std::chrono::milliseconds(15));
                XTestFakeKeyEvent(keyboard, key, False, CurrentTime);
                XFlush(keyboard);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            over = true;
        });
        bp::runGameLoop(engine, backend);
        presser.join();
        if (recorded.size() != pressed.size()) {
            state.SkipWithError(("the game saw " + std::to_string(recorded.size()) + " of " +
                                 std::to_string(pressed.size()) + " key presses")
                                    .c_str());
            XCloseDisplay(keyboard);
            return;
        }
        for (std::size_t k = 0; k < pressed.size(); ++k) {
            if (pressed[k].after - pressed[k].before > kLongestRoundTrip) {
                ++heldUp;
                continue;
            }
            errorsMs.push_back((recorded[k] - (pressed[k].before + pressed[k].after) / 2) * 1000);
        }
    }
    XCloseDisplay(keyboard);
    const Figures f = Summarise(errorsMs);
    state.counters["presses"] = double(errorsMs.size());
    state.counters["held_up"] = double(heldUp);
    state.counters["mean_ms"] = f.meanSize;
    state.counters["signed_mean_ms"] = f.signedMean;
    state.counters["p99_ms"] = f.p99;
    state.counters["max_ms"] = f.max;
}
BENCHMARK(KeyPressTimeAgainstTheKey)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
