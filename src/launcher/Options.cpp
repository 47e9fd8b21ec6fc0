/*
 * Turns the argument list into Options in one pass from left to right, and supplies the help text.
 * Arguments are matched against a chain of names, and an option with a value fetches it through
 * one lambda, from behind its equals sign or from the next argument. The first problem sets the
 * error and ends the pass, so the options may then be half filled and the error has to be looked
 * at first. A repeated option overwrites its earlier value. Combinations are not checked: --replay
 * without --play is accepted here.
 */
#include "launcher/Options.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace launcher {
namespace {

// Succeeds only when the whole text is one number. from_chars stops at the first character it
// cannot use, so "12x" converts to 12 but fails the end test. Empty text, leading spaces and a
// leading plus fail as well, and so does a minus sign for an unsigned type.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

// "TOP,RIGHT,BOTTOM,LEFT" or "TOP,RIGHT,BOTTOM,LEFT,CORNER": pixels, none negative.
bool parseInsets(const std::string& text, bp::ScreenInsets& out) {
    std::vector<float> parts;
    for (std::size_t start = 0;;) {
        const auto comma = text.find(',', start);
        float part = 0;
        // Without a further comma, the count passed to substr is huge and substr cuts it at the
        // end of the text. An empty part, as in "1,2,3,", fails to parse. The range test is
        // written in the negative so that "nan", which from_chars accepts, is refused too.
        if (!parseNumber(text.substr(start, comma - start), part) || !(part >= 0 && part <= 100000)) return false;
        parts.push_back(part);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (parts.size() != 4 && parts.size() != 5) return false;
    // Four values leave the corner radius out, and resizing fills it with 0: "10,0,20,0" becomes
    // 10, 0, 20, 0, 0.
    parts.resize(5);
    out = {parts[0], parts[1], parts[2], parts[3], parts[4]};
    return true;
}

// Reads "3:hard" as song 3 with difficulty 2000. The options are written only after the song and
// the difficulty have both been accepted, so a refused text leaves them as they were.
bool parsePlay(const std::string& text, Options& o) {
    const auto colon = text.find(':');
    int song = -1;
    if (colon == std::string::npos || !parseNumber(text.substr(0, colon), song) || song < 0 || song > 9) return false;
    const std::string difficulty = text.substr(colon + 1);
    if (difficulty == "easy") o.playDifficulty = 0;
    else if (difficulty == "normal") o.playDifficulty = 1000;
    else if (difficulty == "hard") o.playDifficulty = 2000;
    else return false;
    o.playSong = song;
    return true;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // "--name=value" reads as "--name value".
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        // The split is at the first equals sign, so "--data-dir=a=b" gives the value "a=b", and
        // "--data-dir=" gives an empty value rather than none. Arguments without the two dashes
        // are not split.
        if (const auto equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
            inlineValue = arg.substr(equals + 1);
            arg.resize(equals);
        }
        // Fetches the current option's value, or sets the error and returns false. The next
        // argument is taken whatever it looks like, which lets "--input-offset -20" work, and
        // advancing i keeps the loop from reading it again as an option.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                // Taking the inline value also clears it. One that is still there after the chain
                // of names belongs to an option that takes no value.
                out = *std::exchange(inlineValue, std::nullopt);
                return true;
            }
            if (i + 1 >= args.size()) {
                result.error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        // Help does not end the pass, so a later bad argument can still set an error beside it.
        if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "settings" && i == 0) o.settingsCommand = true;
        else if (arg == "--headless") o.headless = true;
        else if (arg == "--data-dir") {
            // The lambda has already set the error, so leaving the loop is enough.
            if (!value(v)) break;
            o.dataDir = v;
        } else if (arg == "--assets") {
            if (!value(v)) break;
            o.assetsDir = v;
        } else if (arg == "--seconds") {
            if (!value(v)) break;
            double seconds = 0;
            // Refuses negative numbers and "nan", since a comparison with "nan" is false. Zero is
            // allowed and means quitting at once.
            if (!parseNumber(v, seconds) || !(seconds >= 0)) {
                result.error = "--seconds needs a number of seconds";
                break;
            }
            o.seconds = seconds;
        } else if (arg == "--seed") {
            if (!value(v)) break;
            std::uint64_t seed = 0;
            if (!parseNumber(v, seed)) {
                result.error = "--seed needs a whole number";
                break;
            }
            o.seed = seed;
        } else if (arg == "--play") {
            if (!value(v)) break;
            if (!parsePlay(v, o)) {
                result.error = "--play needs SONG:DIFFICULTY, a song 0-9 and easy, normal or hard";
                break;
            }
        } else if (arg == "--autoplay") o.autoplay = true;
        else if (arg == "--exit-after-result") o.exitAfterResult = true;
        else if (arg == "--replay") {
            if (!value(v)) break;
            o.replayFile = v;
        } else if (arg == "--record-replay") {
            if (!value(v)) break;
            o.recordReplayFile = v;
        } else if (arg == "--server") {
            if (!value(v)) break;
            o.server = v;
        } else if (arg == "--audio-latency") {
            if (!value(v)) break;
            // The number is parsed straight into the options, so a refused 1500 stays there beside
            // the error.
            if (!parseNumber(v, o.audioLatencyMs) || !(std::abs(o.audioLatencyMs) <= 1000)) {
                result.error = "--audio-latency needs milliseconds between -1000 and 1000";
                break;
            }
        } else if (arg == "--input-offset") {
            if (!value(v)) break;
            // A local takes the number first, so inputOffsetMs stays unset until a value has
            // passed the range test.
            float ms = 0;
            if (!parseNumber(v, ms) || !(std::abs(ms) <= 1000)) {
                result.error = "--input-offset needs milliseconds between -1000 and 1000";
                break;
            }
            o.inputOffsetMs = ms;
        } else if (arg == "--renderer") {
            if (!value(v)) break;
            if (v == "auto") o.renderer = bp::RendererChoice::Auto;
            else if (v == "gl") o.renderer = bp::RendererChoice::Gl;
            else if (v == "software") o.renderer = bp::RendererChoice::Software;
            else {
                result.error = "--renderer needs auto, gl or software";
                break;
            }
        } else if (arg == "--screenshot") {
            if (!value(v)) break;
            o.screenshot = v;
        } else if (arg == "--frame-log") {
            if (!value(v)) break;
            o.frameLog = v;
        } else if (arg == "--window-size") {
            if (!value(v)) break;
            const auto x = v.find('x');
            // "540x960" splits at the first x. A second x, as in "540x960x2", makes the height
            // fail, because parseNumber must use up its whole text.
            if (x == std::string::npos || !parseNumber(v.substr(0, x), o.windowWidth) ||
                !parseNumber(v.substr(x + 1), o.windowHeight) || o.windowWidth <= 0 || o.windowHeight <= 0) {
                result.error = "--window-size needs WIDTHxHEIGHT";
                break;
            }
        } else if (arg == "--safe-area") {
            if (!value(v)) break;
            if (!parseInsets(v, o.safeArea)) {
                result.error = "--safe-area needs TOP,RIGHT,BOTTOM,LEFT pixels, and optionally ,CORNER (a radius)";
                break;
            }
        } else {
            result.error = "unknown option: " + arg;
            break;
        }
        // "--headless=1" arrives here with its "1" unused and is refused, while "--seed=5" has had
        // its value taken.
        if (inlineValue) {
            result.error = arg + " takes no value";
            break;
        }
    }
    return result;
}

