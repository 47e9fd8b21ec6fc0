// The authored values: reward rates by outfit and house, and shop prices.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common/Catalog.h"
#include "content/content_files.h"

namespace {

// Checks the reward rates and shop prices against the outfit and house catalogues. Each list needs
// one entry per catalogue item, with the starting item at index 0. Both tests read through
// readData, and a missing file or list throws, which fails that test alone.
nlohmann::json readData(const char* name) { return content_test::readJson(content_test::kAssets / "data" / name); }

TEST(ArtData, RatesHaveOneMultiplierPerOutfitAndPerHouse) {
    const auto rates = readData("rates.json");
    const struct {
        const char* key;
        std::size_t size;
    } cases[] = {{"clothRate", content::kOutfits.size()}, {"backgroundRate", content::kHouses.size()}};
    for (const auto& c : cases) {
        const auto& list = rates.at(c.key);
        // Stops the test on a wrong length, before the entries are read by index.
        ASSERT_EQ(list.size(), c.size) << c.key;
        EXPECT_DOUBLE_EQ(list[0].get<double>(), 1.0) << c.key << ": the starting item pays the plain amount";
        for (const auto& rate : list) {
            ASSERT_TRUE(rate.is_number()) << c.key;
            EXPECT_GE(rate.get<double>(), 1.0) << c.key;
        }
    }
}

TEST(ArtData, PricesRiseAndTheLastHouseIsALongTermGoal) {
    const auto prices = readData("prices.json");
    const struct {
        const char* key;
        std::size_t size;
    } cases[] = {{"clothPrice", content::kOutfits.size()}, {"housePrice", content::kHouses.size()}};
    for (const auto& c : cases) {
        const auto& list = prices.at(c.key);
        ASSERT_EQ(list.size(), c.size) << c.key;
        EXPECT_EQ(list[0].get<int>(), 0) << c.key << ": owned at the start";
        // Starts at 1 because each price is compared with the one before it. The rise is strict:
        // 0, 500, 500 would fail at index 2.
        for (std::size_t i = 1; i < list.size(); ++i)
            EXPECT_GT(list[i].get<int>(), list[i - 1].get<int>()) << c.key << " " << i;
    }
    const int firstHouse = prices["housePrice"][1].get<int>(), lastHouse = prices["housePrice"].back().get<int>();
    EXPECT_LE(firstHouse, 10000) << "the second house is within reach of the first few songs";
    // The floor is 3,000,000.
    EXPECT_GE(lastHouse, 60000 * 50) << "the gold house takes many good performances";
}

}  // namespace
