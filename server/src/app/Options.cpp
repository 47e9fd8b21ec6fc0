/*
 * Turns the command line into ServerOptions, ShowHelp or an OptionError. parseOptions starts from
 * the defaults, builds a table from option name to setter and walks the arguments once; each
 * setter checks its value and writes straight into the options. The first error ends the parse, so
 * half-filled options never reach the caller. The default assets folder is worked out from the
 * program's own path before the arguments are read, and --assets then simply overwrites it.
 */
#include "app/Options.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <optional>

namespace bpserver {

int defaultLoopThreads() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    // The affinity mask counts the cores this process may use, not all those in the machine. If it
    // cannot be read, 8 is assumed, which gives 4 threads.
    const int usable = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 8;
    // One core halves to 0 and is raised to 1, 6 cores give 3, and 16 give 8, which is cut to 4.
    return std::clamp(usable / 2, 1, 4);
}

namespace {

// Accepts text only if the whole of it is a decimal number within min and max, both included.
// from_chars skips no spaces and takes no plus sign, so " 5" and "+5" fail; "12x" fails because
// parsing stops before the end, and a value too large for long long comes back as an error.
std::optional<long long> parseNumber(const std::string& text, long long min, long long max) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
    return value;
}

// "HOST:PORT", "[IPv6]:PORT"
std::optional<OptionError> parseListen(const std::string& text, ServerOptions& options) {
    // The last colon is the separator, because an IPv6 host has colons of its own: "[::1]:8077"
    // splits into "[::1]" and "8077".
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return OptionError{"--listen expects HOST:PORT"};
    std::string host = text.substr(0, colon);
    // Brackets come off only as a pair with something between them, so the stored host is "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const auto port = parseNumber(text.substr(colon + 1), 0, 65535);
    if (!port) return OptionError{"--listen: the port must be a number from 0 to 65535"};
    // Host and port are written together, after the port has passed its check.
    options.host = host;
    options.port = static_cast<int>(*port);
    return std::nullopt;
}

}  // namespace

std::filesystem::path findAssetsDir(const std::filesystem::path& programDir) {
    // With an error_code the filesystem calls do not throw for a path they cannot read; it counts
    // as not being there.
    std::error_code error;
    const auto installed = programDir / BEATPURSE_INSTALLED_ASSETS;
    if (std::filesystem::is_directory(installed, error)) return std::filesystem::weakly_canonical(installed, error);
    // Climbs from the program's folder towards the root until CMakeCache.txt marks the top of a
    // build tree. A relative path runs out as an empty one, which ends the loop.
    for (auto dir = programDir; !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "CMakeCache.txt", error)) {
            return std::filesystem::weakly_canonical(dir / BEATPURSE_BUILD_TREE_ASSETS, error);
        }
        // The root is its own parent, so without this check an absolute path would loop forever.
        if (dir == dir.parent_path()) break;
    }
    return "assets";
}

std::filesystem::path defaultAssetsDir() {
    std::error_code error;
    // This link names the running binary, so the result does not depend on the working folder or
    // on how the program was started.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("assets") : findAssetsDir(program.parent_path());
}

// The defaults here are plain text. Those in force are in ServerOptions and defaultLoopThreads(),
// so a change there has to be repeated here.
std::string optionsHelp() {
    return "Usage: beatpurse-server [options]\n"
           "Takes the game's play records and answers its ranking requests over HTTP.\n"
           "\n"
           "Options:\n"
           "  --listen HOST:PORT          address to serve on (default 127.0.0.1:8077; port 0 picks a free one)\n"
           "  --db SPEC                   sqlite:PATH (default sqlite:ranking.db) or postgresql://USER@HOST:PORT/DB\n"
           "  --assets DIR                the game's assets folder: rates, charts, song list (default: once\n"
           "                              installed, ../share/beatpurse/assets from the program's folder; in a\n"
           "                              build tree, the source tree's assets)\n"
           "  --web DIR                   serve the game's browser build from DIR under /play/ (default: none)\n"
           "  --timezone ZONE             IANA zone whose calendar days are the ranking periods (default: the\n"
           "                              zone the database was made with; for a new one, this machine's)\n"
           "  --threads N                 threads that read and write the sockets (default: half the cores it\n"
           "                              may run on, 1 to 4); the database waits on threads of its own\n"
           "  --max-connections N         open connections at most; past it the longest idle one is closed\n"
           "                              (default 20000)\n"
           "  --connections-per-address N\n"
           "                              open connections one client address may hold (default 256; 0 = no\n"
           "                              limit; trusted proxies have none)\n"
           "  --db-connections N          database connections per process (default 8)\n"
           "  --pace-records on|off       one record per user id per the time its performance takes: the\n"
           "                              lead-in, the song to its last note and the bonus stage (default on)\n"
           "  --unjudged-records ignore|rank\n"
           "                              records without the performance's taps (older games) are stored and\n"
           "                              counted in no ranking, or ranked on their own word (default ignore)\n"
           "  --records-per-minute-per-address N\n"
           "                              records one address may post in any minute (default 600; 0 = no limit)\n"
           "  --rankings-per-minute N     ranking requests one address may make in any minute (default 120; 0 = no limit)\n"
           "  --icon-count N              number of ranking icons the game ships (default 12)\n"
           "  --trusted-proxy CIDR[,CIDR]\n"
           "                              reverse proxies whose client address header is believed, e.g.\n"
           "                              10.0.0.0/8 or 127.0.0.1; may be given more than once, and empty adds\n"
           "                              none (default: none, the header is never read)\n"
           "  --client-address-header H   the header in which a trusted proxy names the client (default\n"
           "                              X-Forwarded-For); its right-most entry that is no trusted proxy\n"
           "  --access-log off|stdout|FILE\n"
           "                              where the line of each request goes (default stdout; a FILE is\n"
           "                              appended to)\n"
           "  --help                      print this text\n";
}

