/*
 * Measures how long this process's sound waits in the sound server before it is heard, by asking
 * PulseAudio for its list of playback streams and picking out this process's own. The constructor
 * connects and blocks until the server accepts or the attempt fails; sample() then puts the same
 * question repeatedly. No thread of its own runs the main loop, so replies arrive only while one
 * of these calls iterates it.
 */
#include "platform/audio/SoundServerLatency.h"

#include <pulse/pulseaudio.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace bp {
namespace {

// Forty samples with 5 ms after each sleep for 200 ms in all; the queries add their own time.
constexpr int kSamples = 40;
constexpr auto kBetweenSamples = std::chrono::milliseconds(5);

}  // namespace

class SoundServerLatency::Connection {
public:
    Connection() : loop_(pa_mainloop_new()) {
        if (!loop_) return;
        context_ = pa_context_new(pa_mainloop_get_api(loop_), "beatpurse latency");
        // NOAUTOSPAWN makes the connection fail when no server is running, instead of starting
        // one. Every early return leaves ready_ false.
        if (!context_ || pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return;
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context_);
            if (state == PA_CONTEXT_READY) {
                ready_ = true;
                return;
            }
            if (!PA_CONTEXT_IS_GOOD(state) || pa_mainloop_iterate(loop_, 1, nullptr) < 0) return;
        }
    }
    ~Connection() {
        // The context works through the loop's API, so it has to go before the loop.
        if (context_) {
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
        if (loop_) pa_mainloop_free(loop_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool ready() const { return ready_; }

    // This process's stream: its buffer and its sink's latency, in seconds.
    std::optional<double> streamLatency() {
        Query query{std::to_string(::getpid()), std::nullopt};
        pa_operation* op = pa_context_get_sink_input_info_list(context_, &Connection::onSinkInput, &query);
        if (!op) return std::nullopt;
        while (pa_operation_get_state(op) == PA_OPERATION_RUNNING)
            if (pa_mainloop_iterate(loop_, 1, nullptr) < 0) break;
        pa_operation_unref(op);
        return query.found;
    }

private:
    struct Query {
        std::string pid;
        std::optional<double> found;
    };
    static void onSinkInput(pa_context*, const pa_sink_input_info* info, int eol, void* data) {
        auto& query = *static_cast<Query*>(data);
        // Called once per stream, then once more with eol set. Paused (corked) streams are passed
        // over, and the first match stands.
        if (eol || !info || query.found || info->corked) return;
        const char* pid = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
        // Both values are in microseconds: 20000 in the buffer and 30000 in the sink give 0.05 s.
        if (pid && query.pid == pid) query.found = (double(info->buffer_usec) + double(info->sink_usec)) / 1e6;
    }

    pa_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    bool ready_ = false;
};

SoundServerLatency::SoundServerLatency() : connection_(std::make_unique<Connection>()) {}
SoundServerLatency::~SoundServerLatency() = default;

bool SoundServerLatency::connected() const { return connection_->ready(); }

std::vector<double> SoundServerLatency::sample() {
    std::vector<double> samples;
    if (!connected()) return samples;
    for (int i = 0; i < kSamples; ++i) {
        // A query that finds no stream adds nothing, so the result can hold fewer than forty
        // values.
        if (auto latency = connection_->streamLatency()) samples.push_back(*latency);
        std::this_thread::sleep_for(kBetweenSamples);
    }
    return samples;
}

}  // namespace bp
