// The crash harness: the real game plays a performance headless and is
// killed right after each write step of its save in turn, then started again.
// After each, a finished performance has its money and its owed record, money
// is never paid without the record, and a cleared performance whose bonus
// stage was cut short pays the performance's part and owes its record.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/store/SettingsStore.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs the game with its output dropped; with `killAfter` > 0 the save kills
// the game after that many write steps. Returns the wait status.
int RunGame(std::vector<std::string> arguments, long killAfter) {
    const pid_t child = fork();
    if (child == 0) {
        if (killAfter > 0) setenv(bp::SettingsStore::KillAfterWriteVariable, std::to_string(killAfter).c_str(), 1);
        else unsetenv(bp::SettingsStore::KillAfterWriteVariable);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        arguments.insert(arguments.begin(), BEATPURSE_GAME_BIN);
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

bool Killed(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

std::string FormField(const std::string& body, const std::string& name) {
    const std::string prefix = name + "=";
    for (std::size_t at = 0; at <= body.size();) {
        const std::size_t end = std::min(body.find('&', at), body.size());
        if (body.compare(at, prefix.size(), prefix) == 0)
            return body.substr(at + prefix.size(), end - at - prefix.size());
        at = end + 1;
    }
    return {};
}

struct Performance {
    const char* name;
    std::vector<std::string> play;  // what makes the run a performance
    bool cleared;
};

class PerformanceCrash : public ::testing::TestWithParam<Performance> {
protected:
    // A save after its first start, for every run to begin from.
    void SetUp() override {
        ASSERT_EQ(RunGame(Arguments(start.path(), {"--headless", "--seconds", "1"}), 0), 0);
        std::ofstream(start / "no taps.txt");
    }
    std::vector<std::string> Arguments(const fs::path& data, std::vector<std::string> more) const {
        // A port nothing listens on: every record stays owed in the save.
        more.insert(more.end(), {"--data-dir", data.string(), "--server", "http://127.0.0.1:9"});
        return more;
    }

    TempFolder start;
};

TEST_P(PerformanceCrash, AKillAfterAnyWriteStepNeverPaysWithoutTheRecord) {
    const Performance& performance = GetParam();
    const std::int64_t moneyBefore = bp::SettingsStore(start / "settings.db").getInt("Money");
    std::vector<std::string> play = {"--headless", "--seed", "17", "--exit-after-result", "--seconds", "900"};
    for (std::string argument : performance.play) {
        if (argument == "NO_TAPS") argument = (start / "no taps.txt").string();
        play.push_back(argument);
    }
    int killPoints = 0;
    int paidAfterAKill = 0;
    for (long step = 1;; ++step) {
        TempFolder data;
        fs::copy(start.path(), data.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const int status = RunGame(Arguments(data.path(), play), step);
        const bool killed = Killed(status);
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "step " << step << " status " << status;
        if (killed) {
            ++killPoints;
            ASSERT_EQ(RunGame(Arguments(data.path(), {"--headless", "--seconds", "1"}), 0), 0)
                << "the start after a kill";
        }

        SCOPED_TRACE("killed after write step " + std::to_string(step));
        const bp::SettingsStore save(data / "settings.db");
        const auto owed = save.outgoing();
        const std::int64_t money = save.getInt("Money");
        EXPECT_FALSE(save.hasKey("pendingpay")) << "the start settles a pending performance";
        ASSERT_LE(owed.size(), 1u);
        if (owed.empty()) {
            EXPECT_EQ(money, moneyBefore) << "money without its record";
            EXPECT_EQ(save.getInt("EasyClear"), 0) << "a clear mark without its performance's pay";
            EXPECT_FALSE(save.hasKey("playmusic")) << "result keys without their performance's pay";
        } else {
            EXPECT_EQ(FormField(owed[0].body, "money"), std::to_string(money)) << "the record tells the money paid";
            EXPECT_EQ(FormField(owed[0].body, "bonusstageresult"), std::to_string(save.getInt("bonusstageresult")));
            EXPECT_EQ(save.getInt("EasyClear"), performance.cleared ? 1 : 0);
            if (performance.cleared) {
                EXPECT_GT(money, moneyBefore) << "a cleared performance pays at least its own part";
                if (killed) paidAfterAKill += save.getInt("bonusstageresult") == 0;
            }
        }
        if (!killed) {
            ASSERT_EQ(owed.size(), 1u) << "the run that was not killed finishes its performance";
            if (performance.cleared) {
                EXPECT_GT(save.getInt("bonusstageresult"), 0) << "the bonus stage ended";
            }
            break;
        }
    }
    std::printf("%s: kill points tried: %d (a cleared performance paid at the next start after %d of them)\n",
                performance.name, killPoints, paidAfterAKill);
    EXPECT_GT(killPoints, 10);
    if (performance.cleared) {
        EXPECT_GT(paidAfterAKill, 0) << "some kills fall between the performance and its bonus stage";
    }
}

const Performance kPerformances[] = {
    {"ClearedWithItsBonusStage", {"--autoplay", "--play", "0:easy"}, true},
    {"NotCleared", {"--replay", "NO_TAPS", "--play", "0:easy"}, false},
};

INSTANTIATE_TEST_SUITE_P(Performances, PerformanceCrash, ::testing::ValuesIn(kPerformances),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
