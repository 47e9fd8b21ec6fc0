// A purchase killed right after each write step of the save in turn: the
// outfit is owned only when it was paid for, and paid for only when owned.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "game/home/HomeWorld.h"
#include "game/state/StoreKeys.h"
#include "support/TempFolder.h"

namespace hometest {
namespace {

namespace fs = std::filesystem;
using ClothFlag::ClothPurchased;
namespace SystemConst = Common::SystemConst;

const int kSciencePrice = HomeWorld::Price("clothPrice", 1);
constexpr int kLeftOver = 500;

// The game in a child process, its save in a folder under `root`, killed by
// the save after `step` write steps. Returns the wait status.
int BuyScience(const fs::path& root, long step) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("TMPDIR", root.c_str(), 1);
        setenv(bp::SettingsStore::KillAfterWriteVariable, std::to_string(step).c_str(), 1);
        bp::Log::setQuiet(true);
        HomeWorld world;
        world.store.setInt(SystemConst::Money, kSciencePrice + kLeftOver);
        world.cm().MoneyNum = kSciencePrice + kLeftOver;
        world.OpenHome();
        world.Tap(world.clothTile(ClothPurchased::science).object());
        world.Settle();
        world.Tap(world.buyButton().object());
        world.Settle();
        _exit(world.cm().MoneyNum == kLeftOver ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

fs::path SaveUnder(const fs::path& root) {
    for (const auto& entry : fs::directory_iterator(root))
        if (fs::exists(entry.path() / "settings.db")) return entry.path() / "settings.db";
    return {};
}

TEST(ShopCrash, AKillAfterAnyWriteStepNeverGivesAnOutfitWithoutItsPayment) {
    int killPoints = 0;
    for (long step = 1;; ++step) {
        TempFolder root;
        const int status = BuyScience(root.path(), step);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "step " << step << " status " << status;
        const fs::path file = SaveUnder(root.path());
        if (file.empty()) {  // killed before the save was made
            ++killPoints;
            continue;
        }
        const bp::SettingsStore save(file);
        const bool owned = save.getInt(SystemConst::PurchasedCloth) & ClothPurchased::science;
        const auto money = save.getInt(SystemConst::Money, 1000);
        SCOPED_TRACE("killed after write step " + std::to_string(step));
        if (owned) EXPECT_EQ(money, kLeftOver) << "owned without its payment";
        else EXPECT_TRUE(money == 1000 || money == kSciencePrice + kLeftOver) << "paid without the outfit: " << money;
        if (!killed) {
            EXPECT_TRUE(owned) << "the run that was not killed buys the outfit";
            break;
        }
        ++killPoints;
    }
    std::printf("purchase: kill points tried: %d\n", killPoints);
    EXPECT_GT(killPoints, 3);
}

}  // namespace
}  // namespace hometest
