#pragma once
// The command line of the one program, blocktower.
#include "engine/render/antialias.h"

#include <cstdint>
#include <optional>
#include <string>

namespace bt::engine {

struct Options {
    bool headless = false;
    std::string scene;                  // name or index; empty for the first scene
    std::optional<double> seconds;      // game-clock seconds to run, at most one of seconds and frames
    std::optional<long> frames;
    std::optional<double> dt;           // a fixed step in seconds, 0.001 to 0.1; without one a headless
                                        // run steps 1/60 and a window follows the wall clock
    std::optional<std::uint32_t> seed;  // seeds every random source
    std::string lang;                   // "tr", "en", or empty for the system language
    std::string dataDir, config, script, trace, screenshot;
    int width = 1280, height = 720;     // the window's drawable size in pixels
    bool autoplay = false;              // the bot plays seat 1: the player's side of every match
    bool autoplaySecondSeat = false;    // the bot plays seat 2 of a two-player match
    render::Antialias antialias = render::Antialias::Automatic;  // of the window's 3D picture
    bool help = false;                  // --help: print the usage and exit successfully
};

// Parses argv[1..argc-1]. Returns none with error naming the bad argument.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);

// The usage text, several lines ending in a newline.
std::string usage();

}  // namespace bt::engine
