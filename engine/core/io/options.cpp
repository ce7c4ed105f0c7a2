/*
 * Turns the command line into an Options value in one pass from left to right. Each argument must
 * be a known flag not seen before; a switch sets its field at once, while any other flag takes the
 * next argument as its value and checks it. The first failure fills error and ends the parse, so
 * no half-filled Options gets out. A rule that spans two flags is checked after the loop, when
 * their order no longer matters.
 */
#include "engine/core/io/options.h"

#include "engine/core/clock/frame_time.h"
#include "engine/portable/real_numbers.h"

#include <charconv>
#include <set>
#include <string_view>
#include <type_traits>

namespace bt::engine {

namespace {

// A smaller step would never move the clock on in a long run; a larger one is more than
// a frame may last, and would be cut down without a word.
constexpr double minStep = 0.001;
// The '--dt' message and usage() spell both bounds out as text, so a change to minStep or
// maxFrameSeconds must be carried into them.
constexpr double maxStep = maxFrameSeconds;

// The whole text must be the number: "12x", " 12" and "+12" give none for a whole number, and so
// does a value too large for Number. Ranges narrower than the type are left to the caller.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    // if constexpr keeps std::from_chars out of the floating-point instantiations; some standard
    // libraries lack it for those types.
    if constexpr (std::is_floating_point_v<Number>) {
        if (!numbers::parse(text, value)) return std::nullopt;
    } else {
        // For an unsigned Number from_chars accepts no minus sign, so "-1" is refused instead of
        // wrapping round to a large value.
        auto [last, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc{} || last != text.data() + text.size()) return std::nullopt;
    }
    return value;
}

// 'text' for messages, built in place: GCC 12 misreads "'" + std::string(...) as an
// overlapping copy when optimising.
std::string quote(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    quoted += text;
    quoted += '\'';
    return quoted;
}

// Lists the flags that are followed by a value. A flag added here also needs its own branch in
// parseOptions, since the last else there stores the value of whatever flag is left as the
// screenshot file.
bool takesValue(std::string_view flag) {
    static const std::set<std::string_view> flags = {"--scene",    "--seconds", "--frames", "--dt",
                                                     "--seed",     "--lang",    "--data-dir", "--config",
                                                     "--script",   "--trace",   "--screenshot", "--size",
                                                     "--autoplay-seats", "--antialias"};
    return flags.contains(flag);
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options options;
    // The views point into argv, which outlasts this call, so no copies are needed.
    std::set<std::string_view> seen;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        auto fail = [&](const std::string& what) {
            error = what;
            return std::nullopt;
        };
        const bool isSwitch = flag == "--headless" || flag == "--autoplay" || flag == "--help";
        // Unknown flags are turned away before the duplicate check, so a misspelt flag given twice
        // is reported as unknown.
        if (!isSwitch && !takesValue(flag)) {
            if (flag.starts_with("-")) return fail("unknown option " + quote(flag));
            return fail("unexpected argument " + quote(flag));
        }
        if (!seen.insert(flag).second) return fail(quote(flag) + " is given twice");

        if (flag == "--headless") {
            options.headless = true;
            continue;
        }
        if (flag == "--autoplay") {
            options.autoplay = true;
            continue;
        }
        // Parsing goes on after --help, so a bad argument later in the line still makes the whole
        // call fail.
        if (flag == "--help") {
            options.help = true;
            continue;
        }

        // A following option is never taken as the value: "--trace --headless" lacks a file.
        if (i + 1 >= argc || argv[i + 1][0] == '\0' || std::string_view(argv[i + 1]).starts_with("--"))
            return fail(quote(flag) + " needs a value");
        // Stepping i here makes the loop go on with the argument after the value.
        const std::string_view value = argv[++i];
        const std::string quoted = quote(value);

        if (flag == "--seconds") {
            auto seconds = parseNumber<double>(value);
            if (!seconds || *seconds < 0) return fail("'--seconds' needs a time in seconds of at least 0, not " + quoted);
            // Stays an optional, so "--seconds 0" differs from no limit given.
            options.seconds = seconds;
        } else if (flag == "--frames") {
            auto frames = parseNumber<long>(value);
            if (!frames || *frames < 0) return fail("'--frames' needs a whole number of at least 0, not " + quoted);
            options.frames = frames;
        } else if (flag == "--dt") {
            auto dt = parseNumber<double>(value);
            if (!dt || *dt < minStep || *dt > maxStep)
                return fail("'--dt' needs a step in seconds from 0.001 to 0.1, not " + quoted);
            options.dt = *dt;
        } else if (flag == "--seed") {
            // Parsing as uint32_t sets the range by itself: 4294967296 overflows and gives none.
            auto seed = parseNumber<std::uint32_t>(value);
            if (!seed) return fail("'--seed' needs a whole number from 0 to 4294967295, not " + quoted);
            options.seed = seed;
        } else if (flag == "--lang") {
            // Whether the game has texts in it is known once the scenes have registered theirs.
            auto small = [](char c) { return c >= 'a' && c <= 'z'; };
            // The size test comes first, so value[0] and value[1] exist when they are read.
            if (value.size() != 2 || !small(value[0]) || !small(value[1]))
                return fail("'--lang' needs a two-letter language code in small letters, not " + quoted);
            options.lang = value;
        } else if (flag == "--size") {
            // "1280x720" splits at index 4 into "1280" and "720". A missing side, as in "x720", or
            // a second 'x', as in "1x2x3", leaves a part that is no whole number and is refused.
            auto x = value.find('x');
            auto w = x == std::string_view::npos ? std::nullopt : parseNumber<int>(value.substr(0, x));
            auto h = x == std::string_view::npos ? std::nullopt : parseNumber<int>(value.substr(x + 1));
            if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192)
                return fail("'--size' needs WIDTHxHEIGHT in pixels, each 64 to 8192, not " + quoted);
            options.width = *w;
            options.height = *h;
        } else if (flag == "--autoplay-seats") {
            if (value != "1" && value != "2" && value != "both")
                return fail("'--autoplay-seats' must be 1, 2 or both, not " + quoted);
            // Seat 1 is only ever switched on here, never off, so "--autoplay --autoplay-seats 2"
            // plays both seats in either order. Alone, "1" sets autoplay only, "2" the second seat
            // only, and "both" sets the two.
            options.autoplay = options.autoplay || value != "2";
            options.autoplaySecondSeat = value != "1";
        } else if (flag == "--antialias") {
            if (value != "auto" && value != "on" && value != "off")
                return fail("'--antialias' must be auto, on or off, not " + quoted);
            // The check above leaves "auto" as the one value that reaches the last arm.
            options.antialias = value == "on"    ? render::Antialias::On
                              : value == "off"   ? render::Antialias::Off
                                                 : render::Antialias::Automatic;
        } else if (flag == "--scene") {
            // Names and paths from here on are stored as given; nothing in this function checks
            // that they exist.
            options.scene = value;
        } else if (flag == "--data-dir") {
            options.dataDir = value;
        } else if (flag == "--config") {
            options.config = value;
        } else if (flag == "--script") {
            options.script = value;
        } else if (flag == "--trace") {
            options.trace = value;
        } else {
            options.screenshot = value;
        }
    }
    // Tests whether both were given, not their values, so even "--seconds 0 --frames 0" is
    // refused.
    if (options.seconds && options.frames) {
        error = "'--seconds' and '--frames' cannot be used together";
        return std::nullopt;
    }
    return options;
}

