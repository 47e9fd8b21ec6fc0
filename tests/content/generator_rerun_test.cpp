// The generator, run into a temporary folder, writes the committed assets byte
// for byte, whatever the number of its threads and however they are scheduled.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/audio_support.h"
#include "content/content_files.h"
#include "support/FileBytes.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs the generator as a child process into a temporary folder and compares the result with the
// committed assets in both directions. Every generated file must exist among the assets with the
// same bytes; then the file lists of the folders owned by that part must match, which catches
// committed files no longer written. Each part runs with one thread and with sixteen, and the
// threaded audio case also preloads a library that delays the first synth.
struct Rerun {
    const char* name;
    const char* part;  // "audio" or "art"
    int threads;
    bool stallFirstSynth;  // FluidSynth's one-time set-up stalls while other threads make synths
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Rerun.
// It makes reports show the case's name instead of the struct's bytes.
void PrintTo(const Rerun& rerun, std::ostream* os) { *os << rerun.name; }

// What only this part writes, below assets/ (data/ is shared by both parts).
std::vector<std::string> ownedBy(const std::string& part) {
    // Listing data/ as a whole would make an audio run fail over the art part's files, which it
    // does not write. Any part other than "audio" gets the art list.
    if (part == "audio") return {"BGM", "SE", "Voice", "Charts", "Music/MusicList.json", "data/audio.json"};
    return {"AppIcon",   "Bonus", "Music/Cover", "Particle", "Play",      "Ranking",
            "TextImage", "Title", "UI",          "backdrop", "character", "comic"};
}

// A part may be a file or a folder; one that does not exist adds nothing, so it shows up as a
// difference between the two lists. Sorting is needed because directory iteration has no fixed
// order.
std::vector<std::string> filesUnder(const fs::path& root, const std::vector<std::string>& parts) {
    std::vector<std::string> files;
    for (const auto& part : parts) {
        fs::path where = root / part;
        if (fs::is_regular_file(where)) files.push_back(part);
        else if (fs::is_directory(where))
            for (const auto& e : fs::recursive_directory_iterator(where))
                if (e.is_regular_file()) files.push_back(fs::relative(e.path(), root).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class GeneratorRerun : public testing::TestWithParam<Rerun> {};

TEST_P(GeneratorRerun, WritesTheCommittedAssetsByteForByte) {
    const Rerun& rerun = GetParam();
    TempFolder folder;
    const fs::path out = folder.path() / "assets";
    const fs::path mark = folder.path() / "stalled";
    // Declared outside the `if` so that both variables are still set when the child starts. The
    // dynamic linker reads LD_PRELOAD at program start, so the test process, already running, does
    // not load the library itself.
    std::optional<ScopedEnv> preload, stallMark;
    if (rerun.stallFirstSynth) {
        preload.emplace("LD_PRELOAD", BEATPURSE_STALL_FIRST_SYNTH);
        stallMark.emplace("BEATPURSE_STALL_MARK", mark.string());
    }
    int code = -1;
    audio_test::run(
        {BEATPURSE_CONTENT_BIN, "--only", rerun.part, "--jobs", std::to_string(rerun.threads), "--out", out.string()},
        code);
    ASSERT_EQ(code, 0);
    if (rerun.stallFirstSynth) {
        // The preloaded function creates this file when it stalls. Without the check, the case
        // could pass with no delay having happened.
        ASSERT_TRUE(fs::exists(mark)) << "the first synth's set-up was never stalled";
    }

    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        if (!entry.is_regular_file()) continue;
        const auto file = fs::relative(entry.path(), out);
        ASSERT_TRUE(fs::exists(content_test::kAssets / file)) << file << " is generated but not committed";
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing the binary contents of both
        // files.
        EXPECT_TRUE(bytesOf(entry.path()) == bytesOf(content_test::kAssets / file)) << file << " differs";
    }
    const auto owned = ownedBy(rerun.part);
    EXPECT_EQ(filesUnder(out, owned), filesUnder(content_test::kAssets, owned))
        << "committed files that are no longer generated";
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Generator, GeneratorRerun,
                         testing::Values(Rerun{"AudioOneThread", "audio", 1, false},
                                         Rerun{"AudioManyThreadsFirstSynthStalled", "audio", 16, true},
                                         Rerun{"ArtOneThread", "art", 1, false},
                                         Rerun{"ArtManyThreads", "art", 16, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
