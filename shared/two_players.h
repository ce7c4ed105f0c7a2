#pragma once
// Whether the bomb match the bomb menu starts is for two players passing one phone, the
// second in place of the computer: set by the menu's start buttons, read by the match.
// A replay keeps it. (The classic match's choice is `ikioyuncu` of the classic state.)
namespace bt {

struct IkiOyuncuModu {
    inline static bool bomba = false;
};

}  // namespace bt
