#pragma once
// The bomb match's length as the bomb-match menu's scrollbar chose it: `IntScroll` of
// `Menu2Scripti`, which that behaviour keeps its name for; the match sets its clock from it.
namespace bt {

struct OyunSuresi {
    // Minutes, a whole number 1 to 4 once the menu has run; 0 before it first runs.
    inline static float IntScroll = 0;
};

}  // namespace bt
