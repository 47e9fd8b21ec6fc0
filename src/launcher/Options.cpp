#include "launcher/Options.h"

#include <charconv>

namespace launcher {
namespace {

template <class T>
bool parseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "settings" && i == 0) o.settingsCommand = true;
        else if (arg == "--headless") o.headless = true;
        else if (arg == "--data-dir") { if (!value(v)) break; o.dataDir = v; }
        else if (arg == "--assets") { if (!value(v)) break; o.assetsDir = v; }
        else if (arg == "--seconds") {
            if (!value(v)) break;
            if (!parseNumber(v, o.seconds) || o.seconds < 0) { result.error = "--seconds needs a number of seconds"; break; }
        } else if (arg == "--seed") {
            if (!value(v)) break;
            std::uint64_t seed = 0;
            if (!parseNumber(v, seed)) { result.error = "--seed needs a whole number"; break; }
            o.seed = seed;
        } else if (arg == "--screenshot") {
            if (!value(v)) break;
            o.screenshot = v;
        } else if (arg == "--window-size") {
            if (!value(v)) break;
            const auto x = v.find('x');
            if (x == std::string::npos || !parseNumber(v.substr(0, x), o.windowWidth) || !parseNumber(v.substr(x + 1), o.windowHeight) ||
                o.windowWidth <= 0 || o.windowHeight <= 0) {
                result.error = "--window-size needs WIDTHxHEIGHT";
                break;
            }
        } else {
            result.error = "unknown option: " + arg;
            break;
        }
    }
    return result;
}

std::string UsageText() {
    return "usage: beatpurse [options]\n"
           "       beatpurse settings [--data-dir DIR]   print every stored key as key<TAB>type<TAB>value\n"
           "\n"
           "options:\n"
           "  --headless        run without a window or sound card; frames advance by a fixed step\n"
           "  --data-dir DIR    where the save (settings.db) and the log live\n"
           "                    (default: $XDG_DATA_HOME/beatpurse or ~/.local/share/beatpurse)\n"
           "  --assets DIR      the content folder to play with (default: the game's own assets)\n"
           "  --seconds N       quit after N seconds of running time\n"
           "  --seed N          seed the game's random draws, so a headless run repeats exactly\n"
           "  --screenshot FILE write a PNG of the last frame before exit (headless runs draw off-screen)\n"
           "  --window-size WxH size of the window, or of the headless picture (default 540x960)\n"
           "  --help            show this text\n";
}

}  // namespace launcher
