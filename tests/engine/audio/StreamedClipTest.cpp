// Long music is streamed from its file: the stream gives the same frames as
// decoding the whole file, from any position, lap after lap, and the mixer
// starts a streamed voice only once its frames are there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AudioTestSupport.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/MusicStream.h"
#include "support/TempFolder.h"

namespace audiotest {
namespace {

using bp::AudioClip;
using bp::MusicStream;

constexpr double kLongSeconds = AudioClip::kStreamedAbove + 1;

// A sawtooth a channel, each channel its own, so a frame out of place shows.
std::vector<float> saw(int rate, double seconds, int channels) {
    std::vector<float> s(static_cast<std::size_t>(std::llround(seconds * rate)) * channels);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = float((i / channels) % 997) / 997.0f - 0.5f + 0.1f * float(i % channels);
    return s;
}

class StreamedClip : public ::testing::Test {
protected:
    void SetUp() override { AudioClip::setOutputFormat({48000, 2}); }

    // Frames of the stream, read in device-sized buffers as the worker keeps up.
    static std::vector<float> read(MusicStream& stream, int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, 0.0f);
        for (int done = 0; done < frames;) {
            EXPECT_TRUE(stream.fill());
            const int n = std::min(512, frames - done);
            EXPECT_EQ(stream.mixInto(out.data() + std::size_t(done) * 2, n, 1.0f), n);
            done += n;
        }
        return out;
    }

    static std::vector<float> slice(const AudioClip& clip, std::int64_t from, int frames) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < 2; ++c) out.push_back(clip.samples()[std::size_t((from + i) % clip.frames()) * 2 + c]);
        return out;
    }

    TempFolder folder;
};

