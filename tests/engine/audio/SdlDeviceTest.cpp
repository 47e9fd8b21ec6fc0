// The SDL device as the app opens it: the dummy driver stands in for a
// sound card, and a driver that cannot open falls back to the silent
// virtual device.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "support/ScopedEnv.h"
#include "support/WaitUntil.h"

namespace audiotest {
namespace {

TEST(SdlDevice, ADriverThatCannotOpenFallsBackToTheVirtualDevice) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    bp::Log::setQuiet(true);
    bp::Log::startCapture();
    auto audio = bp::AudioSystem::createWithDevice();
    bp::Log::setQuiet(false);
    EXPECT_TRUE(audio->isVirtual());
    EXPECT_TRUE(bp::Log::contains("playing silently"));
}

TEST(SdlDevice, TheDummyDriverPlaysOnItsOwnThread) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    bp::Log::startCapture();
    auto audio = bp::AudioSystem::createWithDevice();
    ASSERT_FALSE(audio->isVirtual());
    EXPECT_EQ(audio->deviceName(), "dummy");
    // No sound server: the clock keeps its estimate of one buffer, and says so.
    EXPECT_TRUE(bp::Log::contains("dummy reports no latency; the song clock assumes one buffer"));
    EXPECT_GT(audio->outputLatency(), 0.0);
    EXPECT_LT(audio->outputLatency(), 0.1);
    bp::AudioSource source;
    source.setClip(constant(30.0, 0.1f, audio->format()));
    source.play();
    source.playOneShot(constant(0.05, 0.2f, audio->format()));

    // Wait for the device to take the voices and move on; however slow the
    // machine, the position only ever grows.
    double previous = 0;
    WaitUntil([&] {
        const double now = source.time();
        EXPECT_GE(now, previous);
        previous = now;
        return now >= 0.2;
    });
    EXPECT_GE(source.time(), 0.2);
    EXPECT_TRUE(source.oneShotsPlaying().empty());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace audiotest
