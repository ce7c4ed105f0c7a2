/*
 * Checks the parser of input scripts, which turns lines of the form "at TIME ACTION" into a list
 * of actions sorted by time. Each action keeps the number of its line in the text, and the fields
 * its kind does not use stay zero or empty. A single bad line refuses the whole script, with the
 * line number and the reason in the error string. Tests of good scripts go through the helper;
 * those of bad lines call the parser directly, since they expect it to fail.
 */
#include "engine/core/io/script.h"

#include <gtest/gtest.h>

namespace bt::engine {
namespace {

using Kind = ScriptAction::Kind;

// Records a failure with the parser's message when a script is refused, then returns an empty
// list. Tests that index the result therefore check its size first.
std::vector<ScriptAction> parsed(std::string_view text) {
    std::string error;
    auto actions = parseScript(text, error);
    EXPECT_TRUE(actions) << error;
    return actions.value_or(std::vector<ScriptAction>{});
}

TEST(Script, EveryActionFormParses) {
    auto actions = parsed(R"(at 0.5 press object "12"          # press on a scene object, found by name
at 0.6 release object "12"
at 1.0 press widget "SolYon"      # press on an interface widget, found by object name
at 4.0 release widget "SolYon"
at 2.0 tap 640 360                # press and release at a screen point
at 3.0 press point 640 360
at 3.2 release point 640.5 360
at 5.0 key escape down
at 5.1 key escape up
at 6.0 scrollbar "OyunSureScrollBar" 0.75
at 7.0 dump object "Cube 9"       # one trace line
at 8.0 screenshot "shot.png"
at 9.0 quit
)");
    struct Expected {
        double at;
        Kind kind;
        const char* name;
        float x, y, value;
        int line;
    };
    const Expected expected[] = {
        {0.5, Kind::PressObject, "12", 0, 0, 0, 1},
        {0.6, Kind::ReleaseObject, "12", 0, 0, 0, 2},
        {1.0, Kind::PressWidget, "SolYon", 0, 0, 0, 3},
        {2.0, Kind::Tap, "", 640, 360, 0, 5},
        {3.0, Kind::PressPoint, "", 640, 360, 0, 6},
        {3.2, Kind::ReleasePoint, "", 640.5f, 360, 0, 7},
        {4.0, Kind::ReleaseWidget, "SolYon", 0, 0, 0, 4},
        {5.0, Kind::KeyDown, "escape", 0, 0, 0, 8},
        {5.1, Kind::KeyUp, "escape", 0, 0, 0, 9},
        {6.0, Kind::Scrollbar, "OyunSureScrollBar", 0, 0, 0.75f, 10},
        {7.0, Kind::Dump, "Cube 9", 0, 0, 0, 11},
        {8.0, Kind::Screenshot, "shot.png", 0, 0, 0, 12},
        {9.0, Kind::Quit, "", 0, 0, 0, 13},
    };
    // Stops here on a different count, because the loop indexes both lists by the same number.
    ASSERT_EQ(actions.size(), std::size(expected));
    for (std::size_t i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(i);
        // Exact equality works because both sides are the double nearest to the written decimal; a
        // parser that read times as float would fail at 0.6.
        EXPECT_EQ(actions[i].at, expected[i].at);
        EXPECT_EQ(actions[i].kind, expected[i].kind);
        EXPECT_EQ(actions[i].name, expected[i].name);
        EXPECT_EQ(actions[i].x, expected[i].x);
        EXPECT_EQ(actions[i].y, expected[i].y);
        EXPECT_EQ(actions[i].value, expected[i].value);
        EXPECT_EQ(actions[i].line, expected[i].line);
    }
}

TEST(Script, ActionsAtTheSameTimeKeepTheirOrder) {
    // The keys are written b, a, c, d at times 2, 1, 2, 1. Sorting by time puts a and d first,
    // then b and c, and equal times keep their written order, hence "adbc". A sort that is not
    // stable could swap keys within a pair.
    auto actions = parsed("at 2 key b down\nat 1 key a down\nat 2 key c down\nat 1 key d down\n");
    std::string order;
    for (const ScriptAction& action : actions) order += action.name;
    EXPECT_EQ(order, "adbc");
}

TEST(Script, NamesKeepSpacesEscapesAndUtf8) {
    // The text is escaped twice, once for C++ and once for the script: inside a name the script
    // writes a quote as backslash quote and a backslash as two. A "#" between the quotes is part
    // of the name. The second line has tabs for spaces, a comment touching the closing quote and a
    // Windows line ending.
    auto actions = parsed("at 1 press object \"Sıra \\\"İç\\\" # \\\\ ğ\"\n"
                          "\tat 2\tdump object \"Cube 9\"#comment straight after\r\n");
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].name, "Sıra \"İç\" # \\ ğ");
    EXPECT_EQ(actions[1].name, "Cube 9");
}

