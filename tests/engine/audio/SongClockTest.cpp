// The song clock on a simulated output device: buffers asked for with
// jitter, a reported latency and a sample clock that drifts a little from
// the monotonic clock. The play position must follow the sample being
// heard to within a millisecond, never run backwards while playing, and
// jump only on a seek, a stop or a loop.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "AudioTestSupport.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Clock.h"

namespace audiotest {
namespace {

constexpr double kRate = 48000;

struct Cadence {
    int framesPerBuffer;
    double latency;
    double jitter;  // callbacks come up to this much early or late
};

class SimulatedDevice : public bp::AudioDevice {
public:
    explicit SimulatedDevice(double latency) : latency_(latency) {}
    std::string name() const override { return "simulated"; }
    bp::AudioFormat format() const override { return {48000, 2}; }
    double latency() const override { return latency_; }
    void start(bp::Mixer& mixer) override { mixer_ = &mixer; }
    void stop() override { mixer_ = nullptr; }
    bp::Mixer* mixer() const { return mixer_; }

private:
    double latency_;
    bp::Mixer* mixer_ = nullptr;
};

// Drives the device's callbacks and the monotonic clock; knows which frame
// of the output stream is heard at every instant.
class Simulation {
public:
    // reportedError: how far the latency the device reports is from its own.
    explicit Simulation(Cadence cadence, double reportedError = 0)
        : cadence_(cadence), buffer_(static_cast<std::size_t>(cadence.framesPerBuffer) * 2) {
        auto device = std::make_unique<SimulatedDevice>(cadence.latency + reportedError);
        device_ = device.get();
        bp::MonotonicClock::useSource([this] { return now_; });
        audio_ = std::make_unique<bp::AudioSystem>(std::move(device));
        scheduleNext();
    }
    ~Simulation() { bp::MonotonicClock::useSource({}); }

    double now() const { return now_; }
    // The frame being heard at t (fractional).
    double heardFrame(double t) const { return (t - kStart) * kTrueRate; }
    // First output frame of the next buffer to be asked for.
    std::int64_t nextBufferFrame() const { return callbacks_ * cadence_.framesPerBuffer; }
    double rawStreamTime() const { return lastCallbackFrame_ / kRate; }
    bp::AudioSystem& audio() { return *audio_; }
    // From now on the callbacks come off their due time by these amounts in turn.
    void offsetCallbacksBy(std::vector<double> offsets) {
        offsets_ = std::move(offsets);
        scheduleNext();
    }

    // Moves time forward, running every callback that falls due.
    void advance(double seconds) {
        const double until = now_ + seconds;
        while (nextCallbackAt_ <= until) {
            now_ = nextCallbackAt_;
            lastCallbackFrame_ = nextBufferFrame();
            device_->mixer()->render(buffer_.data(), cadence_.framesPerBuffer, now_);
            ++callbacks_;
            scheduleNext();
        }
        now_ = until;
    }

private:
    static constexpr double kStart = 1000.0;
    static constexpr double kTrueRate = kRate * (1 + 50e-6);

    void scheduleNext() {
        const double due = kStart + nextBufferFrame() / kTrueRate - cadence_.latency;
        const double offset = offsets_.empty() ? jitter_(random_) : offsets_[callbacks_ % offsets_.size()];
        nextCallbackAt_ = std::max(now_, due + offset);
    }

    Cadence cadence_;
    std::vector<float> buffer_;
    SimulatedDevice* device_ = nullptr;
    std::unique_ptr<bp::AudioSystem> audio_;
    double now_ = kStart - 1.0;
    double nextCallbackAt_ = 0;
    std::int64_t callbacks_ = 0;
    std::int64_t lastCallbackFrame_ = 0;
    std::mt19937 random_{12345};
    std::uniform_real_distribution<double> jitter_{-cadence_.jitter, cadence_.jitter};
    std::vector<double> offsets_;
};

class SongClock : public ::testing::TestWithParam<Cadence> {
protected:
    SongClock() { sim.advance(2.0); }  // the device has been running for a while

    // What is really heard of a voice that started at frame `from`, at
    // position `base`: it holds until that frame comes out.
    double truth(double t, std::int64_t from, double base) const {
        return base + std::max(0.0, sim.heardFrame(t) - static_cast<double>(from)) / kRate;
    }

