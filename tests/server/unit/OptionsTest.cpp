// The command line.
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/Options.h"

namespace bpserver {
namespace {

// Puts the program's name in front, as argv[0], so tests list only the options. The tests take the
// result with std::get, which throws when the variant holds another type, so a command line
// refused by mistake fails the test.
std::variant<ServerOptions, ShowHelp, OptionError> parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "beatpurse-server");
    return parseOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, DefaultsServeLocallyFromTheRepositorysAssets) {
    const auto options = std::get<ServerOptions>(parse({}));
    EXPECT_EQ(options.host, "127.0.0.1");
    EXPECT_EQ(options.port, 8077);
    EXPECT_EQ(options.database, "sqlite:ranking.db");
    EXPECT_EQ(options.assets, defaultAssetsDir());
    // In a build tree the assets come from the source folder, whatever the current folder is.
    EXPECT_EQ(defaultAssetsDir(), std::filesystem::path(BEATPURSE_SOURCE_DIR) / "assets");
    EXPECT_TRUE(options.paceRecords);
    EXPECT_FALSE(options.rankUnjudged);
    EXPECT_EQ(options.rankingsPerMinute, 120u);
}

TEST(Options, InstalledTheDataIsInTheShareFolderBesideTheProgramsFolder) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folders.
    const auto root = std::filesystem::temp_directory_path() / ("beatpurse-layout-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "prefix" / "bin");
    std::filesystem::create_directories(root / "prefix" / "share" / "beatpurse" / "assets");
    std::filesystem::create_directories(root / "elsewhere" / "bin");
    // The expected path is made canonical because the temporary folder may itself be reached
    // through a symbolic link.
    EXPECT_EQ(findAssetsDir(root / "prefix" / "bin"),
              std::filesystem::canonical(root / "prefix/share/beatpurse/assets"));
    // With no share folder beside bin, the result is the relative path "assets", which depends on
    // the current folder.
    EXPECT_EQ(findAssetsDir(root / "elsewhere" / "bin"), "assets");
    std::filesystem::remove_all(root);
}

TEST(Options, ReadsTheCommandLineThatPlayGives) {
    // Here every value is an argument of its own, after its option.
    const auto options = std::get<ServerOptions>(
        parse({"--listen", "127.0.0.1:8077", "--db", "sqlite:/data/ranking.db", "--assets", "assets"}));
    EXPECT_EQ(options.port, 8077);
    EXPECT_EQ(options.database, "sqlite:/data/ranking.db");
    EXPECT_EQ(options.assets, "assets");
}

TEST(Options, TakesValuesAfterAnEqualsSignAndIPv6Hosts) {
    const auto options =
        std::get<ServerOptions>(parse({"--listen=[::1]:0", "--timezone=Asia/Tokyo", "--pace-records=off",
                                       "--unjudged-records", "rank", "--client-address-header", "X-Forwarded-For"}));
    EXPECT_EQ(options.host, "::1");
    EXPECT_EQ(options.port, 0);
    EXPECT_EQ(options.timeZone, "Asia/Tokyo");
    EXPECT_FALSE(options.paceRecords);
    EXPECT_TRUE(options.rankUnjudged);
    EXPECT_EQ(options.clientAddressHeader, "X-Forwarded-For");
}

TEST(Options, TrustedProxiesRepeatAndThePerAddressLimitIsItsOwn) {
    const auto options = std::get<ServerOptions>(
        parse({"--trusted-proxy", "10.0.0.0/8", "--trusted-proxy=::1", "--records-per-minute-per-address", "50"}));
    // An ASSERT, because the lines below index the list and must not run when it is shorter.
    ASSERT_EQ(options.trustedProxies.size(), 2u);
    EXPECT_TRUE(options.trustedProxies[0].contains(*parseIpAddress("10.20.30.40")));
    // An address without a prefix length is accepted as a range too.
    EXPECT_TRUE(options.trustedProxies[1].contains(*parseIpAddress("::1")));
    EXPECT_EQ(options.recordsPerMinutePerAddress, 50u);
    // Setting the limit per address leaves the pacing of records at its default, which is on.
    EXPECT_TRUE(options.paceRecords);
    // The header has this name without being given.
    EXPECT_EQ(options.clientAddressHeader, "X-Forwarded-For");
    EXPECT_TRUE(std::get<ServerOptions>(parse({})).trustedProxies.empty());
}

// The system unit passes every setting of its settings file, set or not, as --name=value.
TEST(Options, TakeTheUnitsSettingsEmptyOrAsLists) {
    // An empty value counts as not set for these two options, so the unit can pass them without a
    // condition. That does not hold for every option: an empty --db is refused below.
    const auto unset = std::get<ServerOptions>(parse({"--timezone=", "--trusted-proxy="}));
    EXPECT_EQ(unset.timeZone, "");
    EXPECT_TRUE(unset.trustedProxies.empty());
    const auto listed = std::get<ServerOptions>(parse({"--trusted-proxy=127.0.0.1,10.0.0.0/8"}));
    ASSERT_EQ(listed.trustedProxies.size(), 2u);
    EXPECT_TRUE(listed.trustedProxies[1].contains(*parseIpAddress("10.1.2.3")));
    EXPECT_FALSE(listed.trustedProxies[0].contains(*parseIpAddress("10.1.2.3")));
}

TEST(Options, RefusesBadValues) {
    // The rows cover a listen address without a host, ports that are not a number or are above
    // 65535, a thread count of zero, options whose value is missing or empty, a negative limit, a
    // host name where an address is needed, and a prefix longer than the 32 bits of IPv4. An empty
    // item at the start, middle or end of a proxy list is an error, although a wholly empty list
    // is allowed. Switches take only their own words, so "yes" does not stand for "on".
    for (const auto& arguments : std::vector<std::vector<const char*>>{{"--listen", "8077"},
                                                                       {"--listen", "host:port"},
                                                                       {"--listen", "h:70000"},
                                                                       {"--threads", "0"},
                                                                       {"--threads", "many"},
                                                                       {"--db"},
                                                                       {"--db", ""},
                                                                       {"--unknown"},
                                                                       {"--rankings-per-minute", "-1"},
                                                                       {"--trusted-proxy", "proxy.example"},
                                                                       {"--trusted-proxy", "10.0.0.0/40"},
                                                                       {"--trusted-proxy", "10.0.0.1,"},
                                                                       {"--trusted-proxy", ",10.0.0.1"},
                                                                       {"--trusted-proxy", "10.0.0.1,,::1"},
                                                                       {"--client-address-header", ""},
                                                                       {"--records-per-minute-per-address", "x"},
                                                                       {"--access-log", ""},
                                                                       {"--access-log"},
                                                                       {"--pace-records", "yes"},
                                                                       {"--unjudged-records", "accept"}}) {
        // The message names only the option, so rows that share one look alike when they fail.
        EXPECT_TRUE(std::holds_alternative<OptionError>(parse(arguments))) << arguments[0];
    }
    // Help is a result of its own, neither options nor an error, and it wins over a valid option
    // given before it.
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(parse({"--threads", "4", "--help"})));
}

}  // namespace
}  // namespace bpserver
