/*
 * Checks the command line parser in process, without starting the game. The helper turns a list of
 * words into the argument array that main would get and returns either the filled options or
 * nothing, with a message in error. The tests cover the defaults, accepted values up to their
 * limits, refused arguments and the usage text. The flags looked for in the usage text are listed
 * by hand, so a new option is covered there only once it is added.
 */
#include "engine/core/io/options.h"

#include <gtest/gtest.h>
#include <vector>

namespace bt::engine {
namespace {

// Takes the words by value because the array needs writable characters, which a string's own
// buffer gives. The pointers lead into args, so they are gathered after the insert, which may move
// the strings, and they are valid only until this function returns.
std::optional<Options> parse(std::vector<std::string> args, std::string& error) {
    // The program's name takes the first place, as in main, so the words under test start at index
    // 1.
    args.insert(args.begin(), "blocktower");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    // The array ends with a null pointer that the count leaves out: two words give a count of 3
    // and four pointers.
    argv.push_back(nullptr);
    return parseOptions(static_cast<int>(args.size()), argv.data(), error);
}

TEST(Options, NoArgumentsGiveTheDefaults) {
    std::string error;
    auto options = parse({}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_FALSE(options->headless);
    EXPECT_FALSE(options->autoplay);
    EXPECT_FALSE(options->help);
    // Comparing with nullopt keeps a step that was not given apart from any given value.
    EXPECT_EQ(options->dt, std::nullopt);
    EXPECT_FALSE(options->seconds);
    EXPECT_FALSE(options->frames);
    EXPECT_FALSE(options->seed);
    EXPECT_EQ(options->scene, "");
    EXPECT_EQ(options->lang, "");
    EXPECT_EQ(options->antialias, render::Antialias::Automatic);
}

TEST(Options, EveryOptionIsRead) {
    std::string error;
    // Two calls are needed to reach every option, because --seconds and --frames cannot be given
    // together.
    auto options = parse({"--headless", "--scene", "freeoyunekrani", "--seconds", "12.5", "--dt", "0.01",
                          "--seed", "4294967295", "--lang", "tr", "--data-dir", "/tmp/d", "--config", "c.conf",
                          "--script", "s.txt", "--trace", "t.jsonl", "--screenshot", "shot.png", "--size", "1600x720", "--autoplay",
                          "--antialias", "on"},
                         error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->scene, "freeoyunekrani");
    EXPECT_EQ(options->seconds, 12.5);
    EXPECT_EQ(options->dt, 0.01);
    // The largest accepted seed, 2^32 - 1, which a signed 32-bit int could not hold.
    EXPECT_EQ(options->seed, 4294967295u);
    EXPECT_EQ(options->lang, "tr");
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->config, "c.conf");
    EXPECT_EQ(options->script, "s.txt");
    EXPECT_EQ(options->trace, "t.jsonl");
    EXPECT_EQ(options->screenshot, "shot.png");
    EXPECT_EQ(options->width, 1600);
    EXPECT_EQ(options->height, 720);
    EXPECT_TRUE(options->autoplay);
    EXPECT_EQ(options->antialias, render::Antialias::On);

    // Tries the edges that must be accepted: no frames at all, seed 0 and the longest step, 0.1.
    options = parse({"--frames", "0", "--dt", "0.1", "--scene", "3", "--lang", "en", "--seed", "0", "--help",
                     "--antialias", "off"},
                    error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->frames, 0);
    EXPECT_EQ(options->dt, 0.1);
    // The scene stays text even when it is a number; whether such a scene exists is not decided
    // here.
    EXPECT_EQ(options->scene, "3");
    EXPECT_EQ(options->lang, "en");
    EXPECT_EQ(options->seed, 0u);
    EXPECT_TRUE(options->help);
    EXPECT_EQ(options->antialias, render::Antialias::Off);
    options = parse({"--antialias", "auto"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->antialias, render::Antialias::Automatic);
}

TEST(Options, BadArgumentsAreNamed) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Where a message is cut to the flag, only the blame is checked, as the full wording stands in
    // a neighbouring case. Steps of 0.0009 and 0.11 lie just outside the limits, and 4294967296 is
    // one past the largest seed. "nan" needs care because every ordering comparison with it is
    // false, so a test for "less than 0" alone would let it through. "--trace --headless" must not
    // take the second flag as a file name, while "-1" after --seed is read as a value and refused
    // for its range.
    const Case cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"-h"}, "unknown option '-h'"},
        {{"match"}, "unexpected argument 'match'"},
        {{"--seed"}, "'--seed' needs a value"},
        {{"--trace", "--headless"}, "'--trace' needs a value"},
        {{"--scene", ""}, "'--scene' needs a value"},
        {{"--seconds", "soon"}, "'--seconds' needs a time in seconds of at least 0, not 'soon'"},
        {{"--seconds", "-1"}, "'--seconds'"},
        {{"--seconds", "nan"}, "'--seconds'"},
        {{"--frames", "2.5"}, "'--frames' needs a whole number of at least 0, not '2.5'"},
        {{"--frames", "-3"}, "'--frames'"},
        {{"--dt", "0"}, "'--dt' needs a step in seconds from 0.001 to 0.1, not '0'"},
        {{"--dt", "1e-300"}, "'--dt'"},
        {{"--dt", "0.0009"}, "'--dt'"},
        {{"--dt", "0.11"}, "'--dt'"},
        {{"--dt", "1"}, "'--dt'"},
        {{"--dt", "-0.5"}, "'--dt'"},
        {{"--dt", "1/60"}, "'--dt'"},
        {{"--seed", "-1"}, "'--seed' needs a whole number from 0 to 4294967295, not '-1'"},
        {{"--seed", "4294967296"}, "'--seed'"},
        {{"--seed", "12abc"}, "'--seed'"},
        {{"--lang", "tur"}, "'--lang' needs a two-letter language code in small letters, not 'tur'"},
        {{"--lang", "TR"}, "'--lang'"},
        {{"--size", "1600"}, "'--size' needs WIDTHxHEIGHT in pixels, each 64 to 8192, not '1600'"},
        {{"--size", "0x720"}, "'--size'"},
        {{"--size", "1600x720x2"}, "'--size'"},
        {{"--antialias", "4"}, "'--antialias' must be auto, on or off, not '4'"},
        {{"--antialias", "On"}, "'--antialias'"},
        {{"--antialias"}, "'--antialias' needs a value"},
        {{"--seconds", "10", "--frames", "600"}, "'--seconds' and '--frames' cannot be used together"},
        {{"--headless", "--headless"}, "'--headless' is given twice"},
        {{"--seed", "1", "--seed", "2"}, "'--seed' is given twice"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.args, error)) << testing::PrintToString(c.args);
        // Compares the beginning only, so a message may go on after the expected part.
        EXPECT_TRUE(error.starts_with(c.error)) << error;
    }
}

TEST(Options, UsageNamesEveryOption) {
    std::string text = usage();
    for (const char* flag : {"--headless", "--scene", "--seconds", "--frames", "--dt", "--seed", "--lang",
                             "--data-dir", "--config", "--script", "--trace", "--screenshot", "--size", "--autoplay", "--antialias", "--help"})
        EXPECT_NE(text.find(flag), std::string::npos) << flag;
    // The closing line break leaves a shell prompt on a line of its own.
    EXPECT_TRUE(text.ends_with('\n'));
}

}  // namespace
}  // namespace bt::engine
