/*
 * Kills a process in the middle of its writing and checks that the file still holds each write
 * reported as finished. A forked child writes through its own store and sends the index of each
 * finished write down a pipe; the parent counts these, kills the child and opens the same file
 * again. Keys and values follow from round and index alone, so the parent can work out what must
 * be there. The rounds share one file, so each later round checks the earlier rounds' entries
 * again.
 */
#include "platform/store/SettingsStore.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

using bp::SettingsStore;

constexpr int kRounds = 5;
// Far above the 150 acknowledgements a round waits for at most, so the kill comes first. A child
// that got this far would exit with 0 and fail the signal check.
constexpr int kMaxWrites = 1'000'000;

std::string keyOf(int round, int index) {
    return std::string("r").append(std::to_string(round)).append("/値").append(std::to_string(index));
}

std::string counterOf(int round) { return std::string("r").append(std::to_string(round)).append("/last"); }

// Each index writes one of the three types, so all of them are put to the test.
void writeEntry(SettingsStore& store, int round, int index) {
    const std::string key = keyOf(round, index);
    switch (index % 3) {
        case 0: store.setInt(key, index * 7 - 1000); break;
        case 1: store.setFloat(key, static_cast<float>(index) + 0.25f); break;
        default: store.setString(key, "こけし" + std::to_string(index)); break;
    }
}

void expectEntry(const SettingsStore& store, int round, int index) {
    const std::string key = keyOf(round, index);
    ASSERT_TRUE(store.hasKey(key)) << key;
    switch (index % 3) {
        case 0: EXPECT_EQ(store.getInt(key), index * 7 - 1000) << key; break;
        case 1: EXPECT_EQ(store.getFloat(key), static_cast<float>(index) + 0.25f) << key; break;
        default: EXPECT_EQ(store.getString(key), "こけし" + std::to_string(index)) << key; break;
    }
}

// The child: writes until killed and reports each write once it has returned.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& file, int round, int ackFd) {
    // If the test process dies first, the kernel kills the child too, so no writer is left
    // running.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        SettingsStore store(file);
        for (int i = 0; i < kMaxWrites; ++i) {
            writeEntry(store, round, i);
            // The counter follows the entry, so a counter of 8 means entry 8 is already written.
            // The index goes to the pipe only after both calls have returned.
            store.setInt(counterOf(round), i);
            if (write(ackFd, &i, sizeof i) != sizeof i) _exit(2);
        }
    } catch (...) {
        _exit(3);
    }
    _exit(0);
}

// Collects the bytes of one index even if they come in pieces. False means end of file, once no
// process holds the write end any more, or a read error.
bool readAck(int fd, int& index) {
    char* out = reinterpret_cast<char*>(&index);
    std::size_t got = 0;
    while (got < sizeof index) {
        const ssize_t n = read(fd, out + got, sizeof index - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// Returns how many writes the child acknowledged before it was killed.
int runAndKill(const std::filesystem::path& file, int round, int killAfter, int extraMicroseconds) {
    int fds[2];
    if (pipe(fds) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        close(fds[0]);
        writeUntilKilled(file, round, fds[1]);
    }
    // The parent must give up its own write end, or the reading loop after the kill would never
    // see end of file.
    close(fds[1]);

    int acknowledged = 0;
    int index = 0;
    while (acknowledged < killAfter && readAck(fds[0], index)) {
        EXPECT_EQ(index, acknowledged);
        ++acknowledged;
    }
    // Lets the child write on for up to 3 ms, so the kill lands at a different point of a write
    // each time.
    usleep(static_cast<useconds_t>(extraMicroseconds));
    kill(child, SIGKILL);
    // Acknowledgements sent before the kill landed still count.
    while (readAck(fds[0], index)) {
        EXPECT_EQ(index, acknowledged);
        ++acknowledged;
    }
    close(fds[0]);

    int status = 0;
    // Waiting here means the child is gone before the caller opens the file.
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped on its own, status " << status;
    return acknowledged;
}

TEST(SettingsStoreDurability, EveryAcknowledgedWriteSurvivesAKilledWriter) {
    TempFolder dir;
    const auto file = dir / "settings.db";
    const unsigned seed = std::random_device{}();
    // A failure prints the seed, with which the same counts and delays can be drawn again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfter(1, 150);
    std::uniform_int_distribution<int> extraMicroseconds(0, 3000);

    std::vector<int> acknowledged;
    for (int round = 0; round < kRounds; ++round) {
        acknowledged.push_back(runAndKill(file, round, killAfter(random), extraMicroseconds(random)));
        ASSERT_GT(acknowledged.back(), 0) << "the writer acknowledged nothing";

        const SettingsStore store(file);
        for (int r = 0; r <= round; ++r) {
            SCOPED_TRACE("round " + std::to_string(r));
            for (int i = 0; i < acknowledged[r]; ++i) expectEntry(store, r, i);
            // The write after the last acknowledged one may or may not have landed.
            const int last = store.getInt(counterOf(r), -1);
            // With 40 acknowledged, writes 0 to 39 are certain. Write 40 may have landed without
            // its acknowledgement, so the counter reads 39 or 40. Key 41 cannot exist, since the
            // child starts it only after sending 40.
            EXPECT_GE(last, acknowledged[r] - 1);
            EXPECT_LE(last, acknowledged[r]);
            EXPECT_FALSE(store.hasKey(keyOf(r, acknowledged[r] + 1)));
        }
    }
}

}  // namespace
