// The committed pictures: every resource the game loads by a built path is a
// decodable PNG of sensible size, and the caption folders match.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "art_png.h"
#include "common/Catalog.h"
#include "content/content_files.h"
#include "support/FileBytes.h"

namespace {

using art_test::readPng;
using content_test::kAssets;

// Checks the pictures against two sources: resource paths assembled from the catalogue's name
// lists, and the strings containing a slash in data/sprites.json. Both go through expectPicture,
// which appends ".png", decodes the file and checks its size, so the paths themselves are relative
// to kAssets and carry no extension. Further tests hold the index's list lengths against the
// catalogue and compare the caption folders with one another, by file name and by bytes.
std::vector<std::string> pathsBuiltByTheGame() {
    using namespace content;
    std::vector<std::string> paths;
    for (auto outfit : kOutfits) paths.push_back("character/" + std::string(outfit) + "A");
    for (auto house : kHouses) paths.push_back("backdrop/home/" + std::string(house));
    for (const auto& song : kSongs) paths.push_back("Music/Cover/" + std::string(song.coverName));
    for (auto language : kLanguageFolders)
        for (auto house : kHouses) paths.push_back("TextImage/" + std::string(language) + "/" + std::string(house));
    // The spelling is part of the path, the small j of "jul" included: on a case-sensitive file
    // system "comic/Jul/1" would not be found.
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (const char* month : months)
        for (int k = 1; k <= 4; ++k) paths.push_back("comic/" + std::string(month) + "/" + std::to_string(k));
    return paths;
}

// Goes depth first and appends to `out` without clearing it. Iterating a JSON object yields its
// values, so keys are not collected, and numbers, booleans and nulls add nothing.
void collectStrings(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.is_string()) out.push_back(node.get<std::string>());
    if (!node.is_structured()) return;
    for (const auto& child : node) collectStrings(child, out);
}

// The ASSERT guards the dereferences below it and returns from this helper only, so a caller's
// loop still goes on to the next resource.
void expectPicture(const std::string& resource) {
    auto size = readPng(kAssets / (resource + ".png"));
    ASSERT_TRUE(size) << resource << " is missing or not a PNG";
    EXPECT_GE(size->width, 16) << resource;
    EXPECT_GE(size->height, 16) << resource;
    EXPECT_LE(size->width, 1080) << resource;
    EXPECT_LE(size->height, 1920) << resource;
}

TEST(ArtAssets, EveryPathTheGameBuildsIsAPicture) {
    for (const auto& resource : pathsBuiltByTheGame()) expectPicture(resource);
}

TEST(ArtAssets, EveryPathInTheSpriteIndexIsAPicture) {
    std::vector<std::string> strings;
    collectStrings(content_test::readJson(kAssets / "data/sprites.json"), strings);
    std::set<std::string> resources;
    // "comic/Jan/1" would be kept, while "comic/" and "title" would be dropped. back() is reached
    // only after a slash was found, so the string is not empty there, and the set merges repeated
    // paths.
    for (const auto& s : strings)
        if (s.find('/') != std::string::npos && s.back() != '/') resources.insert(s);
    // Without a floor, an index that yields few or no paths would let the loop below pass having
    // checked almost nothing.
    ASSERT_GT(resources.size(), 200u);
    for (const auto& resource : resources) expectPicture(resource);
}

TEST(ArtAssets, IndexedListsHaveOneEntryPerNumber) {
    const auto index = content_test::readJson(kAssets / "data/sprites.json");
    const struct {
        const char* what;
        nlohmann::json list;
        std::size_t size;
    } cases[] = {
        {"outfits", index["character"]["outfits"], content::kOutfits.size()},
        {"home grades", index["character"]["homeGrades"], 4},
        {"normal notes", index["notes"]["normal"], 5},
        {"obstacle buttons", index["playButtons"]["ojamaByOutfitNumber"], 2 * content::kOutfits.size()},
        {"ranking outfits", index["ranking"]["costumes"], content::kOutfits.size()},
        {"ranking houses", index["ranking"]["houses"], content::kHouses.size()},
        {"rank badges", index["ranking"]["badges"], 3},
        {"comics", index["comics"], 12},
    };
    for (const auto& c : cases) EXPECT_EQ(c.list.size(), c.size) << c.what;
    EXPECT_GE(index["ranking"]["icons"].size(), 8u);
    for (auto outfit : content::kOutfits) EXPECT_EQ(index["notes"]["ojama"][std::string(outfit)].size(), 2u) << outfit;
}

// Looks at one level only; names keep their extensions. A folder that does not exist makes the
// iterator throw, which fails the test.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(ArtAssets, CaptionFoldersHoldTheSameNames) {
    const auto japanese = namesIn(kAssets / "TextImage/Japan");
    // Folders that are equally empty would also match one another, so the reference set must have
    // a fair size first.
    EXPECT_GT(japanese.size(), 50u);
    for (auto language : content::kLanguageFolders)
        EXPECT_EQ(namesIn(kAssets / "TextImage" / std::string(language)), japanese) << language;
}

TEST(ArtAssets, EachLanguageDrawsItsOwnCaption) {
    // "settings" reads differently in every language, Simplified and Traditional Chinese included.
    std::set<std::string> drawings;
    // The set holds whole file contents, so two languages with identical files collapse into one
    // entry and the count falls short.
    for (auto language : content::kLanguageFolders)
        drawings.insert(bytesOf(kAssets / "TextImage" / std::string(language) / "settings.png"));
    EXPECT_EQ(drawings.size(), content::kLanguageFolders.size());
}

}  // namespace