TEST_F(StreamedClip, LongFilesAreStreamedAndShortOnesDecoded) {
    writeSound(folder / "long.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, {44100, 2},
               sines(44100, kLongSeconds, {440, 660}));
    writeSound(folder / "short.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, {44100, 2}, sines(44100, 2, {440, 660}));

    const auto streamed = AudioClip::open(folder / "long.ogg");
    const auto decoded = AudioClip::open(folder / "short.wav");

    EXPECT_TRUE(streamed->streamed());
    EXPECT_TRUE(streamed->samples().empty());
    EXPECT_EQ(streamed->format(), (bp::AudioFormat{48000, 2}));
    EXPECT_EQ(streamed->frames(), std::llround(kLongSeconds * 48000));
    EXPECT_EQ(streamed->name(), "long");
    EXPECT_FALSE(decoded->streamed());
    EXPECT_EQ(decoded->frames(), 96000);
    EXPECT_THROW(AudioClip::open(folder / "missing.ogg"), std::runtime_error);
}

struct PositionCase {
    const char* name;
    double startSeconds;
    double seekSeconds;  // < 0: no seek
};

class StreamedFrames : public StreamedClip, public ::testing::WithParamInterface<PositionCase> {};

// In the output format there is nothing to convert, so the frames are exact.
TEST_P(StreamedFrames, MatchTheWholeDecodedFile) {
    const auto& c = GetParam();
    writeSound(folder / "song.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, {48000, 2}, saw(48000, kLongSeconds, 2));
    const auto clip = AudioClip::open(folder / "song.wav");
    const auto whole = AudioClip::decode(folder / "song.wav");
    ASSERT_TRUE(clip->streamed());
    ASSERT_EQ(clip->frames(), whole->frames());

    std::int64_t from = std::llround(c.startSeconds * 48000);
    MusicStream stream(*clip, from);
    EXPECT_FALSE(stream.ready());
    ASSERT_TRUE(stream.fill());
    EXPECT_TRUE(stream.ready());
    if (c.seekSeconds >= 0) {
        EXPECT_EQ(read(stream, 3000), slice(*whole, from, 3000));
        from = std::llround(c.seekSeconds * 48000);
        stream.seek(from);
        EXPECT_FALSE(stream.ready());
        ASSERT_TRUE(stream.fill());
        EXPECT_TRUE(stream.ready());
    }
    // Past the ring's length, and across the end of the clip into its next lap.
    const int frames = int(MusicStream::kRingFrames) * 2;
    EXPECT_EQ(read(stream, frames), slice(*whole, from, frames));
}

INSTANTIATE_TEST_SUITE_P(Cases, StreamedFrames,
                         ::testing::Values(PositionCase{"fromTheStart", 0, -1}, PositionCase{"fromTheMiddle", 5.3, -1},
                                           PositionCase{"intoTheNextLap", kLongSeconds - 0.5, -1},
                                           PositionCase{"seekBack", 6, 0.25}, PositionCase{"seekAhead", 0, 9.75}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file in another rate sounds as its whole decoded conversion does: less
// than a frame early or late (Vorbis seeks to within a source frame), and
// only a trace apart.
TEST_F(StreamedClip, ConvertedFramesSoundAsTheDecodedConversion) {
    writeSound(folder / "song.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, {44100, 2},
               sines(44100, kLongSeconds, {440, 660}));
    const auto clip = AudioClip::open(folder / "song.ogg");
    const auto whole = AudioClip::decode(folder / "song.ogg");
    ASSERT_EQ(clip->frames(), whole->frames());

    const std::int64_t from = 3 * 48000;
    MusicStream stream(*clip, from);
    const auto streamed = read(stream, 48000);
    auto rmsApart = [&](int lag) {
        const auto expected = slice(*whole, from + lag, 48000);
        double sum = 0;
        for (std::size_t i = 0; i < streamed.size(); ++i)
            sum += double(streamed[i] - expected[i]) * (streamed[i] - expected[i]);
        return std::sqrt(sum / double(streamed.size()));
    };
    const double nearest = std::min({rmsApart(-1), rmsApart(0), rmsApart(1)});
    EXPECT_LT(nearest, 0.012);
    EXPECT_LT(rmsApart(0), rmsApart(-2));
    EXPECT_LT(rmsApart(0), rmsApart(2));
}

// A voice the device has passed before the worker decoded it plays on in
// silence, and the stream picks up where the voice then is.
TEST_F(StreamedClip, AVoiceAheadOfTheWorkerStaysInPlace) {
    writeSound(folder / "song.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, {48000, 2}, saw(48000, kLongSeconds, 2));
    const auto clip = AudioClip::open(folder / "song.wav");
    const auto whole = AudioClip::decode(folder / "song.wav");
    MusicStream stream(*clip, 0);
    ASSERT_TRUE(stream.fill());
    std::vector<float> out(std::size_t(MusicStream::kRingFrames) * 2 * 2, 0.0f);
    const int frames = int(MusicStream::kRingFrames) * 2;
    EXPECT_LT(stream.mixInto(out.data(), frames, 1.0f), frames);

    EXPECT_EQ(read(stream, 2000), slice(*whole, frames, 2000));
}

TEST_F(StreamedClip, TheMixerStartsAStreamedVoiceFromTheBufferThatFirstSoundsIt) {
    writeSound(folder / "song.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, {48000, 2}, saw(48000, kLongSeconds, 2));
    const auto clip = AudioClip::open(folder / "song.wav");
    const auto whole = AudioClip::decode(folder / "song.wav");
    bp::Mixer mixer({48000, 2});
    MusicStream stream(*clip, 1000);
    bp::MixerCommand start;
    start.voice = 7;
    start.clip = clip.get();
    start.stream = &stream;
    start.frame = 1000;
    mixer.send(start);
    std::vector<float> out(512 * 2);
    std::vector<bp::MixerReport> reports;
    std::vector<bp::CallbackTiming> timings;

    mixer.render(out.data(), 512, 0.0);  // nothing decoded yet
    mixer.collect(reports, timings);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));

    ASSERT_TRUE(stream.fill());
    mixer.render(out.data(), 512, 0.01);
    mixer.collect(reports, timings);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, bp::MixerReport::Kind::Started);
    EXPECT_EQ(reports[0].deviceFrame, 512);
    EXPECT_EQ(out, slice(*whole, 1000, 512));
}

}  // namespace
}  // namespace audiotest
