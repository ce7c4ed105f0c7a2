#pragma once
// The classic menu's Turkish button. At the menu's creation it restores the language
// kept in "dilsayisi"; a touch chooses Turkish.
#include "ui/dilbutonu.h"

namespace bt {

class tr : public dilbutonu {
public:
    void onCreate() override;
};

}  // namespace bt