TEST(Script, BlankAndCommentLinesAreSkipped) {
    // An empty script is valid and holds no actions; the helper would fail the test if it were
    // refused.
    EXPECT_TRUE(parsed("").empty());
    auto actions = parsed("\xEF\xBB\xBF# setup\n\n   \n  # indented\nat 0 quit # end\n");
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].line, 5);
}

TEST(Script, KeyNames) {
    // A capital letter names the same key and is stored small, so Q comes out as q. Action words
    // are stricter: "Quit" is refused in the test of bad lines.
    const std::pair<const char*, const char*> cases[] = {
        {"escape", "escape"}, {"left", "left"},   {"right", "right"}, {"up", "up"}, {"down", "down"},
        {"plus", "plus"},     {"minus", "minus"}, {"space", "space"}, {"enter", "enter"},
        {"a", "a"},           {"z", "z"},         {"Q", "q"},
    };
    for (const auto& [written, name] : cases) {
        auto actions = parsed(std::string("at 1 key ") + written + " down");
        ASSERT_EQ(actions.size(), 1u) << written;
        EXPECT_EQ(actions[0].name, name);
    }
}

TEST(Script, BadLinesAreReportedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each expected text is the beginning of the message. "nan" and "inf" are forms that number
    // readers commonly accept, so they have to be refused on purpose. 1e39 is a valid double but
    // exceeds the largest float, about 3.4e38, the type that holds coordinates. Of the two bad
    // UTF-8 names, the first has a lead byte without its continuation byte, and the second encodes
    // a surrogate, which UTF-8 forbids. A name must be set off by spaces on both sides and may not
    // be empty.
    const Case cases[] = {
        {"quit", "script line 1: expected 'at TIME ACTION', found 'quit'"},
        {"at 1 quit\n\n# c\nat -1 quit", "script line 4: expected a time in seconds of at least 0, found '-1'"},
        {"at soon quit", "script line 1: expected a time"},
        {"at nan quit", "script line 1: expected a time"},
        {"at inf quit", "script line 1: expected a time"},
        {"at", "script line 1: expected a time in seconds of at least 0 at the end of the line"},
        {"at 1", "script line 1: expected an action"},
        {"at 1 jump", "script line 1: expected an action"},
        {"at 1 Quit", "script line 1: expected an action"},
        {"at 1 quit now", "script line 1: unexpected 'now' after the action"},
        {"at 1 press \"12\"", "script line 1: expected object, widget or point, found \"12\""},
        {"at 1 press thing \"12\"", "script line 1: expected object, widget or point"},
        {"at 1 press object 12", "script line 1: expected an object name in double quotes, found '12'"},
        {"at 1 press object \"\"", "script line 1: expected an object name, found an empty name"},
        {"at 1 press object \"12", "script line 1: a name lacks its closing quote"},
        {"at 1 press object \"1\\2\"", "script line 1: a backslash in a name must be followed by"},
        {"at 1 press object \"12\\", "script line 1: a backslash in a name must be followed by"},
        {"at 1 press object \"12\"x", "script line 1: expected a space after the name"},
        {"at 1 press object x\"12\"", "script line 1: expected a space before the opening quote"},
        {"at 1 press object \"\xC3\x28\"", "script line 1: a name is not valid UTF-8"},
        {"at 1 press object \"\xED\xA0\x80\"", "script line 1: a name is not valid UTF-8"},
        {"at 1 release widget", "script line 1: expected a widget's object name at the end of the line"},
        {"at 1 tap 640", "script line 1: expected a y coordinate in pixels at the end of the line"},
        {"at 1 tap -5 10", "script line 1: expected an x coordinate in pixels, found '-5'"},
        {"at 1 press point 1e39 10", "script line 1: expected an x coordinate"},
        {"at 1 release point 10 \"10\"", "script line 1: expected a y coordinate"},
        {"at 1 tap 640 360 7", "script line 1: unexpected '7' after the action"},
        {"at 1 key f1 down", "script line 1: expected a key name"},
        {"at 1 key \"a\" down", "script line 1: expected a key name"},
        {"at 1 key escape", "script line 1: expected down or up at the end of the line"},
        {"at 1 key escape pressed", "script line 1: expected down or up, found 'pressed'"},
        {"at 1 scrollbar \"S\" 1.5", "script line 1: expected a scrollbar position from 0 to 1, found '1.5'"},
        {"at 1 scrollbar \"S\"", "script line 1: expected a scrollbar position"},
        {"at 1 dump \"Cube 9\"", "script line 1: expected object, found \"Cube 9\""},
        {"at 1 dump widget \"SolYon\"", "script line 1: expected object, found 'widget'"},
        {"at 1 screenshot shot.png", "script line 1: expected a file name in double quotes"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by the one before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(parseScript(c.text, error)) << c.text;
        EXPECT_TRUE(error.starts_with(c.error)) << c.text << "\n  gave: " << error;
    }
}

}  // namespace
}  // namespace bt::engine
