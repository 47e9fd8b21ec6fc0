// The performance field of the play record: what is encoded decodes the same,
// it stays small for the longest chart, and broken text is refused with a reason.
#include <gtest/gtest.h>

#include "rules/PlayLog.h"
#include "rules/RulesCharts.h"

namespace {

using rules::Button;
using rules::PlayLog;

TEST(PlayLog, DecodesToWhatWasEncoded) {
    const PlayLog logs[] = {
        {0, 0, {}, {}},
        {2007,
         rules::FromMs(-300),
         {{Button::Note, 0}, {Button::Ojama, 1}, {Button::Ojama, 1}, {Button::Note, 2147483647}},
         {20, 3, 1}},
        {1009, rules::FromMs(152.5), {{Button::Ojama, 900000}, {Button::Note, 12}}, {0, 0, 59}},  // out of order
    };
    for (const PlayLog& log : logs) {
        const std::string text = rules::EncodePlayLog(log);
        const auto decoded = rules::DecodePlayLog(text);
        ASSERT_TRUE(std::holds_alternative<PlayLog>(decoded)) << text << ": " << std::get<std::string>(decoded);
        EXPECT_EQ(std::get<PlayLog>(decoded), log) << text;
        EXPECT_EQ(text.find_first_not_of("0123456789.-ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_"),
                  std::string::npos)
            << "no character needs escaping in a form: " << text;
    }
}

TEST(PlayLog, TheLongestHardChartTakesAFewKilobytes) {
    const auto chart = ShippedChart(2007);
    const std::string text = rules::EncodePlayLog({2007, 0, TapsOnNotes(chart.notes, 0), {30, 20, 9}});
    EXPECT_LT(text.size(), 2048u) << chart.notes.size() << " taps";
}

TEST(PlayLog, BrokenTextIsRefusedWithAReason) {
    const std::string good = rules::EncodePlayLog({3, 0, {{Button::Note, 25000}, {Button::Ojama, 27000}}, {1, 2, 3}});
    const char* cases[] = {
        "",
        "2.3.0.1.2.3." /* another version */,
        "1.3.0.1.2.",
        "1.x.0.1.2.3.",
        "1.3.0.-1.2.3.",
        "1.3.0.1.2.3.*",
        "1.3.0.1.2.3.gA" /* no tap ends */,
        "1.3..1.2.3.",
        "1.3.0.1.2.3.4.",
    };
    for (const char* text : cases) EXPECT_TRUE(std::holds_alternative<std::string>(rules::DecodePlayLog(text))) << text;
    EXPECT_TRUE(std::holds_alternative<std::string>(rules::DecodePlayLog(good.substr(0, good.size() - 1))))
        << "a cut tap";
    std::string many = "1.3.0.0.0.0.";
    for (std::size_t i = 0; i <= rules::kMostLoggedTaps; ++i) many += "AA";  // a tap of zero ms and button 0 in 1 byte
    EXPECT_TRUE(std::holds_alternative<std::string>(rules::DecodePlayLog(many)));
}

}  // namespace