std::variant<ServerOptions, ShowHelp, OptionError> parseOptions(int argc, const char* const* argv) {
    ServerOptions options;
    options.assets = defaultAssetsDir();
    // Builds the setter for a numeric option. The name and bounds are copied into it, but the
    // target is held by reference, so it must be a field of `options`, which outlives the table of
    // setters.
    auto count = [](const char* name, long long min, long long max, auto& target) {
        return [=, &target](const std::string& value) -> std::optional<OptionError> {
            const auto number = parseNumber(value, min, max);
            if (!number) {
                return OptionError{std::string(name) + " expects a number from " + std::to_string(min) + " to " +
                                   std::to_string(max)};
            }
            // The cast goes to the field's own type, such as int or std::size_t. The largest bound
            // in the table is 1'000'000 and none is negative, so no value is changed by it.
            target = static_cast<std::remove_reference_t<decltype(target)>>(*number);
            return std::nullopt;
        };
    };
    // One of two words: the first sets the flag, the second clears it.
    auto choice = [](const char* name, const char* yes, const char* no, bool& target) {
        // The match is exact and case-sensitive. For --unjudged-records the first word is "rank",
        // so "rank" sets rankUnjudged and "ignore" clears it.
        return [=, &target](const std::string& value) -> std::optional<OptionError> {
            if (value != yes && value != no) return OptionError{std::string(name) + " expects " + yes + " or " + no};
            target = value == yes;
            return std::nullopt;
        };
    };
    // Takes any text, even empty; the fields that may not be empty are checked after all arguments
    // have been read.
    auto text = [](std::string& target) {
        return [&target](const std::string& value) -> std::optional<OptionError> {
            target = value;
            return std::nullopt;
        };
    };
    // Every option here takes a value, and the keys include the leading dashes. The setters refer
    // to `options` itself, so it must stay in place while the table is in use.
    const std::map<std::string, std::function<std::optional<OptionError>(const std::string&)>> valued = {
        {"--listen", [&](const std::string& value) { return parseListen(value, options); }},
        {"--db", text(options.database)},
        {"--assets",
         [&](const std::string& value) -> std::optional<OptionError> {
             options.assets = value;
             return std::nullopt;
         }},
        {"--web",
         [&](const std::string& value) -> std::optional<OptionError> {
             options.web = value;
             return std::nullopt;
         }},
        {"--timezone", text(options.timeZone)},
        {"--threads", count("--threads", 1, 1024, options.threads)},
        {"--db-connections", count("--db-connections", 1, 256, options.databaseConnections)},
        {"--max-connections", count("--max-connections", 1, 1'000'000, options.maxConnections)},
        {"--connections-per-address", count("--connections-per-address", 0, 1'000'000, options.connectionsPerAddress)},
        {"--pace-records", choice("--pace-records", "on", "off", options.paceRecords)},
        {"--unjudged-records", choice("--unjudged-records", "rank", "ignore", options.rankUnjudged)},
        {"--rankings-per-minute", count("--rankings-per-minute", 0, 1'000'000, options.rankingsPerMinute)},
        {"--icon-count", count("--icon-count", 1, 1'000'000, options.iconCount)},
        {"--records-per-minute-per-address",
         count("--records-per-minute-per-address", 0, 1'000'000, options.recordsPerMinutePerAddress)},
        {"--client-address-header", text(options.clientAddressHeader)},
        {"--access-log", text(options.accessLog)},
        {"--trusted-proxy",
         [&](const std::string& value) -> std::optional<OptionError> {
             if (value.empty()) return std::nullopt;  // what a settings file with no proxy gives
             for (std::size_t start = 0;;) {
                 const std::size_t comma = std::min(value.find(',', start), value.size());
                 const std::string item = value.substr(start, comma - start);
                 const auto range = AddressRange::parse(item);
                 if (!range) return OptionError{"--trusted-proxy expects an address or ADDRESS/BITS, not " + item};
                 // Appending lets a repeated --trusted-proxy add to the earlier ones. Other
                 // options keep only their last value.
                 options.trustedProxies.push_back(*range);
                 if (comma == value.size()) return std::nullopt;
                 start = comma + 1;
             }
         }},
    };

    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        // Help takes effect when the walk reaches it, so an error in an earlier argument is
        // reported instead.
        if (argument == "--help" || argument == "-h") return ShowHelp{};
        std::optional<std::string> value;
        // Only the first '=' splits, so a value may contain more of them: "--web=a=b" gives
        // "--web" and "a=b". "--web=" gives an empty value, which still counts as given and leaves
        // the next argument alone.
        if (const auto equals = argument.find('='); argument.starts_with("--") && equals != std::string::npos) {
            value = argument.substr(equals + 1);
            argument = argument.substr(0, equals);
        }
        const auto option = valued.find(argument);
        if (option == valued.end()) return OptionError{"unknown option " + argument};
        if (!value) {
            if (i + 1 >= argc) return OptionError{argument + " needs a value"};
            // The next argument is consumed as the value whatever it looks like, even when it
            // begins with dashes.
            value = argv[++i];
        }
        if (auto error = option->second(*value)) return *error;
    }
    // These run after the loop because the text setter lets empty values through. An empty time
    // zone is not refused, since it stands for the default choice.
    if (options.database.empty()) return OptionError{"--db needs a value"};
    if (options.clientAddressHeader.empty()) return OptionError{"--client-address-header needs a header name"};
    if (options.accessLog.empty()) return OptionError{"--access-log expects off, stdout or a file"};
    return options;
}

}  // namespace bpserver