    Simulation sim{GetParam()};
    bp::AudioSource source;
};

TEST_P(SongClock, FollowsTheHeardSampleWithinAMillisecondAndNeverRunsBackwards) {
    source.setClip(constant(60.0, 0.1f));
    sim.advance(0.0071);
    const std::int64_t from = sim.nextBufferFrame();
    source.play();
    EXPECT_EQ(source.time(), 0.0);

    double worst = 0, previous = 0, rawWorst = 0;
    for (int i = 0; i < 20000; ++i) {
        sim.advance(0.001);
        const double position = source.time();
        const double expected = truth(sim.now(), from, 0);
        worst = std::max(worst, std::abs(position - expected));
        rawWorst = std::max(rawWorst, std::abs(sim.rawStreamTime() - from / kRate - expected));
        ASSERT_GE(position, previous) << "ran backwards at step " << i;
        previous = position;
    }
    EXPECT_LT(worst, 0.001);
    EXPECT_GT(rawWorst, 10 * worst) << "the last reported buffer alone is far coarser";
}

TEST_P(SongClock, NeverRunsBackwardsWhenALateCallbackIsFollowedByAnEarlyOne) {
    source.setClip(constant(60.0, 0.1f));
    source.play();
    sim.advance(0.5);
    const double late = GetParam().latency * 0.6;
    sim.offsetCallbacksBy({late, -late, late, late, -late, -late});
    double previous = source.time();
    for (int i = 0; i < 40000; ++i) {
        sim.advance(0.00005);
        const double position = source.time();
        ASSERT_GE(position, previous) << "ran backwards at step " << i;
        previous = position;
    }
    EXPECT_GT(previous, 2.0);
}

TEST_P(SongClock, PositionAtAnEarlierInstantMatchesWhatWasHeardThen) {
    source.setClip(constant(60.0, 0.1f));
    const std::int64_t from = sim.nextBufferFrame();
    source.play();
    sim.advance(3.0);
    for (double back : {0.0, 0.004, 0.012, 0.030}) {
        sim.advance(0.0013);
        const double at = sim.now() - back;
        EXPECT_NEAR(source.timeAt(at), truth(at, from, 0), 0.001) << back;
    }
}

TEST_P(SongClock, SeekJumpsAtOnceThenHoldsUntilTheNewPositionIsHeard) {
    source.setClip(constant(60.0, 0.1f));
    source.play();
    sim.advance(5.0);
    const std::int64_t from = sim.nextBufferFrame();
    source.setTime(30.0);
    EXPECT_EQ(source.time(), 30.0);

    double previous = 30.0;
    for (int i = 0; i < 3000; ++i) {
        sim.advance(0.001);
        const double position = source.time();
        ASSERT_GE(position, previous) << i;
        ASSERT_NEAR(position, truth(sim.now(), from, 30.0), 0.001) << i;
        previous = position;
    }
}

TEST_P(SongClock, StopFreezesThePositionHeardAtThatMoment) {
    source.setClip(constant(60.0, 0.1f));
    const std::int64_t from = sim.nextBufferFrame();
    source.play();
    sim.advance(4.2);
    const double heard = truth(sim.now(), from, 0);
    source.stop();
    const double frozen = source.time();
    EXPECT_NEAR(frozen, heard, 0.001);
    sim.advance(1.0);
    EXPECT_EQ(source.time(), frozen);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(SongClock, LoopingWrapsWithTheHeardSampleAndOnlyThere) {
    source.setClip(constant(2.5, 0.1f));
    source.setLoop(true);
    const std::int64_t from = sim.nextBufferFrame();
    source.play();
    double previous = 0;
    int wraps = 0;
    for (int i = 0; i < 8000; ++i) {
        sim.advance(0.001);
        const double position = source.time();
        const double expected = std::fmod(truth(sim.now(), from, 0), 2.5);
        double off = std::abs(position - expected);
        off = std::min(off, 2.5 - off);  // either side of the seam
        ASSERT_LT(off, 0.001) << i;
        if (position < previous) {
            ++wraps;
            EXPECT_GT(previous, 2.49);
            EXPECT_LT(position, 0.01);
        }
        previous = position;
    }
    EXPECT_EQ(wraps, 3);
}

TEST_P(SongClock, AClipPlayedOnceStopsWhenItsEndIsHeard) {
    source.setClip(constant(1.0, 0.1f));
    const std::int64_t from = sim.nextBufferFrame();
    source.play();
    while (source.isPlaying()) sim.advance(0.0005);
    EXPECT_NEAR(sim.heardFrame(sim.now()), from + kRate, kRate * 0.001);
    EXPECT_EQ(source.time(), 0.0);
}

// A device that reports 6 ms more latency than it has puts the clock 6 ms
// behind the sound; the measured correction brings it back within a millisecond.
TEST(SongClockLatency, AMeasuredCorrectionMendsAWrongReportedLatency) {
    Simulation sim({512, 0.010, 0.001}, 0.006);
    sim.advance(2.0);
    bp::AudioSource source;
    source.setClip(constant(60.0, 0.1f));
    const std::int64_t from = sim.nextBufferFrame();
    source.play();
    sim.advance(3.0);
    const auto behind = [&] {
        return (std::max(0.0, sim.heardFrame(sim.now()) - double(from)) / kRate) - source.time();
    };
    EXPECT_NEAR(behind(), 0.006, 0.001);

    sim.audio().setLatencyCorrection(-0.006);
    EXPECT_NEAR(sim.audio().outputLatency(), 0.010, 1e-9);
    for (int i = 0; i < 1000; ++i) {
        sim.advance(0.001);
        ASSERT_NEAR(behind(), 0.0, 0.001) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cadences, SongClock,
                         ::testing::Values(Cadence{1024, 0.030, 0.002}, Cadence{256, 0.010, 0.001},
                                           Cadence{2048, 0.060, 0.003}));

}  // namespace
}  // namespace audiotest
