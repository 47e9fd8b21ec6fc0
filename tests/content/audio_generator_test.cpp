// The committed audio assets are exactly what the generator writes today.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/audio_support.h"
#include "content/content_files.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A part that is a file is kept as written, and a folder is walked recursively with its files
// named relative to root, so lists made from two roots can be compared. A part that doesn't exist
// adds nothing: a missing folder shows as a difference between the lists.
std::vector<std::string> filesUnder(const fs::path& root, const std::vector<std::string>& parts) {
    std::vector<std::string> files;
    for (const auto& part : parts) {
        fs::path where = root / part;
        if (fs::is_regular_file(where)) files.push_back(part);
        else if (fs::is_directory(where))
            for (const auto& e : fs::recursive_directory_iterator(where))
                if (e.is_regular_file()) files.push_back(fs::relative(e.path(), root).generic_string());
    }
    // The order of directory iteration is unspecified, so without the sort two equal sets could
    // compare unequal.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(AudioGenerator, RerunMatchesTheCommittedAssetsByteForByte) {
    TempFolder folder;
    const fs::path& out = folder.path();
    int code = -1;
    audio_test::run({BEATPURSE_CONTENT_BIN, "--only", "audio", "--out", out.string()}, code);
    // After a failed run the output folder may be empty or half written, so the test stops before
    // comparing.
    ASSERT_EQ(code, 0);

    const std::vector<std::string> audioParts{"BGM", "SE", "Voice", "Charts", "Music/MusicList.json", "data/audio.json"};
    auto fresh = filesUnder(out, audioParts);
    auto committed = filesUnder(content_test::kAssets, audioParts);
    EXPECT_EQ(fresh, committed) << "the committed set of audio files differs from the generator's";
    for (const auto& file : fresh)
        EXPECT_TRUE(bytesOf(out / file) == bytesOf(content_test::kAssets / file)) << file;
}

}  // namespace
