// Decoding Ogg Vorbis and WAV files into clips in the output format.
#include <gtest/gtest.h>

#include <fstream>

#include "AudioTestSupport.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "support/TempFolder.h"

namespace audiotest {
namespace {

using bp::AudioClip;
using bp::AudioFormat;

// The output format is static state shared by all clips, and one test below changes it. Setting it
// both before and after each test keeps the tests independent of their order.
class ClipDecoding : public ::testing::Test {
protected:
    void SetUp() override { AudioClip::setOutputFormat({48000, 2}); }
    void TearDown() override { AudioClip::setOutputFormat({48000, 2}); }
    TempFolder folder;
};

// The sndFormat field joins a libsndfile container and encoding, and hertz holds one tone for each
// channel of the source, with 0 for silence.
struct SourceCase {
    const char* file;
    int sndFormat;
    AudioFormat layout;
    std::vector<double> hertz;
};

class DecodedSources : public ClipDecoding, public ::testing::WithParamInterface<SourceCase> {};

// Each source lands in the output format with its length, its channels' tones
// and their loudness intact.
TEST_P(DecodedSources, ArriveInTheOutputFormatWithTheirSound) {
    const SourceCase& c = GetParam();
    const auto file = folder.path() / c.file;
    writeSound(file, c.sndFormat, c.layout, sines(c.layout.sampleRate, 1.0, c.hertz));

    auto clip = AudioClip::decode(file);

    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->format(), (AudioFormat{48000, 2}));
    EXPECT_EQ(clip->name(), std::filesystem::path(c.file).stem().string());
    EXPECT_NEAR(clip->length(), 1.0, 0.01);
    for (int channel = 0; channel < 2; ++channel) {
        // A mono source has one tone for two output channels. For channel 1 the index is min(1, 0)
        // = 0, so both channels are expected to carry that tone.
        const double hz = c.hertz[std::min<std::size_t>(channel, c.hertz.size() - 1)];
        if (hz == 0) {
            // Silence has no frequency to measure, so only loudness is checked. Sound leaking over
            // from the other channel would show up here.
            EXPECT_LT(rms(*clip, channel), 0.01) << "channel " << channel;
        } else {
            // A sine of amplitude 0.5 has a root mean square of about 0.354. Mono sources must
            // reach it too, so spreading one channel over two may not halve the level.
            EXPECT_NEAR(rms(*clip, channel), 0.5 / std::sqrt(2.0), 0.02) << "channel " << channel;
            EXPECT_NEAR(frequency(*clip, channel), hz, 3) << "channel " << channel;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DecodedSources,
    ::testing::Values(SourceCase{"mono22k.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, {22050, 1}, {440}},
                      SourceCase{"stereo48k.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, {48000, 2}, {440, 0}},
                      SourceCase{"stereo44k.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, {44100, 2}, {330, 660}},
                      SourceCase{"mono48k.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, {48000, 1}, {500}}));

TEST_F(ClipDecoding, FollowsTheOutputFormatOfTheDevice) {
    const auto file = folder.path() / "tone.wav";
    writeSound(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, {48000, 2}, sines(48000, 0.5, {440, 440}));
    // The file is already written as 48000 Hz stereo, so only the format in force at the time of
    // decoding can account for the result.
    AudioClip::setOutputFormat({44100, 1});

    auto clip = AudioClip::decode(file);

    EXPECT_EQ(clip->format(), (AudioFormat{44100, 1}));
    // Half a second at 44100 Hz is 22050 frames, and the 64 frames of tolerance leave room for the
    // edges of the resampling.
    EXPECT_NEAR(clip->frames(), 22050, 64);
    // Over half a second each counted crossing is worth 2 Hz, so the tolerance of 4 allows two
    // crossings more or less.
    EXPECT_NEAR(frequency(*clip, 0), 440, 4);
}

TEST_F(ClipDecoding, ConversionDownmixesStereoByAveraging) {
    std::vector<float> lr;
    for (int i = 0; i < 4800; ++i) {
        lr.push_back(0.6f);
        lr.push_back(0.2f);
    }
    AudioClip stereo("lr", {48000, 2}, lr);

    auto mono = stereo.convertedTo({48000, 1});

    ASSERT_EQ(mono->frames(), 4800);
    // The average of 0.6 and 0.2 is 0.4, whereas a plain sum would give 0.8 and a dropped channel
    // 0.6 or 0.2. The sample is taken from the middle, away from both ends.
    EXPECT_NEAR(mono->samples()[2400], 0.4f, 1e-4);
}

TEST_F(ClipDecoding, UnreadableFilesThrowAndTheResourceDecoderLogsThem) {
    const auto file = folder.path() / "broken.ogg";
    std::ofstream(file) << "not a sound";
    EXPECT_THROW(AudioClip::decode(file), std::runtime_error);
    EXPECT_THROW(AudioClip::decode(folder.path() / "missing.wav"), std::runtime_error);

    bp::Resources::setRoot(folder.path());
    AudioClip::registerDecoder();
    // The error is expected, so it is kept off the output while the capture still records it.
    // Quiet mode outlasts the test unless it is switched off again.
    bp::Log::setQuiet(true);
    bp::Log::startCapture();
    EXPECT_EQ(bp::Resources::load<AudioClip>("broken"), nullptr);
    EXPECT_TRUE(bp::Log::contains("broken.ogg"));
    bp::Log::setQuiet(false);
}

TEST_F(ClipDecoding, ResourcesDecodeClipsByExtensionAndPreloadCachesThem) {
    std::filesystem::create_directories(folder.path() / "SE");
    writeSound(folder.path() / "SE" / "beep.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, {48000, 2},
               sines(48000, 0.2, {880, 880}));
    writeSound(folder.path() / "SE" / "boop.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, {48000, 1},
               sines(48000, 0.3, {220}));
    bp::Resources::setRoot(folder.path());
    AudioClip::registerDecoder();

    auto preloaded = bp::Resources::preload("SE/beep.ogg");
    auto beep = bp::Resources::load<AudioClip>("SE/beep");
    auto boop = bp::Resources::load<AudioClip>("SE/boop");

    ASSERT_NE(beep, nullptr);
    ASSERT_NE(boop, nullptr);
    // Preload was given the extension and load was not, yet both must reach one cached object. The
    // handles differ in type, so their addresses are compared.
    EXPECT_EQ(preloaded.get(), static_cast<const void*>(beep.get()));
    EXPECT_EQ(beep->name(), "beep");
    EXPECT_NEAR(boop->length(), 0.3, 0.01);
}

}  // namespace
}  // namespace audiotest
