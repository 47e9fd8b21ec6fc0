/*
 * Checks which addresses count as openable and how an accepted one reaches xdg-open. The first
 * test calls the address check directly with a table. The fixture's tests put a script named
 * xdg-open first on PATH, call openUrl, and then read what the script recorded, since the launched
 * process reports back only through files. The last test leaves PATH without any such program and
 * expects the launch to fail.
 */
#include "platform/device/OpenUrl.h"

#include "support/ScopedEnv.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(OpenUrl, OnlyPlainWebAddressesAreAccepted) {
    struct Case {
        std::string url;
        bool accepted;
    };
    // Shell characters such as ; and $( are accepted, while spaces, control characters and an
    // empty host are not. The nul case gives its length because a plain literal would be cut at
    // the nul: 20 characters of address, the nul and three letters make 24.
    const Case cases[] = {
        {"https://example.com", true},
        {"http://example.com/ranking?day=today#top", true},
        {"HTTPS://Example.com/", true},
        {"https://example.com/a;b$(c)`d`'e'\"f\"|g&h", true},
        {"https://例え.jp/パス", true},
        {"https://", false},
        {"https:///path", false},
        {"http://?q", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {"https:example.com", false},
        {" https://example.com", false},
        {"-https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\ttab", false},
        {"https://example.com/\nline", false},
        {std::string("https://example.com/\0nul", 24), false},
        {"https://example.com/\x7f", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(bp::isOpenableUrl(c.url), c.accepted) << '"' << c.url << '"';
}

// A stand-in xdg-open, first on PATH, that writes its arguments to a file of its own.
class OpenUrlSpawn : public ::testing::Test {
protected:
    // The script writes to a dot file named by its process id and then renames it, so a file
    // without the leading dot is complete. Members are initialised before this body runs, so the
    // paths are ready.
    OpenUrlSpawn() {
        std::filesystem::create_directories(bin);
        std::filesystem::create_directories(calls);
        const auto script = bin / "xdg-open";
        // The stream is a temporary that closes at the end of this statement, so the script is
        // fully written before anything runs it.
        std::ofstream(script) << "#!/bin/sh\n"
                              << "printf '%s\\n' \"$#\" \"$@\" > \"" << calls.string() << "/.$$\"\n"
                              << "mv \"" << calls.string() << "/.$$\" \"" << calls.string() << "/$$\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    // What each run of the stand-in wrote, once at least one has finished.
    std::vector<std::string> waitForCalls() const {
        std::vector<std::string> written;
        WaitUntil([&] {
            for (const auto& entry : std::filesystem::directory_iterator(calls)) {
                // A leading dot marks a file that a script may still be writing.
                if (entry.path().filename().string().starts_with(".")) continue;
                std::ifstream file(entry.path());
                std::ostringstream text;
                text << file.rdbuf();
                written.push_back(text.str());
            }
            return !written.empty();
        });
        return written;
    }

    // The order of these members matters: bin and calls are built from dir, and PATH is built from
    // bin.
    TempFolder dir;
    std::filesystem::path bin = dir / "bin";
    std::filesystem::path calls = dir / "calls";
    // The system folders stay on PATH because the script itself needs mv.
    ScopedEnv path{"PATH", bin.string() + ":/usr/bin:/bin"};
};

TEST_F(OpenUrlSpawn, TheAddressArrivesAsOneVerbatimArgument) {
    // This file would appear if a shell ran any of the three touch commands in the address. They
    // use ${IFS} in place of spaces, which the address check refuses.
    const std::string marker = (dir / "injected").string();
    const std::string url =
        "https://example.com/?a=1;touch${IFS}" + marker + "&b=$(touch${IFS}" + marker + ")`touch${IFS}" + marker + "`";
    ASSERT_TRUE(bp::openUrl(url));
    // The script writes its argument count first, so an address split in two would begin with 2
    // instead of 1.
    EXPECT_EQ(waitForCalls(), std::vector<std::string>{"1\n" + url + "\n"});
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(OpenUrlSpawn, ARefusedAddressStartsNothing) {
    EXPECT_FALSE(bp::openUrl("file:///etc/passwd"));
    EXPECT_FALSE(bp::openUrl("https://example.com/a b"));
    // The accepted address comes last and serves as a marker: its record is expected to be the
    // only one, with nothing from the two refused calls before it.
    ASSERT_TRUE(bp::openUrl("https://example.com/after"));
    EXPECT_EQ(waitForCalls(), std::vector<std::string>{"1\nhttps://example.com/after\n"});
}

TEST_F(OpenUrlSpawn, TheEndedProcessIsReaped) {
    ASSERT_TRUE(bp::openUrl("https://example.com"));
    ASSERT_EQ(waitForCalls().size(), 1u);
    // The stand-in names its file by its process id; an unreaped process stays in /proc as a zombie.
    const auto process = std::filesystem::path("/proc") / std::filesystem::directory_iterator(calls)->path().filename();
    // The record appears before the script exits, so the process may still be there on the first
    // look and has to be polled for.
    EXPECT_TRUE(WaitUntil([&] { return !std::filesystem::exists(process); }));
}

TEST(OpenUrl, FailsWhenXdgOpenIsMissing) {
    TempFolder empty;
    const ScopedEnv path("PATH", empty.path().string());
    EXPECT_FALSE(bp::openUrl("https://example.com"));
}

}  // namespace
