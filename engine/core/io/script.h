#pragma once
// Scripts: one timed input action a line, played on the game clock by the runner.
//   at 0.5 press object "12"        at 2.0 tap 640 360          at 5.0 key escape down
//   at 0.6 release object "12"      at 3.0 press point 640 360  at 6.0 scrollbar "OyunSureScrollBar" 0.75
//   at 1.0 press widget "SolYon"    at 3.2 release point 640 360  at 7.0 dump object "Cube 9"
//   at 4.0 release widget "SolYon"  at 8.0 screenshot "shot.png"  at 9.0 quit
// Names are double-quoted UTF-8 with \" and \\ escapes; `#` outside quotes starts a comment.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bt::engine {

struct ScriptAction {
    enum class Kind {
        PressObject,
        ReleaseObject,
        PressWidget,
        ReleaseWidget,
        Tap,
        PressPoint,
        ReleasePoint,
        KeyDown,
        KeyUp,
        Scrollbar,
        Dump,
        Screenshot,
        Quit,
    };

    double at = 0;     // game-clock seconds, at least 0
    Kind kind = Kind::Quit;
    std::string name;  // object, widget or scrollbar name; key name (lower case); screenshot file
    float x = 0, y = 0;  // screen point in pixels, origin at the top left
    float value = 0;     // scrollbar position, 0 to 1
    int line = 0;        // line number in the script, from 1
};

// Parses a whole script. Returns the actions sorted by time (actions at the same time keep
// their order in the text), or none with error "script line N: ...".
std::optional<std::vector<ScriptAction>> parseScript(std::string_view text, std::string& error);

}  // namespace bt::engine
