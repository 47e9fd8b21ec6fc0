// "--exit-after-result" turns a run that never reaches a result into a failure
// that says why, instead of a game left on the title or an exit status of 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ContentRoot.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"

namespace {

// The game's content without the chart of song 0 on easy, linked where the
// file system allows it.
void CopyContentWithoutFirstChart(const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    std::error_code linked;
    fs::copy(kGameAssets, to, fs::copy_options::recursive | fs::copy_options::create_hard_links, linked);
    if (linked) {
        fs::remove_all(to);
        fs::copy(kGameAssets, to, fs::copy_options::recursive);
    }
    ASSERT_TRUE(fs::remove(to / "Charts" / "Chart_0.json"));
}

struct NoResultCase {
    const char* name;
    bool withoutChart;
    const char* options;
    const char* reason;
};

class NoResult : public ::testing::TestWithParam<NoResultCase> {};

TEST_P(NoResult, ExitsWithAFailureAndTheReason) {
    TempFolder folder;
    std::string assets;
    if (GetParam().withoutChart) {
        CopyContentWithoutFirstChart(folder / "assets");
        assets = " --assets " + (folder / "assets").string();
    }
    int status = -1;
    // The outer timeout only turns a game that hangs into a failed test.
    const std::string output =
        RunCommand("timeout 300 " + std::string(BEATPURSE_GAME_BIN) + " --headless --play 0:easy " +
                       GetParam().options + assets + " --data-dir " + (folder / "data").string() + " 2>&1",
                   status);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    EXPECT_NE(output.find(GetParam().reason), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoResult,
    ::testing::Values(NoResultCase{"missingChart", true, "--exit-after-result",
                                   "no result to wait for, the performance cannot start: no chart at Charts/Chart_0"},
                      NoResultCase{"missingChartWithinSeconds", true, "--exit-after-result --seconds 600",
                                   "no result to wait for, the performance cannot start: no chart at Charts/Chart_0"},
                      NoResultCase{"secondsEndBeforeTheResult", false, "--autoplay --exit-after-result --seconds 5",
                                   "the run ended before the result of the performance showed"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
