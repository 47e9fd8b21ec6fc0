// The art part of the generator, run into a temporary folder, reproduces the
// committed pictures and data byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/content_files.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Compares in both directions: first each generated file against its committed twin, then the
// committed files against the output, because the first pass cannot see a file that is no longer
// generated.
TEST(ArtGenerator, RegeneratesTheCommittedAssetsExactly) {
    TempFolder folder;
    const fs::path& out = folder.path();
    const std::string command = std::string(BEATPURSE_CONTENT_BIN) + " --only art --out " + out.string();
    // A failed run may leave partial output, so nothing is compared after it.
    ASSERT_EQ(std::system(command.c_str()), 0);

    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        if (!entry.is_regular_file()) continue;
        // The path below the output folder is looked up below the asset folder, so both trees need
        // the same layout.
        const auto relative = fs::relative(entry.path(), out);
        const auto committed = content_test::kAssets / relative;
        ASSERT_TRUE(fs::exists(committed)) << relative << " is generated but not committed";
        EXPECT_TRUE(bytesOf(entry.path()) == bytesOf(committed)) << relative << " differs from the committed file";
        ++compared;
    }
    // Keeps a run that writes few files from passing.
    EXPECT_GT(compared, 500);
    for (const char* folder : {"character", "backdrop", "comic", "TextImage", "Play", "UI", "Ranking"}) {
        for (const auto& entry : fs::recursive_directory_iterator(content_test::kAssets / folder)) {
            if (!entry.is_regular_file()) continue;
            EXPECT_TRUE(fs::exists(out / fs::relative(entry.path(), content_test::kAssets)))
                << entry.path() << " is committed but no longer generated";
        }
    }
}

}  // namespace