// This text is kept by hand. The option names, the ranges and defaults such as 540x960 are
// repeated from the parser and from Options, so a change there needs the same change here.
std::string UsageText() {
    return "Usage: beatpurse [options]\n"
           "  or:  beatpurse settings [--data-dir DIR]\n"
           "Plays the game; \"settings\" prints every stored key as key<TAB>type<TAB>value.\n"
           "\n"
           "Options:\n"
           "  --headless        run without a window or sound card; frames advance by a fixed step\n"
           "  --data-dir DIR    where the save (settings.db) and the log live\n"
           "                    (default: $XDG_DATA_HOME/beatpurse or ~/.local/share/beatpurse)\n"
           "  --assets DIR      the content folder to play with (default: the game's own assets)\n"
           "  --seconds N       quit after N seconds of running time (0: quit at once)\n"
           "  --seed N          seed the game's random draws, so a headless run repeats exactly\n"
           "  --screenshot FILE\n"
           "                    write a PNG of the last frame before exit (headless runs draw off-screen)\n"
           "  --frame-log FILE  write a line a frame to FILE: its interval, work and present times and\n"
           "                    the delta given to the game in milliseconds, and the scene on screen\n"
           "  --window-size WxH\n"
           "                    size of the window, or of the headless picture (default 540x960)\n"
           "  --safe-area TOP,RIGHT,BOTTOM,LEFT[,CORNER]\n"
           "                    pretend a notch, system bars and rounded corners of that many pixels\n"
           "                    (CORNER: their radius) take the picture's edges: every screen keeps\n"
           "                    its controls inside the rest (default: what the platform reports, none)\n"
           "  --audio-latency MS\n"
           "                    milliseconds to add to the latency the sound device reports, where it\n"
           "                    is wrong (as measured with bench-engine-audio_sink_clock_bench)\n"
           "  --input-offset MS\n"
           "                    how late your taps land, in milliseconds, for this run instead of the\n"
           "                    calibrated offset of the settings panel\n"
           "  --renderer R      auto, gl or software: how the window is drawn (default auto:\n"
           "                    GL unless it is itself a software rasteriser)\n"
           "  --play SONG:DIFF  play one song at once (SONG 0-9, DIFF easy, normal or hard)\n"
           "  --autoplay        tap every note at its due time (with --play, or in every song played)\n"
           "  --replay FILE     with --play: tap at the song times listed in FILE\n"
           "                    (one tap a line: milliseconds, a space, note or ojama)\n"
           "  --record-replay FILE\n"
           "                    with --play: write the performance's taps to FILE in that format\n"
           "  --exit-after-result\n"
           "                    quit once the result of the performance (or its bonus stage) has shown\n"
           "                    (exit status 1, and the reason, when the performance cannot start or\n"
           "                    the run ends before its result)\n"
           "  --server URL      the game server (default: $BEATPURSE_SERVER, else the line\n"
           "                    server = URL of $XDG_CONFIG_HOME/beatpurse/config (~/.config/beatpurse/config),\n"
           "                    else the address the game was built with)\n"
           "  --help            show this text\n";
}

}  // namespace launcher
