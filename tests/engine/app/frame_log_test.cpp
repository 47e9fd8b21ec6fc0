// The frame log has a line a frame whose columns add up: the interval between
// two frames covers the earlier frame's work and present, and the delta is
// the one the backend handed out.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/FrameLog.h"
#include "platform/app/GameLoop.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "support/TempFolder.h"

namespace apptest {
namespace {

// The times start at -1, which no real line holds, so a column that was never reached fails the
// checks for 0 or more instead of passing as 0 ms.
struct FrameLine {
    int frame = -1;
    double interval = -1, work = -1, present = -1, delta = -1;
    std::string scene;
};

std::vector<FrameLine> readFrameLog(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string header;
    std::getline(in, header);
    // ASSERT macros return without a value and cannot be used in a function that returns one, so a
    // wrong header is recorded and reading goes on.
    EXPECT_EQ(header, "frame\tinterval_ms\twork_ms\tpresent_ms\tdelta_ms\tscene");
    std::vector<FrameLine> lines;
    for (std::string text; std::getline(in, text);) {
        std::istringstream fields(text);
        FrameLine line;
        // Extraction skips the tabs as white space, so a scene name must be one word, and a line
        // without a scene counts as a failure. Reaching the end of the text after the last field
        // does not set the fail state.
        fields >> line.frame >> line.interval >> line.work >> line.present >> line.delta >> line.scene;
        EXPECT_FALSE(fields.fail()) << text;
        lines.push_back(line);
    }
    return lines;
}

TEST(FrameLog, OneLineAFrameWhoseIntervalsCoverTheWorkBeforeThem) {
    TempFolder folder;
    {
        bp::Engine engine;
        engine.scenes().setSynchronousDecoding(true);
        engine.scenes().registerScene("Stage", {{}, [](bp::Scene&) {}});
        engine.scenes().load("Stage");
        bp::HeadlessBackend backend;
        bp::FrameLog log(folder / "frames.tsv");
        bp::runGameLoop(engine, backend, 0.5, &log);
    }
    // The block above has destroyed the log by now, so the file is complete when it is read.
    const auto lines = readFrameLog(folder / "frames.tsv");
    // Half a second at 60 frames a second is 30 frames.
    ASSERT_EQ(lines.size(), 30u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].frame, static_cast<int>(i));
        EXPECT_NEAR(lines[i].delta, 1000.0 / 60, 0.001);
        EXPECT_GE(lines[i].work, 0.0);
        EXPECT_GE(lines[i].present, 0.0);
        if (i > 0) {
            EXPECT_GE(lines[i].interval + 0.002, lines[i - 1].work + lines[i - 1].present);
        }
    }
    EXPECT_EQ(lines.front().interval, 0.0);
    EXPECT_EQ(lines.back().scene, "Stage");
}

TEST(FrameLog, AFileThatCannotBeWrittenIsAnError) {
    TempFolder folder;
    EXPECT_THROW(bp::FrameLog(folder / "missing" / "frames.tsv"), std::runtime_error);
}

}  // namespace
}  // namespace apptest
