/*
 * Checks how the machine and its operating system are put into words. The first two tests pass
 * fixed texts to the describing functions, so their results hold on every machine. The last one
 * calls the functions that read the real system and checks only what must hold anywhere: no stray
 * blanks or line breaks, and the kernel name that uname reports.
 */
#include "platform/device/DeviceInfo.h"

#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <algorithm>

namespace {

TEST(DeviceInfo, ModelIsTheFirstNonBlankSource) {
    struct Case {
        const char* product;
        const char* vendor;
        const char* machine;
        const char* expected;
    };
    // Sources are tried in the order product, vendor, machine. One made only of blanks counts as
    // missing, and control characters at the ends are trimmed along with the blanks, as in the
    // last row.
    const Case cases[] = {
        {"ThinkPad X1 Carbon Gen 9\n", "LENOVO\n", "x86_64", "ThinkPad X1 Carbon Gen 9"},
        {"", "QEMU\n", "x86_64", "QEMU"},
        {" \t\n", "\r\n", "aarch64", "aarch64"},
        {"\x01 Board\x7f\n", "", "x86_64", "Board"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bp::describeDevice(c.product, c.vendor, c.machine), c.expected) << c.product;
    }
}

TEST(DeviceInfo, SystemIsThePrettyNameAndTheKernel) {
    struct Case {
        const char* osRelease;
        const char* expected;
    };
    // Backslash escapes are undone in double-quoted and unquoted values but kept between single
    // quotes. Without a PRETTY_NAME line, only the kernel part is left, with no separator in
    // front.
    const Case cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n",
         "Debian GNU/Linux 12 (bookworm) / Linux 6.1.0"},
        {"PRETTY_NAME=Arch\\ Linux\n", "Arch Linux / Linux 6.1.0"},
        {"PRETTY_NAME='Fedora Linux 39'\r\n", "Fedora Linux 39 / Linux 6.1.0"},
        {"PRETTY_NAME='single \\ kept'\n", "single \\ kept / Linux 6.1.0"},
        {"PRETTY_NAME=\"My \\\"quoted\\\" OS \"\n", "My \"quoted\" OS / Linux 6.1.0"},
        {"# PRETTY_NAME=\"commented\"\nNAME=Plain\n", "Linux 6.1.0"},
        {"", "Linux 6.1.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bp::describeOperatingSystem(c.osRelease, "Linux", "6.1.0\n"), c.expected) << c.osRelease;
    }
}

// The cast matters where char is signed: bytes of UTF-8 text above 0x7f would be negative and pass
// for blanks. The empty test comes first because front() and back() need a character.
bool isClean(const std::string& text) {
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    return !text.empty() && !blank(text.front()) && !blank(text.back()) &&
           std::none_of(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; });
}

TEST(DeviceInfo, ThisMachineIsDescribedWithoutStrayWhitespace) {
    utsname system{};
    ASSERT_EQ(uname(&system), 0);
    const std::string os = bp::operatingSystem();
    EXPECT_TRUE(isClean(bp::deviceModel())) << '"' << bp::deviceModel() << '"';
    EXPECT_TRUE(isClean(os)) << '"' << os << '"';
    // The name in front differs between machines, so only the ending is compared.
    EXPECT_TRUE(os.ends_with(std::string(system.sysname) + " " + system.release)) << os;
}

}  // namespace