// The defaults and ranges in this text are written by hand: 1280x720 repeats the initial width and
// height in Options, and the --dt and --seed ranges repeat the checks in parseOptions. Change them
// together.
std::string usage() {
    return "usage: blocktower [--headless] [--scene NAME|INDEX] [--seconds S | --frames N] [--dt SECONDS]\n"
           "                  [--seed N] [--lang CODE] [--data-dir DIR] [--config FILE]\n"
           "                  [--script FILE] [--trace FILE] [--screenshot FILE] [--size WxH] [--autoplay]\n"
           "                  [--autoplay-seats 1|2|both] [--antialias auto|on|off]\n"
           "\n"
           "  --headless         run without window or sound, at a fixed step, as fast as possible\n"
           "  --scene NAME|INDEX start in this scene instead of the first\n"
           "  --seconds S        stop after S seconds of game time\n"
           "  --frames N         stop after N frames\n"
           "  --dt SECONDS       step the game clock by SECONDS a frame, 0.001 to 0.1 (headless\n"
           "                     default 1/60; a window without it follows the wall clock)\n"
           "  --seed N           seed every random source (0 to 4294967295)\n"
           "  --lang CODE        play in the language with this two-letter code instead of the\n"
           "                     system's; one the game has no texts in is refused with the list\n"
           "  --data-dir DIR     keep the settings in DIR\n"
           "  --config FILE      read the configuration from FILE\n"
           "  --script FILE      play the actions in FILE\n"
           "  --trace FILE       write every observable event to FILE, one JSON object a line\n"
           "  --screenshot FILE  save the last frame to FILE\n"
           "  --size WxH         open the window at W x H pixels (default 1280x720)\n"
           "  --autoplay         let the computer play the player's side (seat 1)\n"
           "  --autoplay-seats S the seats of a two-player match it plays: 1, 2 or both\n"
           "  --antialias A      smooth the 3D picture's edges: auto (on a graphics card, not in\n"
           "                     software rendering), on or off\n"
           "  --help             print this text\n";
}

}  // namespace bt::engine
