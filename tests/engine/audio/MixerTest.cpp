// The mixer on its own: volumes, looping, seeking, ends and players.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "platform/audio/Mixer.h"

namespace audiotest {
namespace {

using bp::Mixer;
using bp::MixerCommand;
using bp::MixerReport;
using Kind = MixerCommand::Kind;

// Commands given to send() show their effect in the next render(), and what became of the voices
// is read back through collect(). The helpers keep the stereo buffer size and the clock in step
// with the frames rendered.
class MixerTest : public ::testing::Test {
protected:
    MixerCommand start(std::uint64_t voice, std::uint32_t player, const bp::AudioClip& clip, float volume = 1.0f,
                       float scale = 1.0f, bool loop = false, std::int64_t frame = 0) {
        MixerCommand c;
        c.kind = Kind::Start;
        c.voice = voice;
        c.player = player;
        // The command holds a bare pointer, so each test keeps its clip in a local for as long as
        // the mixer may render it.
        c.clip = &clip;
        c.volume = volume;
        c.scale = scale;
        c.loop = loop;
        c.frame = frame;
        return c;
    }
    std::vector<float> render(int frames) {
        // Filled with a value outside full scale, so that samples the mixer leaves unwritten stand
        // out.
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, -7.0f);
        mixer.render(out.data(), frames, now);
        now += frames / 48000.0;
        return out;
    }
    // Takes the reports out of the mixer, so a second call returns only newer ones. The timings
    // collected along with them are dropped.
    std::vector<MixerReport> reports() {
        std::vector<MixerReport> r;
        std::vector<bp::CallbackTiming> t;
        mixer.collect(r, t);
        return r;
    }

    Mixer mixer{{48000, 2}};
    double now = 100.0;
};

TEST_F(MixerTest, SilenceWithoutVoices) {
    for (float s : render(256)) EXPECT_EQ(s, 0.0f);
}

TEST_F(MixerTest, TwoPlayersAddWithTheirVolumesAndVoiceScales) {
    auto a = constant(1.0, 0.5f);
    auto b = constant(1.0, 0.25f);
    mixer.send(start(1, 1, *a, 0.5f));
    mixer.send(start(2, 2, *b, 0.8f, 0.5f));

    auto out = render(128);
    // Clip value, player volume and voice scale multiply, and the players add: 0.25 + 0.1 = 0.35.
    EXPECT_FLOAT_EQ(out[0], 0.5f * 0.5f + 0.25f * 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(out[255], out[0]);

    MixerCommand volume;
    volume.kind = Kind::SetPlayerVolume;
    volume.player = 2;
    volume.volume = 0.0f;
    mixer.send(volume);
    // The new volume reaches a voice that is already playing; only player 1's 0.25 is left.
    EXPECT_FLOAT_EQ(render(16)[0], 0.25f);
}

TEST_F(MixerTest, LoudMixesAreClampedToFullScale) {
    auto loud = constant(1.0, 0.9f);
    mixer.send(start(1, 1, *loud));
    mixer.send(start(2, 2, *loud));
    // The sum would be 1.8.
    EXPECT_FLOAT_EQ(render(8)[0], 1.0f);
}

TEST_F(MixerTest, LoopingVoiceWrapsAtTheClipEnd) {
    auto clip = ramp(100);
    mixer.send(start(1, 1, *clip, 1, 1, true));
    auto out = render(250);
    // The indices sit on both sides of each seam: frame 99 gives 0.099, frame 100 starts over at
    // 0, and frame 249 is clip frame 49.
    for (int i : {0, 99, 100, 101, 199, 200, 249}) EXPECT_FLOAT_EQ(out[i * 2], (i % 100) * 0.001f) << i;
    for (const auto& r : reports()) EXPECT_NE(r.kind, MixerReport::Kind::Ended);
}

TEST_F(MixerTest, VoiceEndsAtTheClipEndAndReportsWhere) {
    auto clip = ramp(100);
    render(64);  // the voice starts at output frame 64
    mixer.send(start(7, 1, *clip, 1, 1, false, 40));
    auto out = render(128);
    // Starting at clip frame 40 leaves 60 frames to play: output frame 59 holds the last one,
    // 0.099, and frame 60 is silent. The end is reported within the buffer, at 64 + 60 = 124, not
    // at the buffer's edge.
    EXPECT_FLOAT_EQ(out[0], 0.040f);
    EXPECT_FLOAT_EQ(out[59 * 2], 0.099f);
    EXPECT_EQ(out[60 * 2], 0.0f);

    auto r = reports();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].kind, MixerReport::Kind::Started);
    EXPECT_EQ(r[0].deviceFrame, 64);
    EXPECT_EQ(r[1].kind, MixerReport::Kind::Ended);
    EXPECT_EQ(r[1].voice, 7u);
    EXPECT_EQ(r[1].deviceFrame, 64 + 60);
}

