#pragma once
// Plain input events, filled by the window or by a script, handled in the frame's input step.
#include "platform/objects.h"

#include <string>

namespace bt::engine {

struct InputEvent {
    enum class Type {
        PointerDown, PointerUp, PointerMove,  // at a screen point
        PressObject, ReleaseObject,           // straight onto a scene object (scripts, bots)
        PressWidget, ReleaseWidget,           // straight onto a widget (scripts, bots)
        KeyDown, KeyUp,
        Scrollbar,                            // a named scrollbar moved to value
    } type = Type::PointerDown;
    int pointer = 0;
    float x = 0, y = 0;
    std::string name;  // object, widget, scrollbar or key name
    float value = 0;
    ObjectRef target{};  // a press or release on this very object (bots); none: found by name
};

}  // namespace bt::engine
