// Players on the headless backend's virtual device: the play position is
// game time since play, exactly, and the player's rules hold.
#include <gtest/gtest.h>

#include <memory>

#include "AudioTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace audiotest {
namespace {

using bp::AudioSource;
using bp::Time;

// Runs audio players on a virtual device with no sound hardware and checks their position,
// looping, seeking, stopping and one-shot rules. Each test makes a source with newSource, then
// calls step, which drives the engine one frame at a time, so game time moves by exactly the
// deltas the test passes in. Positions are compared with Time::time() or with a sum of frames, 60
// of them making one second at the default delta. The audio system is declared after the engine
// and is therefore destroyed before it.
class VirtualDevice : public ::testing::Test {
protected:
    void step(int frames = 1, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) engine->frame(delta);
    }
    // Each source sits on an object of its own, so a test can hold several at once. The clip may
    // be null, which the edge-case test uses.
    AudioSource& newSource(std::shared_ptr<const bp::AudioClip> clip) {
        auto& source = bp::Object::create("speaker").add<AudioSource>();
        source.setClip(std::move(clip));
        return source;
    }

    std::unique_ptr<bp::Engine> engine = std::make_unique<bp::Engine>();
    std::unique_ptr<bp::AudioSystem> audio = bp::AudioSystem::createVirtual();
};

TEST_F(VirtualDevice, PositionIsGameTimeSincePlayExactly) {
    auto& source = newSource(constant(100.0, 0.1f));
    // Seven frames put game time at about 0.117 s before play, so a position counted from zero
    // game time would not pass for one counted from play.
    step(7);
    const double started = Time::time();
    source.play();
    EXPECT_EQ(source.time(), 0.0);
    // The deltas differ from one another to show that the position follows the sum of the frames,
    // whatever their length. The comparison is exact, with no tolerance for rounding.
    for (float delta : {1 / 60.0f, 1 / 30.0f, 0.1f, 1 / 144.0f}) {
        step(5, delta);
        EXPECT_EQ(source.time(), Time::time() - started);
    }
    // At half speed three frames of 1/60 s add 0.025 s of game time, and the position must grow by
    // that and not by 0.05 s.
    Time::setTimeScale(0.5f);
    step(3);
    EXPECT_EQ(source.time(), Time::time() - started);
    Time::setTimeScale(1.0f);
}

// Several ticks can fall between two frames, so each reading is paired with the time its own tick
// saw. A position updated only once a frame would fail here.
TEST_F(VirtualDevice, PhysicsTicksReadThePositionAtTheirOwnTime) {
    struct Probe : bp::Behaviour {
        AudioSource* source = nullptr;
        std::vector<std::pair<double, double>> readings;
        void onFixedUpdate() override { readings.emplace_back(Time::time(), source->time()); }
    };
    auto& source = newSource(constant(100.0, 0.1f));
    step();
    const double started = Time::time();
    source.play();
    auto& probe = bp::Object::create("probe").add<Probe>();
    probe.source = &source;
    step(30);
    // Thirty frames make 0.5 s, about 25 ticks of 0.02 s. The bound keeps the loop below from
    // passing on an empty list.
    ASSERT_GT(probe.readings.size(), 20u);
    for (auto [at, position] : probe.readings) EXPECT_EQ(position, at - started);
}

TEST_F(VirtualDevice, TimeAtAnInstantFollowsTheMonotonicClock) {
    // The clock is made to follow unscaled engine time, so now() moves only with the frames
    // stepped here and the result does not hang on how fast the test runs.
    bp::MonotonicClock::useSource([] { return Time::unscaledTime(); });
    auto& source = newSource(constant(100.0, 0.1f));
    source.play();
    step(60);
    // After 60 frames the position is about 1 s, so an instant 0.25 s in the past must give about
    // 0.75 s.
    EXPECT_NEAR(source.timeAt(bp::MonotonicClock::now() - 0.25), source.time() - 0.25, 1e-9);
    bp::MonotonicClock::useSource({});
}