TEST_F(MixerTest, SeekMovesTheVoiceAndReportsTheNewGeneration) {
    auto clip = ramp(1000);
    mixer.send(start(1, 1, *clip));
    render(32);
    MixerCommand seek;
    seek.kind = Kind::Seek;
    seek.voice = 1;
    seek.frame = 500;
    seek.generation = 3;
    mixer.send(seek);
    auto out = render(32);
    EXPECT_FLOAT_EQ(out[0], 0.5f);

    auto r = reports();
    ASSERT_FALSE(r.empty());
    // A seek is answered with another Started report. It carries the seek's generation, which
    // tells it from the report of the first start, and the output frame where the new position
    // begins.
    EXPECT_EQ(r.back().kind, MixerReport::Kind::Started);
    EXPECT_EQ(r.back().generation, 3u);
    EXPECT_EQ(r.back().deviceFrame, 32);
}

TEST_F(MixerTest, StoppingAPlayerEndsAllItsVoicesAndNoOthers) {
    auto a = constant(1.0, 0.1f);
    auto b = constant(1.0, 0.2f);
    auto other = constant(1.0, 0.4f);
    mixer.send(start(1, 1, *a));
    mixer.send(start(2, 1, *b));
    mixer.send(start(3, 2, *other));
    render(16);
    // Clears away the Started reports of the three voices.
    reports();
    MixerCommand stop;
    stop.kind = Kind::StopPlayer;
    stop.player = 1;
    mixer.send(stop);

    // Exactly 0.4 from the first sample on: the stopped voices are cut at once, without a fade.
    EXPECT_FLOAT_EQ(render(16)[0], 0.4f);
    std::vector<std::uint64_t> ended;
    for (const auto& r : reports())
        if (r.kind == MixerReport::Kind::Ended) ended.push_back(r.voice);
    EXPECT_EQ(ended, (std::vector<std::uint64_t>{1, 2}));
}

TEST_F(MixerTest, VoicesBeyondCapacityAreRefusedAndReportedEnded) {
    auto clip = constant(1.0, 0.001f);
    // One voice more than fits, all sent before a single render, so the last one finds no free
    // place.
    for (std::uint64_t v = 1; v <= Mixer::kMaxVoices + 1; ++v) mixer.send(start(v, 1, *clip));
    render(8);
    int started = 0;
    std::uint64_t refused = 0;
    for (const auto& r : reports()) {
        if (r.kind == MixerReport::Kind::Started) ++started;
        else refused = r.voice;
    }
    EXPECT_EQ(started, Mixer::kMaxVoices);
    EXPECT_EQ(refused, std::uint64_t{Mixer::kMaxVoices + 1});
}

TEST_F(MixerTest, ClipsInAnotherFormatAreRefused) {
    auto mono = constant(1.0, 0.5f, {48000, 1});
    mixer.send(start(1, 1, *mono));
    EXPECT_EQ(render(8)[0], 0.0f);
    auto r = reports();
    // The single report is Ended with no Started before it, so whoever sent the voice still learns
    // that it is over.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, MixerReport::Kind::Ended);
}

TEST_F(MixerTest, EachCallbackIsTimedWithTheFrameItBegins) {
    render(100);
    render(100);
    std::vector<MixerReport> r;
    std::vector<bp::CallbackTiming> t;
    mixer.collect(r, t);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_DOUBLE_EQ(t[0].time, 100.0);
    // The second callback begins at frame 100, the number of frames rendered before it.
    EXPECT_EQ(t[1].deviceFrame, 100);
    // Collecting into the same vectors adds to them without clearing, so a size still at 2 means
    // that nothing was handed over again.
    mixer.collect(r, t);
    EXPECT_EQ(t.size(), 2u) << "timings are handed over once";
}

}  // namespace
}  // namespace audiotest
