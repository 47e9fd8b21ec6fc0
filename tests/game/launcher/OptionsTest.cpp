// The command line: the running time and the renderer choice, and the
// values that are refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "launcher/Options.h"

namespace launchertest {
namespace {

using launcher::ParseOptions;

// Each accepted command line is parsed afresh and one field of the resulting options is compared,
// so no test depends on another's arguments. Values may come as the following word or behind an
// equals sign, and both forms are read the same way. Refused command lines are kept in a table
// that feeds one parameterized test, so another bad input needs a row and no new test body. An
// absent running time stays nullopt, which keeps it apart from an explicit 0.
TEST(Options, RunningTimeIsUnlimitedUnlessGivenAndZeroMeansQuitAtOnce) {
    EXPECT_EQ(ParseOptions({}).options.seconds, std::nullopt);
    EXPECT_EQ(ParseOptions({"--seconds", "0"}).options.seconds, std::optional(0.0));
    EXPECT_EQ(ParseOptions({"--seconds", "2.5"}).options.seconds, std::optional(2.5));
}

TEST(Options, RendererChoice) {
    EXPECT_EQ(ParseOptions({}).options.renderer, bp::RendererChoice::Auto);
    EXPECT_EQ(ParseOptions({"--renderer", "auto"}).options.renderer, bp::RendererChoice::Auto);
    EXPECT_EQ(ParseOptions({"--renderer", "gl"}).options.renderer, bp::RendererChoice::Gl);
    EXPECT_EQ(ParseOptions({"--renderer", "software"}).options.renderer, bp::RendererChoice::Software);
}

TEST(Options, AudioLatencyCorrectionInMilliseconds) {
    EXPECT_EQ(ParseOptions({}).options.audioLatencyMs, 0.0);
    EXPECT_EQ(ParseOptions({"--audio-latency", "-3.5"}).options.audioLatencyMs, -3.5);
}

TEST(Options, InputOffsetOnlyWhenGiven) {
    // Unlike the audio latency, which falls back to 0.0, an absent offset stays nullopt, so a
    // caller can tell it from an explicit 0.
    EXPECT_EQ(ParseOptions({}).options.inputOffsetMs, std::nullopt);
    EXPECT_EQ(ParseOptions({"--input-offset", "30"}).options.inputOffsetMs, std::optional(30.0f));
    EXPECT_EQ(ParseOptions({"--input-offset", "-12.5"}).options.inputOffsetMs, std::optional(-12.5f));
}

TEST(Options, SafeAreaInsetsAreNoneUnlessGiven) {
    const bp::ScreenInsets none = ParseOptions({}).options.safeArea;
    // One sum covers all five fields: as long as none is negative, a total of 0 means each of them
    // is 0.
    EXPECT_EQ(none.top + none.right + none.bottom + none.left + none.cornerRadius, 0);
    // The numbers run top, right, bottom, left, so the third one, 34.5, lands in bottom. The
    // fifth, the corner radius, may be left out and is then 0.
    const bp::ScreenInsets notch = ParseOptions({"--safe-area", "120,0,34.5,0"}).options.safeArea;
    EXPECT_EQ(notch.top, 120);
    EXPECT_EQ(notch.bottom, 34.5f);
    EXPECT_EQ(notch.cornerRadius, 0);
    // Right and left get different values, 10 and 20, so that exchanging the second and fourth
    // number would show.
    const bp::ScreenInsets rounded = ParseOptions({"--safe-area=120,10,0,20,100"}).options.safeArea;
    EXPECT_EQ(rounded.right, 10);
    EXPECT_EQ(rounded.left, 20);
    EXPECT_EQ(rounded.cornerRadius, 100);
}

TEST(Options, AValueAfterAnEqualsSignReadsAsTheNextWord) {
    EXPECT_EQ(ParseOptions({"--data-dir=saves/one"}).options.dataDir, "saves/one");
    // A flag follows the joined word, so the 2.5 has to come from the word itself and not from the
    // one after it.
    EXPECT_EQ(ParseOptions({"--seconds=2.5", "--headless"}).options.seconds, std::optional(2.5));
    // Only the first equals sign separates name and value; the later one in a=b stays part of the
    // value.
    EXPECT_EQ(ParseOptions({"--server=http://127.0.0.1:9/a=b"}).options.server, "http://127.0.0.1:9/a=b");
    EXPECT_EQ(ParseOptions({"--data-dir="}).options.dataDir, "");
}

struct RefusedCase {
    // The lambda at the end of the table turns this into the test's name suffix, so GoogleTest
    // needs it to be unique in the table and made of letters and digits.
    const char* name;
    std::vector<std::string> args;
};

class RefusedOptions : public ::testing::TestWithParam<RefusedCase> {};

// Only the presence of an error text is checked, so its wording can change freely.
TEST_P(RefusedOptions, AreReportedAsErrors) { EXPECT_FALSE(ParseOptions(GetParam().args).error.empty()); }

// "nan" has its own row because it can parse as a floating-point number and then passes a check
// like value < 0. The -1500 row shows that the offset limit holds on the negative side too. A safe
// area takes four or five numbers: three and six are refused, and "0,0,0,0," fails because the
// last comma opens an empty fifth part.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedOptions,
                         ::testing::Values(RefusedCase{"negativeSeconds", {"--seconds", "-1"}},
                                           RefusedCase{"wordForSeconds", {"--seconds", "soon"}},
                                           RefusedCase{"notANumber", {"--seconds", "nan"}},
                                           RefusedCase{"secondsWithoutValue", {"--seconds"}},
                                           RefusedCase{"unknownRenderer", {"--renderer", "vulkan"}},
                                           RefusedCase{"rendererWithoutValue", {"--renderer"}},
                                           RefusedCase{"latencyNotANumber", {"--audio-latency", "soon"}},
                                           RefusedCase{"latencyBeyondASecond", {"--audio-latency", "2000"}},
                                           RefusedCase{"offsetNotANumber", {"--input-offset", "late"}},
                                           RefusedCase{"offsetBeyondASecond", {"--input-offset", "-1500"}},
                                           RefusedCase{"offsetWithoutValue", {"--input-offset"}},
                                           RefusedCase{"frameLogWithoutValue", {"--frame-log"}},
                                           RefusedCase{"valueForAFlag", {"--headless=yes"}},
                                           RefusedCase{"badValueAfterEquals", {"--seconds=soon"}},
                                           RefusedCase{"safeAreaOfThreeSides", {"--safe-area", "1,2,3"}},
                                           RefusedCase{"safeAreaOfSixNumbers", {"--safe-area", "1,2,3,4,5,6"}},
                                           RefusedCase{"safeAreaNegative", {"--safe-area", "0,0,-1,0"}},
                                           RefusedCase{"safeAreaEmptyPart", {"--safe-area", "0,,0,0"}},
                                           RefusedCase{"safeAreaTrailingComma", {"--safe-area", "0,0,0,0,"}},
                                           RefusedCase{"safeAreaWithoutValue", {"--safe-area"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace launchertest