TEST_F(VirtualDevice, LoopingWrapsAndAOnceClipStopsAndRewindsAtItsEnd) {
    auto& looping = newSource(constant(1.0, 0.1f));
    looping.setLoop(true);
    auto& once = newSource(constant(1.0, 0.1f));
    looping.play();
    once.play();
    step(90);  // 1.5 s
    EXPECT_TRUE(looping.isPlaying());
    // 1.5 s into a 1 s clip leaves 0.5 s of the second pass; the clip without loop has ended by
    // then and reads zero.
    EXPECT_NEAR(looping.time(), 0.5, 1e-5);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_EQ(once.time(), 0.0);
}

TEST_F(VirtualDevice, SeekJumpsAndStopKeepsThePosition) {
    auto& source = newSource(constant(100.0, 0.1f));
    source.play();
    step(60);
    // Seeking while playing does not stop the source: 30 more frames add 0.5 s to 63.2.
    source.setTime(63.2);
    EXPECT_EQ(source.time(), 63.2);
    step(30);
    EXPECT_NEAR(source.time(), 63.7, 1e-5);

    source.stop();
    const double stoppedAt = source.time();
    EXPECT_FALSE(source.isPlaying());
    step(30);
    EXPECT_EQ(source.time(), stoppedAt);
    // Play after stop goes on from the kept position, unlike play after a clip has run out, which
    // begins from zero.
    source.play();
    step(6);
    EXPECT_NEAR(source.time(), stoppedAt + 0.1, 1e-5);
}

TEST_F(VirtualDevice, PlayerRulesAtTheEdges) {
    auto& source = newSource(constant(10.0, 0.1f));
    source.setTime(50);
    EXPECT_EQ(source.time(), 10.0) << "clamped to the clip";
    source.setTime(-1);
    EXPECT_EQ(source.time(), 0.0);

    source.play();
    step(10);
    source.play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_GT(source.time(), 0.0) << "play while playing does not restart";

    // Setting another clip on a playing source both stops it and rewinds it.
    source.setClip(constant(5.0, 0.2f));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);

    auto& empty = newSource(nullptr);
    empty.play();
    EXPECT_FALSE(empty.isPlaying());

    source.setVolume(1.7f);
    EXPECT_EQ(source.volume(), 1.0f);
    source.setVolume(-0.2f);
    EXPECT_EQ(source.volume(), 0.0f);
}

TEST_F(VirtualDevice, TurningLoopOffMidPassEndsAtTheClipEnd) {
    auto& source = newSource(constant(1.0, 0.1f));
    source.setLoop(true);
    source.play();
    step(72);  // 1.2 s: second pass at 0.2
    // The current pass must be kept when looping ends. Measured from play, 1.2 s is already past
    // the 1 s clip, yet the source goes on from 0.2 to 0.9 and stops only when the last 12 frames
    // carry it over 1.0.
    source.setLoop(false);
    step(42);  // 0.9 s
    EXPECT_NEAR(source.time(), 0.9, 1e-5);
    step(12);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(VirtualDevice, PlayOnceVoicesLayerEndWithTheirClipAndStopWithThePlayer) {
    auto music = constant(30.0, 0.1f);
    auto& source = newSource(music);
    source.play();
    // The second clip has four times the samples of the first, so the 0.6 s step falls between
    // their two ends.
    source.playOneShot(
        std::make_shared<const bp::AudioClip>("short", bp::AudioFormat{}, std::vector<float>(48000, 0.2f)));
    source.playOneShot(
        std::make_shared<const bp::AudioClip>("long", bp::AudioFormat{}, std::vector<float>(192000, 0.2f)));
    EXPECT_EQ(source.oneShotsPlaying(), (std::vector<std::string>{"short", "long"}));
    step(36);  // 0.6 s
    EXPECT_EQ(source.oneShotsPlaying(), (std::vector<std::string>{"long"}));
    EXPECT_EQ(source.clip(), music);
    EXPECT_TRUE(source.isPlaying());

    source.stop();
    EXPECT_TRUE(source.oneShotsPlaying().empty());
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(VirtualDevice, PlayersWorkWithoutAnAudioSystem) {
    // With the audio system gone before the source is made, the engine's frames alone must carry
    // the position.
    audio.reset();
    auto& source = newSource(constant(10.0, 0.1f));
    const double started = Time::time();
    source.play();
    step(12);
    EXPECT_EQ(source.time(), Time::time() - started);
}

}  // namespace
}  // namespace audiotest
